#pragma once
// The saved-game component of the map: reads "GasStation.xml" once before the first frame, hands
// the brand fields to the brand and the station list itself to the network, and writes the whole
// record again after every confirmed transaction and every brand creation. The file handling and
// its recovery from damage live in SaveGameFile.
#include <optional>
#include <string>

#include "brand_save/SaveGameFile.h"
#include "brand_save/SaveSlot.h"
#include "brand_save/SaveSlotSerializer.h"
#include "network/GasStation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class MakeBrand;
class NetworkOfGasStation;
class UILabel;

class SaveLoadXML : public Component {
public:
    static SaveLoadXML* Instance;
    static std::string _xmlPath;
    // The saved game, in the data folder.
    static constexpr const char* kFileName = "GasStation.xml";
    // Beside the saved game while a purchase writes it together with the settings.
    static constexpr const char* kJournalName = "purchase.journal";

    SaveSlot save;
    SaveSlot defaultSave;
    SharedGasStationList defaultNetworkOfGasStation = std::make_shared<GasStationList>();
    SaveSlotSerializer saveSlotSerializer;
    Ref<MakeBrand> Brand;
    Ref<NetworkOfGasStation> NetworkOfGS;
    // Where a failed save is told to the player, once, until a save succeeds again.
    Ref<GameObject> saveFailureNotice;
    Ref<UILabel> saveFailureLabel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LoadGame();
    // After a confirmed purchase: refreshes the version text and writes the record in play and
    // the settings (the debit) together: after a kill at any moment both are on disk or neither.
    // When that fails, the purchase is undone (MapGasStationTransactions::SaveFailed).
    void SaveGame();
    // The result says whether the file now holds `slot`, and why not (already logged).
    FileWriteResult SaveGame(const SaveSlot& slot);
    // Takes the created brand's saved fields; the version text stays as it was. When the write
    // fails the fields stay in the record in play, so the next save that works writes them.
    template <class BrandComponent>
    FileWriteResult SaveBrand(const BrandComponent& brand);

    SaveSlot LoadSaveSlot();
    // How the last LoadSaveSlot went.
    SaveLoadOutcome lastLoadOutcome() const { return lastLoadOutcome_; }

private:
    static const std::string& BrandNameText(const std::string& name) { return name; }
    static std::string BrandNameText(const std::optional<std::string>& name) { return name.value_or(std::string()); }
    std::optional<int> WorkerLevels() const;
    std::optional<int> StationCount() const;
    void TellSaveResult(const FileWriteResult& result);
    FileWriteResult SaveGameWithSettings();
    void HandBrandToMakeBrand();

    SaveLoadOutcome lastLoadOutcome_ = SaveLoadOutcome::Loaded;
    bool failureShown_ = false;
};

template <class BrandComponent>
FileWriteResult SaveLoadXML::SaveBrand(const BrandComponent& brand) {
    save.isBranded = brand.isBranded;
    save.nameOfBrand = BrandNameText(brand.nameOfBrand);
    save.indexOfSelectedBrandIcon = brand.indexOfSelectedBrandIcon;
    save.indexOfSelectedBrandColor = brand.indexOfSelectedBrandColor;
    return SaveGame(save);
}

}  // namespace forecourt
