/*
 * Plays the game headless for a number of simulated days, with a policy as the player, and writes
 * what happened to the money as a report. RunEconomySimulation prepares the folders, a clock of
 * its own and the engine, then jumps from visit to visit and lets an EconomyPlayer act through the
 * game's own buttons and dialogs. The player measures what each action did by reading the wallet
 * before and after it, and Record adds a row to the timeline and checks the milestones. Time moves
 * in two ways: by frames, through Step, and by jumps of the clock between visits.
 */
#include "app/EconomySimulation.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/GameInput.h"
#include "app/InstallLayout.h"
#include "network/MapGasStationTransactions.h"
#include "network/MapGasStationUpgradeInfo.h"
#include "network/MapGasStationWorkPlace.h"
#include "network/MapGasStationsManagerSelection.h"
#include "network/MapMoneyBox.h"
#include "network/NetworkOfGasStation.h"
#include "network/NextGoal.h"
#include "network/NextGoalLine.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/services/Clock.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/DateTime.h"
#include "platform/services/Log.h"
#include "platform/services/SafeFile.h"
#include "platform/services/SettingsStore.h"
#include "rewards/MapCasino.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/TimeBasedItem.h"
#include "rewards/WheelTimeBasedItem.h"
#include "scenes/GameScenes.h"
#include "scenes/map/MapShiftStart.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"

