#pragma once
// A simple emitter: while playing it emits `emissionRate` particles a second from its object's
// position into a cone around the object's forward direction; each lives `startLifetime` seconds
// and flies straight on. It advances with game time every frame (so it stands still at time
// scale 0) unless asked to advance by hand with Simulate. `duration` is one cycle of emission;
// without `loop` emission ends after one cycle and the system stops once its last particle dies.
// Its own random stream keeps the game's random draws untouched by how many effects are shown.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"

namespace forecourt {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
};

class ParticleSystem : public Component, private RenderListed<ParticleSystem> {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 2.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float emissionRate = 10.0f;  // per second
    float coneAngle = 25.0f;     // degrees around the object's forward direction
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    std::uint32_t randomSeed = 1;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);  // stops emitting; living particles fade out
    void Clear(bool withChildren = true);
    // Moves the system on by `seconds` now, also its child systems when asked; `restart` first
    // empties it and starts its cycle again. A stopped system keeps its particles moving but
    // emits nothing.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Leave(*this); }
    void OnDestroy() override { Leave(*this); }

private:
    template <class F>
    void ForSystems(bool withChildren, F&& apply);
    void Advance(float seconds);
    void Emit(float age);
    float NextRandom();

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool started_ = false;
    std::uint32_t randomState_ = 0;
};

// How a particle system is drawn; `sortingOrder` puts it before (higher) or behind (lower)
// other transparent things.
class ParticleSystemRenderer : public Component {
public:
    int sortingOrder = 0;
    MaterialPtr sharedMaterial;
};

}  // namespace forecourt
