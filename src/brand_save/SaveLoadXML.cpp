#include "brand_save/SaveLoadXML.h"

#include "brand_save/MakeBrand.h"

#include "network/ListOfStaff.h"
#include "network/MapGasStationTransactions.h"
#include "network/NetworkOfGasStation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/WriteTogether.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"

namespace forecourt {

SaveLoadXML* SaveLoadXML::Instance = nullptr;
std::string SaveLoadXML::_xmlPath;

void SaveLoadXML::Awake() {
    Instance = this;
    // Without a data folder the path would point at the file system's root.
    const std::string folder = Application::persistentDataPath();
    _xmlPath = folder.empty() ? std::string() : folder + "/" + kFileName;
    defaultSave.apkVer = Application::version();
    defaultSave.gasStation = defaultNetworkOfGasStation;
}

void SaveLoadXML::Start() {
    Brand = MakeBrand::Instance;
    NetworkOfGS = NetworkOfGasStation::Instance;
    LoadGame();
}

void SaveLoadXML::OnEnable() {
    MapGasStationTransactions::OnConfirmTransaction.Add(this, static_cast<void (SaveLoadXML::*)()>(&SaveLoadXML::SaveGame));
}

void SaveLoadXML::OnDisable() {
    MapGasStationTransactions::OnConfirmTransaction.Remove(this, static_cast<void (SaveLoadXML::*)()>(&SaveLoadXML::SaveGame));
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
    SaveLoadResult result =
        SaveGameFile(_xmlPath, saveSlotSerializer).Load(defaultSave, WorkerLevels(), StationCount());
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

std::optional<int> SaveLoadXML::StationCount() const {
    // A map without markers (a test, a tool) puts no bound on the network's size.
    if (!NetworkOfGS || NetworkOfGS->MarkerCount() == 0) return std::nullopt;
    return NetworkOfGS->MarkerCount();
}

void SaveLoadXML::SaveGame() {
    save.apkVer = Application::version();
    if (_xmlPath.empty()) {
        Settings::Save();
        return;
    }
    const FileWriteResult result = SaveGameWithSettings();
    if (!result && MapGasStationTransactions::Instance && MapGasStationTransactions::Instance->SaveFailed(result.cause.empty() ? result.error : result.cause))
        return;
    TellSaveResult(result);
}

FileWriteResult SaveLoadXML::SaveGameWithSettings() {
    if (lastLoadOutcome_ == SaveLoadOutcome::ReadFailed) return {false, "the saved game could not be read at start", "the saved game could not be read at start"};
    SettingsStore& store = Engine::Current().settings();
    const std::filesystem::path xml(_xmlPath);
    // A store that keeps to memory, or refuses to write over a file it could not read, has no
    // debit to put on disk; neither does one kept elsewhere.
    if (store.file().empty() || store.loadFailure() || store.file().parent_path() != xml.parent_path()) {
        const FileWriteResult result = SaveGame(save);
        if (result) store.Save();
        return result;
    }
    const std::filesystem::path journal = xml.parent_path() / kJournalName;
    const std::string settingsText = store.TextToWrite();
    const TogetherWriteResult written = WriteFilesTogether(
        journal, {{xml.filename().string(), saveSlotSerializer.Serialize(save)}, {store.file().filename().string(), settingsText}});
    if (!written) {
        Log::Error("The game could not be saved: " + written.first.error);
        return written.first;
    }
    if (written.laterFailure) {
        // The purchase is on disk and the journal holds the debit until the settings are written.
        Log::Error("Cannot save settings: " + written.laterFailure->error);
        store.RemoveAfterNextWrite(journal);
    } else {
        store.NoteWritten(settingsText);
    }
    return written.first;
}

FileWriteResult SaveLoadXML::SaveGame(const SaveSlot& slot) {
    if (_xmlPath.empty()) return {false, "there is no data folder to save into"};
    if (lastLoadOutcome_ == SaveLoadOutcome::ReadFailed) return {false, "the saved game could not be read at start"};
    return SaveGameFile(_xmlPath, saveSlotSerializer).Write(slot);
}

void SaveLoadXML::TellSaveResult(const FileWriteResult& result) {
    if (result) {
        failureShown_ = false;
        return;
    }
    // The purchase stays in the running game and the old file stays whole; the player should
    // know that progress since then is not on disk yet, but not be told again on every tap.
    if (failureShown_) return;
    failureShown_ = true;
    if (saveFailureLabel)
        saveFailureLabel->text = "Progress is kept while the game runs, but could not be saved: " +
                                 (result.cause.empty() ? result.error : result.cause) + ".";
    if (saveFailureNotice) saveFailureNotice->SetActive(true);
}

}  // namespace forecourt
