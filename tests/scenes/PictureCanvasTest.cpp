// Pictures painted in code look only at the pixels a shape can reach: each shape, also when it
// hangs over the canvas's edge or lies outside it, must paint exactly the pixels whose centres
// lie inside it, as a walk over every pixel with the plain geometry would.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "scenes/kit/PictureCanvas.h"

namespace forecourt {
namespace {

// Paints each shape of a table on its own canvas and compares the result with a second,
// independent description of that shape. An entry pairs a painting call with a predicate over
// pixel centres; the test walks the whole grid and counts the pixels where the two disagree.
// Coordinates are in pixels, and several shapes reach below 0 or past 32 so that clipping is
// exercised too.
constexpr int kSize = 32;

using Inside = std::function<bool(float x, float y)>;

struct Case {
    const char* what;
    std::function<void(Canvas&, const Color&)> paint;
    Inside inside;  // of the shape, for a pixel centre
};

// The projection t is clamped to 0..1, so a point beyond an end is measured to that end, which
// gives a stroke round caps. The two ends must differ, since their squared distance is the
// divisor.
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// Takes the sign of a cross product for each edge: a point is outside only when one is negative
// and another positive. The answer is therefore the same for both windings, and a point on the
// border counts as inside.
bool SameSide(float x, float y, const float (&p)[6]) {
    const auto side = [&](int a, int b) {
        return (x - p[b]) * (p[a + 1] - p[b + 1]) - (p[a] - p[b]) * (y - p[b + 1]);
    };
    const float d1 = side(0, 2), d2 = side(2, 4), d3 = side(4, 0);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

TEST(PictureCanvasTest, ShapesPaintExactlyThePixelsWhoseCentresTheyCover) {
    // Static, so that the lambdas below can read the corners with empty capture lists.
    static const float kTriangle[6] = {-6.3f, 4.1f, 20.7f, 30.9f, 28.2f, -3.4f};
    static const float kBackwards[6] = {28.2f, -3.4f, 20.7f, 30.9f, -6.3f, 4.1f};
    // Borders are inclusive. The rect over the right edge, 20.5 to 50 by 4 to 11.5, must fill
    // columns 20 to 31 and rows 4 to 11, 96 pixels; column 20 and row 11 have their centres
    // exactly on its border.
    const Case cases[] = {
        {"disc inside", [](Canvas& c, const Color& k) { c.Disc(13.3f, 17.8f, 7.6f, k); },
         [](float x, float y) { return std::hypot(x - 13.3f, y - 17.8f) <= 7.6f; }},
        {"disc over the top left corner", [](Canvas& c, const Color& k) { c.Disc(1.2f, -2.7f, 9.3f, k); },
         [](float x, float y) { return std::hypot(x - 1.2f, y + 2.7f) <= 9.3f; }},
        {"disc bigger than the canvas", [](Canvas& c, const Color& k) { c.Disc(16.1f, 15.9f, 40.2f, k); },
         [](float, float) { return true; }},
        {"disc beside the canvas", [](Canvas& c, const Color& k) { c.Disc(45.0f, 10.0f, 6.0f, k); },
         [](float, float) { return false; }},
        {"disc of a negative radius", [](Canvas& c, const Color& k) { c.Disc(10.0f, 10.0f, -3.0f, k); },
         [](float, float) { return false; }},
        {"ring over the bottom right", [](Canvas& c, const Color& k) { c.Ring(29.4f, 30.6f, 11.2f, 5.3f, k); },
         [](float x, float y) {
             const float d = std::hypot(x - 29.4f, y - 30.6f);
             return d <= 11.2f && d >= 5.3f;
         }},
        {"ring with a negative hole", [](Canvas& c, const Color& k) { c.Ring(8.4f, 9.1f, 6.2f, -2.0f, k); },
         [](float x, float y) { return std::hypot(x - 8.4f, y - 9.1f) <= 6.2f; }},
        {"stroke across and out", [](Canvas& c, const Color& k) { c.Stroke(-4.6f, 3.3f, 36.2f, 25.1f, 3.4f, k); },
         [](float x, float y) { return SegmentDistance(x, y, -4.6f, 3.3f, 36.2f, 25.1f) <= 1.7f; }},
        {"stroke of a negative width", [](Canvas& c, const Color& k) { c.Stroke(2.0f, 3.0f, 30.0f, 3.0f, -4.0f, k); },
         [](float, float) { return false; }},
        {"triangle over three edges", [](Canvas& c, const Color& k) {
             c.Triangle(kTriangle[0], kTriangle[1], kTriangle[2], kTriangle[3], kTriangle[4], kTriangle[5], k);
         },
         [](float x, float y) { return SameSide(x, y, kTriangle); }},
        {"triangle wound the other way", [](Canvas& c, const Color& k) {
             c.Triangle(kBackwards[0], kBackwards[1], kBackwards[2], kBackwards[3], kBackwards[4], kBackwards[5], k);
         },
         [](float x, float y) { return SameSide(x, y, kBackwards); }},
        {"rect over the right edge", [](Canvas& c, const Color& k) { c.Rect(20.5f, 4.0f, 50.0f, 11.5f, k); },
         [](float x, float y) { return x >= 20.5f && x <= 50.0f && y >= 4.0f && y <= 11.5f; }},
        {"rect given backwards", [](Canvas& c, const Color& k) { c.Rect(20.0f, 20.0f, 4.0f, 4.0f, k); },
         [](float, float) { return false; }},
    };
    const Color paint{0.2f, 0.6f, 1.0f, 1.0f};
    for (const Case& c : cases) {
        // A new canvas per case keeps earlier paint out of the comparison. The cases that expect
        // nothing also rely on it starting with alpha no higher than 0.5.
        Canvas canvas("test", kSize);
        c.paint(canvas, paint);
        int painted = 0, wrong = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const bool expected = c.inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const bool got = canvas.texture()->GetPixel(x, y).a > 0.5f;
                painted += got ? 1 : 0;
                // Every mismatch is counted, but only the first three of a case are printed; the
                // total appears in the check after the loops.
                if (got != expected && ++wrong <= 3) ADD_FAILURE() << c.what << ": pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(wrong, 0) << c.what << " (" << painted << " painted)";
    }
}

}  // namespace
}  // namespace forecourt
