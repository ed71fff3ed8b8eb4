#pragma once
// The 3D pass: every enabled camera without a target texture draws into the window, lowest depth
// first (the first clears to its background colour, later ones only the depth). A camera draws
// the live mesh renderers with their shared material (colour times texture) under the sun and
// ambient light: the opaque ones without blending, closed shapes then planes, each nearest
// first, then (in a fogged scene) the sky where nothing covers it, then marks on the ground,
// then the other see-through ones blended, farthest first; then the 3D texts and particles
// blended over them, all in the scene's fog.
// Copies of one shape in one opaque picture are drawn in one instanced call, each in its own
// colour, so nearest first holds across materials; what lies wholly outside the view, or wholly
// behind nearer boxes (OcclusionGrid.h), is left out.
// Camera::Render() draws into the camera's target through an off-screen framebuffer and reads
// the pixels back into it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frontend/GlMesh.h"
#include "frontend/GlProgram.h"
#include "frontend/OcclusionGrid.h"
#include "frontend/OpaqueOrder.h"
#include "frontend/RenderStyle.h"
#include "frontend/SceneShader.h"
#include "platform/render/RenderWorld.h"

namespace forecourt {

class TextCache;
class TextureCache;

class GlSceneRenderer final : public SceneRenderer {
public:
    GlSceneRenderer(TextureCache& textures, TextCache& texts);
    ~GlSceneRenderer() override;

    bool Init(std::string& error);
    // Builds every shader the 3D pass may draw with, which it otherwise does when first needed:
    // false with the driver's log when one does not build.
    bool BuildAllPrograms(std::string& error);
    // Into the bound framebuffer, which is `width` x `height` pixels.
    void RenderWindowCameras(const RenderWorld& world, int width, int height);
    void RenderCamera(const Camera& camera, RenderTexture& target) override;

    RenderStyle style;

private:
    struct View {
        Matrix4 viewProjection;
        Vector3 eye;
        Vector3 right;
        Vector3 up;
    };
    struct SortedMesh {
        const MeshRenderer* renderer;
        unsigned kind;  // of shader (SceneShader.h)
        Matrix4 model;
        OpaqueDrawKey order;  // its distance: squared, from the eye
        std::array<Vector4, 8> corners;  // of the box round it, in clip space
        WorldBounds bounds;  // in the world: set only for the near closed opaque shapes
    };
    struct Bounds {
        Vector3 min, max;  // of a shape's own mesh
    };
    // Only the camera that clears the picture draws the sky: a later one would paint it over the
    // pictures of those before it.
    void DrawCamera(const Camera& camera, const RenderWorld& world, int width, int height, bool drawsSky);
    void DrawSky(const Camera& camera, const RenderWorld& world, const View& view);
    void PrepareProgram(GlProgram& program, const View& view, const RenderWorld& world);
    void SortMeshes(const RenderWorld& world, const View& view);
    // Meshes of one shape, program and picture (and winding) drawn in one call, each copy in its
    // own material's colour.
    struct Batch {
        unsigned kind;
        MeshShape shape;
        const Texture* texture;  // null for the kinds that read none
        const Material* material;  // the first copy's, whose texture is bound
        bool mirrored;
        bool unlit, fade;  // the material's, which the shader takes for the whole draw
        int band;  // of distance (OpaqueOrder.h)
        std::size_t first, count;  // of its copies in instances_
        bool SameDrawAs(const Batch& other) const {
            return kind == other.kind && shape == other.shape && texture == other.texture && mirrored == other.mirrored &&
                   unlit == other.unlit && fade == other.fade && band == other.band;
        }
    };
    // With `merge`, copies of one draw anywhere in the list join its first one's batch in their
    // band of distance.
    void DrawMeshes(const std::vector<SortedMesh>& meshes, bool merge);
    void PlaceStream(const Matrix4& model);
    static void StreamColour(const Color& colour);
    WorldBounds BoundsInWorld(MeshShape shape, const Matrix4& model) const;
    float NearestDistance(MeshShape shape, const Matrix4& model, const Vector3& eye) const;
    std::array<Vector4, 8> ClipCorners(MeshShape shape, const Matrix4& toClip) const;
    // Leaves out what lies wholly behind the nearer boxes.
    void LeaveOutHidden(std::vector<SortedMesh>& meshes) const;
    void SetCulling(MeshShape shape, bool mirrored);
    void DrawTexts(const RenderWorld& world, const View& view);
    void DrawParticles(const RenderWorld& world, const View& view);
    bool EnsureTarget(int width, int height);

    TextureCache& textures_;
    TextCache& texts_;
    static constexpr unsigned kSkyProgram = kSceneShaderKinds;
    // The program of a kind (or the sky's), built when first asked for; null when it does not
    // build (said once in the log).
    GlProgram* Program(unsigned kind);
    bool BuildProgram(unsigned kind, std::string& error);
    GlProgram programs_[kSceneShaderKinds];  // by kind, the ones surfaces are given
    bool failed_[kSceneShaderKinds + 1] = {};
    GlProgram* program_ = nullptr;           // the one in use
    GlProgram sky_;
    std::vector<MeshVertex> skyGrid_;
    std::vector<SortedMesh> opaque_, blended_, decals_;
    std::vector<Batch> batches_;
    std::vector<std::size_t> batchOf_;
    std::vector<InstanceData> instances_;
    GLuint instanceBuffer_ = 0;
    static constexpr int kShapes = static_cast<int>(MeshShape::RoofBox) + 1;
    std::unique_ptr<GlMesh> shapes_[kShapes];
    Bounds shapeBounds_[kShapes];
    bool culling_ = false;
    OcclusionGrid occlusion_;
    GlMesh stream_;
    GLuint targetFramebuffer_ = 0, targetColor_ = 0, targetDepth_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace forecourt
