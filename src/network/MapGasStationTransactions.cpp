/*
 * Takes a purchase from the opening of its dialog through payment to the result, or back again
 * when the save fails. The three Open methods meet in ShowTransactionDialog, which has
 * RegisterSteps set the price and hang the steps on the events, then shows the dialog or refuses.
 * TransactionDialogYes checks again, copies the station, takes the coins and raises the steps; a
 * save failure reported meanwhile leads to UndoPurchase. A transactionType other than None is what
 * marks the dialog as open, and CloseTransactionDialog is the one way out that clears it together
 * with the price and the registrations.
 */
#include "network/MapGasStationTransactions.h"

#include "network/ListOfStaff.h"
#include "network/MapGasStation.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/MapGasStationWorkPlace.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UILabel.h"
#include "rewards/MapNotice.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {

MapGasStationTransactions* MapGasStationTransactions::Instance = nullptr;
Event MapGasStationTransactions::OnTransaction;
Event MapGasStationTransactions::OnConfirmTransaction;

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Rewinds before playing, so a panel shown a second time grows from the start again. Without play
// the tween is left rewound and switched off.
void ResetScaleTween(const Ref<GameObject>& panel, bool play) {
    if (!panel) return;
    auto* tween = panel->GetComponent<TweenScale>();
    if (tween == nullptr) return;
    tween->ResetToBeginning();
    if (play)
        tween->PlayForward();
    else
        tween->SetEnabled(false);
}

}  // namespace

void MapGasStationTransactions::Awake() {
    Instance = this;
    SetShown(transactionDialogUI, false);
}

void MapGasStationTransactions::Start() {
    RVC = RewardedVideoController::Instance;
    Upgrade = MapGasStationUpgradeInfo::Instance;
}

void MapGasStationTransactions::Update() {
    // The flag keeps this to a single test per frame while no payment has been refused.
    if (shortOfCoins_) ShowShortOfCoins();
}

// Follows the balance: once the coins are there the line goes.
void MapGasStationTransactions::ShowShortOfCoins() {
    // With a price of 500 and a balance of 420 the line says 80; once 80 more coins arrive,
    // missing is 0 and the line goes. Without a wallet missing counts as 0 too.
    const int missing = RVC ? transactionAmount - RVC->currency : 0;
    // This can only clear the flag. It is set in TransactionDialogYes alone, so the line does not
    // appear before a payment has been tried.
    shortOfCoins_ = shortOfCoins_ && isDialogOpen() && missing > 0;
    if (UILabel* label = shortOfCoinsLabel.get()) {
        if (shortOfCoins_) label->text = ShortOfCoinsText(missing);
        if (label->gameObject().activeSelf() != shortOfCoins_) label->gameObject().SetActive(shortOfCoins_);
    }
}

void MapGasStationTransactions::OnDestroy() {
    // The events are class-wide: steps of a dialog that goes with its scene must not stay behind.
    if (isDialogOpen()) CloseTransactionDialog();
    // A newer component may have taken over Instance in its own Awake; that one must stay.
    if (Instance == this) Instance = nullptr;
}

void MapGasStationTransactions::OpenBuyGasStationDialogWindow() {
    ShowTransactionDialog(placeOfTransaction.get(), TypeOfTransaction::GasStationBuy);
}

void MapGasStationTransactions::OpenUpgradeGasStationDialogWindow() {
    ShowTransactionDialog(placeOfTransaction.get(), TypeOfTransaction::GasStationUpgrade);
}

void MapGasStationTransactions::OpenUpgradeWorkPlaceDialogWindow() {
    ShowTransactionDialog(placeOfTransaction.get(), TypeOfTransaction::WorkplaceUpgrade);
}

void MapGasStationTransactions::SelectCurrentPlaceOfTransaction(MapGasStation& _placeOfTransaction) {
    placeOfTransaction = _placeOfTransaction;
}

