#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldText.h"
#include "scenes/kit/LocationSurroundings.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "shift/Game3d.h"
#include "shift/PriceBoard.h"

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
    BuildMarkings(root);
    BuildPriceBoard(root);
}

void ShiftSceneBuilder::BuildRoadAndKerbs(Transform& site) {
    Shape("Road", &site, MeshShape::Plane, look_.road, Vector3(0.0f, -0.01f, kRoadZ), Vector3(160.0f, 1.0f, kRoadWidth));
    // Dashed centre line.
    for (int dash = -20; dash <= 20; ++dash) {
        Shape("RoadDash", &site, MeshShape::Box, look_.paint, Vector3(4.0f * static_cast<float>(dash), 0.0f, kRoadZ),
              Vector3(2.0f, 0.02f, 0.15f));
    }
    // The front kerb, broken by the entry and the exit.
    const float halfWidth = kForecourtSize.x / 2;
    const float frontZ = kForecourtCentre.z - kForecourtSize.z / 2;
    const float pieces[][2] = {{-halfWidth, kEntryFromX},
                               {kEntryToX, kExitX - kKerbGap / 2},
                               {kExitX + kKerbGap / 2, halfWidth}};
    for (const auto& piece : pieces) {
        const float length = piece[1] - piece[0];
        if (length <= 0.0f) continue;
        Shape("KerbFront", &site, MeshShape::Box, look_.kerb, Vector3((piece[0] + piece[1]) / 2, 0.08f, frontZ),
              Vector3(length, 0.16f, 0.3f));
    }
    const float depth = kForecourtSize.z;
    for (float side : {-1.0f, 1.0f}) {
        Shape("KerbSide", &site, MeshShape::Box, look_.kerb, Vector3(side * halfWidth, 0.08f, kForecourtCentre.z),
              Vector3(0.3f, 0.16f, depth));
    }
    Shape("KerbBack", &site, MeshShape::Box, look_.kerb, Vector3(0.0f, 0.08f, kForecourtCentre.z + depth / 2),
          Vector3(kForecourtSize.x, 0.16f, 0.3f));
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
            shift_scene::SoftShadow(site, Vector3(islandX, kIslandSize.y, z), 0.9f, 0.9f);
        }
        // Lane markings either side of the island.
        for (float side : {-1.0f, 1.0f}) {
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
    GameObject& canopy = Empty("Canopy", &site, Vector3(0.0f, kCanopyHeight, 0.0f));
    Transform& top = canopy.transform();
    // The ceiling under it hides all of its bottom but the rim.
    Shape("Roof", &top, MeshShape::RoofBox, look_.canopy, Vector3(0.0f, kCanopySize.y / 2, 0.0f), kCanopySize);
    BuildCanopyUnderside(top);
    // Fascia in the station colour on all four edges; the brand recolours it.
    const float fasciaHeight = 0.9f;
    const float halfX = kCanopySize.x / 2, halfZ = kCanopySize.z / 2;
    Shape("FasciaFront", &top, MeshShape::Box, look_.station, Vector3(0.0f, 0.2f, -halfZ), Vector3(kCanopySize.x, fasciaHeight, 0.12f));
    Shape("FasciaBack", &top, MeshShape::Box, look_.station, Vector3(0.0f, 0.2f, halfZ), Vector3(kCanopySize.x, fasciaHeight, 0.12f));
    Shape("FasciaLeft", &top, MeshShape::Box, look_.station, Vector3(-halfX, 0.2f, 0.0f), Vector3(0.12f, fasciaHeight, kCanopySize.z));
    Shape("FasciaRight", &top, MeshShape::Box, look_.station, Vector3(halfX, 0.2f, 0.0f), Vector3(0.12f, fasciaHeight, kCanopySize.z));
    Shape("LogoFront", &top, MeshShape::Plane, look_.logo, Vector3(-halfX + 1.2f, 0.2f, -halfZ - 0.08f), Vector3(0.8f, 1.0f, 0.8f),
          Vector3(-90.0f, 0.0f, 0.0f));

    WorldText& front = Text3d("StationNameFront", &top, Game3d::kDefaultStationName, Vector3(0.0f, 0.2f, -halfZ - 0.08f), 0.6f);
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
    Shape("Band", &building, MeshShape::Box, look_.station, Vector3(0.0f, 0.45f, 0.0f), Vector3(size.x + 0.04f, 0.9f, size.z + 0.04f));
    Shape("Roof", &building, MeshShape::Box, look_.station, Vector3(0.0f, size.y + 0.15f, 0.0f), Vector3(size.x + 0.6f, 0.3f, size.z + 0.6f));
    const float front = -size.z / 2 - 0.03f;
    BuildKioskFront(building);
    Solid(Shape("Counter", &building, MeshShape::Box, look_.steel, Vector3(-1.6f, 1.0f, front - 0.3f), Vector3(4.0f, 0.1f, 0.6f)));

    // The sign over the desk: opaque while the player has an order to pay, dimmed otherwise.
    GameObject& sign = Shape("KassaSign", &building, MeshShape::Box, look_.kassaSign, Vector3(-1.6f, 3.0f, front - 0.1f),
                             Vector3(2.6f, 0.6f, 0.08f));
    game_->KassaSprite = *sign.GetComponent<MeshRenderer>();
    Text3d("KassaSignText", &building, "PAY HERE", Vector3(-1.6f, 3.0f, front - 0.16f), 0.4f).color = kPumpScreen;

    WorldText& name = Text3d("StationNameKiosk", &building, Game3d::kDefaultStationName,
                             Vector3(0.0f, size.y + 0.15f, -size.z / 2 - 0.33f), 0.3f);
    game_->gasStationNameTexts.emplace_back(name);
}

