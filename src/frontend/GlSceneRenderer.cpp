#include "frontend/GlSceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/OpaqueOrder.h"
#include "frontend/SceneShader.h"
#include "frontend/TextCache.h"
#include "frontend/TextureCache.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/WorldText.h"
#include "platform/services/Log.h"

namespace forecourt {

namespace {

// Conservative: a shape's box is left out only when all its corners lie beyond one side of the
// view, so whatever might show a pixel is drawn.
bool OutsideView(const std::array<Vector4, 8>& corners) {
    unsigned allOutside = 0x3f;  // a bit a side: left, right, below, above, near, far
    for (const Vector4& clip : corners) {
        unsigned outside = 0;
        if (clip.x < -clip.w) outside |= 1;
        if (clip.x > clip.w) outside |= 2;
        if (clip.y < -clip.w) outside |= 4;
        if (clip.y > clip.w) outside |= 8;
        if (clip.z < -clip.w) outside |= 16;
        if (clip.z > clip.w) outside |= 32;
        allOutside &= outside;
    }
    return allOutside != 0;
}

// Each copy of a shape brings its own placement and colour (instanced draws of the meshes; for
// texts and particles they are set once before the draw). Lit surfaces take the sun and a
// sky/ground ambient, worked out per vertex (the shapes are flat or gently curved, and a software
// rasteriser pays for every instruction per pixel); texts and particles are unlit. The colour
// reaches the pixels already lit, and the fog's distance as the offset from the eye: per pixel
// that is one value fewer to spread and up to seven products and three differences fewer (the
// picture moves by at most a level of rounding). Only the see-through kinds read the flat colour,
// for its alpha. Planes are seen from both sides, so a normal facing away from the eye is turned
// round.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProjection;
uniform int uLit;
uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec3 vFromEye;
out vec3 vShade;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    vColor = aColor;
    vec4 world = aModel * vec4(aPosition, 1.0);
    vFromEye = world.xyz - uEye;
    vec3 light = vec3(1.0);
    if (uLit == 1) {
        vec3 n = normalize(aNormalMatrix * aNormal);
        if (dot(n, uEye - world.xyz) < 0.0) n = -n;
        float sun = max(dot(n, -uSunDirection), 0.0);
        light = mix(uGround, uSky, n.y * 0.5 + 0.5) + uSunColor * sun;
    }
    vShade = aColor.rgb * light;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Built per kind of surface (see SceneShader.h): OPAQUE for those that cover what lies behind
// them, TEXTURED for those that read a picture, FOG in a scene with fog.
const char* kFragmentShader = R"(
in vec3 vFromEye;
in vec3 vShade;
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
uniform int uDisc;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 oColor;
#ifdef FOG
// How much of a surface's colour is left through fog: e^-x, none taken for x <= 0, to float
// precision, for less per pixel than the software rasteriser's own exp. 2^-y is split into a
// power of two, written straight into a float's exponent bits, and the rest, 2^-f for f within
// half a step of 0, from the first terms of its series.
float FogKeep(float x) {
    float y = clamp(x * 1.4426950, 0.0, 126.0);
    float n = floor(y + 0.5);
    float t = (y - n) * 0.6931472;
    float rest = 1.0 - t * (1.0 - t * (0.5 - t * (0.16666667 - t * (0.041666668 - t * 0.0083333338))));
    return rest * intBitsToFloat((127 - int(n)) << 23);
}
#endif
void main() {
#ifdef TEXTURED
    vec4 picture = texture(uTexture, vUv);
    vec3 rgb = picture.rgb * vShade;
#else
    vec4 picture = vec4(1.0);
    vec3 rgb = vShade;
#endif
#ifdef OPAQUE
    float alpha = 1.0;
#else
    float alpha = vColor.a * picture.a;
    if (uDisc == 1) {
        float r = length(vUv * 2.0 - 1.0);
        alpha *= 1.0 - smoothstep(0.55, 1.0, r);
    }
    if (alpha < 0.003) discard;
#endif
#ifdef FOG
    rgb = mix(uFogColor, rgb, FogKeep(uFogDensity * length(vFromEye)));
#endif
    oColor = vec4(rgb, alpha);
}
)";

// The sky behind a fogged scene: the fog's colour at and below the horizon, turning to the
// camera's background colour (the clear colour) a little way up. Worked out at the corners of a
// grid over the window (the camera never rolls, so rows of it run along the horizon), each cell
// two triangles the colour runs straight across, and drawn at the far plane after the opaque
// surfaces, so only the pixels nothing covers pay for it. Rows wholly above the gradient are the
// clear colour already and are left out, and so are the parts of a row that boxes cover
// (OcclusionGrid.h): a software rasteriser pays for every pixel it tests against the depth
// buffer, even the ones that fail. A part of a cell still runs the cell's own colours: each
// vertex brings its cell's corners (x0, y0, x1 in the normal, y1 in the position's z) and where
// it lies in the cell, across and up from 0 to 1 (the texture coordinates); the triangle below
// the cell's diagonal mixes the corners a, b, c, the one above a, c, d.
constexpr float kSkyGradientTop = 0.3f;  // the height of a unit direction where the sky is plain
const char* kSkyVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uSkyColor;
uniform float uGradientTop;
out vec3 vColor;
vec3 SkyAt(vec2 at) {
    vec4 far = uInverseViewProjection * vec4(at, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uEye);
    float up = clamp(direction.y / uGradientTop, 0.0, 1.0);
    return mix(uFogColor, uSkyColor, 1.0 - (1.0 - up) * (1.0 - up));
}
void main() {
    vec3 a = SkyAt(aNormal.xy), c = SkyAt(vec2(aNormal.z, aPosition.z));
    float across = aUv.x, up = aUv.y;
    if (up <= across) {
        vec3 b = SkyAt(vec2(aNormal.z, aNormal.y));
        vColor = a * (1.0 - across) + b * (across - up) + c * up;
    } else {
        vec3 d = SkyAt(vec2(aNormal.x, aPosition.z));
        vColor = a * (1.0 - up) + c * across + d * (up - across);
    }
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";
const char* kSkyFragmentShader = R"(
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); }
)";

