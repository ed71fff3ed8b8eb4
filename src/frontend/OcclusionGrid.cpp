/*
 * Keeps a coarse depth picture that is filled first and asked afterwards. Reset allocates and
 * clears the cells, so it has to come before AddOccluder, which lowers their depths; Hidden and
 * Covers then read them. Project serves both sides by turning clip-space corners into pixels and a
 * range of w, which stands for distance throughout. As added boxes only lower depths, asking early
 * finds less hidden but nothing wrongly so.
 */
#include "frontend/OcclusionGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace forecourt {

namespace {

constexpr float kNoCover = std::numeric_limits<float>::infinity();

// Twice the signed area of the triangle o, a, b, positive when b lies left of the line from o to
// a: (0,0), (1,0), (0,1) gives 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex outline of the points, anticlockwise (monotone chain); fewer than three points when
// they all lie on one line.
std::vector<Vector2> Hull(std::array<Vector2, 8> points) {
    std::sort(points.begin(), points.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // The lower chain holds at most 8 points and the way back adds at most 7.
    std::vector<Vector2> hull(16);
    std::size_t k = 0;
    for (const Vector2& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The way back builds the upper chain; `lower` keeps it from removing points of the finished
    // lower one.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        const Vector2& p = points[i];
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The chain ends on its starting point again, so the last entry is dropped.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// Relies on Hull's anticlockwise order: a point right of a side is outside, one exactly on it is
// inside.
bool Inside(const std::vector<Vector2>& hull, const Vector2& p) {
    for (std::size_t i = 0; i < hull.size(); ++i)
        if (Cross(hull[i], hull[(i + 1) % hull.size()], p) < 0) return false;
    return true;
}

}  // namespace

void OcclusionGrid::Reset(int width, int height) {
    // At least a pixel, so that no cell size is zero and dividing by it stays finite. 1280 x 720
    // gives cells of 16 x 16.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    cellWidth_ = static_cast<float>(width_) / kColumns;
    cellHeight_ = static_cast<float>(height_) / kRows;
    depth_.assign(static_cast<std::size_t>(kColumns) * kRows, kNoCover);
    empty_ = true;
}

bool OcclusionGrid::Project(const std::array<Vector4, 8>& corners, std::array<Vector2, 8>& points, Outline& outline) const {
    outline.min = Vector2(std::numeric_limits<float>::max());
    outline.max = Vector2(std::numeric_limits<float>::lowest());
    outline.nearest = std::numeric_limits<float>::max();
    outline.farthest = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector4& c = corners[i];
        // In front of the near side of the view: z/w within the depth range's near end.
        if (!(c.w > 0.0f) || c.z < -c.w) return false;
        // From -1..1 to pixels: at a width of 1280, x / w of -1, 0 and 1 become 0, 640 and 1280.
        const Vector2 p((c.x / c.w * 0.5f + 0.5f) * static_cast<float>(width_), (c.y / c.w * 0.5f + 0.5f) * static_cast<float>(height_));
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        points[i] = p;
        outline.min = glm::min(outline.min, p);
        outline.max = glm::max(outline.max, p);
        outline.nearest = std::min(outline.nearest, c.w);
        outline.farthest = std::max(outline.farthest, c.w);
    }
    return true;
}

void OcclusionGrid::AddOccluder(const std::array<Vector4, 8>& corners) {
    std::array<Vector2, 8> points;
    Outline outline;
    if (!Project(corners, points, outline)) return;
    // A box reaching past the far side of the view is cut off there and covers nothing beyond it.
    for (const Vector4& c : corners)
        if (c.z > c.w) return;
    // Only cells that can lie wholly inside: from the first whole cell to the last.
    const int fromX = std::max(0, static_cast<int>(std::ceil(outline.min.x / cellWidth_)));
    // The end is exclusive. With 16-pixel cells an outline from 20 to 70 runs from ceil(1.25) = 2
    // to floor(4.375) = 4, so cells 2 and 3.
    const int toX = std::min(kColumns, static_cast<int>(std::floor(outline.max.x / cellWidth_)));
    const int fromY = std::max(0, static_cast<int>(std::ceil(outline.min.y / cellHeight_)));
    const int toY = std::min(kRows, static_cast<int>(std::floor(outline.max.y / cellHeight_)));
    if (fromX >= toX || fromY >= toY) return;
    const std::vector<Vector2> hull = Hull(points);
    if (hull.size() < 3) return;
    // A cell is covered when its four corners are inside; corners are shared by neighbouring
    // cells, so each is tested once.
    const int cornersX = toX - fromX + 1;
    std::vector<char> inside(static_cast<std::size_t>(cornersX) * (toY - fromY + 1));
    for (int y = fromY; y <= toY; ++y)
        for (int x = fromX; x <= toX; ++x)
            inside[static_cast<std::size_t>(y - fromY) * cornersX + (x - fromX)] =
                Inside(hull, Vector2(static_cast<float>(x) * cellWidth_, static_cast<float>(y) * cellHeight_));
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) {
            const std::size_t at = static_cast<std::size_t>(y - fromY) * cornersX + (x - fromX);
            if (!inside[at] || !inside[at + 1] || !inside[at + cornersX] || !inside[at + cornersX + 1]) continue;
            float& depth = depth_[static_cast<std::size_t>(y) * kColumns + x];
            // The farthest corner bounds the whole box, whichever part of it lies over this cell.
            // Where boxes overlap both bounds hold, so the lower one is kept.
            depth = std::min(depth, outline.farthest);
            empty_ = false;
        }
}

bool OcclusionGrid::Hidden(const std::array<Vector4, 8>& corners) const {
    if (empty_) return false;
    std::array<Vector2, 8> points;
    Outline outline;
    if (!Project(corners, points, outline)) return false;
    // Rounded outwards, unlike in AddOccluder: with 16-pixel cells, 20 to 70 touches cells 1 to 4,
    // both included.
    const int fromX = std::max(0, static_cast<int>(std::floor(outline.min.x / cellWidth_)));
    const int toX = std::min(kColumns - 1, static_cast<int>(std::floor(outline.max.x / cellWidth_)));
    const int fromY = std::max(0, static_cast<int>(std::floor(outline.min.y / cellHeight_)));
    const int toY = std::min(kRows - 1, static_cast<int>(std::floor(outline.max.y / cellHeight_)));
    // A shape wholly beside the picture is reported as not hidden.
    if (fromX > toX || fromY > toY) return false;
    // The cover must be strictly nearer, so a box is not hidden by its own cover, whose depth is
    // its farthest corner. Infinity in an uncovered cell fails the same test.
    for (int y = fromY; y <= toY; ++y)
        for (int x = fromX; x <= toX; ++x)
            if (!(depth_[static_cast<std::size_t>(y) * kColumns + x] < outline.nearest)) return false;
    return true;
}

// One uncovered cell is enough for false, and so is a rectangle wholly beside the picture. An edge
// exactly on a cell border takes in the next cell too: 32 / 16 = 2.
bool OcclusionGrid::Covers(const Vector2& min, const Vector2& max) const {
    if (empty_) return false;
    const int fromX = std::max(0, static_cast<int>(std::floor(min.x / cellWidth_)));
    const int toX = std::min(kColumns - 1, static_cast<int>(std::floor(max.x / cellWidth_)));
    const int fromY = std::max(0, static_cast<int>(std::floor(min.y / cellHeight_)));
    const int toY = std::min(kRows - 1, static_cast<int>(std::floor(max.y / cellHeight_)));
    if (fromX > toX || fromY > toY) return false;
    for (int y = fromY; y <= toY; ++y)
        for (int x = fromX; x <= toX; ++x)
            if (depth_[static_cast<std::size_t>(y) * kColumns + x] == kNoCover) return false;
    return true;
}

}  // namespace forecourt
