#include "brand_save/SaveLoadXML.h"

#include "brand_save/MakeBrand.h"

#include "network/ListOfStaff.h"
#include "network/NetworkOfGasStation.h"
#include "platform/core/Application.h"
#include "platform/services/Log.h"

namespace forecourt {

SaveLoadXML* SaveLoadXML::Instance = nullptr;
std::string SaveLoadXML::_xmlPath;

void SaveLoadXML::Awake() {
    Instance = this;
    // Without a data folder the path would point at the file system's root.
    const std::string folder = Application::persistentDataPath();
    _xmlPath = folder.empty() ? std::string() : folder + "/GasStation.xml";
    defaultSave.apkVer = Application::version();
    defaultSave.gasStation = defaultNetworkOfGasStation;
}

void SaveLoadXML::Start() {
    Brand = MakeBrand::Instance;
    NetworkOfGS = NetworkOfGasStation::Instance;
    LoadGame();
}

void SaveLoadXML::OnEnable() {
    // Saving after each confirmed transaction is subscribed here once the transactions exist.
}

void SaveLoadXML::OnDisable() {
    // ...and unsubscribed here.
}

void SaveLoadXML::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SaveLoadXML::LoadGame() {
    save = LoadSaveSlot();
    // Playing anything else would let the next save write over progress that is still on disk.
    if (lastLoadOutcome_ == SaveLoadOutcome::ReadFailed) return;
    HandBrandToMakeBrand();
    if (NetworkOfGS) NetworkOfGS->LoadGasStation(save.gasStation);
}

void SaveLoadXML::HandBrandToMakeBrand() {
    if (Brand) Brand->LoadBrand(save.isBranded, save.nameOfBrand, save.indexOfSelectedBrandIcon, save.indexOfSelectedBrandColor);
}

SaveSlot SaveLoadXML::LoadSaveSlot() {
    if (_xmlPath.empty()) {
        Log::Warning("No persistent data folder: this run plays the starting network and saves nothing");
        lastLoadOutcome_ = SaveLoadOutcome::CreatedDefault;
        return defaultSave;
    }
    SaveLoadResult result = SaveGameFile(_xmlPath, saveSlotSerializer).Load(defaultSave, WorkerLevels());
    lastLoadOutcome_ = result.outcome;
    if (result.failure) Application::ReportStartFailure({"cannot read the saved game file " + result.failure->Message(), result.failure});
    return std::move(result.slot);
}

std::optional<int> SaveLoadXML::WorkerLevels() const {
    // An empty table means the scene has not been given one; judging saves by it would reject
    // every one of them.
    if (ListOfStaff::Instance == nullptr || ListOfStaff::Instance->WorkplaceMaxLevel() == 0) return std::nullopt;
    return ListOfStaff::Instance->WorkplaceMaxLevel();
}

void SaveLoadXML::SaveGame() {
    save.apkVer = Application::version();
    SaveGame(save);
}

FileWriteResult SaveLoadXML::SaveGame(const SaveSlot& slot) {
    if (_xmlPath.empty()) return {false, "there is no data folder to save into"};
    if (lastLoadOutcome_ == SaveLoadOutcome::ReadFailed) return {false, "the saved game could not be read at start"};
    return SaveGameFile(_xmlPath, saveSlotSerializer).Write(slot);
}

}  // namespace forecourt
