#pragma once
// The shift's help: the steps of serving a car, each with its picture and the keys bound now, to
// be found again whenever wanted (F1, or the "?" button on the shift screen). The shift's clock
// stands still while it shows; Close (Escape, a pad's B) gives back the time as it ran before.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace forecourt {

class HelpScreen : public Component {
public:
    static inline HelpScreen* Instance = nullptr;

    Ref<GameObject> content;

    bool isShown() const { return content && content->activeSelf(); }
    void Show();
    void Hide();
    void Toggle() { isShown() ? Hide() : Show(); }

    void Awake() override;
    void OnDestroy() override;

private:
    float resumeTimeScale_ = 1.0f;
};

}  // namespace forecourt
