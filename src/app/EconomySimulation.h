#pragma once
// A designer's look at the economy: a simulated player plays the real game headless for a number
// of days (shifts by the autopilot, visits to the map that empty the money boxes, claim the free
// reward and the wheel and buy the cheapest useful step it can afford), with the game's clock
// jumped between visits, and the run is written as a report (see EconomyReport.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EconomyReport.h"

namespace forecourt {

class Engine;
class GameInput;

struct EconomyPolicy {
    std::string name;
    int shiftsPerDay = 0;
    int visitsPerDay = 0;
};
std::optional<EconomyPolicy> EconomyPolicyNamed(const std::string& name);

// The player's hands on the live game: it acts only through the map's and the shift's own ways
// in, and records in `run.timeline` what each act did to the wallet and the network.
class EconomyPlayer {
public:
    // `advance` moves the game's clock on by that many seconds; `hoursNow` is the run's time.
    EconomyPlayer(Engine& engine, GameInput* input, std::function<void(double)> advance, std::function<double()> hoursNow);

    EconomyRun run;

    // Runs one frame of `dt` seconds, the clock moving with it.
    void Step(double dt);
    // Opens the map (the first time straight, later through the game's own map button) and waits
    // until it has set up; false when it never did.
    bool OpenMap();
    // What a visit does on an open map: money boxes, free rewards, the wheel, then purchases.
    void Visit();
    // Buys the cheapest useful step while the wallet covers it; returns how many it bought.
    int BuyWhatItCanAfford();
    // A shift at the owned station with the highest level, played by the autopilot from the map's
    // start button to its end; false when it did not start or end.
    bool PlayShift(double dt);

    // A return to the game after time away: a visit and the shift played from it are one sitting.
    void BeginSitting() { ++sitting_; }

    void Record(IncomeSource source, int amount, std::string event, std::optional<double> wait = std::nullopt);

private:
    void CollectMoneyBoxes();
    void ClaimFreeRewards();
    void SpinTheWheel();
    bool StepUntil(const std::function<bool()>& done, double dt, double limitSeconds);
    void NoteMilestones(double hours);

    Engine& engine_;
    GameInput* input_;
    std::function<void(double)> advance_;
    std::function<double()> hoursNow_;
    bool mapOpenedOnce_ = false;
    double lastPurchaseHours_ = 0.0;
    int sitting_ = 0;
    int lastPurchaseSitting_ = -1;
};

// Wallet, network figures and the time since the run began, as one row would hold them.
int WalletNow();

// The run from the command line: --simulate-economy DAYS --policy NAME --seed N --report DIR.
// Exit code 0 when the report was written.
int RunEconomySimulation(const AppOptions& options);

}  // namespace forecourt
