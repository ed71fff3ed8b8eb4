#pragma once
// The one place where currency is spent on the network: buying a station, raising its level, and
// hiring or training the worker of a workplace, each confirmed in one dialog.
//
// Opening the dialog registers the steps of its kind on the class-wide OnTransaction (and a result
// panel on OnConfirmTransaction); paying raises both, then closes. Every registration made at
// opening is recorded and closing removes exactly those, whatever the selection did meanwhile, so
// a later purchase can never carry steps of an earlier dialog. Opening closes a dialog still open.
//
// Whether the step can apply is checked when the dialog opens and again right before the debit:
// a station for sale to buy, an owned station below its own top level to upgrade, an opened
// workplace of the owned station below its top level at a price above 0 to train. Otherwise
// the deny sound plays, the notice says why, and nothing is charged. A purchase the wallet
// cannot pay leaves the dialog open (a reward claimed meanwhile may pay for it), and the dialog
// itself then says how much is missing, for as long as it is.
//
// A purchase is kept only once it is on disk: when the saved game cannot write it, the saved game
// says so through SaveFailed while the purchase is being made, and the purchase is then undone in
// memory (the coins back, the station as it was) and the notice gives the system's reason.
#include <functional>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "network/GasStation.h"
#include "network/TypeOfTransaction.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class MapGasStation;
class MapGasStationUpgradeInfo;
class RewardedVideoController;
class UILabel;

class MapGasStationTransactions : public Component {
public:
    static MapGasStationTransactions* Instance;
    static Event OnTransaction;
    static Event OnConfirmTransaction;

    // How long a refusal notice stays on screen, in seconds of game time.
    float noticeSeconds = 3.0f;

    Ref<MapGasStation> placeOfTransaction;
    TypeOfTransaction transactionType = TypeOfTransaction::None;
    int transactionAmount = 0;
    Ref<GameObject> transactionDialogUI;
    Ref<UILabel> transactionAmountLabel;
    Ref<GameObject> gasStationIcon;
    Ref<GameObject> workplaceIcon;
    Ref<GameObject> buyTitle;
    Ref<GameObject> upgradeTitle;
    Ref<GameObject> EndOfTransaction;
    Ref<GameObject> levelUp;
    Ref<GameObject> congratulations;
    // Where a refused purchase says why.
    Ref<GameObject> transactionNotice;
    Ref<UILabel> transactionNoticeLabel;
    // In the dialog, after a refused payment: how many coins are missing.
    Ref<UILabel> shortOfCoinsLabel;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenBuyGasStationDialogWindow();
    void OpenUpgradeGasStationDialogWindow();
    void OpenUpgradeWorkPlaceDialogWindow();
    void TransactionDialogYes();
    void CloseTransactionDialog();
    void ShowLevelUp();
    void ShowCongratulations();
    void CloseEndOfTransaction();
    void SelectCurrentPlaceOfTransaction(MapGasStation& _placeOfTransaction);

    bool isDialogOpen() const { return transactionType != TypeOfTransaction::None; }
    // The saved game could not write the purchase being made, for `cause` (the system's words).
    // False when no purchase is being made: the failure is then the caller's to tell.
    bool SaveFailed(const std::string& cause);
    // Why the open dialog's step cannot apply now; empty when it can.
    std::string RefusalReason() const;
    // The refusal of a purchase the wallet cannot pay: how much is missing.
    static std::string ShortOfCoinsText(int missing);
    // What the open dialog buys, in words: "Hire a worker for Workplace 2", "Train Sami to level 3".
    std::string DialogTitle() const;

private:
    void ShowTransactionDialog(MapGasStation* _placeOfTransaction, TypeOfTransaction _transactionType);
    void RegisterSteps();
    void MakeTransaction();
    void Refuse(const std::string& reason);
    void ShowNotice(const std::string& text);
    void UndoPurchase(const std::string& cause);
    void ShowResultPanel(const Ref<GameObject>& panel);
    void ShowShortOfCoins();

    template <class T>
    void Register(Event& event, T* target, void (T::*method)());

    std::string StepProblem() const;

    Ref<RewardedVideoController> RVC;
    Ref<MapGasStationUpgradeInfo> Upgrade;
    // Removes one registration made at opening; false once its target is gone.
    std::vector<std::function<void()>> registrations_;
    // The workplace record whose LevelUp was registered, to tell a stale registration at confirm.
    const void* registeredWorkplace_ = nullptr;
    // The purchase being made: the station as it was before, and why its save failed, if it did.
    struct PurchaseInFlight {
        GasStation stationBefore;
        std::optional<std::string> saveFailure;
    };
    std::optional<PurchaseInFlight> inFlight_;
    // The open dialog's payment was refused for want of coins.
    bool shortOfCoins_ = false;
};

template <class T>
void MapGasStationTransactions::Register(Event& event, T* target, void (T::*method)()) {
    if (target == nullptr) return;
    event.Add(target, method);
    if constexpr (std::is_base_of_v<Object, T>) {
        // A destroyed component has already left the event; only a living one is removed.
        registrations_.push_back([&event, ref = Ref<T>(target), method] {
            if (ref) event.Remove(ref.get(), method);
        });
    } else {
        registrations_.push_back([&event, target, method] { event.Remove(target, method); });
    }
}

}  // namespace forecourt