namespace forecourt {

namespace {

// The map's own frames (loads, the wheel) run at this step; they only wait for things to happen.
constexpr double kMapDt = 0.1;

// Returns null while there is no network or it has no station list; callers test for that before
// they use it.
const GasStationList* Stations() {
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    return network && network->gasStations ? network->gasStations.get() : nullptr;
}

struct NetworkFigures {
    int owned = 0;
    int levels = 0;
    int workers = 0;
    int count = 0;
    bool allAtTop = false;
};

// Locked stations count only towards `count`. `allAtTop` means that no next goal is left to buy at
// any price. Without a station list the figures stay 0 and false, which NoteMilestones relies on.
NetworkFigures FiguresNow() {
    NetworkFigures f;
    const GasStationList* stations = Stations();
    if (!stations) return f;
    f.count = static_cast<int>(stations->size());
    for (const GasStation& g : *stations) {
        if (g.isLocked) continue;
        ++f.owned;
        f.levels += g.level;
        for (const WorkPlace& w : g.workplaces)
            if (w.slotType == TypeOfWorkPlace::Busy) ++f.workers;
    }
    f.allAtTop = !NextGoal::Cheapest(*stations, NextGoalLine::StaffPrices()).has_value();
    return f;
}

// A tap on a station's marker; a second tap on the selected one would close it again.
void SelectStation(NetworkOfGasStation& network, int index) {
    MapGasStationsManagerSelection& selection = *network.GasStationsSelectionManager;
    if (selection.indexOfCurrentGasStation != index) selection.SelectCurrentGasStation(index);
}

bool MapIsUp() {
    return !SceneManager::isLoading() && NetworkOfGasStation::Instance && MapGasStationTransactions::Instance &&
           NetworkOfGasStation::Instance->GasStationsSelectionManager;
}

}  // namespace

// An unknown name gives an empty result, which RunEconomySimulation answers with exit code 2.
std::optional<EconomyPolicy> EconomyPolicyNamed(const std::string& name) {
    if (name == "casual") return EconomyPolicy{name, 1, 3};
    if (name == "active") return EconomyPolicy{name, 5, 10};
    if (name == "idle") return EconomyPolicy{name, 0, 3};
    return std::nullopt;
}

// Reads the wallet from the settings, so it also works where no map object is present; 0 if
// nothing is stored yet.
int WalletNow() { return Settings::GetInt(RewardedVideoController::kCurrencyKey, 0); }

EconomyPlayer::EconomyPlayer(Engine& engine, GameInput* input, std::function<void(double)> advance,
                             std::function<double()> hoursNow)
    : engine_(engine), input_(input), advance_(std::move(advance)), hoursNow_(std::move(hoursNow)) {
    // NoteMilestones fills these by position, so their order must match its `reached` array.
    run.milestones = {{"first worker", {}}, {"second station", {}}, {"every station owned", {}}, {"everything at its top level", {}}};
}

// The clock moves first, so that the frame already sees the new time. Each of the game's frames in
// this run goes through here, which keeps the calendar and the engine in step.
void EconomyPlayer::Step(double dt) {
    if (advance_) advance_(dt);
    if (input_) input_->BeginFrame(static_cast<float>(dt));
    engine_.Frame(dt);
}

// Tests before each step, so a condition that already holds costs no frame, and once more after
// the last one. The limit is in simulated seconds: 60 at a step of 0.1 is about 600 frames,
// however fast the machine is.
bool EconomyPlayer::StepUntil(const std::function<bool()>& done, double dt, double limitSeconds) {
    for (double waited = 0.0; waited < limitSeconds; waited += dt) {
        if (done()) return true;
        Step(dt);
    }
    return done();
}

void EconomyPlayer::NoteMilestones(double hours) {
    const NetworkFigures f = FiguresNow();
    // The tests on `count` keep an empty network from passing as fully owned, since 0 owned of 0
    // would be equal.
    const bool reached[] = {f.workers >= 1, f.owned >= 2, f.count > 0 && f.owned == f.count, f.count > 0 && f.allAtTop};
    for (std::size_t i = 0; i < run.milestones.size() && i < std::size(reached); ++i)
        if (reached[i] && !run.milestones[i].hours) run.milestones[i].hours = hours;
}

// Call it after the action, because the wallet and the network figures are read here and belong to
// the state the action left behind.
void EconomyPlayer::Record(IncomeSource source, int amount, std::string event, std::optional<double> wait) {
    const double hours = hoursNow_ ? hoursNow_() : 0.0;
    const NetworkFigures f = FiguresNow();
    // A row recorded while there is no station list keeps the last count known.
    if (f.count > 0) run.stationCount = f.count;
    EconomyRow row;
    row.hours = hours;
    row.wallet = WalletNow();
    row.stationsOwned = f.owned;
    row.levels = f.levels;
    row.workers = f.workers;
    row.source = source;
    row.amount = amount;
    row.event = std::move(event);
    row.waitHours = wait;
    // Earned over the last day (or since the start, in the first day).
    double earned = amount > 0 && source != IncomeSource::Start ? amount : 0.0;
    // Walks back from the newest row and stops at the first one 24 or more hours old, which is
    // right only because rows are added in time order. With 240 coins at hour 10 and 240 now at
    // hour 30 the sum is 480, and 480 / 24 gives 20 an hour.
    for (auto it = run.timeline.rbegin(); it != run.timeline.rend() && it->hours > hours - 24.0; ++it)
        if (it->amount > 0 && it->source != IncomeSource::Start) earned += it->amount;
    // In the first day the divisor is the time played so far: 80 coins by hour 8 are 10 an hour.
    // At hour 0 the rate is set to 0 and nothing is divided.
    const double window = std::min(24.0, hours);
    row.incomePerHour = window > 0.0 ? earned / window : 0.0;
    run.timeline.push_back(std::move(row));
    NoteMilestones(hours);
}

// Loads the map, or loads it again, and returns once its objects can be used; false means it did
// not come up within 60 simulated seconds. Pointers to the old map's objects should not be kept
// across this call.
bool EconomyPlayer::OpenMap() {
    if (!mapOpenedOnce_) {
        mapOpenedOnce_ = true;
        engine_.scenes().LoadNow(LoadLevelOnClickAsync::kMapSceneName, LoadSceneMode::Single);
    } else {
        // Back through the game's own map button (the shift's result screen, or the map's own
        // reload on a return), so the money boxes count the time away as they do for a player.
        LoadLevelOnClickAsync* loader = nullptr;
        for (LoadLevelOnClickAsync* candidate : engine_.FindObjectsOfType<LoadLevelOnClickAsync>(true))
            if (candidate->levelName == LoadLevelOnClickAsync::kMapSceneName) loader = candidate;
        // Where the current scene has no such button, one is made, so the return still takes the
        // same path.
        if (!loader) {
            GameObject& host = GameObject::Create("EconomyMapButton");
            loader = &host.AddComponent<LoadLevelOnClickAsync>();
            loader->levelName = LoadLevelOnClickAsync::kMapSceneName;
        }
        loader->OnClick();
        // Gives the load a frame to begin. When the player is already on the map, MapIsUp could
        // otherwise be met at once by the map that is about to be replaced.
        Step(kMapDt);
    }
    if (!StepUntil(MapIsUp, kMapDt, 60.0)) return false;
    Step(kMapDt);  // the map's first frame: the saved game loads and the boxes set up
    return true;
}

void EconomyPlayer::CollectMoneyBoxes() {
    for (MapMoneyBox* box : engine_.FindObjectsOfType<MapMoneyBox>(true)) {
        if (!box->isEnable) continue;
        // The gain is read from the wallet and not from the box, so the row holds what was really
        // paid in. A box that pays nothing leaves no row.
        const int before = WalletNow();
        box->CollectMoney();
        const int gained = WalletNow() - before;
        if (gained > 0) Record(IncomeSource::MoneyBox, gained, "collect money box");
    }
}

void EconomyPlayer::ClaimFreeRewards() {
    RewardedVideoController* wallet = RewardedVideoController::Instance;
    if (!wallet) return;
    for (TimeBasedItem* item : engine_.FindObjectsOfType<TimeBasedItem>(true)) {
        if (!item->available || item->rewardType != TypeOfReward::Free) continue;
        const int before = WalletNow();
        // The dialog has to be opened before it is answered: RewardDialogYes takes no argument and
        // so has to find the offer from the dialog just shown. Rewards of other types are skipped
        // above.
        item->ShowUserDialog();
        wallet->RewardDialogYes();
        const int gained = WalletNow() - before;
        if (gained > 0) Record(IncomeSource::FreeReward, gained, "claim free reward");
    }
}

void EconomyPlayer::SpinTheWheel() {
    MapCasino* casino = MapCasino::Instance;
    if (!casino) return;
    casino->OpenCasinoInfo();
    // One frame for the opened casino before its gate is read.
    Step(kMapDt);
    WheelTimeBasedItem* gate = casino->WheelTimeBasedItem.get();
    if (gate && gate->available) {
        const int before = WalletNow();
        gate->TryShowWheel();
        // An `isRotating` that is false counts as finished below, so the wheel gets a frame to
        // start before it is polled. The wait is limited to 120 simulated seconds.
        Step(kMapDt);
        StepUntil([casino] { return !casino->isRotating; }, kMapDt, 120.0);
        const int gained = WalletNow() - before;
        if (gained > 0) Record(IncomeSource::Wheel, gained, "free spin of the wheel");
        casino->CloseResultInfo();
    }
    casino->CloseCasinoInfo();
}

// Buys the cheapest next step until it costs more than the wallet holds, and returns how many were
// bought. Each round asks for the goal again, because a purchase changes both the wallet and what
// is cheapest. If the cheapest step is out of reach, so are the others. With 100 coins and steps
// at 40, 50 and 60 it buys two and stops at 10 coins.
int EconomyPlayer::BuyWhatItCanAfford() {
    int bought = 0;
    for (;;) {
        const GasStationList* stations = Stations();
        MapGasStationTransactions* transactions = MapGasStationTransactions::Instance;
        NetworkOfGasStation* network = NetworkOfGasStation::Instance;
        if (!stations || !transactions || !network || !network->GasStationsSelectionManager) break;
        const std::optional<NextGoal> goal = NextGoal::Cheapest(*stations, NextGoalLine::StaffPrices());
        if (!goal || goal->price > WalletNow()) break;
        // The player's taps: the station on the map, the step's button, then Yes.
        SelectStation(*network, goal->station);
        switch (goal->kind) {
        case TypeOfTransaction::GasStationBuy: transactions->OpenBuyGasStationDialogWindow(); break;
        case TypeOfTransaction::GasStationUpgrade: transactions->OpenUpgradeGasStationDialogWindow(); break;
        case TypeOfTransaction::WorkplaceUpgrade: {
            MapGasStationUpgradeInfo* panel = MapGasStationUpgradeInfo::Instance;
            // This break leaves only the switch. With no dialog opened nothing is paid, and the
            // check on `paid` below ends the loop.
            if (!panel || goal->workplace < 0 || static_cast<std::size_t>(goal->workplace) >= panel->workplaceIcons().size()) break;
            GameObject* icon = panel->workplaceIcons()[static_cast<std::size_t>(goal->workplace)].get();
            // The workplace's own window is opened first, then the transaction dialog for it, as a
            // player would tap them.
            if (MapGasStationWorkPlace* workplace = icon ? icon->GetComponent<MapGasStationWorkPlace>() : nullptr)
                workplace->OpenUpgradeWorkplaceDialogWindow();
            transactions->OpenUpgradeWorkPlaceDialogWindow();
            break;
        }
        default: break;
        }
        const int before = WalletNow();
        if (transactions->isDialogOpen()) transactions->TransactionDialogYes();
        // A dialog that is still open after Yes is closed, so that it does not stay in the way of
        // the next step.
        if (transactions->isDialogOpen()) transactions->CloseTransactionDialog();
        // The money that left the wallet decides whether the step was sold. Each further round
        // therefore needs a payment, which keeps the loop from running for ever.
        const int paid = before - WalletNow();
        if (paid <= 0) {
            // The map refused a step its own next goal named: say so rather than loop on it.
            Log::Warning("economy: the map did not sell \"" + goal->step + "\" for " + std::to_string(goal->price));
            break;
        }
        const double hours = hoursNow_ ? hoursNow_() : 0.0;
        // Steps bought in the sitting of the last purchase waited for nothing but the money of it.
        const double wait = sitting_ == lastPurchaseSitting_ ? 0.0 : hours - lastPurchaseHours_;
        Record(IncomeSource::Purchase, -paid, goal->step, wait);
        // Updated after the wait has been worked out from the old values.
        lastPurchaseHours_ = hours;
        lastPurchaseSitting_ = sitting_;
        ++bought;
        transactions->CloseEndOfTransaction();
    }
    return bought;
}

// Income comes before spending, so that coins collected on this visit can be used on it.
void EconomyPlayer::Visit() {
    CollectMoneyBoxes();
    ClaimFreeRewards();
    SpinTheWheel();
    BuyWhatItCanAfford();
}

// Plays one shift at the owned station with the highest level, the first in the list on a tie.
// Returns false if no shift could be started or it did not end in time. On success the shift is
// over but the map is not reopened; the caller does that.
bool EconomyPlayer::PlayShift(double dt) {
    const GasStationList* stations = Stations();
    NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    if (!stations || !network || !network->GasStationsSelectionManager) return false;
    int best = -1;
    for (const GasStation& g : *stations)
        if (!g.isLocked && (best < 0 || g.level > (*stations)[static_cast<std::size_t>(best)].level)) best = g.index;
    if (best < 0) return false;
    SelectStation(*network, best);
    // Copied before the shift starts, so that the record afterwards does not need the map's
    // station list.
    const std::string name = (*stations)[static_cast<std::size_t>(best)].name;
    std::vector<MapShiftStart*> starts = engine_.FindObjectsOfType<MapShiftStart>(true);
    if (starts.empty()) return false;
    const int before = WalletNow();
    starts.front()->BtnStartShift();
    // Looks the game object up afresh on each poll, because the scene change can replace it and a
    // kept pointer could outlive it.
    const auto shift = [this] { return ShiftContext::Of(engine_).Find<Game3d>(); };
    const bool started = StepUntil([&] { return !SceneManager::isLoading() && shift() && shift()->isStarted; }, dt, 120.0);
    if (!started) return false;
    // A shift that has disappeared counts as ended, as does one that is no longer started. The
    // limit is one simulated hour.
    const bool ended = StepUntil([&] { return !shift() || !shift()->isStarted; }, dt, 3600.0);
    const int earned = WalletNow() - before;
    // Recorded even if the shift earned nothing or ran out of time, so the timeline shows that it
    // was tried.
    Record(IncomeSource::Shift, earned, "shift at " + name);
    return ended;
}

// Returns 0 when done, 1 when the run could not be set up, broke off or could not write its
// report, and 2 for an unknown policy. If a visit fails, the days played so far are still written
// out.
int RunEconomySimulation(const AppOptions& options) {
    const std::optional<EconomyPolicy> policy = EconomyPolicyNamed(options.economyPolicy);
    if (!policy) {
        std::fprintf(stderr, "forecourt: no economy policy named '%s'\n", options.economyPolicy.c_str());
        return 2;
    }
    // Raises the default Info level to Warning, so the log holds what went wrong and not the
    // normal course of many days. This relies on LogLevel being ordered by severity.
    Log::SetLevel(options.logLevel < LogLevel::Warning ? LogLevel::Warning : options.logLevel);
    // A fixed default seed makes two runs without --seed comparable. The policy casual then
    // reports to build/economy/casual-1.
    const std::uint64_t seed = options.seedGiven ? options.seed : 1;
    const std::filesystem::path report = options.economyReport.empty()
                                             ? std::filesystem::path("build/economy") / (policy->name + "-" + std::to_string(seed))
                                             : std::filesystem::path(options.economyReport);
    std::error_code error;
    std::filesystem::create_directories(report, error);
    if (error) {
        std::fprintf(stderr, "forecourt: cannot make the report folder '%s': %s\n", report.c_str(), error.message().c_str());
        return 1;
    }
    // Never the player's own folder: a fresh game in the given folder, else one beside the report.
    const std::filesystem::path dataDir = options.dataDir.empty() ? report / "data" : std::filesystem::path(options.dataDir);
    // Only the run's own default folder is emptied; one named by --data-dir is used with whatever
    // it holds.
    if (options.dataDir.empty()) std::filesystem::remove_all(dataDir, error);
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        std::fprintf(stderr, "forecourt: cannot use data folder '%s': %s\n", dataDir.c_str(), error.message().c_str());
        return 1;
    }
    // Held until the function returns, which is after the engine below has been destroyed.
    DataFolderLock::Outcome lock = DataFolderLock::Take(dataDir);
    if (!lock.lock) {
        std::fprintf(stderr, "forecourt: %s\n", lock.error.c_str());
        return 1;
    }
    Log::SetLogFile((dataDir / "forecourt.log").string());

