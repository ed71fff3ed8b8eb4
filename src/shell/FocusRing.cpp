#include "shell/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace forecourt {

FocusRing* FocusRing::Instance = nullptr;

namespace {

// Frames after a press in which a panel it opened is still looked for.
constexpr int kFramesToEnter = 3;
constexpr const char* kCloseButtonTag = "CloseButton";

// Rows closer than this (window pixels) count as one row of the reading order.
constexpr float kSameRow = 12.0f;
// Added to the distance of a button outside the move's cone: more than any screen is wide.
constexpr float kOutsideCone = 1.0e6f;

bool ReadsBefore(const Vector2& a, const Vector2& b) {
    if (std::abs(a.y - b.y) > kSameRow) return a.y < b.y;
    return a.x < b.x;
}

// How far `to` lies in the direction of the move from `from`; infinity when it lies elsewhere.
// Sideways distance counts double, so the ring keeps to its row or column, and a button more to
// the side than ahead (outside a 45 degree cone) comes only after every button inside it: a
// near button down and to the right is not "right" of one at the top of the screen.
float DistanceInDirection(FocusMove move, const Vector2& from, const Vector2& to) {
    const Vector2 d = to - from;
    float along = 0.0f, across = 0.0f;
    switch (move) {
        case FocusMove::Up: along = -d.y; across = d.x; break;
        case FocusMove::Down: along = d.y; across = d.x; break;
        case FocusMove::Left: along = -d.x; across = d.y; break;
        case FocusMove::Right: along = d.x; across = d.y; break;
        default: return std::numeric_limits<float>::infinity();
    }
    if (along <= 1.0f) return std::numeric_limits<float>::infinity();
    const float distance = along + 2.0f * std::abs(across);
    return std::abs(across) <= along ? distance : distance + kOutsideCone;
}

}  // namespace

void FocusRing::Awake() {
    Instance = this;
    Place();
}

void FocusRing::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool FocusRing::Reachable(UIButton& button, Vector2& centre) const {
    if (!button.isActiveAndEnabled() || !button.isEnabled()) return false;
    // A backdrop's button only keeps taps off what lies below; it does nothing to focus on.
    if (button.onClick.empty()) return false;
    const UISystem& ui = UISystem::Of(gameObject().engine());
    if (!ui.TouchPointOf(button.gameObject(), centre)) return false;
    GameObject* hit = ui.HitTest(centre);
    return hit && hit->GetComponentInParent<UIButton>() == &button;
}

std::vector<FocusRing::Candidate> FocusRing::Candidates() const {
    std::vector<Candidate> found;
    for (UIButton* button : gameObject().engine().FindObjectsOfType<UIButton>()) {
        Vector2 centre;
        if (Reachable(*button, centre)) found.push_back({button, centre});
    }
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return ReadsBefore(a.centre, b.centre); });
    return found;
}

void FocusRing::Move(FocusMove move) {
    const std::vector<Candidate> candidates = Candidates();
    if (candidates.empty()) {
        Drop();
        return;
    }
    const auto current = std::find_if(candidates.begin(), candidates.end(),
                                      [this](const Candidate& c) { return c.button == focused_.get(); });
    moved_ = current != candidates.end();
    if (!moved_) {
        focused_ = *FirstStop(candidates).button;
    } else if (move == FocusMove::Next || move == FocusMove::Previous) {
        const auto index = static_cast<std::size_t>(current - candidates.begin());
        const std::size_t count = candidates.size();
        focused_ = *candidates[(index + (move == FocusMove::Next ? 1 : count - 1)) % count].button;
    } else {
        const Candidate* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const Candidate& candidate : candidates) {
            const float distance = DistanceInDirection(move, current->centre, candidate.centre);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = &candidate;
            }
        }
        if (best) focused_ = *best->button;
    }
    Place();
}

