// What the map tells the player: a refusal says why in the notice, a dialog names what it buys,
// the upgrade windows go with the information they belong to, and no dialog lets the map show
// through it.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "platform/services/Clock.h"
#include "rewards/LockItem.h"
#include "rewards/MapCasino.h"
#include "rewards/MapNotice.h"
#include "rewards/TimeBasedItem.h"
#include "rewards/WheelStateChip.h"
#include "rewards/WheelTimeBasedItem.h"
#include "network/CollectEffect.h"
#include "network/StationFacts.h"
#include "platform/ui/UISystem.h"
#include "shell/FocusRing.h"
#include "shell/TutorialHelpScript.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {
namespace {

// Runs the map on a clock that stands still until a test moves it, so waits such as "3h 59m" come
// out the same on each run.
class MapWordsTest : public testing::MapFixture {
protected:
    // The lambda reads the member at each call, so assigning to now is enough to move the time for
    // everything that asks Clock.
    MapWordsTest() {
        Clock::SetForTests([this] { return now; });
    }
    // The clock function points into this object and Clock outlives it, so it has to be taken out
    // before the object goes.
    ~MapWordsTest() override { Clock::Reset(); }

    // A missing notice object gives "no notice" and not an empty string, because an empty string
    // is what the tests expect once a notice has gone by itself.
    std::string Notice() const { return MapNotice::Instance ? MapNotice::Instance->shownText() : "no notice"; }
    template <class T>
    T& Component(const std::string& path) {
        // Paths are given below MapOverlay/MapUI, and the path is printed on failure because the
        // same helper serves several objects.
        GameObject* object = GameObject::Find("MapOverlay/MapUI/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }

    DateTime now = DateTime(2027, 1, 2, 12, 0, 0, DateTimeKind::Local);
};

// From an hour up the seconds are dropped, from a minute up minutes and seconds are shown, below
// that seconds alone. So 14340 is 3 * 3600 + 59 * 60, and 725 is 12 * 60 + 5. A time already past
// reads as "0s".
TEST_F(MapWordsTest, WaitsReadAsHoursAndMinutesOrMinutesAndSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {14340.0, "3h 59m"}, {3600.0, "1h 0m"}, {3599.2, "1h 0m"},  // rounded up: never "0s" with time left
        {725.0, "12m 5s"},   {40.0, "40s"},     {0.4, "1s"},      {0.0, "0s"}, {-5.0, "0s"},
    };
    for (const auto& c : cases) EXPECT_EQ(MapNotice::WaitText(c.seconds), c.text) << c.seconds;
}

// 3820 coins are 180 short of the 4000 that station 1 costs. The cases run in order on one map, so
// what one leaves behind, such as an open dialog or a moved clock, is there for the next unless
// the loop clears it.
TEST_F(MapWordsTest, EveryRefusalSaysWhyInTheNotice) {
    LoadMap(3820);
    station(0).LevelUp();  // level 2: workplace 0 free, the others locked
    station(0).workplaces[0].LevelUp();
    station(0).workplaces[0].LevelUp();  // trained to the station's level
    // The name is set by hand because the notice for a fully trained worker contains it.
    station(0).workplaces[0].workerName = "Sami";
    const struct {
        const char* what;
        std::function<void()> tap;
        std::string notice;
    } cases[] = {
        {"a purchase short of coins",
         [&] {
             Select(1);
             Tap("MapScreen/MapView/City/Station 1/InformationWindow/LockStateInfo/BtnBuy");
             Tap("MapDialogs/TransactionDialog/Panel/BtnYes");
         },
         "Not enough coins: 180 more needed"},
        {"a locked workplace",
         [&] {
             Select(0);
             icon(1).OpenUpgradeWorkplaceDialogWindow();
         },
         "Upgrade the station to open a workplace"},
        {"a worker at the station's level",
         [&] {
             Select(0);
             icon(0).OpenUpgradeWorkplaceDialogWindow();
         },
         "Upgrade the station to train Sami further"},
        {"a free reward claimed a minute ago",
         [&] {
             // The reward comes once an hour. Claimed 60 seconds ago, it has 3600 - 60 = 3540
             // seconds left, which reads "59m 0s".
             auto& reward = Component<TimeBasedItem>("MapHud/TopBar/FreeRewardSlot/BtnFreeReward");
             reward.available = false;
             reward.oldDate = now - TimeSpan::FromSeconds(60.0);
             reward.ShowUserDialog();
         },
         "Next free reward in 59m 0s"},
        {"a spent free spin",
         [&] {
             // DisableButton starts the wait of 4 hours at the present time. After 30 seconds
             // 14370 are left, that is 3h 59m 30s, and the notice drops the seconds.
             auto& gate = Component<WheelTimeBasedItem>("MapHud/TopBar/WheelSlot/BtnWheel");
             gate.DisableButton();
             now = now + TimeSpan::FromSeconds(30.0);
             gate.TryShowWheel();
         },
         "Next free spin in 3h 59m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Select on the station already chosen deselects it. Without this, the Select(0) of the
        // third case would undo that of the second instead of choosing the station.
        if (selection().indexOfCurrentGasStation >= 0) Select(selection().indexOfCurrentGasStation);  // deselect
        // The first case leaves its dialog open, since a purchase short of coins waits for the
        // money.
        transactions().CloseTransactionDialog();
        log().Clear();
        c.tap();
        EXPECT_EQ(Notice(), c.notice);
        // A refused purchase is logged as a warning, the other refusals as information; either
        // line has to carry the same words as the notice.
        EXPECT_TRUE(log().Contains(LogLevel::Info, "Refused: " + c.notice) ||
                    log().Contains(LogLevel::Warning, "Purchase refused: " + c.notice));
    }
    EXPECT_EQ(wallet().currency, 3820);
    // Runs just past the time the notice stays up, read from the notice itself so the test holds
    // if that time is changed.
    StepSeconds(MapNotice::Instance->seconds + 0.1);
    EXPECT_EQ(Notice(), "") << "the notice goes by itself";
}

TEST_F(MapWordsTest, AVideoAskedForBeforeOneHasLoadedSaysSo) {
    LoadMap(0);  // the ads have not loaded by the first frame
    Tap("MapHud/TopBar/VideoRewardSlot/BtnVideoReward");
    Tap("MapDialogs/VideoRewardDialog/Panel/BtnWatch");
    EXPECT_EQ(Notice(), RewardedVideoController::kNoVideoText);
    EXPECT_EQ(wallet().currency, 0);
}

// The chip in the wheel's panel must report the free spin and not the free reward, which is a
// separate wait and still ready at the end of this test.
TEST_F(MapWordsTest, TheWheelPanelShowsTheFreeSpinsTrueState) {
    LoadMap(0);
    auto& gate = Component<WheelTimeBasedItem>("MapHud/TopBar/WheelSlot/BtnWheel");
    ASSERT_TRUE(gate.available);
    Step();
    Transform* panel = GameObject::Find("MapOverlay/MapUI/MapDialogs")->transform().Find("CasinoPanel");
    ASSERT_NE(panel, nullptr);
    GameObject* chip = &panel->Find("Panel")->Find("Chip")->gameObject();
    auto* text = chip->transform().Find("Text")->gameObject().GetComponent<UILabel>();
    // The test does not open the panel, so it updates the chip directly instead of relying on a
    // frame to do it.
    chip->GetComponent<WheelStateChip>()->Update();
    EXPECT_EQ(text->text, "Spin ready!");
    gate.DisableButton();  // the spin ended
    // One minute of the 4 hours has gone: 14400 - 60 = 14340 seconds, or 3h 59m.
    now = now + TimeSpan::FromSeconds(60.0);
    chip->GetComponent<WheelStateChip>()->Update();
    EXPECT_EQ(text->text, "Next free spin in 3h 59m") << "while a free reward is still ready, too";
}

TEST_F(MapWordsTest, TheVideoButtonShowsWhatTheVideoPays) {
    LoadMap(0);
    auto* amount = GameObject::Find("MapOverlay/MapUI/MapHud/TopBar/VideoRewardSlot/BtnVideoReward/Ready/Text")->GetComponent<UILabel>();
    Step();
    EXPECT_EQ(amount->text, "+2000");
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(wallet().shopItems.empty());
    wallet().shopItems.front()->Unlock();  // a skin bought: every video pays a quarter more
    // The skin was unlocked directly and not bought, so the reward is worked out again by hand:
    // 2000 and a quarter more make 2500.
    wallet().CheckForVideoRewardIncrease();
    Step();
    // Two checks with different aims: the label must follow the wallet's amount, and that amount
    // must be the expected 2500.
    EXPECT_EQ(amount->text, "+" + std::to_string(wallet().videoRewardAmount));
    EXPECT_EQ(amount->text, "+2500");
}

TEST_F(MapWordsTest, TheDialogNamesWhatIsBought) {
    LoadMap(100000);
    station(0).LevelUp();
    station(0).LevelUp();  // level 3: workplaces 0 and 1 free
    // One level-up hires the worker at level 1, so the training case below offers level 2.
    // Workplace 0 stays free for the hiring case.
    station(0).workplaces[1].LevelUp();
    station(0).workplaces[1].workerName = "Sami";
    const struct {
        const char* what;
        int station;
        std::function<void()> open;
        // Titles count workplaces from 1, so index 0 reads "Workplace 1". The level named is the
        // one being bought: station 0 stands at 3 and the title says 4.
        std::string title;
    } cases[] = {
        {"hiring", 0, [&] { OpenWorkerDialog(0); }, "Hire a worker for Workplace 1"},
        {"training", 0, [&] { OpenWorkerDialog(1); }, "Train Sami to level 2"},
        {"a station level", 0, [&] { transactions().OpenUpgradeGasStationDialogWindow(); }, "Upgrade Harbour Road to level 4"},
        {"a station", 1, [&] { transactions().OpenBuyGasStationDialogWindow(); }, "Buy Old Mill?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first three cases share station 0, and selecting it again would deselect it, so
        // Select runs only when the station changes.
        if (selection().indexOfCurrentGasStation != c.station) Select(c.station);
        c.open();
        ASSERT_TRUE(transactions().isDialogOpen());
        // Buying and upgrading have separate title objects. The one that is switched on is what
        // the player reads, so that one is checked.
        const Ref<GameObject>& title =
            transactions().buyTitle->activeSelf() ? transactions().buyTitle : transactions().upgradeTitle;
        EXPECT_EQ(title->GetComponent<UILabel>()->text, c.title);
        transactions().CloseTransactionDialog();
    }
}

// Two ways of closing are crossed with two windows, as each window has to go with the information
// panel and also with the selection.
TEST_F(MapWordsTest, TheUpgradeWindowsCloseWithTheInformationAndTheSelection) {
    const struct {
        const char* what;
        bool deselect;
        bool worker;  // the worker window open, else the next-level one
    } cases[] = {{"the information closed", false, false},
                 {"the information closed", false, true},
                 {"the station deselected", true, false},
                 {"the station deselected", true, true}};
    LoadMap(100000);
    station(0).LevelUp();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.worker ? ", worker window" : ", next-level window"));
        // A deselecting case leaves nothing selected, while a closing case leaves station 0
        // selected with its information shut. Selecting when needed and then opening the
        // information gives each case the same start.
        if (selection().indexOfCurrentGasStation != 0) Select(0);
        panel().OpenGasStationInfo();
        if (c.worker)
            icon(0).OpenUpgradeWorkplaceDialogWindow();
        else
            panel().OpenGasStationUpgradeWindow();
        // Exactly one of the two windows may be open here; otherwise the checks after closing
        // would prove nothing about the window under test.
        ASSERT_EQ(panel().gasStationUpgradeInfo->activeSelf(), !c.worker);
        ASSERT_EQ(panel().workplaceUpgradeInfo->activeSelf(), c.worker);
        if (c.deselect)
            Select(0);
        else
            Tap("MapHud/InfoPanel/StationInfo/BtnClose");
        EXPECT_FALSE(panel().gasStationUpgradeInfo->activeSelf());
        EXPECT_FALSE(panel().workplaceUpgradeInfo->activeSelf());
    }
}

TEST_F(MapWordsTest, TheInformationShowsWhereTheStationIsWhatItEarnsAndWhenItsBoxIsFull) {
    LoadMap(0);
    station(0).LevelUp();
    station(0).workplaces[0].LevelUp();  // 20% at a box that sells at 1.6: 864 an hour
    station(0).workplaces[0].workerName = "Priya";
    // Returns the four lines in a fixed order: location, income now, income after the next step,
    // money box. Later checks use index 2 and 3 of it.
    const auto facts = [&](int index) {
        const MapGasStation& m = marker(index);
        const MapMoneyBox& box = *m.moneyBoxComponent();
        const GasStation& g = *m.gasStation.get();
        return std::vector<std::string>{StationFacts::LocationText(index), StationFacts::IncomeText(g, box),
                                        StationFacts::NextIncomeText(g, box), StationFacts::BoxText(g, box)};
    };
    // An empty box makes the time to fill plain to follow: 2000 coins at 864 an hour take about
    // 2.31 hours, shown as 2h 18m. Income grows with efficiency, so training from 20% to 35% gives
    // 864 * 35 / 20 = 1512.
    marker(0).moneyBoxComponent()->currentMoney = 0.0f;
    EXPECT_EQ(facts(0), (std::vector<std::string>{"Location: City", "Income now: 864 coins/h",
                                                  "After training Priya: 1512 coins/h", "Money box: 2000, full in 2h 18m"}));
    EXPECT_EQ(facts(1), (std::vector<std::string>{"Location: Highway", "Income now: 0 coins/h",
                                                  "Once bought, a first worker earns 972 coins/h",
                                                  "Money box: 4000, fills once a worker is hired"}))
        << "a station for sale, before it is bought";
    station(0).workplaces[0].LevelUp();  // trained to the station's level: the next level opens a workplace
    // With 35% trained and a new worker's 20% added, the next line reckons with 55%: 864 * 55 / 20
    // = 2376.
    station(0).workplaces[0].efficiency = 35.0f;
    // The box now holds as much as it can, so the text asks for a tap instead of giving a time.
    marker(0).moneyBoxComponent()->currentMoney = 2000.0f;
    EXPECT_EQ(facts(0)[2], "Next level and a hire: 2376 coins/h");
    EXPECT_EQ(facts(0)[3], "Money box: 2000, full: tap it to collect");
    // The location depends on the index alone; no station has to be passed in.
    EXPECT_EQ(StationFacts::LocationText(5), "Location: Desert");

    // The panel shows them for the station on show, also one for sale.
    Select(1);
    panel().OpenGasStationInfo();
    Step();
    EXPECT_EQ(GameObject::Find("MapOverlay/MapUI/MapHud/InfoPanel/StationInfo/Location")->GetComponent<UILabel>()->text,
              "Location: Highway");
    // For a station still for sale the caption and the number stand for its purchase price, not
    // for a next level.
    EXPECT_EQ(panel().nextLevelCaption->text, "Price");
    EXPECT_EQ(panel().upgradePriceLabel->text, "4000");
    EXPECT_FALSE(panel().upgradeButton->activeSelf()) << "no level to sell before the station is bought";
}

TEST_F(MapWordsTest, UntilTheFirstShiftTheOwnedStationCallsForAttention) {
    LoadMap(0);
    Step();
    // A missing callout becomes a null pointer, so the assertion below can report it before it is
    // used.
    GameObject* callout = marker(0).transform().Find("FirstStartCallout") ? &marker(0).transform().Find("FirstStartCallout")->gameObject() : nullptr;
    ASSERT_NE(callout, nullptr);
    EXPECT_TRUE(callout->activeInHierarchy());
    EXPECT_EQ(callout->transform().Find("Text")->gameObject().GetComponent<UILabel>()->text,
              "Your station: open it and press Start shift");
    EXPECT_TRUE(marker(0).transform().Find("FirstStartPulse")->gameObject().activeSelf());
    // The tutorial stores 0 as the first shift starts.
    Settings::SetInt(TutorialHelpScript::kNeedTutorialKey, 0);
    // The setting is changed behind the map's back, and the callout and the pulse are expected to
    // follow at the next frame.
    Step();
    EXPECT_FALSE(callout->activeSelf());
    EXPECT_FALSE(marker(0).transform().Find("FirstStartPulse")->gameObject().activeSelf());
}

TEST_F(MapWordsTest, TheCalloutStepsAsideWhileAWindowLiesOverIt) {
    LoadMap(0);
    Step(2);
    GameObject& callout = marker(0).transform().Find("FirstStartCallout")->gameObject();
    // The callout has to be visible at the start, or its absence under the dialog would prove
    // nothing.
    ASSERT_TRUE(callout.activeInHierarchy());
    // The information panel stands at the side, clear of the callout: the callout stays.
    Select(0);
    panel().OpenGasStationInfo();
    Step(2);
    EXPECT_TRUE(callout.activeInHierarchy()) << "nothing over it";
    // A dialog dims the whole map, the callout with it.
    Select(1);
    transactions().OpenBuyGasStationDialogWindow();
    Step(2);
    EXPECT_FALSE(callout.activeInHierarchy()) << "under the purchase dialog";
    // The pulse is switched separately from the callout: the dialog hides the words, while the
    // first shift is still to come and the marker goes on pulsing.
    EXPECT_TRUE(marker(0).transform().Find("FirstStartPulse")->gameObject().activeSelf()) << "the pin still pulses";
    transactions().CloseTransactionDialog();
    Step(2);
    EXPECT_TRUE(callout.activeInHierarchy()) << "back once the dialog closed";
}

// What the playtest found lying over each other: each pair must stay apart on the screen.
TEST_F(MapWordsTest, NeighbouringPiecesDoNotOverlap) {
    LoadMap(500);
    Select(0);
    panel().OpenGasStationInfo();
    panel().OpenGasStationUpgradeWindow();
    // The pieces are switched on by hand so that they stand on the screen together, including
    // those a player would meet at different moments.
    marker(0).moneyBoxComponent()->moneyBox->SetActive(true);
    transactions().EndOfTransaction->SetActive(true);
    transactions().levelUp->SetActive(true);
    MapCasino::Instance->availableCasino->SetActive(true);
    Step(2);
    // After a missing object the empty rectangle lets the remaining checks run; the test has
    // already failed by then, with the path in its message.
    const auto rect = [&](const std::string& path) {
        GameObject* object = GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<UIWidget>()->screenRect() : UIRect{};
    };
    // Every sprite of this name (under a parent of that name, when one is given).
    const auto named = [&](const char* name, const char* parent) {
        std::vector<UIRect> found;
        for (UISprite* sprite : engine().FindObjectsOfType<UISprite>())
            if (sprite->gameObject().name == name &&
                (!parent || (sprite->transform().parent() && sprite->transform().parent()->gameObject().name == parent)))
                found.push_back(sprite->screenRect());
        // With no sprite found, the loops over this list would check nothing and pass, so an empty
        // list is a failure of its own.
        EXPECT_FALSE(found.empty()) << name;
        return found;
    };
    const auto apart = [](const UIRect& a, const UIRect& b) { return a.Intersect(b).empty(); };
    // Shared edges count as inside, so a button flush with the border of its panel passes.
    const auto inside = [](const UIRect& inner, const UIRect& outer) {
        return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin && inner.yMax <= outer.yMax;
    };
    const std::string dialogs = "MapOverlay/MapUI/MapDialogs/", hud = "MapOverlay/MapUI/MapHud/";
    EXPECT_TRUE(inside(rect(dialogs + "EndOfTransaction/BtnCloseResult"), rect(dialogs + "EndOfTransaction/LevelUp")))
        << "the OK button on its panel";
    EXPECT_TRUE(apart(rect(hud + "NextGoal"), rect(hud + "InfoPanel/StationUpgrade"))) << "the goal line whole";
    // The notice over every button a refusal sends the player to, and every one that stays on screen.
    transactions().transactionNotice->SetActive(true);
    Step();
    // Taken once and used again below, after the worker window has replaced the station window.
    const UIRect notice = rect(dialogs + "Notice");
    for (const char* button : {"InfoPanel/StationUpgrade", "InfoPanel/StationInfo/BtnUpgrade", "InfoPanel/StationInfo/BtnStartShift",
                               "BtnMoreGames"})
        EXPECT_TRUE(apart(notice, rect(hud + button))) << "the notice over " << button;
    panel().OpenWorkplaceUpgradeInfo();
    Step();
    EXPECT_FALSE(panel().gasStationUpgradeInfo->activeSelf()) << "one side window at a time";
    EXPECT_TRUE(apart(notice, rect(hud + "InfoPanel/WorkerUpgrade"))) << "the notice over the worker window";
    const UIRect arrow = marker(0).transform().Find("FirstStartCallout/Arrow")->gameObject().GetComponent<UIWidget>()->screenRect();
    EXPECT_TRUE(apart(arrow, marker(0).moneyBoxComponent()->moneyBox->GetComponent<UIWidget>()->screenRect()))
        << "the callout's arrow over the money box";
    // Round marks whose boxes merely touch already read as one blot: a few pixels between them.
    for (UIRect badge : named("CasinoBadge", nullptr)) {
        // The loop variable is a copy, grown by 4 on each side before the comparison. A badge
        // ending at x = 100 therefore needs the dot beside it to begin at 104 or later.
        badge = {badge.xMin - 4.0f, badge.yMin - 4.0f, badge.xMax + 4.0f, badge.yMax + 4.0f};
        for (const UIRect& dot : named("Dot", "Ready")) EXPECT_TRUE(apart(badge, dot)) << "the wheel's badge beside a chip's dot";
    }
}

// The hint must appear for the pointer and for the focus ring, each on its own, so that players
// without a pointer can learn what a chip is for.
TEST_F(MapWordsTest, EachTopBarChipSaysWhatItIsOnHoverAndWithTheFocusRing) {
    LoadMap(0);
    Step(2);
    const std::string bar = "MapOverlay/MapUI/MapHud/TopBar/";
    const struct {
        const char* chip;
        const char* hint;
    } chips[] = {
        {"FreeRewardSlot/BtnFreeReward", "Free coins: 500 every hour"},
        {"VideoRewardSlot/BtnVideoReward", "Video reward: watch a short video for coins"},
        {"WheelSlot/BtnWheel", "Wheel of fortune: a free spin every 4 hours"},
    };
    for (const auto& c : chips) {
        SCOPED_TRACE(c.chip);
        GameObject& chip = *GameObject::Find(bar + c.chip);
        GameObject& hint = chip.transform().Find("Hint")->gameObject();
        EXPECT_EQ(hint.transform().Find("Text")->gameObject().GetComponent<UILabel>()->text, c.hint);
        EXPECT_FALSE(hint.activeSelf());
        Vector2 middle;
        // Asks the UI for a point at which the chip can really be touched; without one the pointer
        // has nowhere to go and the test stops.
        ASSERT_TRUE(UISystem::Current().TouchPointOf(chip, middle));
        UIInputRouter::PointerAt(middle);
        Step();
        EXPECT_TRUE(hint.activeSelf()) << "under the pointer";
        // Moves the pointer off the chip and leaves it there, so that the hint seen next can come
        // only from the focus ring.
        UIInputRouter::PointerAt(Vector2(640.0f, 400.0f));
        Step();
        EXPECT_FALSE(hint.activeSelf());
        FocusRing::Instance->Focus(*chip.GetComponent<UIButton>());
        Step();
        EXPECT_TRUE(hint.activeSelf()) << "with the focus ring";
        FocusRing::Instance->Drop();
        Step();
        EXPECT_FALSE(hint.activeSelf());
    }
}

TEST_F(MapWordsTest, CollectingPaysAtOnceWhileTheWalletCountsUpAndTheAmountRises) {
    LoadMap(1000);
    station(0).LevelUp();
    station(0).workplaces[0].LevelUp();
    // The worker was hired directly on the data, so the money box is set up again by hand before
    // it is filled.
    marker(0).InitializationMoneyBox();
    MapMoneyBox& box = *marker(0).moneyBoxComponent();
    // The fraction is there on purpose: 864.4 pays 864 whole coins, so 1000 becomes 1864 and the
    // rising text reads "+864".
    box.currentMoney = 864.4f;
    Step();
    Tap("MapScreen/MapView/City/Station 0/MoneyBox");
    EXPECT_EQ(wallet().currency, 1864) << "the balance changes at once";
    GameObject* rising = GameObject::Find("MapOverlay/MapUI/MapDialogs/CollectedAmount");
    ASSERT_NE(rising, nullptr);
    EXPECT_EQ(rising->GetComponent<UILabel>()->text, "+864");
    UILabel& shown = *wallet().currencyLabel;
    // The balance is final at once, but the label is still on its way. The exact number depends on
    // the frames, so the test asks just for a value strictly between 1000 and 1864.
    StepSeconds(0.3);
    const int halfway = std::stoi(shown.text);
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 1864) << "the number counts up";
    StepSeconds(1.0);
    EXPECT_EQ(shown.text, "1864");
    // The rising text and the coin are made for one collection. Left behind, they would pile up on
    // the map with each tap on a money box.
    EXPECT_EQ(GameObject::Find("MapOverlay/MapUI/MapDialogs/CollectedAmount"), nullptr) << "gone once risen";
    EXPECT_EQ(GameObject::Find("MapOverlay/MapUI/MapDialogs/FlyingCoin"), nullptr);
}

