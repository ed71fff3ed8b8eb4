/*
 * Converts between a root's centred, y-up units and window pixels, using the window size and UI
 * scale held by the UISystem. All conversions rest on pixelScale, so they stay consistent when
 * either changes. Enabling and disabling register the root with that system.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/UISystem.h"

namespace forecourt {

float UIRoot::pixelScale() const {
    const Vector2 screen = UISystem::Of(gameObject().engine()).screenSize();
    const float referenceWidth = static_cast<float>(std::max(1, manualWidth.get()));
    const float referenceHeight = static_cast<float>(std::max(1, manualHeight.get()));
    // The smaller ratio makes the reference area fit: 2560x1080 over 1280x720 gives min(2, 1.5) =
    // 1.5, and at UI scale 1 a space about 1707 by 720 units.
    return std::min(screen.x / referenceWidth, screen.y / referenceHeight) * UISystem::Of(gameObject().engine()).uiScale();
}

Vector2 UIRoot::virtualSize() const { return UISystem::Of(gameObject().engine()).screenSize() / pixelScale(); }

UIRect UIRoot::localRect() const {
    const Vector2 half = virtualSize() * 0.5f;
    return {-half.x, -half.y, half.x, half.y};
}

Vector2 UIRoot::ToScreen(const Vector2& rootPoint) const {
    const Vector2 screen = UISystem::Of(gameObject().engine()).screenSize();
    const float scale = pixelScale();
    return {screen.x * 0.5f + rootPoint.x * scale, screen.y * 0.5f - rootPoint.y * scale};
}

// Exact inverse of ToScreen, including the y flip; hit tests depend on the two matching.
Vector2 UIRoot::FromScreen(const Vector2& screenPoint) const {
    const Vector2 screen = UISystem::Of(gameObject().engine()).screenSize();
    const float scale = pixelScale();
    return {(screenPoint.x - screen.x * 0.5f) / scale, (screen.y * 0.5f - screenPoint.y) / scale};
}

void UIRoot::OnEnable() { UISystem::Of(gameObject().engine()).Register(*this); }

void UIRoot::OnDisable() {
    if (auto* system = gameObject().engine().FindSystem<UISystem>()) system->Unregister(*this);
}

}  // namespace forecourt