// The parts of the window's grid that the sky's gradient crosses and no box covers, as the
// camera sees them (the grid is of the camera's picture).
std::vector<MeshVertex> SkyRows(const Matrix4& inverseViewProjection, const Vector3& eye, float gradientTop,
                                const OcclusionGrid& covered) {
    constexpr int kColumns = 6, kRows = 24;
    auto x = [](int column) { return -1.0f + 2.0f * static_cast<float>(column) / kColumns; };
    auto y = [](int row) { return -1.0f + 2.0f * static_cast<float>(row) / kRows; };
    auto up = [&](float px, float py) {
        const Vector4 far = inverseViewProjection * Vector4(px, py, 1.0f, 1.0f);
        return glm::normalize(Vector3(far) / far.w - eye).y;
    };
    const float toPixelsX = 0.5f * static_cast<float>(covered.width()), toPixelsY = 0.5f * static_cast<float>(covered.height());
    const float step = covered.cellWidth();
    std::vector<MeshVertex> grid;
    for (int row = 0; row < kRows; ++row) {
        float lowest = 1.0f, highest = -1.0f;
        for (int column = 0; column <= kColumns; ++column)
            for (const float edge : {y(row), y(row + 1)}) {
                const float u = up(x(column), edge);
                lowest = std::min(lowest, u);
                highest = std::max(highest, u);
            }
        // Below the horizon the ground covers the window; above the gradient the clear colour is
        // the sky.
        if (!(lowest < gradientTop && highest > -0.05f)) continue;
        const float y0 = y(row), y1 = y(row + 1);
        const float rowFrom = (y0 + 1.0f) * toPixelsY, rowTo = (y1 + 1.0f) * toPixelsY;
        for (int column = 0; column < kColumns; ++column) {
            const float x0 = x(column), x1 = x(column + 1);
            // A vertex at `across` (0 to 1) of the cell's width, on its bottom (0), its diagonal
            // (-1) or its top (1).
            auto at = [&](float across, int edge) {
                const float upCell = edge == 0 ? 0.0f : edge == 1 ? 1.0f : across;
                const float px = across == 0.0f ? x0 : across == 1.0f ? x1 : x0 + across * (x1 - x0);
                const float py = upCell == 0.0f ? y0 : upCell == 1.0f ? y1 : y0 + upCell * (y1 - y0);
                return MeshVertex{{px, py, y1}, {x0, y0, x1}, {across, upCell}};
            };
            auto span = [&](float from, float to) {
                // Below the diagonal: the corner b and what of a and c the span reaches.
                grid.insert(grid.end(), {at(from, 0), at(to, 0), at(to, -1)});
                if (from > 0.0f) grid.insert(grid.end(), {at(from, 0), at(to, -1), at(from, -1)});
                // Above it: the corner d and the rest.
                if (to < 1.0f) grid.insert(grid.end(), {at(from, -1), at(to, -1), at(to, 1)});
                grid.insert(grid.end(), {at(from, -1), at(to, 1), at(from, 1)});
            };
            // Walk the cell in steps of the occlusion grid's columns, drawing the runs of steps no
            // box covers.
            const float cellFrom = (x0 + 1.0f) * toPixelsX, cellTo = (x1 + 1.0f) * toPixelsX;
            float runFrom = -1.0f;
            for (float left = cellFrom; left < cellTo;) {
                const float right = std::min(cellTo, (std::floor(left / step) + 1.0f) * step);
                const bool hidden = covered.Covers({left, rowFrom}, {right, rowTo});
                const float here = (left - cellFrom) / (cellTo - cellFrom);
                if (!hidden && runFrom < 0.0f) runFrom = here;
                if (hidden && runFrom >= 0.0f) {
                    span(runFrom, here);
                    runFrom = -1.0f;
                }
                left = right;
            }
            if (runFrom >= 0.0f) span(runFrom, 1.0f);
        }
    }
    return grid;
}

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

