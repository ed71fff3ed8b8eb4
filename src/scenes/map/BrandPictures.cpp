/*
 * Draws each brand shape twice, as a large white icon on a dark disc and as a small dark avatar on
 * white, and returns both lists with the colours. The shapes are functions that work in fractions
 * of the canvas side, with y growing downward, so one drawing serves both sizes. Create walks the
 * shape table once and adds to both lists in step, which keeps an icon and its avatar at the same
 * index.
 */
#include "scenes/map/BrandPictures.h"

#include <array>
#include <functional>
#include <string>

#include "scenes/kit/PictureCanvas.h"

namespace forecourt {
namespace {

constexpr int kIconSize = 128;
constexpr int kAvatarSize = 48;

// Eight colours that stay apart from one another and from the asphalt and the canopy.
const std::array<Color, 8> kBrandColors = {
    Color{0.84f, 0.15f, 0.24f},  // crimson
    Color{0.96f, 0.38f, 0.21f},  // orange
    Color{1.00f, 0.71f, 0.00f},  // amber
    Color{0.23f, 0.70f, 0.45f},  // green
    Color{0.12f, 0.54f, 0.54f},  // teal
    Color{0.18f, 0.53f, 0.87f},  // blue
    Color{0.49f, 0.34f, 0.76f},  // violet
    Color{0.18f, 0.18f, 0.23f},  // charcoal
};

const Color kIconGround{0.12f, 0.14f, 0.19f};
const Color kIconShape = Color::White();
const Color kAvatarGround = Color::White();
const Color kAvatarShape{0.12f, 0.14f, 0.19f};

// One icon's shape, drawn into a square of side `s` (pixels).
using Shape = std::function<void(Canvas&, float s, const Color&)>;

// At y 0.55 the disc is about 0.194 wide to each side and the triangle's base 0.19, so the tip
// runs into the round without a step.
void Drop(Canvas& c, float s, const Color& k) {
    c.Disc(s * 0.5f, s * 0.60f, s * 0.20f, k);
    c.Triangle(s * 0.5f, s * 0.18f, s * 0.31f, s * 0.55f, s * 0.69f, s * 0.55f, k);
}

void Star(Canvas& c, float s, const Color& k) {
    c.Triangle(s * 0.5f, s * 0.18f, s * 0.22f, s * 0.66f, s * 0.78f, s * 0.66f, k);
    c.Triangle(s * 0.5f, s * 0.82f, s * 0.22f, s * 0.34f, s * 0.78f, s * 0.34f, k);
}

// Each stroke starts where the last one ended, which keeps the zigzag in one piece.
void Bolt(Canvas& c, float s, const Color& k) {
    const float w = s * 0.09f;
    c.Stroke(s * 0.60f, s * 0.18f, s * 0.38f, s * 0.52f, w, k);
    c.Stroke(s * 0.38f, s * 0.52f, s * 0.62f, s * 0.48f, w, k);
    c.Stroke(s * 0.62f, s * 0.48f, s * 0.40f, s * 0.82f, w, k);
}

// Rays start at 0.23 and the disc ends at 0.16; the gap, about 3 pixels on the avatar, keeps them
// apart.
void Sun(Canvas& c, float s, const Color& k) {
    c.Disc(s * 0.5f, s * 0.5f, s * 0.16f, k);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        c.Stroke(s * (0.5f + 0.23f * std::cos(a)), s * (0.5f + 0.23f * std::sin(a)), s * (0.5f + 0.32f * std::cos(a)),
                 s * (0.5f + 0.32f * std::sin(a)), s * 0.06f, k);
    }
}

void Diamond(Canvas& c, float s, const Color& k) {
    c.Triangle(s * 0.5f, s * 0.16f, s * 0.24f, s * 0.5f, s * 0.76f, s * 0.5f, k);
    c.Triangle(s * 0.5f, s * 0.84f, s * 0.24f, s * 0.5f, s * 0.76f, s * 0.5f, k);
}

void Shield(Canvas& c, float s, const Color& k) {
    c.Rect(s * 0.28f, s * 0.20f, s * 0.72f, s * 0.52f, k);
    c.Triangle(s * 0.28f, s * 0.52f, s * 0.72f, s * 0.52f, s * 0.5f, s * 0.84f, k);
}

// The points reach down to 0.58 and the band begins at 0.56, an overlap of about one pixel on the
// avatar that hides the seam.
void Crown(Canvas& c, float s, const Color& k) {
    c.Rect(s * 0.22f, s * 0.56f, s * 0.78f, s * 0.74f, k);
    c.Triangle(s * 0.22f, s * 0.58f, s * 0.22f, s * 0.26f, s * 0.40f, s * 0.58f, k);
    c.Triangle(s * 0.36f, s * 0.58f, s * 0.5f, s * 0.20f, s * 0.64f, s * 0.58f, k);
    c.Triangle(s * 0.60f, s * 0.58f, s * 0.78f, s * 0.26f, s * 0.78f, s * 0.58f, k);
}

// Each stroke crosses the whole wheel, so three of them 60 degrees apart make six spokes. They end
// at 0.26, inside the ring that begins at 0.24.
void Wheel(Canvas& c, float s, const Color& k) {
    c.Ring(s * 0.5f, s * 0.5f, s * 0.32f, s * 0.24f, k);
    c.Disc(s * 0.5f, s * 0.5f, s * 0.07f, k);
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 3.0f;
        c.Stroke(s * (0.5f - 0.26f * std::cos(a)), s * (0.5f - 0.26f * std::sin(a)), s * (0.5f + 0.26f * std::cos(a)),
                 s * (0.5f + 0.26f * std::sin(a)), s * 0.05f, k);
    }
}

