/*
 * Clamps the fill amount, testing NaN first because std::clamp would let it through.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

void UISprite::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace forecourt