void MapGasStationTransactions::ShowTransactionDialog(MapGasStation* _placeOfTransaction,
                                                      TypeOfTransaction _transactionType) {
    // Has to come before the new kind is stored, because closing resets transactionType and
    // transactionAmount.
    if (isDialogOpen()) CloseTransactionDialog();
    // Start may have found neither of these, so an empty reference is looked up again here.
    if (!Upgrade) Upgrade = MapGasStationUpgradeInfo::Instance;
    if (!RVC) RVC = RewardedVideoController::Instance;
    placeOfTransaction = _placeOfTransaction;
    transactionType = _transactionType;
    // Steps are registered before the check because RefusalReason reads what they leave behind:
    // the price, the recorded workplace and a filled OnTransaction. A refusal then closes the
    // dialog first, which takes these steps off again.
    RegisterSteps();
    const std::string problem = RefusalReason();
    if (!problem.empty()) {
        CloseTransactionDialog();
        Refuse(problem);
        return;
    }
    const bool buying = transactionType == TypeOfTransaction::GasStationBuy;
    SetShown(buyTitle, buying);
    SetShown(upgradeTitle, !buying);
    // The title names what is bought, so a hire never reads as a station upgrade.
    if (const Ref<GameObject>& title = buying ? buyTitle : upgradeTitle)
        if (auto* label = title->GetComponent<UILabel>()) label->text = DialogTitle();
    const bool station = buying || transactionType == TypeOfTransaction::GasStationUpgrade;
    SetShown(gasStationIcon, station);
    SetShown(workplaceIcon, !station);
    if (transactionAmountLabel) transactionAmountLabel->text = "-" + std::to_string(transactionAmount);
    SetShown(transactionDialogUI, true);
}

// Sets the price and registers the steps without judging whether they may apply; a station already
// owned or at its top level is turned down by StepProblem afterwards. Returning early leaves the
// price at 0 and the events without steps from this dialog.
void MapGasStationTransactions::RegisterSteps() {
    MapGasStation* place = placeOfTransaction.get();
    const GasStation* station = place ? place->gasStation.get() : nullptr;
    if (station == nullptr) return;
    switch (transactionType) {
        case TypeOfTransaction::WorkplaceUpgrade: {
            MapGasStationWorkPlace* icon = Upgrade ? Upgrade->selectedWorkplace.get() : nullptr;
            WorkPlace* workplace = icon ? icon->workplace.get() : nullptr;
            if (workplace == nullptr || !ListOfStaff::Instance) return;
            // The price is that of the level to be reached: a worker at level 2 pays for level 3,
            // with the station's index as the multiplier.
            transactionAmount = ListOfStaff::Instance->WorkerPrice(workplace->level + 1, station->index);
            registeredWorkplace_ = workplace;
            // The level-up is registered ahead of the steps that draw from the record: the star,
            // the icons on the marker and the money box.
            Register(OnTransaction, workplace, &WorkPlace::LevelUp);
            Register(OnTransaction, icon, &MapGasStationWorkPlace::AddEnableStar);
            Register(OnTransaction, place, &MapGasStation::ShowStaff);
            Register(OnTransaction, place, &MapGasStation::InitializationMoneyBox);
            break;
        }
        case TypeOfTransaction::GasStationUpgrade:
            transactionAmount = station->priceUpgrade;
            Register(OnTransaction, place, &MapGasStation::UpgradeGasStation);
            Register(OnConfirmTransaction, this, &MapGasStationTransactions::ShowLevelUp);
            break;
        case TypeOfTransaction::GasStationBuy:
            transactionAmount = station->price;
            Register(OnTransaction, place, &MapGasStation::BuyGasStation);
            Register(OnConfirmTransaction, this, &MapGasStationTransactions::ShowCongratulations);
            break;
        case TypeOfTransaction::None:
            break;
    }
}

// An empty string means the step can apply. The checks go from the station to the workplace, so
// the player reads the first obstacle to clear. It only reads state, which lets the opening of the
// dialog and the confirmation share it.
std::string MapGasStationTransactions::StepProblem() const {
    const MapGasStation* place = placeOfTransaction.get();
    const GasStation* station = place ? place->gasStation.get() : nullptr;
    if (station == nullptr) return "No station is selected.";
    switch (transactionType) {
        case TypeOfTransaction::GasStationBuy:
            return station->isLocked ? std::string() : station->name + " is already yours.";
        case TypeOfTransaction::GasStationUpgrade:
            if (station->isLocked) return "Buy " + station->name + " first.";
            return station->level < station->maxLevel ? std::string() : station->name + " is at its top level.";
        case TypeOfTransaction::WorkplaceUpgrade: {
            if (station->isLocked) return "Buy " + station->name + " first.";
            const MapGasStationWorkPlace* icon = Upgrade ? Upgrade->selectedWorkplace.get() : nullptr;
            const WorkPlace* workplace = icon ? icon->workplace.get() : nullptr;
            // The panel's selection can move while the dialog is open. Comparing with the
            // workplace recorded at registration keeps the player from paying for one worker and
            // training another.
            if (workplace == nullptr || icon->workplace.station().index() != station->index ||
                workplace != registeredWorkplace_)
                return "Choose a workplace of " + station->name + " first.";
            if (workplace->slotType == TypeOfWorkPlace::Locked) return "This workplace opens with the next station level.";
            // The limit is the workplace's own maxLevel, not the station's: a worker at level 2
            // with a maxLevel of 2 is refused.
            if (workplace->level >= workplace->maxLevel) return "Raise the station's level to train this worker further.";
            return transactionAmount > 0 ? std::string() : "This worker level has no price.";
        }
        case TypeOfTransaction::None:
            break;
    }
    return "No purchase is open.";
}

