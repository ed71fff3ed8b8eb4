#pragma once
// The money box on a station's map marker: every busy workplace of an owned station earns into
// it, frame by frame while the map runs and, at each set-up, for the wall-clock time since the
// box last ran (so a station also earns while the game is closed). A full box stops and shows its
// indicator; tapping it pays the whole part of its content into the wallet.
//
// State lives in the settings store under two keys per station: the amount, and the moment up to
// which that amount has counted the earnings. The two are always stored together (at every
// set-up and in every frame that earns), so whatever pair is on disk when the game is killed,
// the next start counts on from exactly there and nothing is lost; that is what lets the store
// flush them only once a minute (routine changes). A frame whose game time stood still (a pause
// sets the time scale to 0, or the engine cut a long frame short) moves neither: the time it
// did not count is earned at the next set-up.
// Stored values are outside input: an amount that is not a sane number reads as 0 and is held
// within 0..maxMoney, an unreadable moment counts as absent, and time never runs backwards (a
// clock set back earns nothing rather than emptying the box).
#include <string>

#include "network/GasStationRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/DateTime.h"
#include "platform/services/TimeSpan.h"

namespace forecourt {

class GameObject;
class UILabel;
class UISprite;

class MapMoneyBox : public Component {
public:
    static constexpr const char* kMoneyKey = "MoneyBoxCurrentMoney_GasStation_";
    static constexpr const char* kTimeKey = "MoneyBoxLastTime_GasStation_";

    GasStationRef gasStation;
    bool isEnable = false;
    bool isOnline = false;
    float avgFuelPrice = 1.0f;
    float currentMoney = 0.0f;
    float maxMoney = 1000.0f;
    Ref<GameObject> moneyBox;
    Ref<GameObject> moneyMaxIndicator;
    Ref<GameObject> coinAnimations;
    Ref<UILabel> moneyLabel;
    // How full the box is, as a bar; may be absent.
    Ref<UISprite> fillBar;

    void Initialization(GasStationRef _gasStation);
    void CollectMoney();

    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Per second, for one busy workplace of this efficiency.
    float IncomeRate(float efficiency) const;
    const TimeSpan& elapsedAtLastSetUp() const { return difference; }
    // What the last set-up added for the time away, as the box's label counts it (whole coins),
    // and a number that grows with every set-up, so a report of it is made once.
    int gainedAtLastSetUp() const { return gainedAtLastSetUp_; }
    long setUpSerial() const { return setUpSerial_; }
    bool isFull() const { return currentMoney >= maxMoney; }

private:
    void GenerateMoney(float delta);
    void ReadStoredMoney();
    void ReadStoredMoment();
    void AddOfflineEarnings();
    void ShowFull(bool full);
    void ShowAmount();
    void StoreMoney();
    void StoreCountedUntil();
    void MakeKeys();

    DateTime currentDate;
    DateTime oldDate;
    TimeSpan difference;
    // The moment up to which currentMoney holds the earnings (the stored moment).
    DateTime countedUntil_;
    std::string moneyKey_;
    std::string timeKey_;
    int keysIndex_ = -1;
    int shownAmount_ = -1;
    int gainedAtLastSetUp_ = 0;
    long setUpSerial_ = 0;
};

}  // namespace forecourt
