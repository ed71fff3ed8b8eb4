/*
 * Builds world-space boxes, spheres and capsules and answers overlap, containment, ray and
 * push-out questions about them. Spheres and capsules are both handled as a segment with a radius,
 * which reduces their tests to a distance between segments or from a segment to a box. Overlap
 * tests reject by bounds first and then choose a routine by the pair of kinds. HorizontalPushOut
 * builds on the same closest-point helpers to move a round shape clear along the ground plane.
 */
#include "platform/physics/PhysicsShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace forecourt {

namespace {
// Compared with squared lengths in many places, where it stands for a length of 0.001, and with
// plain direction components in RayBox.
constexpr float kEpsilon = 1e-6f;

float LengthSq(const Vector3& v) { return glm::dot(v, v); }

// Each axis adds its absolute components times its half extent. A box with half extents of 1
// turned 45 degrees about Y reaches about 1.414 in x and z.
Bounds BoundsOfBox(const Vector3& center, const Vector3 axes[3], const Vector3& half) {
    Vector3 extent(0.0f);
    for (int i = 0; i < 3; ++i) extent += glm::abs(axes[i]) * half[i];
    return {center - extent, center + extent};
}

Bounds BoundsOfCapsule(const Vector3& a, const Vector3& b, float radius) {
    return {glm::min(a, b) - Vector3(radius), glm::max(a, b) + Vector3(radius)};
}

// Squared distance between segments p1q1 and p2q2, with the closest points.
float SegmentSegmentDistanceSq(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                               Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = LengthSq(d1), e = LengthSq(d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon) {
        c1 = p1;
        c2 = p2;
        return LengthSq(c1 - c2);
    }
    // The first segment is a point, so s stays 0 and t is that point's projection on the second,
    // clamped to its ends.
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            // This is zero when the segments are parallel. Then no single s is best, so 0 is taken
            // and t is worked out from it.
            const float denom = a * e - b * b;
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the chosen s. If it falls off the second segment it is clamped to
            // that end, and s has to be found again for that end. Segments (0,0,0)-(2,0,0) and
            // (3,1,0)-(3,5,0) give s = 1 and t = -0.25; t becomes 0, s stays 1 and the squared
            // distance is 2.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return LengthSq(c1 - c2);
}

float PointBoxDistanceSq(const WorldShape& box, const Vector3& point) {
    return LengthSq(point - ClosestPointOnBox(box, point));
}

// The squared distance from a point of the segment to a box is convex along the segment, so a
// golden-section search finds its minimum; 40 rounds shrink the interval below float precision.
float SegmentBoxDistanceSq(const WorldShape& box, const Vector3& a, const Vector3& b, Vector3& onSegment) {
    constexpr float kGolden = 0.61803398875f;
    float low = 0.0f, high = 1.0f;
    const Vector3 d = b - a;
    // The first samples sit at about 0.382 and 0.618. With this ratio, one of the two is again a
    // sample point of the shortened interval, so each round needs only one new box distance.
    float x1 = high - kGolden * (high - low), x2 = low + kGolden * (high - low);
    float f1 = PointBoxDistanceSq(box, a + d * x1), f2 = PointBoxDistanceSq(box, a + d * x2);
    // The interval shrinks to 0.618 of itself each round and reaches 1e-7 after about 34; the
    // round count ends the loop should rounding hold it wider.
    for (int round = 0; round < 40 && high - low > 1e-7f; ++round) {
        if (f1 <= f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - kGolden * (high - low);
            f1 = PointBoxDistanceSq(box, a + d * x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + kGolden * (high - low);
            f2 = PointBoxDistanceSq(box, a + d * x2);
        }
    }
    // The search closes in on an end of the segment without landing on it, so both ends are
    // measured as well and win if strictly nearer.
    float best = 0.5f * (low + high);
    float bestValue = PointBoxDistanceSq(box, a + d * best);
    for (float end : {0.0f, 1.0f}) {
        const float value = PointBoxDistanceSq(box, a + d * end);
        if (value < bestValue) {
            bestValue = value;
            best = end;
        }
    }
    onSegment = a + d * best;
    return bestValue;
}

// Separating-axis test of two oriented boxes (15 axes).
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    float rotation[3][3], absRotation[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            rotation[i][j] = glm::dot(a.axes[i], b.axes[j]);
            // The cross product of nearly parallel edges is almost zero and would compare rounding
            // noise with rounding noise. The small addition tips such cases toward overlap instead
            // of a false gap.
            absRotation[i][j] = std::fabs(rotation[i][j]) + kEpsilon;
        }
    const Vector3 offset = b.center - a.center;
    // The offset is expressed along a's axes, which lets the tests below work in a's frame with
    // `rotation` giving b's axes there.
    const float t[3] = {glm::dot(offset, a.axes[0]), glm::dot(offset, a.axes[1]), glm::dot(offset, a.axes[2])};
    const Vector3& ha = a.halfExtents;
    const Vector3& hb = b.halfExtents;
    // The face directions of a. One axis on which the centres are farther apart than both reaches
    // proves a gap: aligned boxes with half extents of 1 and centres 2.5 apart in x fail here, as
    // 2.5 exceeds about 2. Boxes that just touch count as overlapping.
    for (int i = 0; i < 3; ++i) {
        const float ra = ha[i];
        const float rb = hb[0] * absRotation[i][0] + hb[1] * absRotation[i][1] + hb[2] * absRotation[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    // The face directions of b, with the offset projected on them through the rotation table.
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absRotation[0][j] + ha[1] * absRotation[1][j] + ha[2] * absRotation[2][j];
        const float rb = hb[j];
        const float projected = t[0] * rotation[0][j] + t[1] * rotation[1][j] + t[2] * rotation[2][j];
        if (std::fabs(projected) > ra + rb) return false;
    }
    // The nine cross products of an edge of a with an edge of b, which catch boxes that pass edge
    // to edge. These axes are not of unit length, but both sides of the comparison scale alike.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absRotation[i2][j] + ha[i2] * absRotation[i1][j];
            const float rb = hb[j1] * absRotation[i][j2] + hb[j2] * absRotation[i][j1];
            const float projected = t[i2] * rotation[i1][j] - t[i1] * rotation[i2][j];
            if (std::fabs(projected) > ra + rb) return false;
        }
    }
    return true;
}