std::string MapGasStationTransactions::DialogTitle() const {
    const MapGasStation* place = placeOfTransaction.get();
    const GasStation* station = place ? place->gasStation.get() : nullptr;
    if (station == nullptr) return {};
    switch (transactionType) {
        case TypeOfTransaction::GasStationBuy:
            return "Buy " + station->name + "?";
        case TypeOfTransaction::GasStationUpgrade:
            return "Upgrade " + station->name + " to level " + std::to_string(station->level + 1);
        case TypeOfTransaction::WorkplaceUpgrade: {
            const MapGasStationWorkPlace* icon = Upgrade ? Upgrade->selectedWorkplace.get() : nullptr;
            const WorkPlace* workplace = icon ? icon->workplace.get() : nullptr;
            if (workplace == nullptr) return {};
            // Any workplace that is not busy reads as a hire. Its position counts from 0, so index
            // 1 is shown as Workplace 2.
            if (workplace->slotType != TypeOfWorkPlace::Busy)
                return "Hire a worker for Workplace " + std::to_string(icon->workplace.index() + 1);
            return "Train " + workplace->workerName.value_or("the worker") + " to level " +
                   std::to_string(workplace->level + 1);
        }
        case TypeOfTransaction::None:
            break;
    }
    return {};
}

std::string MapGasStationTransactions::ShortOfCoinsText(int missing) {
    return "Not enough coins: " + std::to_string(missing) + " more needed";
}

std::string MapGasStationTransactions::RefusalReason() const {
    std::string problem = StepProblem();
    // The records may be in order while the targets of the steps are gone, since a destroyed
    // component leaves the event. Paying then would take coins and change nothing.
    if (problem.empty() && OnTransaction.empty()) problem = "This purchase is no longer possible.";
    return problem;
}

void MapGasStationTransactions::Refuse(const std::string& reason) {
    Log::Warning("Purchase refused: " + reason);
    // When the map's notice uses the same panel, it does the showing, so two timers do not both
    // try to hide one object.
    if (MapNotice::Instance && MapNotice::Instance->panel == transactionNotice) {
        // The map's notice: one line for every refusal, with its own timer.
        if (RVC) RVC->PlayDeny();
        MapNotice::Instance->Show(reason);
        return;
    }
    if (RVC) RVC->PlayDeny();
    ShowNotice(reason);
}

void MapGasStationTransactions::ShowNotice(const std::string& text) {
    if (transactionNoticeLabel) transactionNoticeLabel->text = text;
    SetShown(transactionNotice, true);
    // Drops the timer of an earlier notice. With 3 seconds each, a notice shown at second 2 would
    // otherwise vanish at second 3 with the first one's timer instead of staying until second 5.
    CancelInvoke("HideNotice");
    Invoke("HideNotice", noticeSeconds, [this] { SetShown(transactionNotice, false); });
}

