#pragma once
// A scene object template: a named builder that creates an object tree and sets its designer
// values. Instantiate runs the builder and then wakes the new objects (Awake, OnEnable), so the
// components see their designer values in Awake.
#include <functional>
#include <string>

#include "platform/core/MathTypes.h"

namespace forecourt {

class Component;
class GameObject;
class Transform;

struct Template {
    std::string name;
    // Builds the tree under `parent` (null: a root) and returns its root.
    std::function<GameObject&(Transform* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

GameObject& Instantiate(const Template& objectTemplate, Transform* parent = nullptr);
GameObject& Instantiate(const Template& objectTemplate, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Destroyed at the end of this frame, or after `delaySeconds` of game time. Until then the object
// still counts among its parent's children.
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component& component);
// At once, hooks included; for tearing down and for tests.
void DestroyImmediate(GameObject& object);
// Moves the object's root out of the scene so single scene loads leave it alive.
void DontDestroyOnLoad(GameObject& object);

}  // namespace forecourt
