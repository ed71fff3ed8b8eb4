/*
 * Turns the engine's UI draw list into OpenGL draws over what the bound framebuffer already holds.
 * Render() walks the list twice: first to hand the label texts to the text cache, then to set the
 * clip and draw each visible item in list order. Sprites and labels both end as triangles in one
 * vertex buffer, refilled for each draw, with a shader picked by a mix of kind bits and bound
 * through Use(). Init() must succeed before Render(), and both need the GL context current. The
 * program in use and the screen size are remembered only within one Render().
 */
#include "frontend/GlUiRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <optional>

#include "frontend/BuiltInPictures.h"
#include "frontend/RoundedFit.h"
#include "frontend/TextCache.h"
#include "frontend/TextureCache.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderWorld.h"
#include "platform/services/Log.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

namespace forecourt {

namespace {

// Positions are window pixels with y running down, and clip space has y running up, hence the
// flip: in an 800 x 600 window (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aTexcoord;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vTexcoord;
void main() {
    vLocal = aLocal;
    vTexcoord = aTexcoord;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Built per kind of item, so the software rasteriser runs per pixel only what an item needs:
// FILL cuts a part-filled sprite (0 all, 1 horizontal, 2 vertical, 3 radial from the top,
// clockwise), TEXTURED reads a picture (labels, icons, registered pictures), ROUNDED cuts an
// exact rounded box of uSize pixels with corners of uRadius, its edges smoothed over a pixel.
// A plain panel is its colour alone.
const char* kFragmentShader = R"(
in vec2 vLocal;
in vec2 vTexcoord;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec2 uSize;
uniform float uRadius;
uniform int uFill;
uniform float uAmount;
uniform int uInvert;
out vec4 oColor;
void main() {
#ifdef FILL
    if (uFill == 1) {
        float x = uInvert == 1 ? 1.0 - vLocal.x : vLocal.x;
        if (x > uAmount) discard;
    } else if (uFill == 2) {
        float y = uInvert == 1 ? 1.0 - vLocal.y : vLocal.y;
        if (y > uAmount) discard;
    } else if (uFill == 3) {
        vec2 d = vLocal - 0.5;
        float turn = atan(d.x, d.y) / 6.2831853;
        if (turn < 0.0) turn += 1.0;
        if (uInvert == 1) turn = 1.0 - turn;
        if (turn > uAmount) discard;
    }
#endif
#ifdef TEXTURED
    vec4 color = uColor * texture(uTexture, vTexcoord);
#else
    vec4 color = uColor;
#endif
#ifdef ROUNDED
    vec2 p = vLocal * uSize - uSize * 0.5;
    vec2 q = abs(p) - (uSize * 0.5 - vec2(uRadius));
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    color.a *= clamp(0.5 - distance, 0.0, 1.0);
#endif
#if defined(TEXTURED) || defined(ROUNDED)
    if (color.a < 0.002) discard;
#endif
    oColor = color;
}
)";

// Maps a place in the widget, 0..1 from its bottom-left corner, to window pixels by going along
// the bottom and the left edge. Working from the corners keeps it right for turned items too; the
// top-right corner is not read, so the item is taken to be a parallelogram.
Vector2 Along(const UIDrawItem& item, Vector2 local) {
    const Vector2& origin = item.corners[0];
    return origin + (item.corners[3] - origin) * local.x + (item.corners[1] - origin) * local.y;
}

// Measured between corners, not as a difference of x or y, so a turned item still gives its true
// size: 0 to 3 is the width, 0 to 1 the height.
float EdgeLength(const UIDrawItem& item, int from, int to) { return glm::length(item.corners[to] - item.corners[from]); }

// The text a label's item shows, at its pixel size; nothing for a box too small to show any.
std::optional<TextCache::Request> LabelText(const UIDrawItem& item, const UILabel& label) {
    // DrawLabel() divides by both lengths, and this keeps them at one pixel or more there.
    if (EdgeLength(item, 0, 3) < 1.0f || EdgeLength(item, 0, 1) < 1.0f) return std::nullopt;
    // Render() prepares and DrawLabel() draws from this same request, so the size is rounded in
    // one place and both ask the cache for the same text. A font size of 20 at scale 1.33 gives
    // 26.6, so 27 pixels.
    return TextCache::Request{label.text, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * item.scale)), item.bold};
}

