// Where to go next: the bobbing marker over the target, the arrow at the screen's edge, and the
// ring at the player's feet that the overview shows.
#include "platform/core/Engine.h"
#include "platform/render/WorldText.h"
#include "platform/ui/UISprite.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftScenePictures.h"
#include "shell/GameOptions.h"
#include "shift/Game3d.h"
#include "shift/GuidanceMarkers.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Empty;
using shift_scene::Panel;
using shift_scene::Shape;
using shift_scene::Text3d;

namespace {

constexpr int kEdgeArrowSize = 72;
// Over the pump, clear of its status sign (3.1 m) and, words and all, under the canopy's fascia
// (5.15 m).
const Vector3 kOverPump{0.0f, 3.6f, 0.9f};
// Before the "PAY HERE" sign, over the middle of the desk's bay.
const Vector3 kOverDesk{0.0f, 2.3f, -1.2f};

}  // namespace

void ShiftSceneBuilder::BuildGuidance() {
    GameObject& owner = GameObject::Create("GuidanceMarkers");
    GuidanceMarkers& guidance = owner.AddComponent<GuidanceMarkers>();
    guidance.overPump = kOverPump;
    guidance.overDesk = kOverDesk;
    Engine* engine = &owner.engine();
    guidance.wanted = [engine] { return game_options::IsOn(engine->settings(), OptionId::GuidanceMarkers); };

    // A downward chevron on a short stem, the words above it; it turns to face the camera.
    MaterialPtr amber = Material::Create("GuidanceMarker", kMoney);
    GameObject& marker = Empty("GuidanceMarker", nullptr, Vector3(0.0f));
    Transform& at = marker.transform();
    Shape("Stem", &at, MeshShape::Box, amber, Vector3(0.0f, 0.55f, 0.0f), Vector3(0.14f, 0.5f, 0.14f));
    Shape("ChevronLeft", &at, MeshShape::Box, amber, Vector3(-0.13f, 0.18f, 0.0f), Vector3(0.5f, 0.14f, 0.14f), Vector3(0.0f, 0.0f, -45.0f));
    Shape("ChevronRight", &at, MeshShape::Box, amber, Vector3(0.13f, 0.18f, 0.0f), Vector3(0.5f, 0.14f, 0.14f), Vector3(0.0f, 0.0f, 45.0f));
    WorldText& words = Text3d("Words", &at, "", Vector3(0.0f, 1.05f, 0.0f), 0.45f, Vector3(0.0f, 180.0f, 0.0f));
    words.color = kMoney;
    words.bold = true;
    marker.SetActive(false);
    guidance.marker = marker;
    guidance.markerText = words;

    UISprite& arrow = Panel("GuidanceArrow", *hud_, kEdgeArrowSize, kEdgeArrowSize, Vector2(0.0f), Color::White());
    arrow.spriteName = ShiftScenePictures::RegisterGuidanceArrow();
    arrow.gameObject().SetActive(false);
    guidance.edgeArrow = arrow;

    // Seen only from the overview, with the figure: where the player stands and looks.
    if (Transform* figure = game_->player ? game_->player->transform().Find("Figure") : nullptr) {
        MaterialPtr ring = Material::Create("PlayerRing", Color::White());
        ring->mainTexture = ShiftScenePictures::MakePlayerRing();
        Shape("Ring", figure, MeshShape::Plane, ring, Vector3(0.0f, 0.03f, 0.0f), Vector3(3.5f, 1.0f, 3.5f))
            .GetComponent<MeshRenderer>()
            ->castShadows = false;
    }
}

}  // namespace forecourt
