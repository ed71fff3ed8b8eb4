/*
 * Builds the station's fixed scenery and its overview camera from the layout constants and the
 * shared materials. BuildGround creates the root object and passes its transform to the road,
 * canopy, kiosk and smoking-point builders; BuildView works on its own. On the way the builders
 * hand name texts, the cash-desk sign's renderer and the smoking points to game_, which must
 * therefore be set before BuildGround runs.
 */
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldText.h"
#include "scenes/LocationSurroundings.h"
#include "scenes/ShiftSceneBuilder.h"
#include "scenes/ShiftSceneKit.h"
#include "shift/Game3d.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Empty;
using shift_scene::GroundAround;
using shift_scene::Shape;
using shift_scene::Solid;
using shift_scene::Text3d;

void ShiftSceneBuilder::BuildGround() {
    GameObject& site = GameObject::Create("Forecourt");
    site_ = &site;
    Transform& root = site.transform();
    // A location scene under the shift brings its own ground.
    if (!LocationSurroundings::Current())
        GroundAround("Verge", root, look_.verge, 160.0f, -0.02f, kForecourtCentre, kForecourtSize);
    Shape("Apron", &root, MeshShape::Plane, look_.asphalt, kForecourtCentre, Vector3(kForecourtSize.x, 1.0f, kForecourtSize.z));
    BuildRoadAndKerbs(root);
    BuildIslandsAndCanopy(root);
    BuildKiosk(root);
    BuildSmokingPoints(root);
}

void ShiftSceneBuilder::BuildRoadAndKerbs(Transform& site) {
    // The road lies at -0.01, between the verge at -0.02 and the paint at 0, so the flat layers do
    // not share a height and flicker.
    Shape("Road", &site, MeshShape::Plane, look_.road, Vector3(0.0f, -0.01f, kRoadZ), Vector3(160.0f, 1.0f, kRoadWidth));
    // Dashed centre line.
    for (int dash = -20; dash <= 20; ++dash) {
        // Dashes 2 long with centres 4 apart leave gaps of 2; the 41 centres run from -80 to 80,
        // the length of the road.
        Shape("RoadDash", &site, MeshShape::Box, look_.paint, Vector3(4.0f * static_cast<float>(dash), 0.0f, kRoadZ),
              Vector3(2.0f, 0.02f, 0.15f));
    }
    // The front kerb, broken by the entry and the exit.
    const float halfWidth = kForecourtSize.x / 2;
    const float frontZ = kForecourtCentre.z - kForecourtSize.z / 2;
    // Each pair is the from and to x of one stretch of kerb: left corner to entry, entry to exit,
    // exit to right corner. The corners are plus and minus halfWidth, so the kerbs expect a
    // forecourt centred on x = 0.
    const float pieces[][2] = {{-halfWidth, kEntryFromX},
                               {kEntryToX, kExitX - kKerbGap / 2},
                               {kExitX + kKerbGap / 2, halfWidth}};
    for (const auto& piece : pieces) {
        const float length = piece[1] - piece[0];
        // An opening that reaches a corner, or two that meet, leaves a stretch of no or negative
        // length, which must not become a box.
        if (length <= 0.0f) continue;
        Shape("KerbFront", &site, MeshShape::Box, look_.kerb, Vector3((piece[0] + piece[1]) / 2, 0.08f, frontZ),
              Vector3(length, 0.16f, 0.3f));
    }
    const float depth = kForecourtSize.z;
    for (float side : {-1.0f, 1.0f}) {
        // As with the other kerbs, a centre at 0.08 is half the height of 0.16, so the box stands
        // on the ground.
        Shape("KerbSide", &site, MeshShape::Box, look_.kerb, Vector3(side * halfWidth, 0.08f, kForecourtCentre.z),
              Vector3(0.3f, 0.16f, depth));
    }
    Shape("KerbBack", &site, MeshShape::Box, look_.kerb, Vector3(0.0f, 0.08f, kForecourtCentre.z + depth / 2),
          Vector3(kForecourtSize.x, 0.16f, 0.3f));
    // The 90 degree turn about x lays the words flat, 1.5 inside the front edge and just above the
    // asphalt.
    Text3d("EntrySign", &site, "IN", Vector3(kEntryX, 0.03f, frontZ + 1.5f), 1.2f, Vector3(90.0f, 0.0f, 0.0f));
    Text3d("ExitSign", &site, "OUT", Vector3(kExitX, 0.03f, frontZ + 1.5f), 1.2f, Vector3(90.0f, 0.0f, 0.0f));
}

