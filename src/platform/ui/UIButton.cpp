#include "platform/ui/UIButton.h"

namespace forecourt {

// Checks again here, so direct calls respect the disabled state too.
void UIButton::OnClick() {
    if (isEnabled_) onClick.Raise();
}

}  // namespace forecourt