    // The run's own calendar in a zone without clock changes, so the same seed gives the same days.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new zone, and so has to come before the first local time is
    // built.
    tzset();
    const std::int64_t startTicks = DateTime(2027, 1, 4, 0, 0, 0, DateTimeKind::Local).Ticks();
    // Static, so that the clock's function and `advance` can use it without capturing anything.
    // The initialiser runs only once per process, hence the separate assignment below.
    static std::int64_t nowTicks = 0;
    nowTicks = startTicks;
    Clock::SetForTests([] { return DateTime(nowTicks, DateTimeKind::Local); });
    // A tick is 100 nanoseconds: a second has 1e7 and an hour 36e9. A frame of 0.1 seconds adds
    // 1,000,000 ticks.
    const auto advance = [](double seconds) { nowTicks += static_cast<std::int64_t>(seconds * 1e7); };
    const auto hoursNow = [startTicks] { return static_cast<double>(nowTicks - startTicks) / 36e9; };

    RegisterGameScenes();
    EngineOptions engineOptions;
    engineOptions.dataDir = dataDir;
    engineOptions.assetsDir = options.assetsDir.empty() ? DefaultAssetsDir() : std::filesystem::path(options.assetsDir);
    engineOptions.seed = seed;
    engineOptions.headless = true;
    int code = 0;
    {
        // The inner block ends the engine's life before the clock and the log file are reset, so
        // its shutdown still sees the simulated time.
        Engine engine(engineOptions);
        // Set before a scene is loaded, so the first shift already finds it.
        ShiftContext::Of(engine).autopilotRequested = true;
        if (engine.startFailure()) {
            std::fprintf(stderr, "forecourt: %s\n", engine.startFailure()->message.c_str());
            return 1;
        }
        GameInput input(engine);
        EconomyPlayer player(engine, &input, advance, hoursNow);
        player.run.policy = policy->name;
        player.run.seed = seed;
        player.run.days = options.economyDays;
        // A shift runs at 30 frames a second: the autopilot's reaction and walking hold at that
        // step and a day of shifts costs half the frames of the game's 60.
        const double shiftDt = options.fixedDt.value_or(1.0 / 30.0);

        if (!player.OpenMap()) {
            std::fprintf(stderr, "forecourt: the map did not open\n");
            return 1;
        }
        // Gives the timeline its first row, with the wallet the game begins with. Income sums
        // leave it out because of its source.
        player.Record(IncomeSource::Start, WalletNow(), "start");
        // Visits spread from 08:00 to 22:00; the day's shifts are played at its first visits.
        const double firstHour = 8.0, lastHour = 22.0;
        for (int day = 0; day < options.economyDays && code == 0; ++day) {
            std::fprintf(stderr, "\r%s seed %llu: day %d of %d", policy->name.c_str(), static_cast<unsigned long long>(seed),
                         day + 1, options.economyDays);
            std::fflush(stderr);
            for (int visit = 0; visit < policy->visitsPerDay; ++visit) {
                // Three visits fall at 8, 15 and 22 o'clock. A single visit is handled apart, as
                // the division by visitsPerDay - 1 would be by zero.
                const double at = policy->visitsPerDay == 1
                                      ? firstHour
                                      : firstHour + (lastHour - firstHour) * visit / (policy->visitsPerDay - 1);
                const double target = day * 24.0 + at;
                // Jumps over the time between visits without running frames. The clock only moves
                // forward here: if a shift ran past the next visit's hour, that visit starts late.
                if (target > hoursNow()) advance((target - hoursNow()) * 3600.0);
                // One sitting covers the visit, its shift and the visit after it, so purchases
                // after the shift count as waiting 0 if something was already bought before it.
                player.BeginSitting();
                if (!player.OpenMap()) {
                    std::fprintf(stderr, "\nforecourt: the map did not open on day %d\n", day + 1);
                    code = 1;
                    break;
                }
                player.Visit();
                // With one shift a day only visit 0 plays; a policy with more shifts than visits
                // would get just one shift per visit.
                if (visit < policy->shiftsPerDay) {
                    if (!player.PlayShift(shiftDt)) {
                        std::fprintf(stderr, "\nforecourt: a shift did not run on day %d\n", day + 1);
                        code = 1;
                        break;
                    }
                    if (!player.OpenMap()) {
                        code = 1;
                        break;
                    }
                    // A second visit straight after the shift, so that its earnings can be spent
                    // in the same sitting.
                    player.Visit();
                }
            }
        }
        std::fprintf(stderr, "\n");
        // Moves the clock to the end of the last day. No rows are recorded after this, so the
        // figures stay those of the last visit.
        advance((options.economyDays * 24.0 - hoursNow()) * 3600.0);

        const std::string csv = EconomyCsv(player.run.timeline);
        const std::string summary = EconomySummary(player.run);
        // Both files are tried even if the first fails, and either failure makes the exit code 1.
        for (const auto& [name, bytes] : {std::pair{"timeline.csv", &csv}, std::pair{"summary.md", &summary}}) {
            const FileWriteResult written = WriteFileSafely(report / name, *bytes);
            if (!written.ok) {
                std::fprintf(stderr, "forecourt: cannot write %s: %s\n", (report / name).c_str(), written.error.c_str());
                code = 1;
            }
        }
        // Results go to standard output and progress to standard error, so redirected output holds
        // only the results.
        std::printf("economy %s, seed %llu, %d days -> %s\n", policy->name.c_str(), static_cast<unsigned long long>(seed),
                    options.economyDays, report.c_str());
        for (const std::string& line : MilestoneLines(player.run)) std::printf("  %s\n", line.c_str());
        const std::vector<EconomyWall> walls = FindWalls(player.run.timeline);
        std::printf("  walls: %zu\n", walls.size());
        for (const EconomyWall& w : walls)
            std::printf("    purchase %d (%s): waited %.1f h after %.1f h\n", w.purchase, w.event.c_str(), w.waitHours,
                        w.previousWaitHours);
        // Waits for the settings to be written while the engine and the folder lock still exist.
        engine.settings().FinishPendingWrite();
    }
    Clock::Reset();
    Log::SetLogFile("");
    return code;
}

}  // namespace forecourt