struct NamedShape {
    const char* name;
    Shape shape;
};

// The order is the icon's index, which the brand panel gives to its buttons, so a new entry in the
// middle would shift the pictures after it. The names go into the canvas names and must stay
// distinct.
const std::array<NamedShape, 8>& Shapes() {
    static const std::array<NamedShape, 8> shapes = {{
        {"drop", Drop},
        {"star", Star},
        {"bolt", Bolt},
        {"sun", Sun},
        {"diamond", Diamond},
        {"shield", Shield},
        {"crown", Crown},
        {"wheel", Wheel},
    }};
    return shapes;
}

}  // namespace

BrandPictures BrandPictures::Create() {
    BrandPictures pictures;
    pictures.colors.assign(kBrandColors.begin(), kBrandColors.end());
    for (const NamedShape& entry : Shapes()) {
        // The icon is the station's logo and the panel's button: a white shape on a dark disc.
        Canvas icon(std::string("brand_icon_") + entry.name, kIconSize);
        icon.Disc(kIconSize / 2.0f, kIconSize / 2.0f, kIconSize * 0.48f, kIconGround);
        entry.shape(icon, static_cast<float>(kIconSize), kIconShape);
        pictures.icons.push_back(RegisterPicture(icon.texture()));

        // The avatar is a small badge: the same shape, dark on white with a dark rim.
        Canvas avatar(std::string("brand_avatar_") + entry.name, kAvatarSize);
        avatar.Disc(kAvatarSize / 2.0f, kAvatarSize / 2.0f, kAvatarSize * 0.48f, kAvatarShape);
        // The smaller disc leaves a rim of 0.06 of the side, about 3 pixels. The shapes' farthest
        // corners, the shield's, lie about 0.37 from the centre, so they stay clear of it.
        avatar.Disc(kAvatarSize / 2.0f, kAvatarSize / 2.0f, kAvatarSize * 0.42f, kAvatarGround);
        entry.shape(avatar, static_cast<float>(kAvatarSize), kAvatarShape);
        pictures.avatars.push_back(RegisterPicture(avatar.texture()));
    }
    return pictures;
}

}  // namespace forecourt