// Both walks over the list in Render() use this test, so texts are prepared for the labels that
// will be drawn and no others. It also guards the dereference of the widget.
bool Drawn(const UIDrawItem& item) { return item.color.a > 0.0f && item.widget; }

// A pass that runs long hands what it has drawn so far to the driver this often, so a software
// rasteriser's threads draw it while the pass goes on instead of all of it at the swap. On the
// first frame the driver sets up each shader at its first draw, and the map's first picture
// showed about 4 ms sooner; an ordinary pass takes less than this and is not cut.
constexpr std::chrono::steady_clock::duration kHandOverEvery = std::chrono::milliseconds(2);

}  // namespace

// Keeps references only, so both caches must outlive the renderer. The buffers and the first
// shaders come in Init().
GlUiRenderer::GlUiRenderer(TextureCache& textures, TextCache& texts) : textures_(textures), texts_(texts) {}

// The names stay 0 when Init() was not run or stopped at a shader. Otherwise the GL context must
// still be current here.
GlUiRenderer::~GlUiRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlUiRenderer::Init(std::string& error) {
    // The plain and the textured kinds draw almost every item: a fault in the shader shows here.
    if (!Program(0, error) || !Program(kTextured, error)) return false;
    // The vertex array records the layout together with the buffer it reads, so Render() only has
    // to bind the array. The attribute numbers 0, 1 and 2 must match the locations in
    // kVertexShader, and the offsets follow Vertex.
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, local)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, texcoord)));
    return true;
}

// Painted when first drawn: a screen shows few of them, and the first one waits for none.
const GlTexture& GlUiRenderer::Icon(const char* name) {
    // The first request for a name inserts an empty texture, which is not valid yet and so gets
    // painted below. References into an unordered_map survive later insertions, so the one
    // returned stays good while the renderer lives.
    GlTexture& icon = icons_[name];
    if (!icon.valid()) {
        const auto pixels = BuiltInPictures::PaintIcon(name);
        icon.Upload(BuiltInPictures::kIconSize, BuiltInPictures::kIconSize, pixels.data());
    }
    return icon;
}

void GlUiRenderer::Render(Engine& engine, int width, int height, double realTime) {
    const std::vector<UIDrawItem> items = UISystem::Of(engine).BuildDrawList();
    // Texts not drawn before are rasterised alongside the drawing of what comes before them.
    labelTexts_.clear();
    for (const UIDrawItem& item : items)
        if (Drawn(item) && item.kind == UIWidgetKind::Label)
            if (auto text = LabelText(item, static_cast<const UILabel&>(*item.widget))) labelTexts_.push_back(*text);
    // Comes before the drawing, so the cache knows the frame's texts before DrawLabel() asks for
    // the first of them.
    texts_.Prepare(labelTexts_);
    glViewport(0, 0, width, height);
    // List order alone decides what covers what: a later item is painted over an earlier one.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that drawing over an opaque picture leaves it opaque: a
    // half-transparent item over alpha 1 gives 0.5 + 1 * 0.5 = 1, where the colour's factors would
    // give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    screen_ = Vector2(static_cast<float>(width), static_cast<float>(height));
    // Another pass may have bound its own program since the last frame, and the window may have a
    // new size. Forgetting the program makes the first Use() bind one again; each switch also
    // sends uScreen afresh.
    inUse_ = nullptr;
    glBindVertexArray(vao_);
    auto handedOver = std::chrono::steady_clock::now();
    for (const UIDrawItem& item : items) {
        if (!Drawn(item)) continue;
        if (const auto now = std::chrono::steady_clock::now(); now - handedOver > kHandOverEvery) {
            glFlush();
            handedOver = now;
        }
        // Set for each item, as the scissor state left by the item before would otherwise cut this
        // one too.
        SetClip(item, height);
        if (item.kind == UIWidgetKind::Sprite) {
            DrawSprite(engine, item, static_cast<const UISprite&>(*item.widget));
        } else if (item.kind == UIWidgetKind::Label) {
            DrawLabel(engine, item, static_cast<const UILabel&>(*item.widget), realTime);
        }
    }
    // The scissor also limits glClear, so leaving it on would confine the next clear to the last
    // item's clip.
    glDisable(GL_SCISSOR_TEST);
}