// Spheres are capsules whose segment is a point; this gives every round shape one code path.
void AsSegment(const WorldShape& shape, Vector3& a, Vector3& b) {
    if (shape.kind == ShapeKind::Capsule) {
        a = shape.segmentA;
        b = shape.segmentB;
    } else {
        a = b = shape.center;
    }
}

// Two round shapes meet when their segments come within the sum of the radii; comparing squares
// spares a root, and touching counts.
bool RoundShapesOverlap(const WorldShape& x, const WorldShape& y) {
    Vector3 xa, xb, ya, yb, cx, cy;
    AsSegment(x, xa, xb);
    AsSegment(y, ya, yb);
    const float reach = x.radius + y.radius;
    return SegmentSegmentDistanceSq(xa, xb, ya, yb, cx, cy) <= reach * reach;
}

bool BoxRoundOverlap(const WorldShape& box, const WorldShape& round) {
    Vector3 a, b, onSegment;
    AsSegment(round, a, b);
    const float reachSq = round.radius * round.radius;
    // A walker standing in a zone has an end of its segment in reach: the search below would
    // settle on a point at least as near, so it can be skipped. The ends are the search's own.
    const Vector3 d = b - a;
    if (PointBoxDistanceSq(box, a + d * 0.0f) <= reachSq || PointBoxDistanceSq(box, a + d * 1.0f) <= reachSq)
        return true;
    return SegmentBoxDistanceSq(box, a, b, onSegment) <= reachSq;
}

// Solves for the nearer crossing and expects a unit direction, since the quadratic's leading
// factor is left out. From (0,0,-5) along +Z, a sphere of radius 1 at the origin gives b = -5, c =
// 24, a discriminant of 1 and t = 4.
bool RaySphere(const Vector3& center, float radius, const Vector3& origin, const Vector3& direction, float& t) {
    const Vector3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = LengthSq(m) - radius * radius;
    // The origin is outside and the ray points away from the centre, so it cannot hit.
    if (c > 0.0f && b > 0.0f) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    t = -b - std::sqrt(discriminant);
    // From inside the sphere the nearer crossing lies behind the origin, which counts as no hit.
    return t >= 0.0f;
}

// Cuts the ray with the three pairs of faces and keeps the latest entry and the earliest exit; it
// hits only if entry does not come after exit. From (-3,0,0) along +X, an aligned box with half
// extents of 1 at the origin gives entry 2, exit 4 and the normal -X.
bool RayBox(const WorldShape& box, const Vector3& origin, const Vector3& direction, float& t, Vector3& normal) {
    const Vector3 local = origin - box.center;
    float enter = -1e30f, exit = 1e30f;
    int enterAxis = 0;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float e = glm::dot(box.axes[i], local);
        const float f = glm::dot(box.axes[i], direction);
        const float h = box.halfExtents[i];
        // The ray runs along this pair of faces: it misses unless it starts between them, and
        // dividing by f would be meaningless.
        if (std::fabs(f) < kEpsilon) {
            if (e < -h || e > h) return false;
            continue;
        }
        float t1 = (-h - e) / f, t2 = (h - e) / f;
        // t1 begins as the crossing of the face on the negative side, whose normal points against
        // the axis. A swap means the ray enters by the positive face.
        float sign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    if (enter < 0.0f) return false;  // starts inside (or behind)
    t = enter;
    normal = box.axes[enterAxis] * enterSign;
    return true;
}

