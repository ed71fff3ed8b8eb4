#pragma once
// What there is to draw, for the front end's renderer to walk each frame: the live (enabled, on
// active objects) mesh renderers, 3D texts, cameras, particle systems and occluders, each list in the order
// they came alive; the fog; and the named textures and sprites. Headless, nothing draws and a
// camera's picture is blank.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"

namespace forecourt {

class Camera;
class MeshRenderer;
class Occluder;
class ParticleSystem;
class RenderTexture;
class WorldText;

struct FogSettings {
    bool enabled = true;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;  // exponential fog
};

// The front end's drawing; headless there is none and pictures read back blank.
class SceneRenderer {
public:
    virtual ~SceneRenderer() = default;
    // Draws what `camera` sees into `target`.
    virtual void RenderCamera(const Camera& camera, RenderTexture& target) = 0;
};

class RenderWorld final : public EngineSystem {
public:
    explicit RenderWorld(Engine&) {}
    static RenderWorld& Current();

    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<WorldText*>& texts() const { return texts_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
    const std::vector<Occluder*>& occluders() const { return occluders_; }

    FogSettings fog;
    // The open window's renderer's own choice of samples a pixel (see Multisampling.h); headless
    // nothing is drawn and it stays 0.
    int defaultMultisampling = 0;
    // The share of the window's width and height the 3D view is drawn at and then stretched over
    // the window (the UI is always drawn at the window's own): the "3D resolution" option, for
    // weak machines.
    float sceneResolution = 1.0f;

    void SetRenderer(SceneRenderer* renderer) { renderer_ = renderer; }
    SceneRenderer* renderer() const { return renderer_; }

    void AddTexture(TexturePtr texture);
    TexturePtr FindTexture(std::string_view name) const;
    void AddSprite(SpritePtr sprite);
    SpritePtr FindSprite(std::string_view name) const;

    // The lists keep the order of joining, which is the order things are drawn in. A scene holds
    // a thousand renderers and every car that comes or goes brings a dozen: whether one is listed
    // is asked of a set, and what leaves is looked for from the end, where a car's parts are.
    template <class T>
    void Add(T& item) {
        if (!listed_.insert(&item).second) return;
        ListOf(static_cast<T*>(nullptr)).push_back(&item);
    }
    template <class T>
    void Remove(T& item) {
        if (listed_.erase(&item) == 0) return;
        auto& list = ListOf(static_cast<T*>(nullptr));
        for (auto it = list.end(); it != list.begin();) {
            --it;
            if (*it == &item) {
                list.erase(it);
                return;
            }
        }
    }

private:
    std::vector<MeshRenderer*>& ListOf(MeshRenderer*) { return meshRenderers_; }
    std::vector<WorldText*>& ListOf(WorldText*) { return texts_; }
    std::vector<Camera*>& ListOf(Camera*) { return cameras_; }
    std::vector<ParticleSystem*>& ListOf(ParticleSystem*) { return particleSystems_; }
    std::vector<Occluder*>& ListOf(Occluder*) { return occluders_; }

    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<WorldText*> texts_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<Occluder*> occluders_;
    std::unordered_set<const void*> listed_;  // everything in the lists
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<std::string, SpritePtr> sprites_;
    SceneRenderer* renderer_ = nullptr;
};

// Registers a component with the render world while it is enabled on an active object.
template <class Self>
class RenderListed {
protected:
    static void Join(Self& self) { self.gameObject().engine().template System<RenderWorld>().Add(self); }
    static void Leave(Self& self) {
        if (auto* world = self.gameObject().engine().template FindSystem<RenderWorld>()) world->Remove(self);
    }
};

}  // namespace forecourt
