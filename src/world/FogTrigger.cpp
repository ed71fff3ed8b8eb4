#include "world/FogTrigger.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "world/WorldTags.h"

namespace forecourt {

Ref<FogTrigger> FogTrigger::activeTrigger;

namespace {

float Towards(float current, float target, float t) { return current + (target - current) * t; }

}  // namespace

void FogTrigger::Start() {
    // A zone may carry a shape so a designer sees where it lies; players never do.
    if (auto* shape = GetComponent<MeshRenderer>()) shape->SetEnabled(false);
}

void FogTrigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(world_tags::kPlayer)) return;
    isColorChange = true;
    // Also when the active zone is this one: walking back into it stops its own fade.
    if (FogTrigger* previous = activeTrigger.get()) previous->isColorChange = false;
    activeTrigger = this;
}

void FogTrigger::Update() {
    if (!isColorChange) return;
    const float t = std::clamp(Time::deltaTime() * changeTimeSpeed, 0.0f, 1.0f);
    const Color now = RenderSettings::fogColor();
    RenderSettings::SetFogColor(Color(Towards(now.r, fogColor.r, t), Towards(now.g, fogColor.g, t),
                                      Towards(now.b, fogColor.b, t), Towards(now.a, fogColor.a, t)));
    const float density = Towards(RenderSettings::fogDensity(), targetDensity, t);
    RenderSettings::SetFogDensity(density);
    if (ReachedTarget(density)) isColorChange = false;
}

bool FogTrigger::ReachedTarget(float density) const {
    if (density < targetDensity) return density >= 0.95f * targetDensity;
    if (density > targetDensity) return density <= 1.05f * targetDensity;
    return false;
}

}  // namespace forecourt