bool RayCapsule(const WorldShape& capsule, const Vector3& origin, const Vector3& direction, float& t,
                Vector3& normal) {
    const Vector3 a = capsule.segmentA, b = capsule.segmentB;
    const float r = capsule.radius;
    // A ray that starts inside reports no hit, in line with the sphere and box tests.
    if (LengthSq(origin - ClosestPointOnSegment(origin, a, b)) <= r * r) return false;
    float best = 1e30f;
    const Vector3 axis = b - a;
    const float axisLengthSq = LengthSq(axis);
    if (axisLengthSq > kEpsilon) {
        // Infinite cylinder around the axis, kept where the hit projects inside the segment.
        const Vector3 u = axis / std::sqrt(axisLengthSq);
        const Vector3 m = origin - a;
        const Vector3 dPerp = direction - u * glm::dot(direction, u);
        const Vector3 mPerp = m - u * glm::dot(m, u);
        // Taking away the parts along the axis leaves a circle test in the plane across it. The
        // direction's remainder need not have unit length, hence the factor qa; when it is nearly
        // zero the ray runs along the axis and only the caps can be hit.
        const float qa = LengthSq(dPerp), qb = glm::dot(mPerp, dPerp), qc = LengthSq(mPerp) - r * r;
        const float discriminant = qb * qb - qa * qc;
        if (qa > kEpsilon && discriminant >= 0.0f) {
            const float hit = (-qb - std::sqrt(discriminant)) / qa;
            const float along = glm::dot(m + direction * hit, u);
            if (hit >= 0.0f && along >= 0.0f && along * along <= axisLengthSq) best = hit;
        }
    }
    // Each end sphere lies wholly within the capsule, so its crossing cannot come before the true
    // entry, and the smallest value found is the right one.
    for (const Vector3& end : {a, b}) {
        float hit;
        if (RaySphere(end, r, origin, direction, hit) && hit < best) best = hit;
    }
    if (best >= 1e29f) return false;
    t = best;
    const Vector3 point = origin + direction * t;
    normal = glm::normalize(point - ClosestPointOnSegment(point, a, b));
    return true;
}

Vector3 Horizontal(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }

// Push that takes two round bodies whose nearest points are `mover` and `obstacle` apart to
// `reach`, moving only horizontally.
Vector3 HorizontalSeparation(const Vector3& mover, const Vector3& obstacle, float reach) {
    const Vector3 delta = mover - obstacle;
    // The height difference stays as it is, so only the flat distance can make up the reach. With
    // reach 0.5 and a height difference of 0.3, the flat distance must be 0.4; if it is 0.1 now,
    // the push is 0.3 long.
    const float dy = delta.y;
    const float needed = std::sqrt(std::max(reach * reach - dy * dy, 0.0f));
    const Vector3 flat = Horizontal(delta);
    const float flatLength = glm::length(flat);
    // With one point straight above the other no side is nearer, so a fixed direction is used.
    const Vector3 direction = flatLength > kEpsilon ? flat / flatLength : Vector3(1, 0, 0);
    return direction * (needed - flatLength);
}
}  // namespace

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
    const Vector3 axes[3] = {rotation * Vector3(1, 0, 0), rotation * Vector3(0, 1, 0), rotation * Vector3(0, 0, 1)};
    return Box(center, axes, halfExtents);
}

// The axes are expected to be perpendicular and of unit length, because the tests read dot
// products with them as distances.
WorldShape WorldShape::Box(const Vector3& center, const Vector3 axes[3], const Vector3& halfExtents) {
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    for (int i = 0; i < 3; ++i) shape.axes[i] = axes[i];
    // Negative sizes or scales would turn the bounds inside out and give std::clamp a lower limit
    // above its upper one.
    shape.halfExtents = glm::abs(halfExtents);
    shape.bounds = BoundsOfBox(center, shape.axes, shape.halfExtents);
    return shape;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = std::fabs(radius);
    shape.bounds = {center - Vector3(shape.radius), center + Vector3(shape.radius)};
    return shape;
}