void ShiftSceneBuilder::BuildIslandsAndCanopy(Transform& site) {
    for (float islandX : {-kIslandOffsetX, kIslandOffsetX}) {
        GameObject& island = Shape("Island", &site, MeshShape::Box, look_.kerb, Vector3(islandX, kIslandSize.y / 2, 0.0f),
                                   kIslandSize);
        (void)island;
        for (float z : {-kColumnFromCentreZ, kColumnFromCentreZ}) {
            // Cylinders are centred on their object: the column rises from the ground, with
            // nothing of it below to be drawn and then covered by the asphalt.
            Solid(Shape("CanopyColumn", &site, MeshShape::Cylinder, look_.steel, Vector3(islandX, kCanopyHeight / 4, z),
                        Vector3(0.35f, kCanopyHeight / 4, 0.35f)));
            // The shadow lies at the height of the island's top; at ground level the island's own
            // box would hide it.
            shift_scene::SoftShadow(site, Vector3(islandX, kIslandSize.y, z), 0.9f, 0.9f);
        }
        // Lane markings either side of the island.
        for (float side : {-1.0f, 1.0f}) {
            // The line runs 1.5 further out than kLaneFromIsland, once on each side. Its centre is
            // midway between the lane's ends, so its length covers the lane from start to end.
            const float x = islandX + side * (kLaneFromIsland + 1.5f);
            Shape("LaneLine", &site, MeshShape::Box, look_.paint, Vector3(x, 0.0f, (kLaneStartZ + kLaneEndZ) / 2),
                  Vector3(0.12f, 0.02f, kLaneEndZ - kLaneStartZ));
        }
    }

    // The canopy's shade, cast along the sun onto the apron: laid over the asphalt, it hides the
    // asphalt beneath it in depth, so it costs no more to draw than the asphalt would.
    const Vector3 sun = RenderSettings::kSunDirection;
    const Vector3 shadeCentre(-sun.x / -sun.y * kCanopyHeight, kShadeHeight, -sun.z / -sun.y * kCanopyHeight);
    Shape("CanopyShade", &site, MeshShape::Plane, look_.shade, shadeCentre, Vector3(kCanopySize.x, 1.0f, kCanopySize.z));
    // The parts of the roof hang under this object, so their heights count from the canopy's
    // underside, where the roof box begins.
    GameObject& canopy = Empty("Canopy", &site, Vector3(0.0f, kCanopyHeight, 0.0f));
    Transform& top = canopy.transform();
    Shape("Roof", &top, MeshShape::Box, look_.canopy, Vector3(0.0f, kCanopySize.y / 2, 0.0f), kCanopySize);
    // Fascia in the station colour on all four edges; the brand recolours it.
    const float fasciaHeight = 0.9f;
    // The fascia is 0.9 high around 0.2, so it reaches from 0.25 below the canopy's underside to
    // 0.65 above it.
    const float halfX = kCanopySize.x / 2, halfZ = kCanopySize.z / 2;
    Shape("FasciaFront", &top, MeshShape::Box, look_.station, Vector3(0.0f, 0.2f, -halfZ), Vector3(kCanopySize.x, fasciaHeight, 0.12f));
    Shape("FasciaBack", &top, MeshShape::Box, look_.station, Vector3(0.0f, 0.2f, halfZ), Vector3(kCanopySize.x, fasciaHeight, 0.12f));
    Shape("FasciaLeft", &top, MeshShape::Box, look_.station, Vector3(-halfX, 0.2f, 0.0f), Vector3(0.12f, fasciaHeight, kCanopySize.z));
    Shape("FasciaRight", &top, MeshShape::Box, look_.station, Vector3(halfX, 0.2f, 0.0f), Vector3(0.12f, fasciaHeight, kCanopySize.z));
    // The plane is tipped upright to face the road. The fascia is 0.12 thick, so its face is 0.06
    // out; at 0.08 the logo, like the names below, clears it by 0.02.
    Shape("LogoFront", &top, MeshShape::Plane, look_.logo, Vector3(-halfX + 1.2f, 0.2f, -halfZ - 0.08f), Vector3(0.8f, 1.0f, 0.8f),
          Vector3(-90.0f, 0.0f, 0.0f));

    WorldText& front = Text3d("StationNameFront", &top, Game3d::kDefaultStationName, Vector3(0.0f, 0.2f, -halfZ - 0.08f), 0.6f);
    // Turned half round so that it reads correctly from behind the station.
    WorldText& back = Text3d("StationNameBack", &top, Game3d::kDefaultStationName, Vector3(0.0f, 0.2f, halfZ + 0.08f), 0.6f,
                             Vector3(0.0f, 180.0f, 0.0f));
    game_->gasStationNameTexts.emplace_back(front);
    game_->gasStationNameTexts.emplace_back(back);
}

