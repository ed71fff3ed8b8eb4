// Purchases on the map end to end: each kind paid and saved, the balance at and one short of the
// price, and the ways a dialog could apply steps it should not (a second dialog, a changed
// selection, a step that cannot apply).
#include <gtest/gtest.h>

#include <cerrno>

#include "MapFixture.h"
#include "support/FileFaults.h"
#include "platform/core/Settings.h"

namespace forecourt {
namespace {

class MapTransactionsTest : public testing::MapFixture {};

// A balance of 4000 against a price of 4000 is the edge of the price check: an equal balance must
// pass and leave 0.
TEST_F(MapTransactionsTest, BuyingAStationAtTheExactBalanceIsSavedBeforeTheNextFrame) {
    LoadMap(4000);
    Select(1);
    Tap("MapScreen/MapView/City/Station 1/InformationWindow/LockStateInfo/BtnBuy");
    ASSERT_TRUE(transactions().isDialogOpen());
    EXPECT_EQ(transactions().transactionAmountLabel->text, "-4000");
    EXPECT_TRUE(transactions().buyTitle->activeSelf());
    EXPECT_TRUE(transactions().gasStationIcon->activeSelf());
    EXPECT_FALSE(transactions().workplaceIcon->activeSelf());
    Tap("MapDialogs/TransactionDialog/Panel/BtnYes");

    EXPECT_EQ(wallet().currency, 0);
    EXPECT_FALSE(station(1).isLocked);
    // The bought station stands at level 1, where the next step costs 1500. The upgrade test below
    // meets 3000 at level 2 and 4500 at level 3.
    EXPECT_EQ(station(1).priceUpgrade, 1500);
    EXPECT_EQ(marker(1).stateIcon->spriteName, marker(1).iconOpen);
    EXPECT_TRUE(transactions().congratulations->activeSelf());
    EXPECT_FALSE(transactions().isDialogOpen());
    // OnTransaction belongs to the class, not to one dialog. A step left in it would be applied
    // again by the next payment, so paying has to empty it.
    EXPECT_TRUE(MapGasStationTransactions::OnTransaction.empty());
    // On disk at once: the saved game and the debit in the settings file.
    EXPECT_FALSE(SavedOnDisk().gasStation->at(1).isLocked);
    // An unreadable file becomes an empty string, which fails the search. The 0 needs no newline
    // after it, as a larger balance does not start with 0.
    EXPECT_NE(ReadWholeFile(dataDir() / "settings").value_or("").find("i shopcurrency=0"), std::string::npos);
}

// The purchase leaves the bought station selected; the player's first tap on it after that is a
// look at the new station, not a deselection. From then on a tap puts it away as before.
TEST_F(MapTransactionsTest, TheFirstTapOnAStationJustBoughtOpensIt) {
    LoadMap(4000);
    Tap("MapScreen/MapView/City/Station 1");
    Tap("MapScreen/MapView/City/Station 1/InformationWindow/LockStateInfo/BtnBuy");
    Tap("MapDialogs/TransactionDialog/Panel/BtnYes");
    Tap("MapDialogs/EndOfTransaction/BtnCloseResult");
    Step();
    ASSERT_FALSE(station(1).isLocked);
    // The state that matters here: the station is owned and still selected, yet its information is
    // hidden. A tap that merely toggled the selection would deselect it.
    ASSERT_FALSE(panel().gasStationMainInfo->activeSelf());

    Tap("MapScreen/MapView/City/Station 1");
    EXPECT_TRUE(panel().gasStationMainInfo->activeSelf()) << "the first tap opens the station";
    EXPECT_EQ(panel().shownMarker(), &marker(1));
    EXPECT_EQ(selection().indexOfCurrentGasStation, 1);
    EXPECT_TRUE(marker(1).informationWindow->activeSelf());

    Tap("MapScreen/MapView/City/Station 1");
    EXPECT_EQ(selection().indexOfCurrentGasStation, -1) << "the next tap puts it away";
    // From no selection, the first of these taps selects and the second deselects. If the special
    // first tap were not used up, the station would stay selected.
    Tap("MapScreen/MapView/City/Station 1");
    Tap("MapScreen/MapView/City/Station 1");
    EXPECT_EQ(selection().indexOfCurrentGasStation, -1) << "a station chosen by the player toggles as ever";
}

// 3999 against 4000 is the other side of the edge. The refusal must keep the dialog and its
// registered steps, since the second Pay confirms the same dialog without opening it again.
TEST_F(MapTransactionsTest, OneShortIsDeniedUntilTheMoneyIsThere) {
    LoadMap(3999);
    Select(1);
    transactions().OpenBuyGasStationDialogWindow();
    Pay();
    EXPECT_EQ(wallet().currency, 3999);
    EXPECT_TRUE(station(1).isLocked);
    EXPECT_TRUE(transactions().isDialogOpen()) << "the dialog waits";
    ASSERT_TRUE(transactions().shortOfCoinsLabel);
    EXPECT_TRUE(transactions().shortOfCoinsLabel->gameObject().activeInHierarchy()) << "and says why itself";
    EXPECT_EQ(transactions().shortOfCoinsLabel->text, "Not enough coins: 1 more needed");
    wallet().AddCurrency(1, RewardedVideoController::kNoItem);
    Step();
    EXPECT_FALSE(transactions().shortOfCoinsLabel->gameObject().activeSelf()) << "the coins are there now";
    Pay();
    EXPECT_EQ(wallet().currency, 0);
    EXPECT_FALSE(station(1).isLocked);
}

// Unlock gives level 1 and LevelUp level 2, whose next step costs 3000. Level 3 opens the
// workplace at index 1 as Free; hiring there is a separate purchase.
TEST_F(MapTransactionsTest, UpgradingStationOneFromLevelTwo) {
    LoadMap(100000);
    station(1).Unlock();
    station(1).LevelUp();
    Select(1);
    ASSERT_EQ(station(1).priceUpgrade, 3000);
    transactions().OpenUpgradeGasStationDialogWindow();
    Pay();
    EXPECT_EQ(wallet().currency, 97000);
    EXPECT_EQ(station(1).level, 3);
    EXPECT_EQ(station(1).workplaces[1].slotType, TypeOfWorkPlace::Free);
    EXPECT_EQ(station(1).priceUpgrade, 4500);
    EXPECT_TRUE(transactions().levelUp->activeSelf());
    EXPECT_EQ(SavedOnDisk().gasStation->at(1).level, 3);
}

// 300 coins are exactly the price of a first worker. One payment has to change the workplace, the
// marker, the money box, the panel and the saved game.
TEST_F(MapTransactionsTest, HiringAtTheFirstStationAndTheMarkerShowsIt) {
    LoadMap(300);
    station(0).LevelUp();  // opens workplace 0
    Select(0);
    OpenWorkerDialog(0);
    EXPECT_EQ(transactions().transactionAmount, 300);
    Pay();
    const WorkPlace& w = station(0).workplaces[0];
    EXPECT_EQ(w.slotType, TypeOfWorkPlace::Busy);
    EXPECT_EQ(w.level, 1);
    EXPECT_TRUE(w.workerName.has_value());
    EXPECT_EQ(wallet().currency, 0);
    EXPECT_TRUE(marker(0).workplacesObjects[0]->activeSelf());
    EXPECT_EQ(marker(0).workplacesObjects[0]->GetComponent<UISprite>()->spriteName, marker(0).workplaceBusy);
    EXPECT_TRUE(marker(0).moneyBoxComponent()->moneyBox->activeSelf()) << "the box was set up again";
    EXPECT_EQ(SavedOnDisk().gasStation->at(0).workplaces[0].slotType, TypeOfWorkPlace::Busy);
    EXPECT_FALSE(panel().workplaceUpgradeInfo->activeSelf()) << "the panel was filled again";
}

// If each opening added its own step, one payment would lift the station from level 2 to 4. It
// must reach 3, for 1000 coins.
TEST_F(MapTransactionsTest, ASecondDialogReplacesTheFirstOnesSteps) {
    LoadMap(100000);
    station(0).LevelUp();
    Select(0);
    transactions().OpenUpgradeGasStationDialogWindow();
    transactions().OpenUpgradeGasStationDialogWindow();
    Pay();
    EXPECT_EQ(station(0).level, 3) << "one level for one price";
    EXPECT_EQ(wallet().currency, 100000 - 1000);
}

// Closing must remove the steps that opening put in, not those of the station selected now.
// Station 0 is selected at opening and station 1 at closing, so removal by the current selection
// would leave station 0's step behind.
TEST_F(MapTransactionsTest, ClosingRemovesWhatOpeningRegisteredWhateverTheSelectionDid) {
    LoadMap(100000);
    station(0).LevelUp();
    station(1).Unlock();
    Select(0);
    transactions().OpenUpgradeGasStationDialogWindow();
    Select(1);  // under the open dialog
    transactions().CloseTransactionDialog();
    EXPECT_TRUE(MapGasStationTransactions::OnTransaction.empty());
    // A later purchase of another kind carries nothing of the cancelled one.
    transactions().OpenUpgradeGasStationDialogWindow();
    // This takes station 1 from level 1 to 2 for 1500. A step left from the cancelled dialog would
    // show as station 0 at level 3.
    Pay();
    EXPECT_EQ(station(0).level, 2);
    EXPECT_EQ(station(1).level, 2);
    EXPECT_EQ(wallet().currency, 100000 - 1500);
}

// These steps are refused at opening, before a payment is possible: no dialog, no registered step,
// but a notice and a warning in the log.
TEST_F(MapTransactionsTest, AStepThatCannotApplyIsRefusedWithoutADebit) {
    LoadMap(100000);
    struct Case {
        const char* what;
        int station;
        TypeOfTransaction kind;
    };
    station(2).Unlock();
    station(2).maxLevel = 1;  // a station that tops out below the network's top level
    const Case cases[] = {
        {"buying an owned station", 0, TypeOfTransaction::GasStationBuy},
        {"upgrading a station for sale", 1, TypeOfTransaction::GasStationUpgrade},
        {"upgrading past the station's own top", 2, TypeOfTransaction::GasStationUpgrade},
        {"training at a station for sale", 1, TypeOfTransaction::WorkplaceUpgrade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A warning left by the case before would satisfy the log check below.
        log().Clear();
        Select(c.station);
        if (c.kind == TypeOfTransaction::GasStationBuy) transactions().OpenBuyGasStationDialogWindow();
        if (c.kind == TypeOfTransaction::GasStationUpgrade) transactions().OpenUpgradeGasStationDialogWindow();
        if (c.kind == TypeOfTransaction::WorkplaceUpgrade) transactions().OpenUpgradeWorkPlaceDialogWindow();
        EXPECT_FALSE(transactions().isDialogOpen());
        EXPECT_TRUE(transactions().transactionNotice->activeSelf());
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "Purchase refused"));
        EXPECT_TRUE(MapGasStationTransactions::OnTransaction.empty());
        Select(c.station);  // deselect for the next case
    }
    EXPECT_EQ(wallet().currency, 100000);
    EXPECT_EQ(station(2).level, 1);
}

// The check made at opening can be out of date when the player confirms. The dialog opens for a
// free workplace at a level 2 station; by then its worker stands at 2, the most this station
// allows, so confirming must refuse and take no coins.
TEST_F(MapTransactionsTest, AWorkplaceStepIsCheckedAgainAtConfirming) {
    LoadMap(100000);
    station(0).LevelUp();
    Select(0);
    OpenWorkerDialog(0);
    ASSERT_TRUE(transactions().isDialogOpen());
    // The worker reached the station's level some other way while the dialog stood open.
    station(0).workplaces[0].LevelUp();
    // The first call hired a worker at level 1; this one trains the worker to 2.
    station(0).workplaces[0].LevelUp();
    ASSERT_EQ(station(0).workplaces[0].level, 2);
    Pay();
    EXPECT_EQ(wallet().currency, 100000);
    EXPECT_EQ(station(0).workplaces[0].level, 2);
    EXPECT_FALSE(transactions().isDialogOpen());
    EXPECT_TRUE(transactions().transactionNotice->activeSelf());
}

TEST_F(MapTransactionsTest, ALockedOrTopWorkerOffersNoWindow) {
    LoadMap(100000);
    station(0).LevelUp();  // level 2: workplace 0 free, the others locked
    Select(0);
    icon(1).OpenUpgradeWorkplaceDialogWindow();
    EXPECT_FALSE(panel().workplaceUpgradeInfo->activeSelf()) << "locked";
    station(0).workplaces[0].LevelUp();
    station(0).workplaces[0].LevelUp();
    // The levels were raised directly on the data, without a purchase that would refill the panel,
    // so it is refilled by hand.
    panel().UpdateGasStationInfo();
    icon(0).OpenUpgradeWorkplaceDialogWindow();
    EXPECT_FALSE(panel().workplaceUpgradeInfo->activeSelf()) << "already at the station's level";
}

TEST_F(MapTransactionsTest, SelectingAnotherStationClosesTheUpgradeWindows) {
    LoadMap(100000);
    station(0).LevelUp();
    station(1).Unlock();
    Select(0);
    panel().OpenGasStationUpgradeWindow();
    icon(0).OpenUpgradeWorkplaceDialogWindow();
    // The next-level window is not asserted here, because opening the worker window closes it.
    ASSERT_TRUE(panel().workplaceUpgradeInfo->activeSelf());
    Select(1);
    EXPECT_FALSE(panel().gasStationUpgradeInfo->activeSelf());
    EXPECT_FALSE(panel().workplaceUpgradeInfo->activeSelf());
    // The stale worker window's button now has no workplace of this station to sell.
    transactions().OpenUpgradeWorkPlaceDialogWindow();
    EXPECT_FALSE(transactions().isDialogOpen());
    EXPECT_EQ(wallet().currency, 100000);
}

// A purchase that cannot be saved does not happen: kept in memory only, it would be lost (or its
// debit kept without it) at the next start.
TEST_F(MapTransactionsTest, APurchaseThatCannotBeSavedIsUndoneAndTheNoticeSaysWhy) {
    // The faults strike the same save at two points. A failing journal must stop it before the
    // saved game is touched; a failing saved game leaves a journal already written, which has to
    // be removed again.
    struct Case {
        const char* what;
        const char* failingFile;  // GasStation.xml, or the journal written before it
        int error;
        const char* cause;
    };
    const Case cases[] = {
        {"a full disk under the saved game", "GasStation.xml", ENOSPC, "No space left on device"},
        {"a disk error under the journal", "purchase.journal", EIO, "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied before the engine restarts, so the second case starts from neither
        // the files nor the memory of the first.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir().path())) std::filesystem::remove_all(entry);
        RestartEngine();
        LoadMap(100000);
        station(0).LevelUp();  // opens workplace 0 for hiring
        station(1).Unlock();
        // Writes the setup out, so that a later difference in the settings file can come only from
        // a purchase.
        Settings::Save();
        const std::string saveBefore = ReadWholeFile(SavePath()).value_or("");
        const std::string settingsBefore = ReadWholeFile(dataDir() / "settings").value_or("");
        const GasStation zeroBefore = station(0), oneBefore = station(1), twoBefore = station(2);
        // Made after the baseline, so the setup itself could be written. It lasts to the end of
        // this pass, through all three purchases.
        testing::ScopedWriteFault fault({dataDir() / c.failingFile, c.error});

        // One purchase of each kind follows: a station, a level, a worker. They share one balance,
        // so a debit not given back would still be missing at the end.
        Select(2);
        transactions().OpenBuyGasStationDialogWindow();
        Pay();
        EXPECT_EQ(station(2), twoBefore);
        EXPECT_EQ(marker(2).stateIcon->spriteName, marker(2).iconLock);
        EXPECT_FALSE(transactions().congratulations->activeSelf());
        Select(1);
        transactions().OpenUpgradeGasStationDialogWindow();
        Pay();
        EXPECT_EQ(station(1), oneBefore);
        EXPECT_FALSE(transactions().levelUp->activeSelf());
        Select(0);
        OpenWorkerDialog(0);
        Pay();
        EXPECT_EQ(station(0), zeroBefore);
        EXPECT_FALSE(marker(0).workplacesObjects[0]->GetComponent<UISprite>()->spriteName == marker(0).workplaceBusy);

        EXPECT_EQ(wallet().currency, 100000) << "every coin back";
        // The settings hold the balance too. With the wallet alone restored, a later save could
        // still write the lower number.
        EXPECT_EQ(Settings::GetInt(RewardedVideoController::kCurrencyKey), 100000);
        EXPECT_FALSE(transactions().isDialogOpen());
        ASSERT_TRUE(transactions().transactionNotice);
        EXPECT_TRUE(transactions().transactionNotice->activeSelf());
        EXPECT_NE(transactions().transactionNoticeLabel->text.find(c.cause), std::string::npos)
            << transactions().transactionNoticeLabel->text;
        // Nothing of it reached the disk, and nothing was flushed for it.
        EXPECT_EQ(ReadWholeFile(SavePath()).value_or(""), saveBefore);
        EXPECT_EQ(ReadWholeFile(dataDir() / "settings").value_or(""), settingsBefore);
        EXPECT_FALSE(std::filesystem::exists(dataDir() / "purchase.journal"));
    }
}

TEST_F(MapTransactionsTest, AfterAFailedSaveTheNextPurchaseGoesThrough) {
    LoadMap(100000);
    {
        testing::ScopedWriteFault fault({SavePath(), ENOSPC});
        Select(0);
        transactions().OpenUpgradeGasStationDialogWindow();
        Pay();
        ASSERT_EQ(station(0).level, 1);
    }
    // Station 0 is still selected after the failed purchase; another Select would deselect it.
    transactions().OpenUpgradeGasStationDialogWindow();
    Pay();
    EXPECT_EQ(station(0).level, 2);
    EXPECT_EQ(SavedOnDisk().gasStation->at(0).level, 2);
    // The newline ends the number, so that a balance of 9950 would not be found at the start of
    // 99500.
    EXPECT_NE(ReadWholeFile(dataDir() / "settings").value_or("").find("i shopcurrency=" + std::to_string(wallet().currency) + "\n"),
              std::string::npos);
}

}  // namespace
}  // namespace forecourt
