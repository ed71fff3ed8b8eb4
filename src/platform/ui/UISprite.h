#pragma once
// A picture by name, tinted by the widget's colour, optionally drawn only in part: the fill amount
// (0 nothing, 1 all) runs along the fill direction. An empty name shows nothing; kPlainPicture
// is one white pixel that every front end provides, for panels and bars in the widget's colour.
#include <string>

#include "platform/ui/UIWidget.h"

namespace forecourt {

enum class UIFillDirection { Horizontal, Vertical, Radial360 };

class UISprite : public UIWidget {
public:
    static constexpr const char* kPlainPicture = "white";

    std::string spriteName;
    UIFillDirection fillDirection = UIFillDirection::Horizontal;
    bool invertFill = false;

    float fillAmount() const { return fillAmount_; }
    // Progress values are handed in unclamped (litres over capacity, elapsed over interval);
    // the sprite keeps them within 0..1, and anything that is not a number as 0.
    void SetFillAmount(float amount);

    UIWidgetKind kind() const override { return UIWidgetKind::Sprite; }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace forecourt
