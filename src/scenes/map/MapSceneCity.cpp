/*
 * Creates the map's three screen layers and draws the city into the lowest one from plain
 * rectangles. BuildRoots must run first, since BuildView hangs the view on mapScreen_ before it
 * fills in ground, streets, river, park and traffic. Later pieces cover earlier ones, so that
 * order is part of the picture. City coordinates have their origin in the middle, and blocks and
 * streets share one grid of kBlockSize steps from the west and south edges.
 */
#include "network/MapPanZoom.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/map/MapSceneLayout.h"
#include "scenes/kit/ShiftSceneKit.h"

namespace forecourt {

using namespace map_layout;
using shift_scene::Panel;

namespace {

Transform& Root(const char* name, GameObject& parent, int depth) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<UIRoot>().depth = depth;
    return object.transform();
}

// A plain rectangle of the city, in city units.
UISprite& Area(std::string name, Transform& parent, float xMin, float yMin, float xMax, float yMax, const Color& colour) {
    // Panel takes a centre and a whole size, so the edges are converted and fractions of a unit
    // are cut off. Edges 10 and 14.5 give the middle 12.25 and the width 4.
    const Vector2 middle{(xMin + xMax) / 2.0f, (yMin + yMax) / 2.0f};
    return Panel(std::move(name), parent, static_cast<int>(xMax - xMin), static_cast<int>(yMax - yMin), middle, colour);
}

}  // namespace

void MapSceneBuilder::BuildRoots() {
    // Three screens on top of one another: the city, the bar and panel over it, the dialogs over all.
    mapScreen_ = &Root("MapScreen", *mapUI_, 0);
    hud_ = &Root("MapHud", *mapUI_, 1);
    dialogs_ = &Root("MapDialogs", *mapUI_, 2);
}

void MapSceneBuilder::BuildView() {
    UIWidget& view = GameObject::Create("MapView", mapScreen_).AddComponent<UIWidget>();
    view.leftAnchor = UIAnchor::At(0.0f);
    view.rightAnchor = UIAnchor::At(1.0f);
    view.bottomAnchor = UIAnchor::At(0.0f);
    view.topAnchor = UIAnchor::At(1.0f, -static_cast<float>(kTopBarHeight));
    auto& scroll = view.gameObject().AddComponent<UIScrollView>();
    scroll.movement = UIScrollMovement::Unrestricted;
    auto& panZoom = view.gameObject().AddComponent<MapPanZoom>();
    panZoom.startFrame = kStartFrame;
    view_ = &view.gameObject();

    UISprite& city = Panel("City", view.transform(), kCityWidth, kCityHeight, Vector2(0.0f), kGround);
    city_ = &city.transform();
    BuildGround(*city_);
    BuildStreets(*city_);
    BuildRiverAndPark(*city_);
    // Over the roads, under the markers built after the city.
    BuildTransport(*city_);
}

void MapSceneBuilder::BuildGround(Transform& city) {
    const float halfW = kCityWidth / 2.0f, halfH = kCityHeight / 2.0f;
    // Building blocks fill the city; the streets are drawn over their gaps.
    int block = 0;
    // Each block is drawn 8 units in from its grid square on all sides, which leaves 16 units
    // between neighbours.
    for (float x = -halfW; x < halfW; x += kBlockSize)
        for (float y = -halfH; y < halfH; y += kBlockSize)
            Area("Block" + std::to_string(block++), city, x + 8.0f, y + 8.0f, x + kBlockSize - 8.0f, y + kBlockSize - 8.0f, kBlock);
}

// The dashed line between an avenue's lanes, one block's length a picture, left out where the
// cross streets meet it.
void MapSceneBuilder::LaneMarks(Transform& city, float at, bool northSouth) {
    const float half = (northSouth ? kCityHeight : kCityWidth) / 2.0f;
    int piece = 0;
    for (float from = -half; from < half; from += kBlockSize) {
        // Each piece stops half an avenue plus 4 units short of the grid lines at both ends, even
        // where a narrower street crosses. kBlockSize must stay above kAvenueWidth + 8, or the
        // piece has no length.
        const float a = from + kAvenueWidth / 2.0f + 4.0f, b = from + kBlockSize - kAvenueWidth / 2.0f - 4.0f;
        UISprite& dashes = northSouth ? Area("LaneNS" + std::to_string(piece++), city, at - 1.5f, a, at + 1.5f, b, kLaneMark)
                                      : Area("LaneEW" + std::to_string(piece++), city, a, at - 1.5f, b, at + 1.5f, kLaneMark);
        dashes.spriteName = pictures_.laneDashes;
        // The upright piece was made 3 wide and b - a high. Turned by 90 degrees, it needs the
        // sizes swapped, length first, to cover that same strip.
        if (northSouth) dashes.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
        if (northSouth) dashes.SetSize(static_cast<int>(b - a), 3);
    }
}

