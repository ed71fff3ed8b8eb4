/*
 * Builds a full-screen ad card and counts its display time down. Create sets the format and the
 * seconds before Build, since the texts depend on both. Taps only raise flags; the owner calls
 * Tick with the elapsed time and collects the flags through TakeCloseRequest and TakeClick, and
 * the card does not close itself. Tick updates the label through ShowCountdown, which reads
 * secondsLeft_ and countdownEnded_.
 */
#include "platform/ads/AdCard.h"

#include <cmath>

#include "platform/ads/AdsSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace forecourt {
namespace {

const Color kBackdrop{0.0f, 0.0f, 0.0f, 0.88f};
const Color kCreative{0.12f, 0.54f, 0.54f, 1.0f};
const Color kCloseColour{0.88f, 0.28f, 0.28f, 1.0f};

// Makes a child object at `at` with a sprite on it; callers set depth and anchors on the returned
// reference.
UISprite& Sprite(std::string name, Transform& parent, const char* picture, const Color& colour, Vector2 at, int width,
                 int height) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& sprite = object.AddComponent<UISprite>();
    sprite.spriteName = picture;
    sprite.color = colour;
    sprite.SetSize(width, height);
    return sprite;
}

UILabel& Text(std::string name, Transform& parent, std::string text, int fontSize, Vector2 at, int width, bool bold) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& label = object.AddComponent<UILabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.bold = bold;
    // The box is 16 units taller than the font size, so size 22 gets a height of 38.
    label.SetSize(width, fontSize + 16);
    return label;
}

}  // namespace

AdCard& AdCard::Create(AdFormat format, float seconds) {
    GameObject& root = GameObject::Create("AdCard");
    root.AddComponent<UIRoot>().depth = kRootDepth;
    AdCard& card = root.AddComponent<AdCard>();
    card.format_ = format;
    card.secondsLeft_ = seconds;
    card.Build();
    root.engine().MarkDontDestroyOnLoad(root);
    return card;
}

void AdCard::Build() {
    Transform& root = transform();
    UISprite& backdrop = Sprite("Backdrop", root, UISprite::kPlainPicture, kBackdrop, {0, 0}, 100, 100);
    backdrop.leftAnchor = UIAnchor::At(0.0f);
    backdrop.rightAnchor = UIAnchor::At(1.0f);
    backdrop.bottomAnchor = UIAnchor::At(0.0f);
    backdrop.topAnchor = UIAnchor::At(1.0f);
    // Keeps every tap off the game below while the ad shows.
    backdrop.gameObject().AddComponent<UIButton>();

    const bool rewarded = format_ == AdFormat::Rewarded;
    // Siblings of the backdrop, not children: alpha passes down the tree and would fade the ad.
    UISprite& creative = Sprite("Ad", root, "panel", kCreative, {0, 10}, 720, 400);
    // Depths rise from the ad at 1 through its texts at 2 and the close button at 3 to the cross
    // at 4, so each is drawn over what it overlaps.
    creative.depth = 1;
    adArea_ = creative.gameObject();
    auto& click = creative.gameObject().AddComponent<UIButton>();
    click.onClick.Add(*this, [this] { clicked_ = true; });
    Transform& inAd = creative.transform();
    Text("Kind", inAd, rewarded ? "Sponsored video" : "Advertisement", 22, {0, 160}, 680, false).depth = 2;
    Text("Title", inAd, "Sparkle Car Wash", 48, {0, 40}, 680, true).depth = 2;
    Text("Line", inAd, "A clean car at every forecourt. (simulated ad)", 24, {0, -20}, 680, false).depth = 2;
    UILabel& countdown = Text("Countdown", inAd, "", 28, {0, -140}, 680, true);
    countdown.depth = 2;
    // Kept so ShowCountdown can rewrite the text; it must be set before the call at the end of
    // Build, which does nothing without a label.
    countdownLabel_ = countdown;

    UISprite& close = Sprite("Close", root, "circle", kCloseColour, {0, 0}, 56, 56);
    close.depth = 3;
    close.rightAnchor = UIAnchor::At(1.0f, -24.0f);
    close.topAnchor = UIAnchor::At(1.0f, -24.0f);
    Sprite("Cross", close.transform(), "icon_cross", Color::White(), {0, 0}, 30, 30).depth = 4;
    GameObject& closeObject = close.gameObject();
    closeObject.tag = "CloseButton";
    closeObject.AddComponent<UIButton>().onClick.Add(*this, [this] { closeRequested_ = true; });
    closeButton_ = closeObject;
    ShowCountdown();
}

bool AdCard::Tick(float seconds) {
    // Once the countdown has ended, further calls return false, so the end is reported a single
    // time.
    if (countdownEnded_) return false;
    secondsLeft_ -= seconds;
    if (secondsLeft_ > 0.0f) {
        ShowCountdown();
        return false;
    }
    // A step may overshoot: 0.3 s left and a step of 0.5 give -0.2, which is set back to 0.
    secondsLeft_ = 0.0f;
    countdownEnded_ = true;
    ShowCountdown();
    return true;
}

void AdCard::ShowCountdown() {
    UILabel* label = countdownLabel_.get();
    if (!label) return;
    const bool rewarded = format_ == AdFormat::Rewarded;
    if (countdownEnded_) {
        label->text = rewarded ? "Reward earned! Close the ad to go on" : "";
        return;
    }
    // Rounds up, so 4.2 s shows as 5 and a running countdown does not show 0 early.
    const int whole = static_cast<int>(std::ceil(secondsLeft_));
    // The label is rewritten only when the whole second changes; the start value of -1 lets the
    // first one through.
    if (whole == shownWholeSeconds_) return;
    shownWholeSeconds_ = whole;
    label->text = (rewarded ? "Reward in " : "Closes in ") + std::to_string(whole) + " s";
}

bool AdCard::TakeCloseRequest() {
    const bool requested = closeRequested_;
    closeRequested_ = false;
    return requested;
}

bool AdCard::TakeClick() {
    const bool happened = clicked_;
    clicked_ = false;
    return happened;
}

}  // namespace forecourt
