#include "shift/LocationScript.h"

#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "shift/Game3d.h"

namespace forecourt {

void LocationScript::Start() {
    // Stored first: the shift reads it back when it opens.
    Settings::SetInt(Game3d::kLocationNumKey, LocationNum);
    SceneManager::LoadScene(kShiftScene, LoadSceneMode::Additive);
}

}  // namespace forecourt
