/*
 * Paints hard-edged shapes into a square texture and publishes the result as a sprite. Each shape
 * method hands an inside test to one shared fill loop, so shapes go down in call order.
 * RegisterPicture then adds the texture and a sprite of the same name to the current render world.
 */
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
        Fill(color, [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; });
    }
    void Disc(float cx, float cy, float radius, const Color& color) {
        Fill(color, [=](float x, float y) { return Distance(x, y, cx, cy) <= radius; });
    }
    void Ring(float cx, float cy, float outer, float inner, const Color& color) {
        Fill(color, [=](float x, float y) {
            const float d = Distance(x, y, cx, cy);
            return d <= outer && d >= inner;
        });
    }
    // A thick straight stroke between two points.
    void Stroke(float ax, float ay, float bx, float by, float width, const Color& color) {
        Fill(color, [=](float x, float y) { return SegmentDistance(x, y, ax, ay, bx, by) <= width / 2; });
    }
    // A point is inside when its three edge signs do not conflict, so corners may be given in
    // either winding and edge points count. For corners (0,0), (4,0), (0,4), the point (1,1) gives
    // 4, 8, 4 and is inside; (3,3) gives a second value of -8 and is outside.
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, const Color& color) {
        Fill(color, [=](float x, float y) {
            const float d1 = Side(x, y, ax, ay, bx, by);
            const float d2 = Side(x, y, bx, by, cx, cy);
            const float d3 = Side(x, y, cx, cy, ax, ay);
            const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
            const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
            return !(negative && positive);
        });
    }

private:
    template <class Inside>
    void Fill(const Color& color, Inside inside) {
        // Pixels are tested at their centres: a Rect from 0 to 2 covers 0.5 and 1.5, so two
        // pixels. Parts of a shape beyond the texture are simply cut off, and each shape costs a
        // pass over the whole texture.
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                if (inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) texture_->SetPixel(x, y, color);
    }
    static float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }
    static float Side(float x, float y, float ax, float ay, float bx, float by) {
        return (x - bx) * (ay - by) - (ax - bx) * (y - by);
    }
    static float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay;
        const float length2 = dx * dx + dy * dy;
        // Clamping t to the segment gives strokes round ends. Equal end points would divide by
        // zero, so t becomes 0 and the stroke is a dot.
        const float t = length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0f, 1.0f) : 0.0f;
        return Distance(x, y, ax + t * dx, ay + t * dy);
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