// A dialog that does not cover the screen leaves the HUD's buttons reachable round it, and the
// HUD reads first (End shift sits at the top): the ring starts in the dialog instead. Under what
// all the candidates share, a dialog is a drawn panel (not a button itself) holding some of them;
// the one drawn last is on top. With no such panel the screen is one dialog, read from the top.
const FocusRing::Candidate& FocusRing::FirstStop(const std::vector<Candidate>& candidates) const {
    const auto holdsAll = [&](const Transform& branch) {
        return std::all_of(candidates.begin(), candidates.end(),
                           [&](const Candidate& c) { return c.button->transform().IsChildOf(branch); });
    };
    const Transform* shared = candidates.front().button->transform().parent();
    while (shared && !holdsAll(*shared)) shared = shared->parent();
    const std::vector<UIDrawItem> drawn = UISystem::Of(gameObject().engine()).BuildDrawList();
    const auto drawIndex = [&](const Transform& branch) -> std::ptrdiff_t {
        for (std::size_t i = drawn.size(); i-- > 0;)
            if (&drawn[i].widget->gameObject() == &branch.gameObject()) return static_cast<std::ptrdiff_t>(i);
        return -1;
    };
    const Transform* top = nullptr;
    std::ptrdiff_t topIndex = -1;
    for (const Candidate& candidate : candidates) {
        const Transform* branch = &candidate.button->transform();
        while (branch->parent() && branch->parent() != shared) branch = branch->parent();
        if (branch->gameObject().GetComponent<UIButton>()) continue;
        const std::ptrdiff_t index = drawIndex(*branch);
        if (index > topIndex) {
            top = branch;
            topIndex = index;
        }
    }
    if (top)
        for (const Candidate& candidate : candidates)
            if (candidate.button->transform().IsChildOf(*top)) return candidate;  // in reading order
    return candidates.front();
}

bool FocusRing::Press() {
    UIButton* button = focused_.get();
    Vector2 centre;
    if (!button || !Reachable(*button, centre)) {
        Drop();
        return false;
    }
    shownAtPress_.clear();
    for (const UIButton* each : gameObject().engine().FindObjectsOfType<UIButton>())
        if (each->isActiveAndEnabled()) shownAtPress_.push_back(each);
    std::sort(shownAtPress_.begin(), shownAtPress_.end());
    framesToEnter_ = kFramesToEnter;
    pressed_ = *button;
    return UIInputRouter::ClickObject(button->gameObject());
}

// Only buttons that came on screen since the press count: the ones a closed dialog uncovers were
// there before and are no panel that opened.
bool FocusRing::EnterOpenedPanel() {
    const Candidate* main = nullptr;
    const Candidate* first = nullptr;
    const Candidate* any = nullptr;
    const std::vector<Candidate> candidates = Candidates();
    for (const Candidate& c : candidates) {
        if (std::binary_search(shownAtPress_.begin(), shownAtPress_.end(), static_cast<const UIButton*>(c.button))) continue;
        if (!any) any = &c;
        if (!first && !c.button->gameObject().CompareTag(kCloseButtonTag)) first = &c;
        if (!main && c.button->gameObject().GetComponent<FocusFirst>()) main = &c;
    }
    const Candidate* chosen = main ? main : first ? first : any;
    if (!chosen) return false;
    focused_ = *chosen->button;
    moved_ = true;
    return true;
}

void FocusOnOpen::OnEnable() {
    if (FocusRing::Instance) FocusRing::Instance->EnterShownPanel(*this);
}

void FocusRing::EnterShownPanel(FocusOnOpen& panel) {
    shownPanel_ = panel;
    framesToPanel_ = kFramesToEnter;
}

