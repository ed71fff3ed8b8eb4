#pragma once
// The loading screen: shows itself whenever the engine is loading a scene (sampled once a frame)
// and hides itself after, with a label that runs "Loading", "Loading.", "Loading..",
// "Loading..." once per `labelUpdateTime` of game time while the scene-loading button's dots
// sequence ("LabelUpdate") runs. Hiding stops the dots and puts the text back to no dots.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class UILabel;

class LoadingScreen : public Component {
public:
    static constexpr const char* kLabelUpdateName = "LabelUpdate";

    static LoadingScreen* Instance;

    bool dontDestroy = false;
    Ref<GameObject> loadingScreen;
    Ref<UILabel> loadingLabel;
    std::string labelPerfix = "Loading";
    float labelUpdateTime = 1.0f;
    bool isShown = false;
    int currentPoints = 0;
    int maxPoints = 3;

    void Show();
    void Hide();
    // The dots: one step after each wait, then it starts itself again under kLabelUpdateName.
    Coroutine LabelUpdate();
    // Starts the dots on this screen under the name Hide stops.
    void StartLabelUpdate();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetLabel(const std::string& text);
};

}  // namespace forecourt
