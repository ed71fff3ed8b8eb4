#pragma once
// Which shapes lie wholly behind nearer boxes, worked out on the CPU before anything is drawn, so
// that a building behind the first row or a prop behind the kiosk costs the rasteriser nothing at
// all. The picture is split into coarse cells; each cell keeps the farthest distance of a box
// that covers the whole cell (the box is nearer than that everywhere there). A shape is hidden
// when every cell its outline touches is covered nearer than its own closest point. Both sides
// are conservative: a box covers only cells wholly inside its outline, and a shape's outline is
// the rectangle round its corners, so nothing that could show a pixel is ever left out.
#include <array>
#include <vector>

#include "platform/core/MathTypes.h"

namespace forecourt {

class OcclusionGrid {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 45;

    // Clears the grid for a picture of that many pixels.
    void Reset(int width, int height);
    // `corners`: the eight corners of a solid box, in clip space.
    void AddOccluder(const std::array<Vector4, 8>& corners);
    // `corners`: the eight corners of a box round a shape, in clip space.
    bool Hidden(const std::array<Vector4, 8>& corners) const;
    // Whether boxes cover every cell that the rectangle of the picture (in pixels, from its
    // bottom left) touches, however far away they are: the sky, behind everything, need not be
    // drawn there.
    bool Covers(const Vector2& min, const Vector2& max) const;
    float cellWidth() const { return cellWidth_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Outline {
        Vector2 min, max;    // in pixels
        float nearest = 0;   // the least clip w of the corners
        float farthest = 0;  // the greatest
    };
    // False when a corner lies at or behind the eye's near side, where the outline is unbounded.
    bool Project(const std::array<Vector4, 8>& corners, std::array<Vector2, 8>& points, Outline& outline) const;

    int width_ = 1, height_ = 1;
    float cellWidth_ = 1, cellHeight_ = 1;
    bool empty_ = true;
    std::vector<float> depth_;  // by cell, row by row; infinity where no box covers it
};

}  // namespace forecourt
