/*
 * Shows money going from a box to the wallet: an amount that rises and fades, coins that fly to
 * the wallet, and a wallet label that counts up. Play only reads the box and the wallet and moves
 * no money itself. It has to run while the box still holds the amount and before the wallet is
 * credited, since both figures are read at that moment. WalletCountUp then runs frame by frame on
 * its own, reached through its static Instance.
 */
#include "network/CollectEffect.h"

#include <algorithm>

#include "network/MapMoneyBox.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "rewards/CurrencyArithmetic.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {
namespace {

constexpr float kRise = 70.0f;
constexpr int kTextDepth = 66;

TweenPosition& Fly(GameObject& object, const Vector2& from, const Vector2& to, float seconds, float delay) {
    auto& tween = object.AddComponent<TweenPosition>();
    tween.from = Vector3(from, 0.0f);
    tween.to = Vector3(to, 0.0f);
    tween.duration = seconds;
    tween.delay = delay;
    tween.PlayForward();
    return tween;
}

}  // namespace

// Does nothing without a box, layer and source widget, or when the amount is not above zero.
// Screen positions are converted into the layer's space, because the text and coins are created as
// its children.
void CollectEffect::Play() {
    const MapMoneyBox* b = box.get();
    UIRoot* screen = layer.get();
    const UIWidget* start = source.get();
    if (!b || !screen || !start) return;
    const int amount = std::max(0, SaturatingTruncate(b->currentMoney));
    if (amount <= 0) return;
    const Vector2 at = screen->FromScreen(start->screenRect().center());
    Transform& parent = screen->transform();

    GameObject& text = GameObject::Create("CollectedAmount", &parent);
    text.transform().SetLocalPosition(Vector3(at, 0.0f));
    UILabel& label = text.AddComponent<UILabel>();
    label.text = "+" + std::to_string(amount);
    label.fontSize = 30;
    label.bold = true;
    label.color = Color{1.0f, 0.706f, 0.0f};
    label.SetSize(200, 40);
    label.depth = kTextDepth;
    Fly(text, at, at + Vector2(0.0f, kRise), 0.9f, 0.0f);
    auto& fade = text.AddComponent<TweenAlpha>();
    fade.from = 1.0f;
    fade.to = 0.0f;
    fade.duration = 0.5f;
    fade.delay = 0.5f;
    fade.PlayForward();
    // Outlasts both tweens: the rise ends at 0.9 and the fade at 0.5 + 0.5 = 1.0.
    Destroy(text, 1.1f);

    // An assigned walletTarget wins; otherwise the widget on the wallet controller's own object is
    // used. With neither, no coins fly, but the amount and the count-up still play.
    const UIWidget* end = walletTarget ? walletTarget.get()
                                       : (RewardedVideoController::Instance
                                              ? RewardedVideoController::Instance->gameObject().GetComponent<UIWidget>()
                                              : nullptr);
    if (end != nullptr) {
        const Vector2 target = screen->FromScreen(end->screenRect().center());
        for (int i = 0; i < coins; ++i) {
            GameObject& coin = GameObject::Create("FlyingCoin", &parent);
            UISprite& sprite = coin.AddComponent<UISprite>();
            sprite.spriteName = coinPicture;
            sprite.SetSize(28, 28);
            sprite.depth = kTextDepth - 1;
            // Coins start in rows of three around the source: coin 5 gets x = (5 % 3 - 1) * 14 =
            // 14 and y = (5 / 3) * 12 = 12.
            const Vector2 spread{static_cast<float>((i % 3) - 1) * 14.0f, static_cast<float>(i / 3) * 12.0f};
            coin.transform().SetLocalPosition(Vector3(at + spread, 0.0f));
            Fly(coin, at + spread, target, flightSeconds, 0.05f * static_cast<float>(i));
            // The last coin starts after 0.05 * (coins - 1), so this lifetime lets every coin
            // finish its flight.
            Destroy(coin, flightSeconds + 0.05f * static_cast<float>(coins) + 0.1f);
        }
    }
    if (WalletCountUp::Instance && RewardedVideoController::Instance) {
        // The end value is predicted from the balance before the credit. The wallet must hold
        // exactly that sum by the next WalletCountUp::Update, or the count stops at once.
        const int balance = RewardedVideoController::Instance->currency;
        WalletCountUp::Instance->CountUp(balance, SaturatingAdd(balance, amount));
    }
}

WalletCountUp* WalletCountUp::Instance = nullptr;

void WalletCountUp::Awake() { Instance = this; }

void WalletCountUp::OnDestroy() {
    // Clears the pointer only if it is still this object, so destroying an older counter does not
    // unhook a newer one.
    if (Instance == this) Instance = nullptr;
}

// A call during a running count replaces it and starts again from the new values. The label
// changes only at the next Update.
void WalletCountUp::CountUp(int from, int to) {
    counting_ = true;
    from_ = from;
    to_ = to;
    elapsed_ = 0.0f;
}

void WalletCountUp::Update() {
    if (!counting_) return;
    const RewardedVideoController* wallet = RewardedVideoController::Instance;
    UILabel* text = label.get();
    elapsed_ += Time::unscaledDeltaTime();
    // Done, or the wallet changed for another reason: the label shows the balance as it is.
    if (!wallet || !text || elapsed_ >= seconds || wallet->currency != to_) {
        counting_ = false;
        if (wallet && text) text->text = std::to_string(wallet->currency);
        return;
    }
    const double share = elapsed_ / seconds;
    // The difference is taken in double so that it cannot overflow int. From 100 to 160 at half
    // time shows 100 + 60 * 0.5 = 130.
    text->text = std::to_string(from_ + static_cast<int>((static_cast<double>(to_) - from_) * share));
}

}  // namespace forecourt