Matrix4 ProjectionFor(const Camera& camera, float aspect) {
    const float nearPlane = std::max(camera.nearClipPlane, 1e-3f);
    return glm::perspectiveLH(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), std::max(aspect, 1e-3f),
                              nearPlane, std::max(camera.farClipPlane, nearPlane * 2.0f));
}

int ShapeIndex(MeshShape shape) { return static_cast<int>(shape); }

// Where the text's box sits around the object's origin for each anchor: the fraction of the
// width left of the origin and of the height below it.
Vector2 AnchorOffset(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft: return {0.0f, 1.0f};
        case TextAnchor::UpperCenter: return {0.5f, 1.0f};
        case TextAnchor::UpperRight: return {1.0f, 1.0f};
        case TextAnchor::MiddleLeft: return {0.0f, 0.5f};
        case TextAnchor::MiddleCenter: return {0.5f, 0.5f};
        case TextAnchor::MiddleRight: return {1.0f, 0.5f};
        case TextAnchor::LowerLeft: return {0.0f, 0.0f};
        case TextAnchor::LowerCenter: return {0.5f, 0.0f};
        case TextAnchor::LowerRight: return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

void AddQuad(std::vector<MeshVertex>& out, const Vector3& corner, const Vector3& alongX, const Vector3& alongY) {
    const MeshVertex bl{corner, {0, 0, -1}, {0, 1}};
    const MeshVertex br{corner + alongX, {0, 0, -1}, {1, 1}};
    const MeshVertex tr{corner + alongX + alongY, {0, 0, -1}, {1, 0}};
    const MeshVertex tl{corner + alongY, {0, 0, -1}, {0, 0}};
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace

GlSceneRenderer::GlSceneRenderer(TextureCache& textures, TextCache& texts) : textures_(textures), texts_(texts) {}

GlSceneRenderer::~GlSceneRenderer() {
    if (targetFramebuffer_) glDeleteFramebuffers(1, &targetFramebuffer_);
    if (targetColor_) glDeleteRenderbuffers(1, &targetColor_);
    if (targetDepth_) glDeleteRenderbuffers(1, &targetDepth_);
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// The shaders are built when a camera first draws with them, not at the start: the map draws no
// 3D at all, and linking them all would hold back its first picture.
GlProgram* GlSceneRenderer::Program(unsigned kind) {
    GlProgram& program = kind == kSkyProgram ? sky_ : programs_[kind];
    if (program.built()) return &program;
    if (failed_[kind]) return nullptr;
    std::string error;
    if (BuildProgram(kind, error)) return &program;
    Log::Error("A 3D shader does not build; the 3D view is not drawn: " + error);
    failed_[kind] = true;
    return nullptr;
}

bool GlSceneRenderer::BuildProgram(unsigned kind, std::string& error) {
    if (kind == kSkyProgram) {
        const std::string version = "#version 330 core\n";
        return sky_.Build((version + kSkyVertexShader).c_str(), (version + kSkyFragmentShader).c_str(), error);
    }
    const std::string version = "#version 330 core\n" + SceneShaderDefines(kind);
    return programs_[kind].Build((version + kVertexShader).c_str(), (version + kFragmentShader).c_str(), error);
}

bool GlSceneRenderer::BuildAllPrograms(std::string& error) {
    for (const bool fog : {false, true})
        for (const unsigned kind : {SceneShaderKind(true, false, fog), SceneShaderKind(true, true, fog), SceneShaderKind(false, true, fog)})
            if (!programs_[kind].built() && !BuildProgram(kind, error)) return false;
    return sky_.built() || BuildProgram(kSkyProgram, error);
}

bool GlSceneRenderer::Init(std::string&) {
    for (MeshShape shape : {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Plane, MeshShape::Capsule, MeshShape::StackedBox,
                            MeshShape::RoofBox}) {
        auto mesh = std::make_unique<GlMesh>();
        const ShapeMesh built = ShapeMesh::Build(shape);
        Bounds& bounds = shapeBounds_[ShapeIndex(shape)];
        bounds = {built.vertices.front().position, built.vertices.front().position};
        for (const MeshVertex& vertex : built.vertices) {
            bounds.min = glm::min(bounds.min, vertex.position);
            bounds.max = glm::max(bounds.max, vertex.position);
        }
        mesh->Upload(built);
        shapes_[ShapeIndex(shape)] = std::move(mesh);
    }
    return true;
}

void GlSceneRenderer::RenderWindowCameras(const RenderWorld& world, int width, int height) {
    glViewport(0, 0, width, height);
    std::vector<const Camera*> cameras;
    for (const Camera* camera : world.cameras())
        if (camera->isActiveAndEnabled() && !camera->targetTexture) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const Color clear = cameras.empty() ? style.emptyBackground : cameras.front()->backgroundColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (i > 0) glClear(GL_DEPTH_BUFFER_BIT);
        DrawCamera(*cameras[i], world, width, height, i == 0);
    }
}

bool GlSceneRenderer::EnsureTarget(int width, int height) {
    if (targetFramebuffer_ && width == targetWidth_ && height == targetHeight_) return true;
    if (!targetFramebuffer_) {
        glGenFramebuffers(1, &targetFramebuffer_);
        glGenRenderbuffers(1, &targetColor_);
        glGenRenderbuffers(1, &targetDepth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, targetColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, targetDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth_);
    targetWidth_ = width;
    targetHeight_ = height;
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlSceneRenderer::RenderCamera(const Camera& camera, RenderTexture& target) {
    GLint previousFramebuffer = 0;
    GLint previousViewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    const int width = target.width(), height = target.height();
    if (!EnsureTarget(width, height)) {
        target.Clear(Color::Black());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
        glViewport(0, 0, width, height);
        const Color clear = camera.backgroundColor;
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const RenderWorld& world = camera.gameObject().engine().System<RenderWorld>();
        DrawCamera(camera, world, width, height, true);
        // GL rows run from the bottom; the engine's pictures from the top.
        std::vector<std::uint8_t> rows(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        std::vector<std::uint8_t>& out = target.pixels();
        out.resize(rows.size());
        const size_t stride = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y)
            std::copy_n(rows.data() + static_cast<size_t>(height - 1 - y) * stride, stride, out.data() + y * stride);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
}

void GlSceneRenderer::DrawCamera(const Camera& camera, const RenderWorld& world, int width, int height, bool drawsSky) {
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    occlusion_.Reset(width, height);
    View view;
    view.viewProjection = ProjectionFor(camera, aspect) * camera.viewMatrix();
    const Transform& pose = camera.transform();
    view.eye = pose.position();
    view.right = pose.right();
    view.up = pose.up();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    culling_ = false;
    SortMeshes(world, view);
    const bool fog = world.fog.enabled;
    GlProgram* plain = Program(SceneShaderKind(true, false, fog));
    GlProgram* textured = Program(SceneShaderKind(true, true, fog));
    GlProgram* seeThrough = Program(SceneShaderKind(false, true, fog));
    if (!plain || !textured || !seeThrough) {
        glDisable(GL_DEPTH_TEST);
        return;
    }
    glDisable(GL_BLEND);
    PrepareProgram(*plain, view, world);
    PrepareProgram(*textured, view, world);
    DrawMeshes(opaque_, true);
    if (fog && drawsSky) DrawSky(camera, world, view);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PrepareProgram(*seeThrough, view, world);
    // Marks on the ground lie under everything else see-through and hardly ever over one
    // another, so their copies share a draw; they write no depth, so nothing later hides on them.
    glDepthMask(GL_FALSE);
    DrawMeshes(decals_, true);
    glDepthMask(GL_TRUE);
    DrawMeshes(blended_, false);
    glDisable(GL_CULL_FACE);
    culling_ = false;
    glDepthMask(GL_FALSE);
    DrawTexts(world, view);
    DrawParticles(world, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void GlSceneRenderer::DrawSky(const Camera& camera, const RenderWorld& world, const View& view) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    culling_ = false;
    if (!Program(kSkyProgram)) {
        glDepthMask(GL_TRUE);
        return;
    }
    sky_.Use();
    program_ = &sky_;
    const Matrix4 inverse = glm::inverse(view.viewProjection);
    skyGrid_ = SkyRows(inverse, view.eye, kSkyGradientTop, occlusion_);
    sky_.Set("uInverseViewProjection", inverse);
    sky_.Set("uGradientTop", kSkyGradientTop);
    sky_.Set("uEye", view.eye);
    sky_.Set("uFogColor", Rgb(world.fog.color));
    sky_.Set("uSkyColor", Rgb(camera.backgroundColor));
    stream_.StreamTriangles(skyGrid_);
    glDepthMask(GL_TRUE);
}

void GlSceneRenderer::PrepareProgram(GlProgram& program, const View& view, const RenderWorld& world) {
    program_ = &program;
    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uEye", view.eye);
    program.Set("uSunDirection", style.sunDirection);
    program.Set("uSunColor", style.sunColor);
    program.Set("uSky", style.skyAmbient);
    program.Set("uGround", style.groundAmbient);
    program.Set("uFogColor", Rgb(world.fog.color));
    program.Set("uFogDensity", world.fog.density);
    program.Set("uTexture", 0);
    program.Set("uDisc", 0);
    program.Set("uLit", 1);
}

// Opaque surfaces in the order of OpaqueOrder.h, so the depth test hides what lies behind before
// it is shaded; see-through ones after them, farthest first, so each blends over what it covers.
// Nearness of an opaque surface is that of its closest point, not its middle: the ground, the
// forecourt and the markings on it are planes over one another with middles far apart, and the
// camera above them is nearest to the top one, which then hides the ones beneath.
void GlSceneRenderer::SortMeshes(const RenderWorld& world, const View& view) {
    opaque_.clear();
    blended_.clear();
    decals_.clear();
    for (const MeshRenderer* renderer : world.meshRenderers()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Matrix4 model = renderer->transform().localToWorldMatrix();
        const std::array<Vector4, 8> corners = ClipCorners(renderer->shape, view.viewProjection * model);
        if (OutsideView(corners)) continue;
        const Material* material = renderer->sharedMaterial.get();
        const bool textured = material && material->mainTexture;
        // A mark on the ground is always see-through: at least its rim fades, or it would hide the
        // ground it lies on in depth.
        const bool covers = !material || (material->color.a >= 1.0f && !material->groundDecal && !material->roundFade &&
                                          textures_.Get(material->mainTexture).opaque());
        const unsigned kind = SceneShaderKind(covers, textured, world.fog.enabled);
        if (covers) {
            OpaqueDrawKey order{renderer->shape, NearestDistance(renderer->shape, model, view.eye)};
            if (renderer->shape == MeshShape::Plane) {
                const Vector3 up = glm::mat3(model) * Vector3(0.0f, 1.0f, 0.0f);
                const float length = glm::length(up);
                order.height = model[3].y;
                order.flatBelow = length > 0.0f && std::abs(up.y) >= 0.9999f * length && order.height < view.eye.y;
            }
            // A solid box hides what lies behind it; so do a stacked one, whose open bottom lies
            // on another, and a roof, whose ceiling covers the hole in its bottom.
            if (renderer->shape == MeshShape::Box || renderer->shape == MeshShape::StackedBox || renderer->shape == MeshShape::RoofBox)
                occlusion_.AddOccluder(corners);
            opaque_.push_back({renderer, kind, model, order, corners, {}});
        } else {
            const Vector3 offset = Vector3(model[3]) - view.eye;
            (material->groundDecal ? decals_ : blended_).push_back({renderer, kind, model, {renderer->shape, glm::dot(offset, offset)}, corners, {}});
        }
    }
    // A whole made of pieces hides what none of its pieces alone would.
    for (const Occluder* occluder : world.occluders()) {
        if (!occluder->isActiveAndEnabled()) continue;
        const Matrix4 model = glm::scale(glm::translate(occluder->transform().localToWorldMatrix(), occluder->center), occluder->size);
        occlusion_.AddOccluder(ClipCorners(MeshShape::Box, view.viewProjection * model));
    }
    LeaveOutHidden(opaque_);
    LeaveOutHidden(blended_);
    LeaveOutHidden(decals_);
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const auto& a, const auto& b) { return DrawnBefore(a.order, b.order); });
    // The near closed shapes lead the list; among them, one lying on another goes first where it
    // stands between the eye and the other. Only they need their bounds in the world, so only
    // those left in view and near are given them.
    std::size_t near = 0;
    for (; near < opaque_.size() && opaque_[near].order.shape != MeshShape::Plane && DistanceBand(opaque_[near].order.distance) == 0; ++near)
        opaque_[near].bounds = BoundsInWorld(opaque_[near].order.shape, opaque_[near].model);
    PutFrontAcrossPlanesFirst(opaque_, near, view.eye, [](const SortedMesh& mesh) -> const WorldBounds& { return mesh.bounds; });
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const auto& a, const auto& b) { return a.order.distance > b.order.distance; });
}

std::array<Vector4, 8> GlSceneRenderer::ClipCorners(MeshShape shape, const Matrix4& toClip) const {
    const Bounds& bounds = shapeBounds_[ShapeIndex(shape)];
    std::array<Vector4, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                            (corner & 4) ? bounds.max.z : bounds.min.z);
        corners[static_cast<std::size_t>(corner)] = toClip * Vector4(local, 1.0f);
    }
    return corners;
}