// Alpha passes down the UI tree: a dialog under its dim layer would be drawn at the dim's alpha.
TEST_F(MapWordsTest, EveryDialogIsDrawnOpaqueOverTheDimmedMap) {
    LoadMap(100000);
    Select(0);
    GameObject* dialogs = GameObject::Find("MapOverlay/MapUI/MapDialogs");
    ASSERT_NE(dialogs, nullptr);
    // Counts the dialogs really examined, since children without a Panel are skipped and a renamed
    // Panel would otherwise let the loop pass with nothing checked.
    int checked = 0;
    for (Transform* dialog : dialogs->transform().children()) {
        GameObject* panel = dialog->Find("Panel") ? &dialog->Find("Panel")->gameObject() : nullptr;
        if (panel == nullptr) continue;
        SCOPED_TRACE(dialog->gameObject().name);
        // No dialog is opened in this test, so inactive widgets are asked for as well.
        for (const UIWidget* widget : panel->GetComponentsInChildren<UIWidget>(true)) {
            // A widget with an alpha of its own below 1 cannot reach 1 whatever its parents do, so
            // it says nothing about the dim layer.
            if (widget->kind() == UIWidgetKind::Container || widget->color.a < 1.0f) continue;
            // The final alpha includes the parents'. An opaque label under a layer at 0.5 would
            // come out at 0.5 and fail here.
            EXPECT_FLOAT_EQ(widget->finalAlpha(), 1.0f) << widget->gameObject().name;
        }
        EXPECT_FLOAT_EQ(panel->GetComponent<UIWidget>()->color.a, 1.0f) << "the panel itself is opaque";
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

}  // namespace
}  // namespace forecourt
