#pragma once
// Where the player should go next, shown in the world and at the screen's edge. While the first
// shift's tutorial runs, the target follows its hint (the pump whose step the hint asks for, or
// the desk); after it, the target is the step the player has left waiting longest among the pumps
// without an attendant: a car to take the order of or to put the hose in or out, or an order to
// settle at the desk. A bobbing arrow over the target says what it is (the pump's number or
// "Pay here"); when the target is off screen an arrow at the screen's edge points the way.
//
// The target is chosen every frame from the pumps' states and the moment each entered its state,
// so it follows the shift without being told; the option "Guidance markers" hides what it shows.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Camera;
class Game3d;
class GameObject;
class HoseFuel;
class UIWidget;
class WorldText;

struct GuidanceTarget {
    enum class Kind { None, Pump, Desk };
    Kind kind = Kind::None;
    int pump = -1;  // index in hoseFuels_All, for Kind::Pump

    static GuidanceTarget None() { return {}; }
    static GuidanceTarget Pump(int index) { return {Kind::Pump, index}; }
    static GuidanceTarget Desk() { return {Kind::Desk, -1}; }
    bool operator==(const GuidanceTarget&) const = default;
};

class GuidanceMarkers : public Component {
public:
    static constexpr const char* kPartName = "guidance markers (GuidanceMarkers)";

    static constexpr const char* kDeskCaption = "Pay here";

    Ref<GameObject> marker;  // the 3D arrow, moved over the target
    Ref<WorldText> markerText;
    Ref<UIWidget> edgeArrow;  // on the shift screen; its picture points to +x
    Vector3 overPump{0.0f, 4.3f, 0.9f};  // in the pump's space
    Vector3 overDesk{0.0f, 2.6f, -1.2f};  // in the desk zone's space
    float bobHeight = 0.12f;
    float bobPerSecond = 0.9f;
    // UI units kept free between the edge arrow and the screen's edges: clear of the top bar
    // and the hint panel above, of the pump status row below.
    float edgeMargin = 60.0f;
    float edgeMarginTop = 210.0f;
    float edgeMarginBottom = 190.0f;
    // This close to the target (flat metres) the edge arrow rests: the player stands at it, and
    // the lit bay and the button say the rest.
    float arrivedDistance = 4.0f;
    // Beyond this distance from the camera the marker grows, so it reads in the overview too.
    float plainSizeDistance = 12.0f;
    // Seen from above (a camera higher than this), the marker rises by `overviewLift`, clear of
    // the canopy that hides it from there.
    float overviewCameraHeight = 6.0f;
    float overviewLift = 3.2f;
    // Whether markers show at all (the player's option); none means always.
    std::function<bool()> wanted;

    // Which pump waits for which of the player's steps, and since when (game seconds). The
    // target is the oldest step; `tutorialHint` (-1 when no tutorial runs) puts its own first.
    struct PumpView {
        bool forPlayer = false;  // no attendant works it
        bool hasCar = false;     // a car stands at it or is on its way
        int state = 0;           // StateHoseFuel as a number
        float since = 0.0f;
    };
    static GuidanceTarget Choose(const std::vector<PumpView>& pumps, int tutorialHint);

    GuidanceTarget target() const { return target_; }
    // Where the marker shows now: the target's spot in the world, if there is a target.
    bool TargetPoint(Vector3& out) const;
    bool edgeArrowShown() const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Track(const Game3d& shift);
    void PlaceMarker(bool show, Vector3 at, const Camera* camera);
    void PlaceEdgeArrow(bool show, const Vector3& at, const Camera* camera);

    GuidanceTarget target_;
    std::vector<PumpView> pumps_;
};

}  // namespace forecourt
