/*
 * Creates objects from templates and hands destroy requests to the engine that owns the object.
 * Both Instantiate forms keep an Engine::BuildScope open while they work.
 */
#include "platform/core/Template.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

namespace forecourt {

GameObject& Instantiate(const Template& objectTemplate, Transform* parent) {
    Engine& engine = Engine::Current();
    Engine::BuildScope scope(engine);
    // The result is a reference, so a template without a builder still has to yield an object: a
    // bare one with the template's name.
    if (!objectTemplate.build) {
        Log::Error("Template '" + objectTemplate.name + "' has no builder");
        return engine.CreateObject(objectTemplate.name, parent);
    }
    return objectTemplate.build(parent);
}

GameObject& Instantiate(const Template& objectTemplate, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Engine& engine = Engine::Current();
    // Encloses the scope of the plain Instantiate below, so the build is still open while the root
    // is being placed.
    Engine::BuildScope scope(engine);
    GameObject& object = Instantiate(objectTemplate, parent);
    object.transform().SetPositionAndRotation(position, rotation);
    return object;
}

void Destroy(GameObject& object, float delaySeconds) { object.engine().RequestDestroy(object, delaySeconds); }

void Destroy(GameObject* object, float delaySeconds) {
    if (object) Destroy(*object, delaySeconds);
}

void Destroy(Component& component) { component.gameObject().engine().RequestDestroy(component); }

void DestroyImmediate(GameObject& object) { object.engine().DestroyImmediate(object); }

void DontDestroyOnLoad(GameObject& object) { object.engine().MarkDontDestroyOnLoad(object); }

}  // namespace forecourt