// The kind is both the index into programs_ and the set of defines: a part-filled picture is
// kTextured | kFill = 5. A failed build is remembered and not tried again; later calls then return
// null with `error` untouched, which Use() relies on to log it once.
GlProgram* GlUiRenderer::Program(unsigned kind, std::string& error) {
    GlProgram& program = programs_[kind];
    if (program.built()) return &program;
    if (failed_[kind]) return nullptr;
    // GLSL wants #version before anything else, so it is put here ahead of the defines, and
    // kFragmentShader carries none itself.
    std::string defines = "#version 330 core\n";
    if (kind & kTextured) defines += "#define TEXTURED\n";
    if (kind & kRounded) defines += "#define ROUNDED\n";
    if (kind & kFill) defines += "#define FILL\n";
    if (program.Build(kVertexShader, (defines + kFragmentShader).c_str(), error)) return &program;
    failed_[kind] = true;
    return nullptr;
}

GlProgram* GlUiRenderer::Use(unsigned kind) {
    // Neighbouring items of one kind skip the switch. Uniforms keep their values within a program,
    // so uScreen and uTexture still hold, while whatever differs between items must be set again
    // by the caller.
    if (inUse_ == &programs_[kind]) return inUse_;
    std::string error;
    GlProgram* program = Program(kind, error);
    if (!program) {
        // An empty text means that this kind failed earlier and was reported then.
        if (!error.empty()) Log::Error("A UI shader does not build; its items are not drawn: " + error);
        return nullptr;
    }
    inUse_ = program;
    program->Use();
    program->Set("uScreen", screen_);
    program->Set("uTexture", 0);
    return program;
}

