// The player attendant: the figure that walks the forecourt in first person, its eyes, the order
// zone at every pump, and the switch to the overview.
#include <algorithm>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "shift/AreaTakeOrder.h"
#include "shift/FillingWorker.h"
#include "shift/Footsteps.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/PlayerAutopilot.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftTags.h"
#include "shift/ViewSwitcher.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Empty;
using shift_scene::Panel;
using shift_scene::Shape;

// Builds the player from the ground up: body, eyes, controls, steps, visible figure, view switch,
// then the order zones and, when asked for, the autopilot. The pumps have to be in
// game_->hoseFuels_All() already, because BuildOrderZones and BuildWalkGraph loop over that list
// and would add nothing for a missing pump. The overview camera has to exist too, since it is
// looked up by name.
void ShiftSceneBuilder::BuildPlayer() {
    GameObject& player = Empty("Player", nullptr, kPlayerStart, Vector3(0.0f, kPlayerStartYaw, 0.0f));
    player.tag = shift_tags::kPlayer;
    // BindPlayerButtons finds the attendant through this field, so it can only do its work after
    // this method has run.
    game_->player = player;
    CharacterController& body = player.AddComponent<CharacterController>();
    body.SetRadius(kPlayerRadius);
    body.SetHeight(kPlayerHeight);
    // Half the height puts the capsule's bottom at the object's origin, so the player's position
    // is the point under the feet.
    body.SetCenter(Vector3(0.0f, kPlayerHeight / 2, 0.0f));

    // Camera and listener share one child object, so they move with the body and the view switch
    // gets both as firstPersonView.
    GameObject& eyes = Empty("PlayerEyes", &player.transform(), Vector3(0.0f, kEyeHeight, 0.0f));
    eyes.tag = Camera::kMainCameraTag;
    Camera& sight = eyes.AddComponent<Camera>();
    sight.backgroundColor = kSky;
    sight.nearClipPlane = kEyeNearClip;
    eyes.AddComponent<AudioListener>();

    FirstPersonController& walker = player.AddComponent<FirstPersonController>();
    // Both speeds are the same, so running gains the player nothing.
    walker.walkSpeed = Game3d::kPlayerSpeed;
    walker.runSpeed = Game3d::kPlayerSpeed;
    walker.lookSpeed = kMouseLookSpeed;
    walker.view = eyes;
    FillingWorker& attendant = player.AddComponent<FillingWorker>();
    attendant.FPS = walker;
    // The player's own steps, at their own ears.
    Footsteps& steps = player.AddComponent<Footsteps>();
    steps.source = player.AddComponent<AudioSource>();
    steps.steps = look_.steps;
    steps.volumeScale = kPlayerStepVolume;

    // Seen only from the overview: a body in overalls and a cap in the hat colour.
    GameObject& figure = Empty("Figure", &player.transform(), Vector3(0.0f));
    Shape("Body", &figure.transform(), MeshShape::Capsule, look_.station, Vector3(0.0f, 0.85f, 0.0f), Vector3(0.55f, 0.42f, 0.4f));
    Shape("Head", &figure.transform(), MeshShape::Sphere, look_.skin, Vector3(0.0f, 1.62f, 0.0f), Vector3(0.3f));
    Shape("Cap", &figure.transform(), MeshShape::Cylinder, look_.hat, Vector3(0.0f, 1.76f, 0.0f), Vector3(0.32f, 0.05f, 0.32f));
    Shape("Peak", &figure.transform(), MeshShape::Box, look_.hat, Vector3(0.0f, 1.76f, 0.2f), Vector3(0.22f, 0.03f, 0.14f));
    for (float side : {-1.0f, 1.0f}) {
        // Side is -1 or 1, which mirrors the limbs at x -0.33 and 0.33. The arm reaches down to
        // 1.0 - 0.275 = 0.725 and the hand up to 0.67 + 0.06 = 0.73, so they just meet; move one
        // and the other has to follow.
        Shape("Arm", &figure.transform(), MeshShape::Box, look_.station, Vector3(side * 0.33f, 1.0f, 0.0f), Vector3(0.13f, 0.55f, 0.15f));
        Shape("Hand", &figure.transform(), MeshShape::Box, look_.skin, Vector3(side * 0.33f, 0.67f, 0.0f), Vector3(0.1f, 0.12f, 0.11f));
    }
    shift_scene::SoftShadow(figure.transform(), Vector3(0.0f), 0.9f, 0.8f);

    ViewSwitcher& views = player.AddComponent<ViewSwitcher>();
    views.firstPersonView = eyes;
    views.spectatorView = GameObject::Find("OverviewCamera");
    views.playerFigure = figure;
    BuildOrderZones();
    // An autopilot shift starts in the overview, and only then is the walk graph needed.
    if (ShiftContext::Of(player.engine()).autopilotRequested) {
        BuildWalkGraph(player.AddComponent<PlayerAutopilot>());
        views.spectator = true;
    }
}