void GlSceneRenderer::LeaveOutHidden(std::vector<SortedMesh>& meshes) const {
    meshes.erase(std::remove_if(meshes.begin(), meshes.end(), [this](const SortedMesh& mesh) { return occlusion_.Hidden(mesh.corners); }),
                 meshes.end());
}

WorldBounds GlSceneRenderer::BoundsInWorld(MeshShape shape, const Matrix4& model) const {
    const Bounds& local = shapeBounds_[ShapeIndex(shape)];
    const Vector3 middle = Vector3(model * Vector4((local.min + local.max) * 0.5f, 1.0f));
    const Vector3 half = (local.max - local.min) * 0.5f;
    Vector3 reach(0.0f);
    for (int column = 0; column < 3; ++column) reach += glm::abs(Vector3(model[column])) * half[column];
    return {middle - reach, middle + reach};
}

float GlSceneRenderer::NearestDistance(MeshShape shape, const Matrix4& model, const Vector3& eye) const {
    const Bounds& bounds = shapeBounds_[ShapeIndex(shape)];
    const Vector4 local = glm::inverse(model) * Vector4(eye, 1.0f);
    const Vector3 nearest = Vector3(model * Vector4(glm::clamp(Vector3(local), bounds.min, bounds.max), 1.0f));
    const Vector3 offset = nearest - eye;
    const float distance = glm::dot(offset, offset);
    if (std::isfinite(distance)) return distance;
    // A flattened object (a scale of 0) has no inverse: its middle will do.
    const Vector3 middle = Vector3(model[3]) - eye;
    return glm::dot(middle, middle);
}