WorldShape WorldShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.segmentA = a;
    shape.segmentB = b;
    shape.center = 0.5f * (a + b);
    shape.radius = std::fabs(radius);
    shape.bounds = BoundsOfCapsule(a, b, shape.radius);
    return shape;
}

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSq = LengthSq(ab);
    // A segment too short to divide by counts as its first point.
    if (lengthSq <= kEpsilon) return a;
    return a + ab * std::clamp(glm::dot(point - a, ab) / lengthSq, 0.0f, 1.0f);
}

// Measures the point along each box axis, limits that to the half extent and adds the parts up
// again from the centre.
Vector3 ClosestPointOnBox(const WorldShape& box, const Vector3& point) {
    const Vector3 local = point - box.center;
    Vector3 result = box.center;
    for (int i = 0; i < 3; ++i) {
        const float along = std::clamp(glm::dot(local, box.axes[i]), -box.halfExtents[i], box.halfExtents[i]);
        result += box.axes[i] * along;
    }
    return result;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    // The cheap bounds test settles distant pairs before the costlier routines run. The mixed
    // pairs below are ordered so that the box comes first.
    if (!a.bounds.Overlaps(b.bounds)) return false;
    const bool aBox = a.kind == ShapeKind::Box, bBox = b.kind == ShapeKind::Box;
    if (aBox && bBox) return BoxesOverlap(a, b);
    if (aBox) return BoxRoundOverlap(a, b);
    if (bBox) return BoxRoundOverlap(b, a);
    return RoundShapesOverlap(a, b);
}

bool ShapeContainsPoint(const WorldShape& shape, const Vector3& point) {
    if (shape.kind == ShapeKind::Box) return PointBoxDistanceSq(shape, point) <= 0.0f;
    Vector3 a, b;
    AsSegment(shape, a, b);
    return LengthSq(point - ClosestPointOnSegment(point, a, b)) <= shape.radius * shape.radius;
}

// The direction must have unit length for `distance` and `maxDistance` to be in world units.
// `distance` is written only on success, while `normal` may already have changed when the hit lies
// too far, so read both only after true.
bool RayHitsShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal) {
    float t = 0.0f;
    bool hit = false;
    switch (shape.kind) {
        case ShapeKind::Box:
            hit = RayBox(shape, origin, direction, t, normal);
            break;
        case ShapeKind::Sphere:
            hit = RaySphere(shape.center, shape.radius, origin, direction, t);
            if (hit) normal = glm::normalize(origin + direction * t - shape.center);
            break;
        case ShapeKind::Capsule:
            hit = RayCapsule(shape, origin, direction, t, normal);
            break;
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

// Gives the horizontal move that frees `mover` from `obstacle`, or returns false when they do not
// overlap. The mover has to be a sphere or capsule, since it is treated as a segment with a
// radius.
bool HorizontalPushOut(const WorldShape& mover, const WorldShape& obstacle, Vector3& push) {
    if (!ShapesOverlap(mover, obstacle)) return false;
    Vector3 a, b;
    AsSegment(mover, a, b);
    if (obstacle.kind != ShapeKind::Box) {
        Vector3 oa, ob, onMover, onObstacle;
        AsSegment(obstacle, oa, ob);
        // Called for the two closest points; the distance it returns is not needed.
        SegmentSegmentDistanceSq(a, b, oa, ob, onMover, onObstacle);
        push = HorizontalSeparation(onMover, onObstacle, mover.radius + obstacle.radius);
        return true;
    }
    Vector3 onMover;
    SegmentBoxDistanceSq(obstacle, a, b, onMover);
    if (!ShapeContainsPoint(obstacle, onMover)) {
        push = HorizontalSeparation(onMover, ClosestPointOnBox(obstacle, onMover), mover.radius);
        return true;
    }
    // The mover's axis is inside the box: leave through the nearest side face.
    const Vector3 local = onMover - obstacle.center;
    float bestMove = 1e30f;
    push = Vector3(0.0f);
    for (int i = 0; i < 3; ++i) {
        const Vector3 flatAxis = Horizontal(obstacle.axes[i]);
        const float flatLength = glm::length(flatAxis);
        if (flatLength < 0.5f) continue;  // a top or bottom face: not a way out on the ground
        const float along = glm::dot(local, obstacle.axes[i]);
        // The way to the face plus the mover's radius, divided by the axis's flat length because a
        // horizontal step advances less along a tilted axis. For an upright box with half extent
        // 1, along 0.7 and radius 0.4, the move is 0.7.
        const float move = (obstacle.halfExtents[i] - std::fabs(along) + mover.radius) / flatLength;
        if (move < bestMove) {
            bestMove = move;
            // The sign of `along` tells which of the two opposite faces is nearer, and the push
            // goes out through that one.
            push = flatAxis / flatLength * (along >= 0.0f ? move : -move);
        }
    }
    return bestMove < 1e29f;
}

}  // namespace forecourt
