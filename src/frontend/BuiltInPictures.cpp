/*
 * Lists the built-in pictures and paints the icons among them from small distance functions.
 * IconShape nests these functions into one shape, and PaintIcon evaluates it at each pixel. The
 * table and IconShape are tied only by name: an icon listed without a shape would paint as an
 * empty result.
 */
#include "frontend/BuiltInPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/MathTypes.h"

namespace forecourt {

namespace {

// Icons are signed distance shapes in a 64-unit square: negative inside. Painting samples the
// distance per pixel and turns the last pixel of edge into soft coverage.
using Distance = std::function<float(Vector2)>;

Distance Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return glm::length(p - centre) - radius; };
}
// The thickness is split evenly about the radius: radius 25 with thickness 6 covers 22 to 28.
Distance Ring(Vector2 centre, float radius, float thickness) {
    return [=](Vector2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; };
}
// Clamping to the ends of the line gives round caps. The two points must differ, since their
// squared distance is the divisor.
Distance Segment(Vector2 a, Vector2 b, float thickness) {
    return [=](Vector2 p) {
        const Vector2 ab = b - a;
        const float along = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + ab * along)) - thickness * 0.5f;
    };
}
// `half` includes the rounded corners: the box is shrunk by the radius, then grown back by it. The
// length term measures outside the shrunken box, the min term inside it.
Distance Box(Vector2 centre, Vector2 half, float radius) {
    return [=](Vector2 p) {
        const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
        return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}
Distance Union(std::vector<Distance> parts) {
    return [parts = std::move(parts)](Vector2 p) {
        float d = 1e9f;
        for (const Distance& part : parts) d = std::min(d, part(p));
        return d;
    };
}
// Inside the result means inside the shape and outside the hole, hence the negated hole distance.
Distance Cut(Distance shape, Distance hole) {
    return [=](Vector2 p) { return std::max(shape(p), -hole(p)); };
}

Distance IconShape(std::string_view name) {
    const Vector2 c(32, 32);
    if (name == "icon_coin") return Cut(Circle(c, 28), Ring(c, 20, 3.5f));
    if (name == "icon_check") return Union({Segment({14, 34}, {27, 46}, 8), Segment({27, 46}, {50, 19}, 8)});
    if (name == "icon_cross") return Union({Segment({18, 18}, {46, 46}, 8), Segment({46, 18}, {18, 46}, 8)});
    if (name == "icon_plus") return Union({Segment({32, 14}, {32, 50}, 9), Segment({14, 32}, {50, 32}, 9)});
    if (name == "icon_clock")
        return Union({Ring(c, 25, 6), Segment(c, {32, 17}, 5), Segment(c, {43, 38}, 5)});
    if (name == "icon_fuel")
        return Union({Cut(Box({26, 34}, {13, 21}, 3), Box({26, 24}, {7, 6}, 1.5f)), Box({26, 57}, {17, 3}, 1),
                      Segment({39, 22}, {48, 28}, 4), Segment({48, 28}, {48, 46}, 4), Segment({48, 46}, {43, 50}, 4)});
    // Becomes an empty std::function, which PaintIcon tests before painting.
    return nullptr;
}

}  // namespace

const std::vector<BuiltInPicture>& BuiltInPictures::All() {
    // Built once and never changed, so the pointers Find returns stay valid between calls.
    static const std::vector<BuiltInPicture> pictures = {
        {"white", PictureShape::Plain},        {"panel", PictureShape::Rounded, 16.0f},
        {"button", PictureShape::Rounded, 12.0f}, {"pill", PictureShape::Rounded, -1.0f},
        {"circle", PictureShape::Rounded, -1.0f}, {"icon_coin", PictureShape::Icon},
        {"icon_check", PictureShape::Icon},    {"icon_cross", PictureShape::Icon},
        {"icon_clock", PictureShape::Icon},    {"icon_fuel", PictureShape::Icon},
        {"icon_plus", PictureShape::Icon},
    };
    return pictures;
}

const BuiltInPicture* BuiltInPictures::Find(std::string_view name) {
    for (const BuiltInPicture& picture : All())
        if (name == picture.name) return &picture;
    return nullptr;
}

std::vector<std::uint8_t> BuiltInPictures::PaintIcon(std::string_view name) {
    const Distance shape = IconShape(name);
    if (!shape) return {};
    // Every pixel starts white and opaque and only alpha is rewritten, so soft edges keep pure
    // white.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kIconSize) * kIconSize * 4, 255);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const float d = shape(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // Half a unit inside the edge or deeper gives full coverage, half a unit outside gives
            // none; exactly on the edge gives 0.5, stored as alpha 128.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            pixels[(static_cast<size_t>(y) * kIconSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    return pixels;
}

}  // namespace forecourt
