#pragma once
// The map's one line of refusal: whatever the player tried that could not be done says why here,
// with the deny sound, for a few seconds. A reward button that is still waiting, the wheel's spent
// free spin and a refused purchase all use it, so two refusals never stack on top of each other:
// the newer text replaces the older one and starts its own time.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class UILabel;

class MapNotice : public Component {
public:
    static MapNotice* Instance;

    // How long a notice stays, in seconds of game time.
    float seconds = 3.0f;
    Ref<GameObject> panel;
    Ref<UILabel> label;

    void Awake() override;
    void OnDestroy() override;

    void Show(const std::string& text);
    void Hide();
    const std::string& shownText() const;

    // Deny sound and notice; without a notice in the scene only the sound and the log say it.
    static void Refuse(const std::string& text);

    // A wait as a player reads it: "3h 59m", "12m 5s", "40s" (rounded up, so it never shows 0s
    // while there is still time to wait).
    static std::string WaitText(double seconds);
};

}  // namespace forecourt