// Closed shapes never show their inside, so their far side is culled rather than shaded and then
// hidden; planes are seen from both sides. A mirroring scale turns the winding round.
void GlSceneRenderer::SetCulling(MeshShape shape, bool mirrored) {
    const bool closed = shape != MeshShape::Plane;
    if (closed != culling_) {
        culling_ = closed;
        if (closed) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
    }
    glFrontFace(mirrored ? GL_CW : GL_CCW);
}

// The software rasteriser pays for every draw call on the game's thread, so copies of one shape
// in one picture (the road's dashes, the pumps' parts, the blocks of a street) go in one instanced
// draw within their band of distance. Opaque batches keep the order of their nearest member, so
// nearest first holds across draws band by band; see-through meshes stay one draw each, farthest
// first, as each must blend over what lies behind it.
void GlSceneRenderer::DrawMeshes(const std::vector<SortedMesh>& meshes, bool merge) {
    batches_.clear();
    batchOf_.clear();
    for (const SortedMesh& entry : meshes) {
        const MeshRenderer* renderer = entry.renderer;
        const Material* material = renderer->sharedMaterial.get();
        const Texture* texture = (entry.kind & kSceneTextured) && material ? material->mainTexture.get() : nullptr;
        const Batch key{entry.kind, renderer->shape, texture, material, glm::determinant(glm::mat3(entry.model)) < 0.0f,
                        material && material->unlit, material && material->roundFade,
                        merge ? DistanceBand(entry.order.distance) : 0, 0, 0};
        std::size_t index = batches_.size();
        if (merge) {
            for (std::size_t i = 0; i < batches_.size(); ++i)
                if (batches_[i].SameDrawAs(key)) index = i;
        }
        if (index == batches_.size()) batches_.push_back(key);
        ++batches_[index].count;
        batchOf_.push_back(index);
    }
    // Each batch's copies side by side in one buffer, in the order they were sorted.
    std::size_t first = 0;
    for (Batch& batch : batches_) {
        batch.first = first;
        first += batch.count;
        batch.count = 0;
    }
    instances_.resize(meshes.size());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        Batch& batch = batches_[batchOf_[i]];
        const Matrix4& model = meshes[i].model;
        const Material* material = meshes[i].renderer->sharedMaterial.get();
        const Color colour = material ? material->color : Color::White();
        instances_[batch.first + batch.count++] = {model, glm::transpose(glm::inverse(glm::mat3(model))),
                                                   glm::vec4(colour.r, colour.g, colour.b, colour.a)};
    }
    if (!instanceBuffer_) glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceData)), instances_.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        if (&programs_[batch.kind] != program_) {
            program_ = &programs_[batch.kind];
            program_->Use();
        }
        SetCulling(batch.shape, batch.mirrored);
        if (batch.unlit) program_->Set("uLit", 0);
        if (batch.fade) program_->Set("uDisc", 1);
        if (batch.kind & kSceneTextured) textures_.Get(batch.material ? batch.material->mainTexture : nullptr).Bind(0);
        shapes_[ShapeIndex(batch.shape)]->DrawInstances(instanceBuffer_, static_cast<GLintptr>(batch.first * sizeof(InstanceData)),
                                                        static_cast<GLsizei>(batch.count));
        if (batch.unlit) program_->Set("uLit", 1);
        if (batch.fade) program_->Set("uDisc", 0);
    }
}