bool FocusRing::FocusInShownPanel(FocusOnOpen& panel) {
    const Transform& at = panel.transform();
    UIButton* wanted = panel.mainButton ? panel.mainButton() : nullptr;
    const Candidate* main = nullptr;
    const Candidate* first = nullptr;
    const Candidate* any = nullptr;
    const std::vector<Candidate> candidates = Candidates();
    for (const Candidate& c : candidates) {
        if (!c.button->transform().IsChildOf(at)) continue;
        if (!any) any = &c;
        if (!first && !c.button->gameObject().CompareTag(kCloseButtonTag)) first = &c;
        if (c.button == wanted || (!wanted && !main && c.button->gameObject().GetComponent<FocusFirst>())) main = &c;
    }
    const Candidate* chosen = main ? main : first ? first : any;
    if (!chosen) return false;
    focused_ = *chosen->button;
    moved_ = true;
    return true;
}

void FocusRing::Focus(UIButton& button) {
    Vector2 centre;
    if (!Reachable(button, centre)) return;
    focused_ = button;
    moved_ = true;
    Place();
}

void FocusRing::Drop() {
    focused_.reset();
    moved_ = false;
    framesToEnter_ = 0;
    framesToPanel_ = 0;
    wasShown_ = false;
    Place();
}

void FocusRing::LateUpdate() {
    FocusOnOpen* panel = shownPanel_.get();
    if (panel && !panel->isActiveAndEnabled()) {
        shownPanel_.reset();
        panel = nullptr;
        framesToPanel_ = 0;
    }
    // A ring that went with its button (not one the mouse took away) stays in the open panel.
    if (panel && wasShown_ && !isShown()) framesToPanel_ = kFramesToEnter;
    if (panel && framesToPanel_ > 0) {
        --framesToPanel_;
        if (FocusInShownPanel(*panel)) framesToPanel_ = framesToEnter_ = 0;
    }
    if (framesToEnter_ > 0) {
        --framesToEnter_;
        // Only while the ring is in use: a tap that opened the panel has dropped it.
        if (!isShown() || focused_.get() != pressed_.get() || EnterOpenedPanel()) framesToEnter_ = 0;
    }
    if (UIButton* button = focused_.get()) {
        Vector2 centre;
        if (!Reachable(*button, centre)) focused_.reset();
    }
    if (panel && wasShown_ && !isShown()) framesToPanel_ = FocusInShownPanel(*panel) ? 0 : kFramesToEnter;
    wasShown_ = isShown();
    Place();
}

void FocusRing::Place() {
    UIButton* button = focused_.get();
    const UIWidget* widget = button ? button->gameObject().GetComponent<UIWidget>() : nullptr;
    const UIRoot* ringRoot = gameObject().GetComponentInParent<UIRoot>();
    const UIRoot* buttonRoot = button ? button->gameObject().GetComponentInParent<UIRoot>() : nullptr;
    const bool shown = widget && ringRoot && buttonRoot && button->gameObject().activeInHierarchy();
    for (const Ref<UISprite>& side : sides)
        if (side) side->gameObject().SetActive(shown);
    if (!shown || sides.size() != 4) return;
    // The button as drawn, in the ring's units: its window rectangle carries every scale above it
    // (a station's window on the zoomed map is smaller than its size says).
    const UIRect drawn = widget->screenRect();
    const Vector2 half = Vector2(drawn.width(), drawn.height()) * (0.5f / ringRoot->pixelScale()) + Vector2(kGap + kThickness * 0.5f);
    const Vector2 middle = ringRoot->FromScreen(drawn.center());
    const Vector2 offsets[4] = {{0.0f, half.y}, {0.0f, -half.y}, {-half.x, 0.0f}, {half.x, 0.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        UISprite& side = *sides[i];
        const bool across = i < 2;
        side.transform().SetLocalPosition(Vector3(middle + offsets[i], 0.0f));
        side.SetSize(static_cast<int>(std::lround(across ? 2.0f * half.x + kThickness : kThickness)),
                     static_cast<int>(std::lround(across ? kThickness : 2.0f * half.y + kThickness)));
    }
}

}  // namespace forecourt