void MapSceneBuilder::BuildStreets(Transform& city) {
    const float halfW = kCityWidth / 2.0f, halfH = kCityHeight / 2.0f;
    int line = 0;
    for (float x = -halfW + kBlockSize; x < halfW; x += kBlockSize, ++line) {
        const bool avenue = line % 3 == 1;
        const float w = (avenue ? kAvenueWidth : kStreetWidth) / 2.0f;
        Area("StreetNS" + std::to_string(line), city, x - w, -halfH, x + w, halfH, avenue ? kAvenue : kStreet);
        if (avenue) LaneMarks(city, x, true);
    }
    line = 0;
    for (float y = -halfH + kBlockSize; y < halfH; y += kBlockSize, ++line) {
        const bool avenue = line % 3 == 1;
        const float w = (avenue ? kAvenueWidth : kStreetWidth) / 2.0f;
        Area("StreetEW" + std::to_string(line), city, -halfW, y - w, halfW, y + w, avenue ? kAvenue : kStreet);
        if (avenue) LaneMarks(city, y, false);
    }
}

void MapSceneBuilder::BuildRiverAndPark(Transform& city) {
    const float halfW = kCityWidth / 2.0f;
    const float w = kRiverWidth / 2.0f;
    Area("River", city, -halfW, kRiverY - w, halfW, kRiverY + w, kRiver);
    // The avenues cross the river on bridges.
    int line = 0, bridge = 0;
    // Walks the same lines as BuildStreets and must keep its avenue rule, or the bridges would
    // miss the roads. Narrow streets get no bridge and stay covered by the water.
    for (float x = -halfW + kBlockSize; x < halfW; x += kBlockSize, ++line)
        if (line % 3 == 1)
            Area("Bridge" + std::to_string(bridge++), city, x - kAvenueWidth / 2.0f - 6.0f, kRiverY - w - 6.0f,
                 x + kAvenueWidth / 2.0f + 6.0f, kRiverY + w + 6.0f, kBridge);
    // Ripples along the water, drawn as a few lighter streaks.
    for (int ripple = 0; ripple < 12; ++ripple) {
        // The last streak, ripple 11, begins 1930 units from the west edge and ends at 2000.
        const float x = -halfW + 60.0f + 170.0f * static_cast<float>(ripple);
        const float y = kRiverY + (ripple % 2 == 0 ? -22.0f : 18.0f);
        Area("Ripple" + std::to_string(ripple), city, x, y - 2.0f, x + 70.0f, y + 2.0f, kRipple);
    }
    Area("Park", city, kPark.xMin, kPark.yMin, kPark.xMax, kPark.yMax, kParkGreen);
    // Paths across the park and a pond, under its trees.
    const float midX = (kPark.xMin + kPark.xMax) / 2.0f, midY = (kPark.yMin + kPark.yMax) / 2.0f;
    Area("ParkPathEW", city, kPark.xMin, midY - 6.0f, kPark.xMax, midY + 6.0f, kParkPath);
    Area("ParkPathNS", city, midX - 6.0f, kPark.yMin, midX + 6.0f, kPark.yMax, kParkPath);
    // Lies in the lower right quarter, 34 units clear of both paths: 40 from the middle less a
    // path's half width of 6.
    const UIRect pond{midX + 40.0f, kPark.yMin + 30.0f, midX + 230.0f, midY - 40.0f};
    Area("Pond", city, pond.xMin, pond.yMin, pond.xMax, pond.yMax, kRiver);
    int tree = 0;
    // The counter moves on at each grid place, planted or not, and every third place stays empty:
    // 0, 2, 3 and 5 may get a tree, 1 and 4 do not. The margin of 14 around the pond equals half a
    // tree, so none overlaps the water.
    for (float x = kPark.xMin + 40.0f; x < kPark.xMax - 20.0f; x += 70.0f)
        for (float y = kPark.yMin + 40.0f; y < kPark.yMax - 20.0f; y += 70.0f)
            if ((tree++ % 3) != 1 && !(x > pond.xMin - 14.0f && x < pond.xMax + 14.0f && y > pond.yMin - 14.0f && y < pond.yMax + 14.0f))
                Area("Tree" + std::to_string(tree), city, x - 14.0f, y - 14.0f, x + 14.0f, y + 14.0f, kTree);
}

}  // namespace forecourt