void MapGasStationTransactions::TransactionDialogYes() {
    // Closing sets the price to 0, so a confirmation that arrives with no dialog open ends here.
    if (transactionAmount < 1) return;
    if (!RVC) RVC = RewardedVideoController::Instance;
    if (!RVC) {
        Log::Error("MapGasStationTransactions: no wallet in the scene");
        return;
    }
    // A step that cannot apply is refused whatever the balance: waiting for money would not help.
    const std::string problem = RefusalReason();
    if (!problem.empty()) {
        CloseTransactionDialog();
        Refuse(problem);
        return;
    }
    if (!RVC->CanBuy(transactionAmount)) {
        // The dialog stays open: a reward claimed meanwhile may still pay for it.
        Refuse(ShortOfCoinsText(transactionAmount - RVC->currency));
        // Must be set before the call, because ShowShortOfCoins keeps or clears the flag but does
        // not raise it.
        shortOfCoins_ = true;
        ShowShortOfCoins();
        return;
    }
    // Both pointers hold here: RefusalReason has just come back empty, which it cannot do without
    // a marker and a station record.
    MapGasStation* place = placeOfTransaction.get();
    // The copy is taken before the coins and the record change. It must also be in place before
    // anything can save, since SaveFailed turns a failure away while inFlight_ is empty.
    inFlight_ = PurchaseInFlight{*place->gasStation.get(), std::nullopt};
    RVC->AddCurrency(-transactionAmount, RewardedVideoController::kNoItem);
    RVC->UpdateCurrencyUI();
    MakeTransaction();
    // Only the cause is moved out; inFlight_ stays until the reset below because UndoPurchase
    // still needs stationBefore.
    const std::optional<std::string> saveFailure = std::move(inFlight_->saveFailure);
    if (saveFailure)
        UndoPurchase(*saveFailure);
    else
        RVC->PlaySuccess();
    inFlight_.reset();
    // Closing comes last because it zeroes transactionAmount, which UndoPurchase gives back.
    CloseTransactionDialog();
}

// Only notes the cause, and a later failure replaces an earlier one. The undo waits until all
// steps have run, so no step works on a record that has been put back halfway through.
bool MapGasStationTransactions::SaveFailed(const std::string& cause) {
    if (!inFlight_) return false;
    inFlight_->saveFailure = cause;
    return true;
}

// Everything the steps changed follows from the station's record and the balance: with those put
// back, the marker and the panel are drawn again from them, and the result panel goes.
void MapGasStationTransactions::UndoPurchase(const std::string& cause) {
    MapGasStation* place = placeOfTransaction.get();
    // The old values are written into the existing record, so handles that go by position find the
    // station where it was. The whole station is restored, its workplaces included.
    if (GasStation* station = place ? place->gasStation.get() : nullptr) *station = inFlight_->stationBefore;
    // Mirrors the debit: a balance of 1200 that fell to 700 for a price of 500 is 1200 again.
    RVC->AddCurrency(transactionAmount, RewardedVideoController::kNoItem);
    RVC->UpdateCurrencyUI();
    if (place) {
        // Initialization closes both the offer and the owned view before the selection opens the
        // right one. Without it, a purchase undone would leave the owned view open beside the buy
        // offer.
        place->Initialization();
        place->ToggleGasStationSelection(true);
    }
    // The confirm event has already opened the result panel of a station purchase or upgrade by
    // now.
    CloseEndOfTransaction();
    if (Upgrade) Upgrade->UpdateGasStationInfo();
    Log::Error("Purchase undone: the game could not be saved (" + cause + ")");
    RVC->PlayDeny();
    ShowNotice("Not bought: the game could not be saved (" + cause + "). Your coins are back.");
}

void MapGasStationTransactions::MakeTransaction() {
    // Without steps the confirm event stays silent too, so no result panel appears for a purchase
    // that did nothing.
    if (OnTransaction.empty()) return;
    OnTransaction.Raise();
    OnConfirmTransaction.Raise();
}

// Also works with no dialog open: there is then nothing to remove, and the fields are set to the
// values they already have.
void MapGasStationTransactions::CloseTransactionDialog() {
    // Newest first, so a step registered twice leaves in the order it came.
    for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it) (*it)();
    registrations_.clear();
    registeredWorkplace_ = nullptr;
    transactionType = TypeOfTransaction::None;
    transactionAmount = 0;
    // Needs the type reset above: with the dialog counted as closed, the missing coins flag clears
    // and its line is hidden.
    ShowShortOfCoins();
    SetShown(transactionDialogUI, false);
}

void MapGasStationTransactions::ShowLevelUp() { ShowResultPanel(levelUp); }

void MapGasStationTransactions::ShowCongratulations() { ShowResultPanel(congratulations); }

// The parent is shown along with the panel, and the tween restarts on every showing.
void MapGasStationTransactions::ShowResultPanel(const Ref<GameObject>& panel) {
    SetShown(EndOfTransaction, true);
    SetShown(panel, true);
    ResetScaleTween(panel, true);
}

// Does not track which result was shown, so both panels are hidden and both tweens rewound, ready
// for the next one.
void MapGasStationTransactions::CloseEndOfTransaction() {
    SetShown(EndOfTransaction, false);
    SetShown(levelUp, false);
    SetShown(congratulations, false);
    ResetScaleTween(levelUp, false);
    ResetScaleTween(congratulations, false);
}

}  // namespace forecourt
