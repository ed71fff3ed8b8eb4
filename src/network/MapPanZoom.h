#pragma once
// Pans and zooms the map: dragging moves it (the scroll view on the same object), W/A/S/D or the
// arrows pan, E and Q, the mouse wheel (or the zoom buttons) zoom about the middle of the view. The city always
// covers the view: the zoom stops where the whole city just fills it, and the scroll view keeps
// its edges inside.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIRect.h"

namespace forecourt {

class GameObject;
class UIScrollView;

class MapPanZoom : public Component {
public:
    // UI units of the view per second at full key press.
    float panSpeed = 700.0f;
    // Zoom factor per second while a zoom key is held, and per tap of a zoom button or wheel notch.
    float zoomPerSecond = 1.8f;
    float zoomPerStep = 1.25f;
    float maxZoom = 1.6f;
    // The part of the city, in its own units, that the view shows at start.
    UIRect startFrame;

    void Start() override;
    void Update() override;

    void BtnZoomIn() { SetZoom(zoom() * zoomPerStep); }
    void BtnZoomOut() { SetZoom(zoom() / zoomPerStep); }
    void SetZoom(float zoom);
    float zoom() const;
    float MinZoom() const;
    // Zooms and moves so that `region` of the city fills the view as far as it can.
    void Frame(const UIRect& region);

private:
    // SetZoom without keeping the city's edges inside the view.
    void ScaleAboutMiddle(float wanted);
    UIScrollView* View() const;
    GameObject* City() const;
};

}  // namespace forecourt