// Fills the autopilot's graph: walkPoints holds the places, walkLinks pairs of indices into it.
// Each pump adds three points in a column, its spot, crossing and top, joined in that order; the
// columns are then joined sideways and one end is tied to the kiosk. Four pumps give 12 points
// plus the kiosk approach at index 12, and 8 + 3 + 2 + 1 = 14 links.
void ShiftSceneBuilder::BuildWalkGraph(PlayerAutopilot& autopilot) {
    const Vector3 spotInPump = kPumpSpot;
    autopilot.pumpSpot = spotInPump;
    autopilot.pumpWaitSpot = kPumpWaitSpot;
    std::vector<Vector3>& points = autopilot.walkPoints;
    auto& links = autopilot.walkLinks;
    // Returns the new point's index, which stays valid while the vector grows; a pointer or
    // reference into it would not.
    const auto add = [&points](const Vector3& at) {
        points.push_back(at);
        return static_cast<int>(points.size()) - 1;
    };
    // Per pump: its spot, the island crossing beside it and the top of its gap, in pump order.
    struct Way {
        float x;
        int cross, top;
    };
    std::vector<Way> ways;
    for (const Ref<HoseFuel>& pump : game_->hoseFuels_All()) {
        // The spot is given in the pump's own frame, so the pump's turn decides on which side of
        // the island it lands. Only x and z are kept; the graph lies flat at height 0.
        const Vector3 spot = pump->transform().TransformPoint(spotInPump);
        const int at = add(Vector3(spot.x, 0.0f, spot.z));
        const int cross = add(Vector3(spot.x, 0.0f, kWalkCrossZ));
        const int top = add(Vector3(spot.x, 0.0f, kWalkTopZ));
        links.emplace_back(at, cross);
        links.emplace_back(cross, top);
        ways.push_back({spot.x, cross, top});
    }
    // The links below join neighbours in this list, so it must run by x and not in the order the
    // game lists its pumps.
    std::sort(ways.begin(), ways.end(), [](const Way& a, const Way& b) { return a.x < b.x; });
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list. The
    // even-index test below relies on two pumps per island: of four, crossings 0-1 and 2-3 are
    // joined, while 1 and 2 meet only at their tops.
    for (std::size_t i = 0; i + 1 < ways.size(); ++i) {
        links.emplace_back(ways[i].top, ways[i + 1].top);
        // The two sides of one island: across it, just past the pumps.
        if (i % 2 == 0) links.emplace_back(ways[i].cross, ways[i + 1].cross);
    }
    // One link is enough, as the chain of tops leads here from every pump. Without pumps the
    // approach is not added and the graph stays empty.
    if (!ways.empty()) links.emplace_back(ways.front().top, add(kWalkKioskApproach));
}

void ShiftSceneBuilder::BuildOrderZones() {
    for (const Ref<HoseFuel>& pump : game_->hoseFuels_All()) {
        // The pump's own bay: the order is taken wherever the hose is worked.
        GameObject& zone = Empty("AreaTakeOrder", &pump->transform(), Vector3(0.0f));
        shift_scene::ZoneTrigger(zone, kPumpBay);
        zone.AddComponent<AreaTakeOrder>();
    }
}

// Connects the on-screen buttons to the attendant and the game. It needs both the player and the
// interface objects in place: without an attendant it binds nothing, not even the cash-desk
// button, and a missing button is passed over silently.
void ShiftSceneBuilder::BindPlayerButtons() {
    auto* attendant = game_->player ? game_->player->GetComponent<FillingWorker>() : nullptr;
    if (!attendant) return;
    // The target's type is left open because one of the buttons calls the game and the others the
    // attendant.
    const auto bind = [](const Ref<GameObject>& object, auto* target, auto method) {
        if (auto* button = object ? object->GetComponent<UIButton>() : nullptr) button->onClick.Add(target, method);
    };
    bind(game_->BtnOpenWindowTakeOrderUI, attendant, &FillingWorker::BtnOpenWindowTakeOrder);
    bind(game_->BtnHoseInUI, attendant, &FillingWorker::BtnHoseIn);
    bind(game_->BtnHoseOutUI, attendant, &FillingWorker::BtnHoseOut);
    bind(game_->BtnKassaBtnUI, game_, &Game3d::BtnOpenKassa);
    // The window's buttons have no field in the game, so they are found by name; renaming them
    // where the window is built would leave them unbound.
    if (Transform* take = game_->windowTakeOrder ? game_->windowTakeOrder->transform().Find("BtnTakeOrderCar") : nullptr)
        bind(Ref<GameObject>(take->gameObject()), attendant, &FillingWorker::BtnTakeOrderCar);
    if (Transform* close = game_->windowTakeOrder ? game_->windowTakeOrder->transform().Find("BtnCloseOrder") : nullptr)
        bind(Ref<GameObject>(close->gameObject()), attendant, &FillingWorker::BtnCloseOrderWindow);
}

}  // namespace forecourt
