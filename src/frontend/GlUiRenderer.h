#pragma once
// The UI pass, over the 3D view: the UI's draw list in order, in window pixels. Sprites show
// their picture (built in, or registered with the render world by name) tinted by the item's
// colour, rounded shapes exactly at any size (drawn as the triangles that fit them), fill amounts
// cut horizontally, vertically or radially (clockwise from the top) in the shader. Labels are rasterised at their on-screen size
// so text stays sharp at any window size, shrunk to fit when wider than the label; the label of
// the focused text field shows a blinking caret after the text. Items inside a scroll view are
// clipped to it.
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/GlProgram.h"
#include "frontend/GlTexture.h"
#include "frontend/RenderStyle.h"
#include "frontend/TextCache.h"
#include "platform/ui/UIDrawItem.h"

namespace forecourt {

class Engine;
class TextureCache;
class UILabel;
class UISprite;
struct BuiltInPicture;

class GlUiRenderer {
public:
    GlUiRenderer(TextureCache& textures, TextCache& texts);
    ~GlUiRenderer();

    bool Init(std::string& error);
    void Render(Engine& engine, int width, int height, double realTime);

    RenderStyle style;

private:
    struct Vertex {
        Vector2 position;  // window pixels
        Vector2 local;     // 0..1 across the widget
        Vector2 texcoord;
    };
    void DrawSprite(Engine& engine, const UIDrawItem& item, const UISprite& sprite);
    void DrawLabel(Engine& engine, const UIDrawItem& item, const UILabel& label, double realTime);
    // Bottom-left, top-left, top-right, bottom-right.
    void DrawCorners(const Vertex (&corners)[4]);
    void DrawFitted(const UIDrawItem& item, const Vector2& size, float radius, const Vector2& texMin, const Vector2& texMax);
    void SetClip(const UIDrawItem& item, int height);
    const GlTexture& Icon(const char* name);
    // The shader for a kind of item (a mix of the bits below), built when first asked for.
    enum Kind : unsigned { kTextured = 1, kRounded = 2, kFill = 4, kKinds = 8 };
    GlProgram* Program(unsigned kind, std::string& error);
    // Null when that kind's shader does not build (logged).
    GlProgram* Use(unsigned kind);

    TextureCache& textures_;
    TextCache& texts_;
    GlProgram programs_[kKinds];
    bool failed_[kKinds] = {};
    GlProgram* inUse_ = nullptr;
    Vector2 screen_{0.0f};
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> fitted_;
    std::vector<TextCache::Request> labelTexts_;
    std::unordered_map<std::string, GlTexture> icons_;
    std::set<std::string> reportedMissing_;
};

}  // namespace forecourt
