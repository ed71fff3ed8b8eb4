/*
 * Emits, moves and retires particles. Update and Simulate both lead to Advance, which ages the
 * living particles, removes the expired ones and then has Emit add those born during the step. The
 * public controls reach one system or a whole object tree through ForSystems. Emission can end
 * before playing does: playing_ stays set until Advance finds no emission and no particles left.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace forecourt {

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) apply(*system);
}

void ParticleSystem::OnEnable() {
    Join(*this);
    // Only a system that was never started begins by itself, so enabling it again later does not
    // restart it. Children are left out because each one follows its own playOnAwake.
    if (playOnAwake && !started_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        // The seed is applied on the first start only; a later Play carries on with the same
        // random stream. Seed 0 is replaced by 1 because xorshift never leaves the state 0.
        if (!system.started_) system.randomState_ = system.randomSeed ? system.randomSeed : 1;
        system.started_ = true;
        system.playing_ = true;
        system.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForSystems(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.particles_.clear();
            system.time_ = 0.0f;
            system.emitCarry_ = 0.0f;
            system.randomState_ = system.randomSeed ? system.randomSeed : 1;
            system.started_ = true;
            system.playing_ = true;
            system.emitting_ = true;
        }
        // Runs whether or not the system is playing, and simulationSpeed is not applied here,
        // unlike in Update.
        system.Advance(seconds);
    });
}

void ParticleSystem::Update() {
    if (playing_) Advance(Time::deltaTime() * simulationSpeed);
}

void ParticleSystem::Advance(float seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(seconds > 0.0f)) return;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles. Newborns also escape the motion loop above, as Emit places them already moved
    // on.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (emitting_) {
        const float cycle = std::max(duration, 1e-3f);
        // A one-shot system emits only for what is left of its cycle: with duration 5 and time_
        // 4.9, a step of 0.3 emits for 0.1 seconds.
        const float emitFor = loop ? seconds : std::clamp(cycle - time_, 0.0f, seconds);
        const float rate = std::max(emissionRate, 0.0f);
        const float carried = emitCarry_;
        // The fraction of a particle still owed passes to the next step: rate 10 over 0.25 seconds
        // makes 2.5, so 2 are emitted and 0.5 is kept. The next one is then due (1 - 0.5) / 10 =
        // 0.05 seconds into the following step. At rate 0 the carry stays below 1, so the loop
        // never divides by zero.
        emitCarry_ += emitFor * rate;
        const int count = static_cast<int>(std::floor(emitCarry_));
        // Each particle is born at its own moment inside the step and has aged since, so one
        // long step gives the same particles as many short ones.
        for (int k = 0; k < count; ++k) {
            const float bornAt = (static_cast<float>(k + 1) - carried) / rate;
            Emit(seconds - bornAt);
        }
        emitCarry_ -= static_cast<float>(count);
        time_ += seconds;
        if (loop) {
            time_ = std::fmod(time_, cycle);
        } else if (time_ >= cycle) {
            time_ = cycle;
            emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

// The square root spreads directions out from the axis instead of bunching them there: with
// coneAngle 25, a draw of 0.25 gives 12.5 degrees rather than 6.25.
void ParticleSystem::Emit(float age) {
    // A full system returns before drawing, so a refused particle uses up no random numbers.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const float lifetime = std::max(startLifetime, 1e-3f);
    // A direction in the cone: an angle off the forward axis and a turn around it.
    const float off = glm::radians(coneAngle) * std::sqrt(NextRandom());
    const float around = glm::two_pi<float>() * NextRandom();
    const Vector3 local(std::sin(off) * std::cos(around), std::sin(off) * std::sin(around), std::cos(off));
    const Vector3 direction = transform().rotation() * local;
    // Drawing the direction first keeps the random stream the same whether or not it survives.
    if (age >= lifetime) return;
    // Rounding in the birth moment can make the age slightly negative, which would place the
    // particle behind the emitter.
    age = std::max(age, 0.0f);
    const Vector3 velocity = direction * startSpeed;
    particles_.push_back(Particle{transform().position() + velocity * age, velocity, age, lifetime, startSize, startColor});
}

float ParticleSystem::NextRandom() {
    // xorshift32: tiny, and the same on every compiler.
    std::uint32_t x = randomState_ ? randomState_ : 1;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState_ = x;
    // The top 24 bits fit a float exactly, so the result lies in 0 to 1 and never reaches 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

}  // namespace forecourt
