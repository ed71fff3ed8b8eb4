#pragma once
// One station's marker on the map: its state icon, name and buy price, the highlight and
// information window while selected (buy offer for a station for sale, the workplace row for an
// owned one), and its money box. The buy and upgrade transactions apply their steps to it.
#include <string>

#include "network/CustomTools.h"
#include "network/GasStationRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace forecourt {

class GameObject;
class MapGasStationUpgradeInfo;
class MapGasStationsManagerSelection;
class MapMoneyBox;
class UIGrid;
class UILabel;
class UISprite;

class MapGasStation : public Component {
public:
    // The gap between neighbouring workplace icons of the row.
    static constexpr int kIconGap = 4;

    Ref<MapGasStationsManagerSelection> mGS_SelectionManager;
    GasStationRef gasStation;
    Ref<GameObject> backlight;
    Ref<GameObject> informationWindow;
    Ref<UISprite> stateIcon;
    std::string iconLock;
    std::string iconOpen;
    // Over the pin of an owned station once there is a brand: the pin's coloured parts in white,
    // tinted with the brand's colour.
    Ref<UISprite> brandPin;
    Ref<GameObject> lockStateInfo;
    Ref<UILabel> priceLabel;
    // Holds the price under the marker; shown only while the station is for sale.
    Ref<GameObject> forSaleTag;
    Ref<GameObject> openStateInfo;
    Ref<UILabel> nameLabel;
    Ref<UIGrid> gridWorkplaces;
    Template prefabWorkplace;
    std::string workplaceFree;
    std::string workplaceBusy;
    GridElements workplacesObjects;

    void Start() override;
    void LateUpdate() override;

    void Initialization();
    void InitializationMoneyBox();
    void SelectThisGasStation();
    // The window's own close button, and Escape through it: the station lets go of the selection.
    void CloseInformationWindow();
    void OpenGasStationInfo();
    void OpenBuyGasStationDialogWindow();
    void BuyGasStation();
    void UpgradeGasStation();
    void ShowStaff();
    void ToggleGasStationSelection(bool flag);
    void ShowLockStateInfo();
    void ShowOpenStateInfo();

    MapMoneyBox* moneyBoxComponent() const { return moneyBox.get(); }

private:
    void ShowState();
    void BuildWorkplaceRow();

    Ref<MapMoneyBox> moneyBox;
    Ref<MapGasStationUpgradeInfo> GasStationInfo;
};

}  // namespace forecourt