void ShiftSceneBuilder::BuildKiosk(Transform& site) {
    GameObject& kiosk = Empty("CashDesk", &site, kKioskPosition);
    Transform& building = kiosk.transform();
    const Vector3 size = kKioskSize;
    Solid(Shape("Walls", &building, MeshShape::Box, look_.canopy, Vector3(0.0f, size.y / 2, 0.0f), size));
    // The band is 0.04 wider and deeper than the walls, so it stands out 0.02 on each side instead
    // of sharing their faces.
    Shape("Band", &building, MeshShape::Box, look_.station, Vector3(0.0f, 0.45f, 0.0f), Vector3(size.x + 0.04f, 0.9f, size.z + 0.04f));
    Shape("Roof", &building, MeshShape::Box, look_.station, Vector3(0.0f, size.y + 0.15f, 0.0f), Vector3(size.x + 0.6f, 0.3f, size.z + 0.6f));
    // Half the thickness of the glass: window and door sit with their backs against the wall. The
    // kiosk's front faces -z.
    const float front = -size.z / 2 - 0.03f;
    Shape("Window", &building, MeshShape::Box, look_.glass, Vector3(-1.6f, 1.8f, front), Vector3(4.0f, 1.5f, 0.06f));
    Shape("Door", &building, MeshShape::Box, look_.glass, Vector3(2.4f, 1.2f, front), Vector3(1.2f, 2.3f, 0.06f));
    // The counter's top is at 1.05, exactly the lower edge of the window (1.8 less half of 1.5).
    Solid(Shape("Counter", &building, MeshShape::Box, look_.steel, Vector3(-1.6f, 1.0f, front - 0.3f), Vector3(4.0f, 0.1f, 0.6f)));

    // The sign over the desk: opaque while the player has an order to pay, dimmed otherwise.
    GameObject& sign = Shape("KassaSign", &building, MeshShape::Box, look_.kassaSign, Vector3(-1.6f, 3.0f, front - 0.1f),
                             Vector3(2.6f, 0.6f, 0.08f));
    // The dereference relies on Shape having given the sign a MeshRenderer.
    game_->KassaSprite = *sign.GetComponent<MeshRenderer>();
    Text3d("KassaSignText", &building, "PAY HERE", Vector3(-1.6f, 3.0f, front - 0.16f), 0.4f).color = kPumpScreen;

    // The roof juts out 0.3 beyond the wall, so 0.33 puts the name just in front of the roof's
    // edge, at its mid height.
    WorldText& name = Text3d("StationNameKiosk", &building, Game3d::kDefaultStationName,
                             Vector3(0.0f, size.y + 0.15f, -size.z / 2 - 0.33f), 0.3f);
    game_->gasStationNameTexts.emplace_back(name);
}

void ShiftSceneBuilder::BuildSmokingPoints(Transform& site) {
    for (std::size_t i = 0; i < kSmokingPoints.size(); ++i) {
        GameObject& point = Empty("SmokingPoint" + std::to_string(i), &site, kSmokingPoints[i]);
        // The ashtray and its shadow stand 0.5 to the side, leaving the point itself free.
        Shape("Ashtray", &point.transform(), MeshShape::Cylinder, look_.steel, Vector3(0.5f, 0.225f, 0.0f), Vector3(0.3f, 0.225f, 0.3f));
        shift_scene::SoftShadow(point.transform(), Vector3(0.5f, 0.0f, 0.0f), 0.6f, 0.6f);
        // Points are added in the order of kSmokingPoints, so an index means the same in both
        // lists.
        game_->smokingPoints.emplace_back(point);
    }
}

void ShiftSceneBuilder::BuildView() {
    LocationSurroundings::ApplyAir(kFog, kFogDensity);

    // An overview of the forecourt until the player brings a first-person view.
    GameObject& view = Empty("OverviewCamera", nullptr, kCameraPosition);
    view.tag = Camera::kMainCameraTag;
    // LookAt needs the camera's position, which Empty has already set.
    view.transform().LookAt(kCameraTarget);
    Camera& camera = view.AddComponent<Camera>();
    camera.backgroundColor = kSky;
    view.AddComponent<AudioListener>();
}

}  // namespace forecourt