// The shop behind the glass: a window onto shelves of goods, a glazed door, a small side window.
void ShiftSceneBuilder::BuildKioskFront(Transform& building) {
    const float wall = -kKioskSize.z / 2;
    // Each opening: the room seen through it, flush on the wall, then the pane and its frame.
    auto opening = [&](const char* name, float x, float y, float width, float height) {
        Shape(name, &building, MeshShape::Box, look_.interior, Vector3(x, y, wall - 0.02f), Vector3(width, height, 0.04f));
        Shape("Pane", &building, MeshShape::Box, look_.pane, Vector3(x, y, wall - 0.16f), Vector3(width, height, 0.02f));
        for (float side : {-1.0f, 1.0f}) {
            Shape("Frame", &building, MeshShape::Box, look_.steel, Vector3(x, y + side * height / 2, wall - 0.1f), Vector3(width + 0.1f, 0.07f, 0.14f));
            Shape("Frame", &building, MeshShape::Box, look_.steel, Vector3(x + side * width / 2, y, wall - 0.1f), Vector3(0.07f, height, 0.14f));
        }
    };
    opening("Window", -1.6f, 1.8f, 4.0f, 1.5f);
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 1.22f + 0.45f * static_cast<float>(shelf);
        Shape("Shelf", &building, MeshShape::Box, look_.steel, Vector3(-1.6f, y, wall - 0.07f), Vector3(3.9f, 0.04f, 0.1f));
        for (int item = 0; item < 9; ++item) {
            const float x = -3.3f + 0.42f * static_cast<float>(item);
            const float tall = 0.22f + 0.08f * static_cast<float>((item + shelf) % 3);
            Shape("Goods", &building, MeshShape::Box, look_.goods[static_cast<std::size_t>(item * 2 + shelf) % look_.goods.size()],
                  Vector3(x, y + 0.02f + tall / 2, wall - 0.07f), Vector3(0.3f, tall, 0.06f));
        }
    }
    opening("Door", 2.4f, 1.2f, 1.2f, 2.3f);
    Shape("Handle", &building, MeshShape::Box, look_.steel, Vector3(2.0f, 1.1f, wall - 0.2f), Vector3(0.05f, 0.4f, 0.06f));
    opening("SideWindow", 3.85f, 1.9f, 0.8f, 1.0f);
}

// Under the canopy the forecourt is lit by its lamps: a pale ceiling that shows its own colour
// and two rows of lamps over the lanes.
void ShiftSceneBuilder::BuildCanopyUnderside(Transform& canopy) {
    Shape("Ceiling", &canopy, MeshShape::Box, look_.ceiling, Vector3(0.0f, -0.01f, 0.0f),
          Vector3(kCanopySize.x - 0.3f, 0.02f, kCanopySize.z - 0.3f));
    for (float z : {-2.6f, 2.6f})
        for (float x : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f})
            Shape("Lamp", &canopy, MeshShape::Box, look_.lamp, Vector3(x, -0.05f, z), Vector3(1.6f, 0.06f, 0.45f));
}

namespace {

// A painted arrow on the apron pointing along +z before `yaw` turns it.
void Arrow(Transform& site, const MaterialPtr& paint, const Vector3& at, float yaw) {
    GameObject& arrow = Empty("Arrow", &site, at, Vector3(0.0f, yaw, 0.0f));
    Transform& a = arrow.transform();
    Shape("Shaft", &a, MeshShape::Box, paint, Vector3(0.0f, 0.0f, -0.4f), Vector3(0.22f, 0.02f, 1.5f));
    Shape("Head", &a, MeshShape::Box, paint, Vector3(-0.3f, 0.0f, 0.5f), Vector3(0.22f, 0.02f, 0.95f), Vector3(0.0f, 45.0f, 0.0f));
    Shape("Head", &a, MeshShape::Box, paint, Vector3(0.3f, 0.0f, 0.5f), Vector3(0.22f, 0.02f, 0.95f), Vector3(0.0f, -45.0f, 0.0f));
}

}  // namespace

