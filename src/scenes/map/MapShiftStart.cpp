#include "scenes/map/MapShiftStart.h"

#include <array>

#include "network/NetworkOfGasStation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/services/Log.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shell/Map.h"
#include "shift/Game3d.h"

namespace forecourt {

namespace {

constexpr std::array<const char*, MapShiftStart::kLocationCount> kLocationScenes{
    "Location_City", "Location_Highway", "Location_Desert"};

const GasStation* CurrentStation() {
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    return network ? network->currentGasStation.get() : nullptr;
}

}  // namespace

void MapShiftStart::Update() {
    // Only an owned station has a shift to play.
    const GasStation* station = CurrentStation();
    const bool playable = station != nullptr && !station->isLocked;
    if (startButton && startButton->activeSelf() != playable) startButton->SetActive(playable);
}

std::string MapShiftStart::SceneForStation(int index) {
    const int location = ((index % kLocationCount) + kLocationCount) % kLocationCount;
    const char* scene = kLocationScenes[static_cast<std::size_t>(location)];
    return SceneManager::IsRegistered(scene) ? scene : "GAME3D";
}

void MapShiftStart::BtnStartShift() {
    const GasStation* station = CurrentStation();
    if (station == nullptr || station->isLocked) return;
    const std::string scene = SceneForStation(station->index);
    // A location scene stores its number itself; straight into the shift, the map does.
    if (scene == "GAME3D") Settings::SetInt(Game3d::kLocationNumKey, station->index % kLocationCount);
    Log::Info("Starting a shift at " + station->name + " (" + scene + ")");
    // The load runs on the overlay, which stays active: this panel hides as the shift's scene
    // arrives, and a hidden object's timed sequences end mid-wait.
    GameObject& host = Map::Instance ? Map::Instance->gameObject() : gameObject();
    auto* loader = host.GetComponent<LoadLevelOnClickAsync>();
    if (loader == nullptr) loader = &host.AddComponent<LoadLevelOnClickAsync>();
    loader->levelName = scene;
    loader->OnClick();
}

}  // namespace forecourt