void GlUiRenderer::SetClip(const UIDrawItem& item, int height) {
    if (!item.clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    const int x = static_cast<int>(std::floor(item.clip.xMin));
    // The scissor counts y from the bottom of the window and the clip from the top, so the clip's
    // lower edge becomes the start: in a window 600 high a yMax of 250 gives 350.
    const int y = static_cast<int>(std::floor(static_cast<float>(height) - item.clip.yMax));
    // A negative size is a GL error that would leave the previous item's scissor in force; as 0, a
    // clip turned inside out shows nothing.
    glScissor(x, y, std::max(0, static_cast<int>(std::ceil(item.clip.width()))),
              std::max(0, static_cast<int>(std::ceil(item.clip.height()))));
}

void GlUiRenderer::DrawCorners(const Vertex (&corners)[4]) {
    // Two triangles sharing the diagonal from corner 0 to corner 2, which only works with the
    // corners given in order round the shape.
    const Vertex triangles[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Gives the buffer new storage each time, so a draw still waiting in the driver keeps the
    // vertices it was issued with.
    glBufferData(GL_ARRAY_BUFFER, sizeof triangles, triangles, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// A rounded shape drawn as the triangles that fit it, not as its whole rectangle with the corners
// thrown away pixel by pixel (a disc would waste a fifth of its square).
void GlUiRenderer::DrawFitted(const UIDrawItem& item, const Vector2& size, float radius, const Vector2& texMin, const Vector2& texMax) {
    // A member, so its memory is reused from one shape to the next. The caller has already bound
    // the program and set its uniforms; the ROUNDED shader still cuts and smooths the exact edge
    // inside these triangles.
    fitted_.clear();
    for (const Vector2& p : FittedRoundedBox(size, radius)) {
        // The fitted points are in pixels from the bottom-left corner. Dividing by the size gives
        // the 0..1 place that Along() and the shader expect, and a side of zero length gives 0
        // instead of a division by zero.
        const Vector2 local(size.x > 0.0f ? p.x / size.x : 0.0f, size.y > 0.0f ? p.y / size.y : 0.0f);
        fitted_.push_back({Along(item, local), local, {texMin.x + (texMax.x - texMin.x) * local.x, texMax.y - (texMax.y - texMin.y) * local.y}});
    }
    if (fitted_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fitted_.size() * sizeof(Vertex)), fitted_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(fitted_.size()));
}

void GlUiRenderer::DrawSprite(Engine& engine, const UIDrawItem& item, const UISprite& sprite) {
    if (sprite.spriteName.empty() || sprite.fillAmount() <= 0.0f) return;
    // Built-in names are looked up first, so a registered picture of the same name is not reached.
    const BuiltInPicture* builtIn = BuiltInPictures::Find(sprite.spriteName);
    // The white texture also marks "no picture": if it is still the choice when the kind is put
    // together, the shader is built without a texture read.
    const GlTexture* texture = &textures_.white();
    Vector2 texMin(0.0f), texMax(1.0f);
    if (builtIn && builtIn->shape == PictureShape::Icon) {
        texture = &Icon(builtIn->name);
    } else if (!builtIn) {
        const RenderWorld& world = engine.System<RenderWorld>();
        SpritePtr picture = world.FindSprite(sprite.spriteName);
        // A registered sprite may be a part of its texture; failing that, the name may be that of
        // a whole texture.
        TexturePtr source = picture ? picture->texture : world.FindTexture(sprite.spriteName);
        if (!source) {
            // The insertion succeeds only the first time, so a missing name is logged once and not
            // in every frame.
            if (reportedMissing_.insert(sprite.spriteName).second)
                Log::Warning("Sprite not found: '" + sprite.spriteName + "' (drawn as nothing)");
            return;
        }
        texture = &textures_.Get(source);
        if (picture && picture->width > 0 && picture->height > 0 && source->width() > 0 && source->height() > 0) {
            const Vector2 size(static_cast<float>(source->width()), static_cast<float>(source->height()));
            // Cuts the sprite's rectangle out of its texture: 64 x 32 pixels at (128, 0) in a 256
            // x 128 texture give (0.5, 0) to (0.75, 0.25). A rectangle or texture without a size
            // leaves the whole 0..1 range.
            texMin = Vector2(static_cast<float>(picture->x), static_cast<float>(picture->y)) / size;
            texMax = texMin + Vector2(static_cast<float>(picture->width), static_cast<float>(picture->height)) / size;
        }
    }
    const Vector2 sizePixels(EdgeLength(item, 0, 3), EdgeLength(item, 0, 1));
    const bool rounded = builtIn && builtIn->shape == PictureShape::Rounded;
    float radius = 0.0f;
    if (rounded) {
        const float half = 0.5f * std::min(sizePixels.x, sizePixels.y);
        // A negative corner radius asks for fully round ends. No radius may pass half the shorter
        // side: on a 200 x 40 box a radius of 12 at scale 2 would be 24 and is held to 20.
        radius = builtIn->cornerRadius < 0.0f ? half : std::min(half, builtIn->cornerRadius * item.scale);
    }
    const bool partial = sprite.fillAmount() < 1.0f;
    const unsigned kind = (texture != &textures_.white() ? kTextured : 0u) | (rounded ? kRounded : 0u) | (partial ? kFill : 0u);
    GlProgram* program = Use(kind);
    if (!program) return;
    if (rounded) {
        program->Set("uSize", sizePixels);
        program->Set("uRadius", radius);
    }
    if (partial) {
        // The numbers are those the FILL part of kFragmentShader compares with, and any other
        // direction is radial. With an amount of 0.25 a horizontal fill keeps the left quarter,
        // inverted the right one.
        program->Set("uFill", sprite.fillDirection == UIFillDirection::Horizontal ? 1
                              : sprite.fillDirection == UIFillDirection::Vertical ? 2
                                                                                  : 3);
        program->Set("uAmount", sprite.fillAmount());
        program->Set("uInvert", sprite.invertFill ? 1 : 0);
    }
    program->Set("uColor", item.color);
    if (kind & kTextured) texture->Bind(0);
    // A part-filled rounded shape goes on to the plain quad below, where the shader makes both
    // cuts.
    if (rounded && !partial) {
        DrawFitted(item, sizePixels, radius, texMin, texMax);
        return;
    }
    // Texture rows run from the top; the quad's local y from the bottom.
    const Vertex corners[4] = {
        {item.corners[0], {0, 0}, {texMin.x, texMax.y}},
        {item.corners[1], {0, 1}, {texMin.x, texMin.y}},
        {item.corners[2], {1, 1}, {texMax.x, texMin.y}},
        {item.corners[3], {1, 0}, {texMax.x, texMax.y}},
    };
    DrawCorners(corners);
}

void GlUiRenderer::DrawLabel(Engine& engine, const UIDrawItem& item, const UILabel& label, double realTime) {
    const UIInput* focused = UISystem::Of(engine).focusedInput();
    // The caret shows for the first half of each period of twice caretBlinkSeconds: at 0.5 it is
    // there from 0 to 0.5 s, gone until 1 s, then back.
    const bool caret = focused && focused->label.get() == &label &&
                       std::fmod(realTime, 2.0 * style.caretBlinkSeconds) < style.caretBlinkSeconds;
    const std::optional<TextCache::Request> text = LabelText(item, label);
    if (!text) return;
    const float boxWidth = EdgeLength(item, 0, 3), boxHeight = EdgeLength(item, 0, 1);
    const int pixelSize = text->pixelSize;
    const TextImage* image = texts_.Get(label.text, pixelSize, item.bold);

    // The size used when there is no image, so that an empty field still has a caret: no width,
    // and 23.4 pixels of height for a 20 pixel font.
    float textWidth = 0.0f, textHeight = static_cast<float>(pixelSize) * 1.17f;
    if (image) {
        // Wider than the label: shrink to fit rather than spill over the panel's edge.
        const float fit = std::min(1.0f, boxWidth / static_cast<float>(image->width));
        // One factor for both sides keeps the letters' proportions: a 300 x 30 image in a box 240
        // wide gets 0.8 and becomes 240 x 24.
        textWidth = static_cast<float>(image->width) * fit;
        textHeight = static_cast<float>(image->height) * fit;
    }
    const float left = label.alignment == UITextAlignment::Left     ? 0.0f
                       : label.alignment == UITextAlignment::Right ? boxWidth - textWidth
                                                                   : (boxWidth - textWidth) * 0.5f;
    // Negative when the text is higher than the box, which then overhangs equally above and below.
    const float bottom = (boxHeight - textHeight) * 0.5f;
    // From pixels to the 0..1 places Along() takes, so the text follows a turned label.
    const Vector2 localMin(left / boxWidth, bottom / boxHeight);
    const Vector2 localMax((left + textWidth) / boxWidth, (bottom + textHeight) / boxHeight);
    if (image) {
        GlProgram* program = Use(kTextured);
        if (!program) return;
        program->Set("uColor", item.color);
        image->texture.Bind(0);
        const Vertex corners[4] = {
            {Along(item, localMin), localMin, {0, 1}},
            {Along(item, {localMin.x, localMax.y}), {localMin.x, localMax.y}, {0, 0}},
            {Along(item, localMax), localMax, {1, 0}},
            {Along(item, {localMax.x, localMin.y}), {localMax.x, localMin.y}, {1, 1}},
        };
        DrawCorners(corners);
    }
    if (caret) {
        // One pixel after the text's right edge; the alignment has already placed that edge, so
        // the caret follows it.
        const float x = (left + textWidth + 1.0f) / boxWidth;
        const float w = style.caretWidthPixels / boxWidth;
        // Leaves 15% of the text's height free at either end: beside text 20 pixels high the caret
        // is 14.
        const float inset = textHeight * 0.15f / boxHeight;
        const Vector2 a(x, localMin.y + inset), b(x + w, localMax.y - inset);
        // The plain kind reads no picture, so the texture coordinates below are left at zero.
        GlProgram* program = Use(0);
        if (!program) return;
        program->Set("uColor", item.color);
        const Vertex corners[4] = {
            {Along(item, a), a, {0, 0}},
            {Along(item, {a.x, b.y}), {a.x, b.y}, {0, 0}},
            {Along(item, b), b, {0, 0}},
            {Along(item, {b.x, a.y}), {b.x, a.y}, {0, 0}},
        };
        DrawCorners(corners);
    }
}

}  // namespace forecourt
