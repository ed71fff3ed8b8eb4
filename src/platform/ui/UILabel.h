#pragma once
// A line of text drawn inside the widget's rectangle in the widget's colour. The front end picks
// the font and measures the text; the label only says what to draw and where.
#include <string>

#include "platform/ui/UIWidget.h"

namespace forecourt {

enum class UITextAlignment { Left, Center, Right };

class UILabel : public UIWidget {
public:
    std::string text;
    int fontSize = 24;
    UITextAlignment alignment = UITextAlignment::Center;
    bool bold = false;

    UIWidgetKind kind() const override { return UIWidgetKind::Label; }
};

}  // namespace forecourt
