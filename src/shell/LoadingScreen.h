#pragma once
// The loading screen: shows itself whenever the engine is loading a scene (sampled once a frame)
// and hides itself after, with a label that runs "Loading", "Loading.", "Loading..",
// "Loading..." once per `labelUpdateTime` of game time while the scene-loading button's dots
// sequence ("LabelUpdate") runs. Hiding stops the dots and puts the text back to no dots.
//
// Every load that ends unseen with no other one waiting also hides it: a load that began and ended
// between two frames was never shown, so the frame-by-frame hide never came and the dots it
// started ran on, one more sequence with every such load.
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
    // Starts the dots on this screen under the name Hide stops; a sequence already running is
    // replaced, so the dots never step twice a period.
    void StartLabelUpdate();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetLabel(const std::string& text);
    void OnSceneLoaded();

    int sceneLoadedHandler_ = 0;
};

}  // namespace forecourt