// The way through the station painted on the apron, and the stains of the cars that stood there.
void ShiftSceneBuilder::BuildMarkings(Transform& site) {
    for (const PumpPlace& place : kPumps) {
        const float laneX = place.islandX + place.faceSide * kLaneFromIsland;
        Arrow(site, look_.paint, Vector3(laneX, 0.0f, -5.2f), 0.0f);
        // Where the engines of the waiting cars drip.
        Shape("OilStain", &site, MeshShape::Plane, look_.oil, Vector3(laneX + 0.2f * place.faceSide, kShadowHeight, 1.4f),
              Vector3(0.9f, 1.0f, 0.65f), Vector3(0.0f, 30.0f * place.faceSide, 0.0f));
    }
    Arrow(site, look_.paint, Vector3(kExitX + 1.0f, 0.0f, 4.0f), 180.0f);
    Arrow(site, look_.paint, Vector3(kEntryX, 0.0f, -8.5f), 0.0f);
    const float stains[][4] = {{-1.2f, -7.5f, 1.3f, 0.8f}, {6.5f, 9.8f, 0.7f, 0.5f}, {14.2f, -3.0f, 1.0f, 0.6f}};
    for (const auto& stain : stains)
        Shape("OilStain", &site, MeshShape::Plane, look_.oil, Vector3(stain[0], kShadowHeight, stain[1]), Vector3(stain[2], 1.0f, stain[3]),
              Vector3(0.0f, 20.0f * stain[0], 0.0f));
}

// The board at the entry: the grades sold here and the price of a litre, on both faces.
void ShiftSceneBuilder::BuildPriceBoard(Transform& site) {
    GameObject& board = Empty("PriceBoard", &site, kPriceBoardPosition, Vector3(0.0f, kPriceBoardYaw, 0.0f));
    Transform& at = board.transform();
    for (float x : {-0.9f, 0.9f}) {
        Solid(Shape("Post", &at, MeshShape::Box, look_.steel, Vector3(x, 1.1f, 0.0f), Vector3(0.16f, 2.2f, 0.16f)));
        shift_scene::SoftShadow(at, Vector3(x, 0.0f, 0.0f), 0.5f, 0.5f);
    }
    Shape("Frame", &at, MeshShape::Box, look_.station, Vector3(0.0f, 3.35f, 0.0f), Vector3(2.8f, 2.5f, 0.24f));
    Shape("Face", &at, MeshShape::Box, look_.boardFace, Vector3(0.0f, 3.2f, 0.0f), Vector3(2.5f, 1.9f, 0.28f));
    PriceBoard& prices = board.AddComponent<PriceBoard>();
    for (float face : {-1.0f, 1.0f}) {
        // The back face is turned round, so its left is the board's right.
        const float z = face * 0.16f;
        const Vector3 turn(0.0f, face > 0.0f ? 180.0f : 0.0f, 0.0f);
        const float left = face * 1.12f;
        Text3d("Title", &at, "FUEL  per litre", Vector3(0.0f, 4.33f, z + face * 0.01f), 0.26f, turn).color = kText;
        for (int row = 0; row < GasTypes::kPumpColumns; ++row) {
            const float y = 3.75f - 0.55f * static_cast<float>(row);
            WorldText& name = Text3d("Grade", &at, "", Vector3(left, y, z), 0.24f, turn);
            name.anchor = TextAnchor::MiddleLeft;
            name.color = kText;
            WorldText& price = Text3d("Price", &at, "", Vector3(-left, y, z), 0.3f, turn);
            price.anchor = TextAnchor::MiddleRight;
            price.color = kMoney;
            prices.gradeNames.emplace_back(name);
            prices.prices.emplace_back(price);
        }
    }
}

void ShiftSceneBuilder::BuildSmokingPoints(Transform& site) {
    for (std::size_t i = 0; i < kSmokingPoints.size(); ++i) {
        GameObject& point = Empty("SmokingPoint" + std::to_string(i), &site, kSmokingPoints[i]);
        Shape("Ashtray", &point.transform(), MeshShape::Cylinder, look_.steel, Vector3(0.5f, 0.225f, 0.0f), Vector3(0.3f, 0.225f, 0.3f));
        shift_scene::SoftShadow(point.transform(), Vector3(0.5f, 0.0f, 0.0f), 0.6f, 0.6f);
        WorkplaceAt(i).smokingPoint = point;
    }
}

void ShiftSceneBuilder::BuildView() {
    LocationSurroundings::ApplyAir(kFog, kFogDensity);

    // An overview of the forecourt until the player brings a first-person view.
    GameObject& view = Empty("OverviewCamera", nullptr, kCameraPosition);
    view.tag = Camera::kMainCameraTag;
    view.transform().LookAt(kCameraTarget);
    Camera& camera = view.AddComponent<Camera>();
    camera.backgroundColor = kSky;
    view.AddComponent<AudioListener>();
}

}  // namespace forecourt
