#include "scenes/GameScenes.h"

#include "scenes/DemoScene.h"
#include "scenes/locations/LocationScenes.h"
#include "scenes/map/MapScene.h"
#include "scenes/map/RewardsScene.h"
#include "scenes/shift/ShiftScene.h"
#include "scenes/StoreShotsScene.h"
#include "scenes/UnreadableFileScene.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace forecourt {

namespace {

// Turns its object slowly; gives the start-up scene something to run every frame.
class Turntable : public Component {
public:
    float degreesPerSecond = 45.0f;
    void Update() override {
        Vector3 angles = transform().localEulerAngles();
        angles.y += degreesPerSecond * Time::deltaTime();
        transform().SetLocalEulerAngles(angles);
    }
};

void BuildStartupScene() {
    GameObject& stage = GameObject::Create("Stage");
    GameObject& turntable = GameObject::Create("Turntable", stage);
    turntable.AddComponent<Turntable>();
}

}  // namespace

void RegisterGameScenes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    SceneManager::Register("Startup", BuildStartupScene);
    RegisterDemoScene();
    RegisterRewardsScene();
    RegisterShiftScene();
    RegisterLocationScenes();
    RegisterMapScene();
    RegisterUnreadableFileScene();
    RegisterStoreShotsScene();
}

std::string DefaultStartScene() {
    // The map; the shift opens from it.
    for (const char* name : {"game", "GAME3D"})
        if (SceneManager::IsRegistered(name)) return name;
    return "Startup";
}

std::string AutoplayStartScene() {
    // The first location opens the shift over itself; the bare shift scene where it does not exist.
    for (const char* name : {"Location_City", "GAME3D"})
        if (SceneManager::IsRegistered(name)) return name;
    return DefaultStartScene();
}

}  // namespace forecourt