// Texts and particles are drawn one quad at a time from a stream without per-copy matrices or
// colours: they are the vertex attributes' values for the whole draw.
void GlSceneRenderer::StreamColour(const Color& colour) { glVertexAttrib4f(GlMesh::kColorLocation, colour.r, colour.g, colour.b, colour.a); }

void GlSceneRenderer::PlaceStream(const Matrix4& model) {
    for (GLuint column = 0; column < 4; ++column) glVertexAttrib4fv(GlMesh::kModelLocation + column, &model[static_cast<int>(column)][0]);
    for (GLuint column = 0; column < 3; ++column) {
        const GLfloat axis[3] = {column == 0 ? 1.0f : 0.0f, column == 1 ? 1.0f : 0.0f, column == 2 ? 1.0f : 0.0f};
        glVertexAttrib3fv(GlMesh::kNormalMatrixLocation + column, axis);
    }
}

void GlSceneRenderer::DrawTexts(const RenderWorld& world, const View&) {
    program_->Set("uLit", 0);
    for (const WorldText* text : world.texts()) {
        if (!text->isActiveAndEnabled() || text->text.empty()) continue;
        const TextImage* image = texts_.Get(text->text, text->fontSize, text->bold);
        if (!image) continue;
        const int lines = 1 + static_cast<int>(std::count(text->text.begin(), text->text.end(), '\n'));
        const float worldPerPixel = text->characterSize * static_cast<float>(lines) / static_cast<float>(image->height);
        const float width = static_cast<float>(image->width) * worldPerPixel;
        const float height = static_cast<float>(image->height) * worldPerPixel;
        const Vector2 offset = AnchorOffset(text->anchor);
        std::vector<MeshVertex> quad;
        AddQuad(quad, {-offset.x * width, -offset.y * height, 0.0f}, {width, 0, 0}, {0, height, 0});
        PlaceStream(text->transform().localToWorldMatrix());
        StreamColour(text->color);
        image->texture.Bind(0);
        stream_.StreamTriangles(quad);
    }
}

void GlSceneRenderer::DrawParticles(const RenderWorld& world, const View& view) {
    program_->Set("uLit", 0);
    program_->Set("uDisc", 1);
    PlaceStream(Matrix4(1.0f));
    textures_.white().Bind(0);
    std::vector<MeshVertex> quad;
    for (const ParticleSystem* system : world.particleSystems()) {
        if (!system->isActiveAndEnabled() || system->particles().empty()) continue;
        const auto* look = system->GetComponent<ParticleSystemRenderer>();
        const Color tint = look && look->sharedMaterial ? look->sharedMaterial->color : Color::White();
        for (const Particle& particle : system->particles()) {
            quad.clear();
            const Vector3 corner = particle.position - (view.right + view.up) * (particle.size * 0.5f);
            AddQuad(quad, corner, view.right * particle.size, view.up * particle.size);
            // Particles fade out over their life instead of vanishing.
            const float life =
                particle.lifetime > 0.0f ? std::clamp(1.0f - particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
            const Color& c = particle.color;
            StreamColour(Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * life));
            stream_.StreamTriangles(quad);
        }
    }
    program_->Set("uDisc", 0);
}

}  // namespace forecourt
