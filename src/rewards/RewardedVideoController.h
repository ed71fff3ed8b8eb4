#pragma once
// The wallet: the one holder of the player's currency. The balance is a 32-bit integer kept in
// the settings store under "shopcurrency" after every change and shown on the currency label.
// Every earning and spending in the game goes through AddCurrency. Sums stop at the int limits
// rather than wrapping (see CurrencyArithmetic.h).
//
// The stored balance is the truth. A wallet can outlive a scene in which another wallet earned
// (the map's, kept through a shift): before it adds or judges a price it takes the stored balance
// up, so it never writes back an amount older than what was earned meanwhile.
//
// The reward and lock dialogs live on this component too; they arrive with their own issue and
// hook into Awake at the places marked below.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class AudioSource;
class UILabel;

class RewardedVideoController : public Component {
public:
    enum class TimeFormat { MinutesSeconds = 0, HoursMinutesSeconds = 1 };

    static constexpr const char* kCurrencyKey = "shopcurrency";
    static constexpr int kNoItem = -1;
    static constexpr int kDebugBalance = 100000;

    static RewardedVideoController* Instance;

    bool clearPrefsOnStart = false;
    bool debug = false;
    bool useCustomCurrency = false;
    int currency = 0;
    bool dontUseMultipliers = false;
    std::vector<float> itemsRewardMultiplier{1.0f, 1.25f, 1.25f, 2.0f, 3.0f, 4.0f, 5.0f};
    Ref<UILabel> currencyLabel;
    AudioClipPtr successSound;
    AudioClipPtr denySound;
    Ref<AudioSource> aSource;
    int startCurrency = 0;

    // Scratch of the last SecondsToTime.
    static int secs;
    static int mins;
    static int hours;
    static float microsecs;
    static std::string result;

    void Awake() override;
    void OnDestroy() override;

    // Adds `value` (negative spends) times the multiplier of `itemIndex` (kNoItem: none); saves
    // and refreshes the label. Returns `value` for kNoItem, otherwise the amount added.
    int AddCurrency(int value, int itemIndex);
    bool CanBuy(int price);
    void SaveCurrency();
    void UpdateCurrencyUI();

    void PlaySuccess();
    void PlayDeny();
    void PlaySound(const AudioClipPtr& clip);

    // Countdown text: "1h:59m" above an hour, "59m:05s" up to it.
    static std::string SecondsToTime(float seconds);
    int GetItemRewardMultiplierByIndex(int itemIndex) const;

private:
    // 1 unless the index names an entry and multipliers are on.
    float MultiplierOf(int itemIndex) const;
    void CreateAudioSource();
    void TakeStoredBalance();
    void LoadBalance();
};

}  // namespace forecourt
