#pragma once
// Pictures drawn in code: filled shapes into a texture, in pixel coordinates from the top left.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"

namespace forecourt {

// Draws filled shapes into a texture, in pixel coordinates from the top left.
class Canvas {
public:
    Canvas(std::string name, int size, const Color& background = Color::Clear())
        : texture_(Texture::Create(std::move(name), size, size, background)), size_(size) {}

    TexturePtr texture() const { return texture_; }

    void Rect(float x0, float y0, float x1, float y1, const Color& color) {
        Fill(color, {x0, y0, x1, y1}, [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; });
    }
    void Disc(float cx, float cy, float radius, const Color& color) {
        const float reach = radius * radius;
        Fill(color, Around(cx, cy, radius), [=](float x, float y) { return DistanceSquared(x, y, cx, cy) <= reach; });
    }
    void Ring(float cx, float cy, float outer, float inner, const Color& color) {
        const float outerSquared = outer * outer, innerSquared = inner > 0 ? inner * inner : 0.0f;
        Fill(color, Around(cx, cy, outer), [=](float x, float y) {
            const float d = DistanceSquared(x, y, cx, cy);
            return d <= outerSquared && d >= innerSquared;
        });
    }
    // A thick straight stroke between two points.
    void Stroke(float ax, float ay, float bx, float by, float width, const Color& color) {
        const float half = width / 2;
        if (!(half >= 0)) return;
        const Box box{std::min(ax, bx) - half, std::min(ay, by) - half, std::max(ax, bx) + half, std::max(ay, by) + half};
        Fill(color, box, [=](float x, float y) { return SegmentDistanceSquared(x, y, ax, ay, bx, by) <= half * half; });
    }
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, const Color& color) {
        const Box box{std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy})};
        Fill(color, box, [=](float x, float y) {
            const float d1 = Side(x, y, ax, ay, bx, by);
            const float d2 = Side(x, y, bx, by, cx, cy);
            const float d3 = Side(x, y, cx, cy, ax, ay);
            const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
            const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
            return !(negative && positive);
        });
    }

private:
    // Where a shape can reach, in pixel coordinates: only the pixels under it are asked whether
    // they are inside, as the pictures are painted at every start.
    struct Box {
        float x0, y0, x1, y1;
    };
    static Box Around(float cx, float cy, float radius) { return {cx - radius, cy - radius, cx + radius, cy + radius}; }

    // The shape is painted when the picture's pixels are first needed (Texture::PaintLater).
    template <class Inside>
    void Fill(const Color& color, const Box& box, Inside inside) {
        texture_->PaintLater([size = size_, color, box, inside](Texture& texture) { Paint(texture, size, color, box, inside); });
    }
    // A pixel is inside when its centre is; the box is widened by a pixel so rounding never
    // leaves out one whose centre lies on its edge.
    template <class Inside>
    static void Paint(Texture& texture, int size, const Color& color, const Box& box, Inside inside) {
        const auto first = [](float from) { return std::max(0, static_cast<int>(std::floor(from)) - 1); };
        const auto last = [size](float to) { return std::min(size - 1, static_cast<int>(std::ceil(to)) + 1); };
        if (!(box.x0 <= box.x1 && box.y0 <= box.y1)) return;
        const int x0 = first(std::max(box.x0, -1.0f)), x1 = last(std::min(box.x1, static_cast<float>(size)));
        const int y0 = first(std::max(box.y0, -1.0f)), y1 = last(std::min(box.y1, static_cast<float>(size)));
        for (int y = y0; y <= y1; ++y) {
            const float centreY = static_cast<float>(y) + 0.5f;
            for (int x = x0; x <= x1; ++x) {
                if (!inside(static_cast<float>(x) + 0.5f, centreY)) continue;
                const int runStart = x;
                while (x < x1 && inside(static_cast<float>(x + 1) + 0.5f, centreY)) ++x;
                texture.SetRow(y, runStart, x, color);
            }
        }
    }
    static float DistanceSquared(float x, float y, float cx, float cy) { return (x - cx) * (x - cx) + (y - cy) * (y - cy); }
    static float Side(float x, float y, float ax, float ay, float bx, float by) {
        return (x - bx) * (ay - by) - (ax - bx) * (y - by);
    }
    static float SegmentDistanceSquared(float x, float y, float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay;
        const float length2 = dx * dx + dy * dy;
        const float t = length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0f, 1.0f) : 0.0f;
        return DistanceSquared(x, y, ax + t * dx, ay + t * dy);
    }

    TexturePtr texture_;
    int size_;
};

// Hands a drawn picture to the render world, where widgets find it by its name.
inline SpritePtr RegisterPicture(const TexturePtr& texture) {
    RenderWorld& world = RenderWorld::Current();
    world.AddTexture(texture);
    SpritePtr sprite = Sprite::Create(texture->name(), texture);
    world.AddSprite(sprite);
    return sprite;
}

}  // namespace forecourt
