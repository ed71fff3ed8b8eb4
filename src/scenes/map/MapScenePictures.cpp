/*
 * Paints each picture shape by shape on its own canvas and registers the result under a fixed
 * name. A drawing function opens a Canvas, lays shapes over one another and ends in the local
 * Register helper, which hands back the registered name. MapPictures::Register runs them all and
 * gathers those names, so the struct carries strings and no textures. Later shapes cover earlier
 * ones, which makes the order of calls inside a function part of the picture.
 */
#include "scenes/map/MapScenePictures.h"

#include <cmath>

#include "scenes/kit/PictureCanvas.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "scenes/kit/ShiftScenePictures.h"

namespace forecourt {
namespace {

// The shapes below use literal coordinates meant for a 64 square, with y growing downward (the
// pin's tip is at y 63), so a new size means reworking them too.
constexpr int kSize = 64;

std::string Register(const Canvas& canvas) { return RegisterPicture(canvas.texture())->name; }
constexpr float kPi = 3.14159265f;
const Color kTeal{0.122f, 0.541f, 0.541f};
const Color kGrey{0.55f, 0.58f, 0.62f};
const Color kLight{0.85f, 0.87f, 0.90f};
const Color kDark{0.12f, 0.14f, 0.19f};

// A map pin: a disc on a point, with room for a symbol in the disc.
void Pin(Canvas& canvas, const Color& colour) {
    // The point goes first and the discs cover its top edge; the white disc comes last and leaves
    // a teal or grey rim 7 wide (24 - 17). Symbols have to stay within 17 of (32, 26).
    canvas.Triangle(14, 34, 50, 34, 32, 63, colour);
    canvas.Disc(32, 26, 24, colour);
    canvas.Disc(32, 26, 17, Color::White());
}

std::string PinOpen() {
    Canvas canvas("map_pin_open", kSize);
    Pin(canvas, kTeal);
    // A fuel pump: body, screen and hose.
    canvas.Rect(24, 14, 36, 38, kTeal);
    canvas.Rect(26, 17, 34, 23, Color::White());
    canvas.Stroke(36, 20, 42, 26, 3, kTeal);
    canvas.Stroke(42, 26, 42, 34, 3, kTeal);
    return Register(canvas);
}

// The coloured parts of the owned pin in white, for the brand's colour to tint.
std::string PinBrand() {
    Canvas canvas("map_pin_brand", kSize);
    // Triangle, ring and pump repeat the coordinates of Pin and PinOpen, since this picture lies
    // exactly over that one. Move a shape there and it has to move here as well.
    canvas.Triangle(14, 34, 50, 34, 32, 63, Color::White());
    canvas.Ring(32, 26, 24, 17, Color::White());
    // The pump's body round its screen, which stays see-through onto the white pin below.
    canvas.Rect(24, 14, 36, 17, Color::White());
    canvas.Rect(24, 23, 36, 38, Color::White());
    canvas.Rect(24, 17, 26, 23, Color::White());
    canvas.Rect(34, 17, 36, 23, Color::White());
    canvas.Stroke(36, 20, 42, 26, 3, Color::White());
    canvas.Stroke(42, 26, 42, 34, 3, Color::White());
    return Register(canvas);
}

// A dashed lane mark, stretched over one block's length of an avenue.
std::string LaneDashes() {
    // Four dashes of 8 at x 4-12, 20-28, 36-44 and 52-60. The 4 left free at either side add up to
    // another gap of 8 where two sprites meet, so the rhythm carries on.
    Canvas canvas("map_lane_dashes", kSize);
    for (int dash = 0; dash < 4; ++dash) canvas.Rect(4.0f + 16.0f * static_cast<float>(dash), 0, 12.0f + 16.0f * static_cast<float>(dash), kSize, Color::White());
    return Register(canvas);
}

std::string PinForSale() {
    Canvas canvas("map_pin_sale", kSize);
    Pin(canvas, kGrey);
    // A price tag with its hole.
    canvas.Triangle(20, 26, 28, 16, 28, 36, shift_layout::kMoney);
    canvas.Rect(28, 16, 44, 36, shift_layout::kMoney);
    canvas.Disc(25, 26, 2.5f, Color::White());
    return Register(canvas);
}

std::string Glow() {
    Canvas canvas("map_glow", kSize);
    canvas.Ring(32, 32, 31, 24, Color::White());
    return Register(canvas);
}

std::string Padlock() {
    Canvas canvas("workplace_locked", kSize);
    // The body hides the ring from y 28 down, so just the upper arc is left as the shackle. The
    // keyhole has to follow the body or it would be painted over.
    canvas.Ring(32, 26, 14, 9, kGrey);
    canvas.Rect(16, 28, 48, 56, kGrey);
    canvas.Rect(30, 36, 34, 48, kDark);
    return Register(canvas);
}

std::string OpenSeat() {
    Canvas canvas("workplace_free", kSize);
    canvas.Ring(32, 32, 28, 23, shift_layout::kSuccess);
    canvas.Rect(29, 18, 35, 46, shift_layout::kSuccess);
    canvas.Rect(18, 29, 46, 35, shift_layout::kSuccess);
    return Register(canvas);
}

void Person(Canvas& canvas, const Color& shirt) {
    canvas.Disc(32, 20, 11, Color{0.96f, 0.80f, 0.66f});
    // The shirt disc reaches y 78, below the canvas, so its upper half forms the shoulders. The
    // rectangle keeps the sides straight from y 56 down, where the disc would narrow again.
    canvas.Disc(32, 56, 22, shirt);
    canvas.Rect(10, 56, 54, 64, shirt);
}

std::string Busy() {
    Canvas canvas("workplace_busy", kSize, kLight);
    Person(canvas, kTeal);
    return Register(canvas);
}

// Workers by level: the shirt darkens and the cap gains stripes as they grow.
std::string Worker(int level) {
    // One shirt for each level, read at level - 1 without a range check: callers must pass 1 to 5.
    const std::array<Color, 5> shirts{{{0.45f, 0.70f, 0.85f}, {0.25f, 0.60f, 0.55f}, {0.20f, 0.45f, 0.80f},
                                       {0.55f, 0.35f, 0.75f}, {0.85f, 0.55f, 0.10f}}};
    Canvas canvas("worker_" + std::to_string(level), kSize, kLight);
    Person(canvas, shirts[static_cast<std::size_t>(level - 1)]);
    canvas.Rect(20, 6, 44, 12, shift_layout::kHat);
    // One stripe per level, 3 wide and 6 apart: level 3 gets x 18-21, 24-27 and 30-33. At y 44-50
    // they sit on the shirt, below the head.
    for (int i = 0; i < level; ++i) canvas.Rect(18.0f + 6.0f * static_cast<float>(i), 44, 21.0f + 6.0f * static_cast<float>(i), 50, Color::White());
    return Register(canvas);
}

std::string Star(const std::string& name, const Color& fill) {
    Canvas canvas(name, kSize);
    std::array<Vector2, 10> points;
    for (int k = 0; k < 10; ++k) {
        // Even points are the tips, odd ones the notches between them. Steps of 36 degrees start
        // straight up, so k = 0 lands at (32, 4). The centre is at y 34 because the lower tips
        // reach down only to about 58.
        const float radius = k % 2 == 0 ? 30.0f : 12.5f;
        const float angle = -kPi / 2.0f + static_cast<float>(k) * kPi / 5.0f;
        points[static_cast<std::size_t>(k)] = {32.0f + radius * std::cos(angle), 34.0f + radius * std::sin(angle)};
    }
    for (int k = 0; k < 10; ++k) {
        const Vector2& a = points[static_cast<std::size_t>(k)];
        // The modulo joins point 9 back to point 0; without it the last wedge would read past the
        // array.
        const Vector2& b = points[static_cast<std::size_t>((k + 1) % 10)];
        canvas.Triangle(32, 34, a.x, a.y, b.x, b.y, fill);
    }
    return Register(canvas);
}

std::string StationIcon() {
    Canvas canvas("map_station_icon", kSize);
    // Parts meet edge to edge: the roof ends at y 18 where the posts begin, and posts and pump end
    // at 56 where the ground starts.
    canvas.Rect(4, 10, 60, 18, kTeal);
    canvas.Rect(10, 18, 14, 56, kLight);
    canvas.Rect(50, 18, 54, 56, kLight);
    canvas.Rect(24, 28, 40, 56, Color::White());
    canvas.Rect(27, 31, 37, 38, kTeal);
    canvas.Rect(0, 56, 64, 60, kGrey);
    return Register(canvas);
}

std::string FullIcon() {
    Canvas canvas("money_full", kSize);
    canvas.Disc(32, 32, 28, shift_layout::kDeny);
    canvas.Rect(28, 12, 36, 40, Color::White());
    canvas.Rect(28, 46, 36, 54, Color::White());
    return Register(canvas);
}

}  // namespace

MapPictures MapPictures::Register() {
    MapPictures pictures;
    pictures.pinOpen = PinOpen();
    pictures.pinForSale = PinForSale();
    pictures.pinBrand = PinBrand();
    pictures.laneDashes = LaneDashes();
    pictures.glow = Glow();
    pictures.workplaceLocked = Padlock();
    pictures.workplaceFree = OpenSeat();
    pictures.workplaceBusy = Busy();
    pictures.starOff = Star("star_off", kGrey);
    pictures.starOn = Star("star_on", shift_layout::kMoney);
    pictures.stationIcon = StationIcon();
    pictures.fullIcon = FullIcon();
    pictures.coin = ShiftScenePictures::RegisterCoin();
    // Levels count from 1 and the array from 0, so "worker_5" is stored in workers[4].
    for (int level = 1; level <= 5; ++level) pictures.workers[static_cast<std::size_t>(level - 1)] = Worker(level);
    return pictures;
}

}  // namespace forecourt
