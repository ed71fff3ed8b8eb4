#pragma once
// The real map scene "game" on a test engine, with handles to its managers and markers, and the
// taps a player would make through the same buttons.
#include <filesystem>
#include <string>

#include "brand_save/SaveLoadXML.h"
#include "brand_save/SaveSlotSerializer.h"
#include "network/ListOfStaff.h"
#include "network/MapGasStation.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/MapGasStationWorkPlace.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/MapMoneyBox.h"
#include "network/MapWorkplaceStar.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "network/NetworkOfGasStation.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/services/Resources.h"
#include "platform/services/SafeFile.h"
#include "platform/ui/UIInputRouter.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/GameScenes.h"
#include "support/EngineFixture.h"

namespace forecourt::testing {

class MapFixture : public EngineFixture {
protected:
    MapFixture() : previousRoot_(Resources::Root()) {
        RegisterGameScenes();
        Resources::SetRoot(Application::dataPath());
    }
    ~MapFixture() override { Resources::SetRoot(previousRoot_); }

    // Builds the map and runs its first frame, in which the saved game loads.
    void LoadMap(int balance = -1) {
        engine().scenes().LoadNow("game", LoadSceneMode::Single);
        Step();
        if (balance < 0) return;
        // The wallet reads its balance back from the store before every spend.
        Settings::SetInt(RewardedVideoController::kCurrencyKey, balance);
        wallet().currency = balance;
    }

    NetworkOfGasStation& network() { return *NetworkOfGasStation::Instance; }
    MapGasStationsManagerSelection& selection() { return *network().GasStationsSelectionManager; }
    MapGasStationTransactions& transactions() { return *MapGasStationTransactions::Instance; }
    MapGasStationUpgradeInfo& panel() { return *MapGasStationUpgradeInfo::Instance; }
    RewardedVideoController& wallet() { return *RewardedVideoController::Instance; }
    SaveLoadXML& saveLoad() { return *SaveLoadXML::Instance; }
    MapGasStation& marker(int index) { return *selection().gasStationsOnMap.at(static_cast<std::size_t>(index)); }
    GasStation& station(int index) { return network().gasStations->at(static_cast<std::size_t>(index)); }
    MapGasStationWorkPlace& icon(int workplace) {
        return *panel().workplaceIcons().at(static_cast<std::size_t>(workplace))->GetComponent<MapGasStationWorkPlace>();
    }

    // Taps the object at this path from the overlay (the way the player reaches it).
    void Tap(const std::string& path) {
        GameObject* object = GameObject::Find("MapOverlay/MapUI/" + path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(UIInputRouter::ClickObject(*object)) << path << " did not take the tap";
    }

    void Select(int index) { selection().SelectCurrentGasStation(index); }
    void Pay() { transactions().TransactionDialogYes(); }
    // Opens the worker window of a workplace of the selected station and its dialog.
    void OpenWorkerDialog(int workplace) {
        icon(workplace).OpenUpgradeWorkplaceDialogWindow();
        transactions().OpenUpgradeWorkPlaceDialogWindow();
    }

    std::filesystem::path SavePath() const { return dataDir() / "GasStation.xml"; }
    SaveSlot SavedOnDisk() const {
        SaveSlot slot;
        std::string error;
        EXPECT_TRUE(SaveSlotSerializer().Deserialize(ReadWholeFile(SavePath()).value_or(""), slot, error)) << error;
        return slot;
    }

private:
    std::filesystem::path previousRoot_;
};

}  // namespace forecourt::testing
