#pragma once
// Keyboard and gamepad focus on the buttons of the screen: Tab (or the D-pad) puts a ring round
// one button (the first of the top dialog, see FirstStop), Tab and Shift+Tab walk through them in
// reading order, the arrows (or the D-pad)
// move to the nearest button in their direction, and Return (or A) presses it through the same
// path as a tap. Only buttons a tap at their middle would reach are candidates, so the ring
// stays on the top dialog and never lands on a control hidden behind it. The ring goes when the
// mouse is used, or when its button leaves the screen. A button press that opens a panel or a
// dialog takes the ring into it, onto its main button (marked FocusFirst) or else its first one
// that does not close it: a pad has no other way in than walking there button by button.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"

namespace forecourt {

enum class FocusMove { Next, Previous, Up, Down, Left, Right };

// Marks the button the ring goes to when its panel opens (Start shift on the station's panel).
class FocusFirst : public Component {};

// On a panel that opens from a button outside it (the order window from the context button): as
// it shows, the ring goes onto its main button, whether the panel was opened by a key, a pad, a
// click or a touch, so Return or A work it at once; a keyboard or pad player has no other way in.
// When the ringed button leaves the panel while it stays open (a settled ticket), the ring goes
// to the main button of what is left.
class FocusOnOpen : public Component {
public:
    // The main button, when the panel's content decides it (the oldest ticket); empty or nullptr:
    // the one marked FocusFirst, else the first in reading order that does not close the panel.
    std::function<UIButton*()> mainButton;

    void OnEnable() override;
};

class FocusRing : public Component {
public:
    static FocusRing* Instance;
    static constexpr float kThickness = 4.0f;
    static constexpr float kGap = 4.0f;  // between the button's edge and the ring

    // The four sides of the ring, under this component's root.
    std::vector<Ref<UISprite>> sides;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    bool isShown() const { return static_cast<bool>(focused_); }
    UIButton* focused() const { return focused_.get(); }
    // True once the player moved the ring on from where it first showed (or it was put on a
    // button): the first stop is where the ring starts, not a button anyone chose.
    bool moved() const { return isShown() && moved_; }
    // The first move only shows the ring, on the first button in reading order.
    void Move(FocusMove move);
    // Presses the focused button; false when there is none.
    bool Press();
    void Drop();
    // Puts the ring on this button (when a tap could reach it).
    void Focus(UIButton& button);
    // The panel just showed: the ring goes onto its main button once that can be reached.
    void EnterShownPanel(FocusOnOpen& panel);

private:
    struct Candidate {
        UIButton* button;
        Vector2 centre;  // window pixels
    };
    std::vector<Candidate> Candidates() const;
    const Candidate& FirstStop(const std::vector<Candidate>& candidates) const;
    bool Reachable(UIButton& button, Vector2& centre) const;
    void Place();
    bool EnterOpenedPanel();
    bool FocusInShownPanel(FocusOnOpen& panel);

    Ref<UIButton> focused_;
    bool moved_ = false;
    // The buttons on screen when the ring last pressed one, and for how many frames after it a
    // panel that the press opened is still looked for (it may show a frame late).
    std::vector<const UIButton*> shownAtPress_;
    Ref<UIButton> pressed_;  // a panel that put the ring elsewhere itself keeps it there
    int framesToEnter_ = 0;
    // The open panel the ring was sent into, and for how many frames its button is still looked
    // for; whether the ring showed at the end of the last frame (a ring lost, not dropped).
    Ref<FocusOnOpen> shownPanel_;
    int framesToPanel_ = 0;
    bool wasShown_ = false;
};

}  // namespace forecourt
