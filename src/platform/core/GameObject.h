#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components. Game objects are
// created through the engine (GameObject::Create, Instantiate, scene builders) and owned by it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace forecourt {

class Component;
class Engine;

class GameObject final : public Object {
public:
    // Creates an active object in the current engine, under `parent` or as a root of the scene being
    // built (during a scene load) or else of the active scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    static GameObject& Create(std::string name, GameObject& parent) { return Create(std::move(name), &parent.transform()); }
    // First active object with this name, or with this path of names from a root ("Canvas/Panel/Ok").
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    // The physics layer: read and set as a plain number. Every setting counts in changes(), so a
    // list that keeps the layers of many objects (the physics world's solids) can tell with one
    // compare that none was set.
    class Layer {
    public:
        Layer() = default;
        Layer(const Layer& other) = default;
        Layer& operator=(int value) {
            value_ = value;
            ++changes_;
            return *this;
        }
        Layer& operator=(const Layer& other) { return *this = other.value_; }
        operator int() const { return value_; }
        static std::uint64_t changes() { return changes_; }

    private:
        int value_ = 0;
        static inline std::uint64_t changes_ = 0;
    };

    std::string name;
    std::string tag = "Untagged";
    Layer layer;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable (and Awake on first activation) of every component whose object
    // changes its activeInHierarchy.
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    // True once Destroy has been asked for (the object lives until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }
    int sceneHandle() const { return sceneHandle_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Own object first, then children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Own object first, then the ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, std::string objectName);

    void AttachComponent(std::unique_ptr<Component> component);
    // Into one list, so a walk over a tree makes no list per object.
    template <class T>
    void AppendComponents(std::vector<T*>& found) const;
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& found, bool includeInactive) const;
    // Lookups by type are cached per object: a UI frame asks each widget's object for the same few
    // types dozens of times, and a dynamic_cast over every component each time was most of the
    // layout pass. The cache holds misses too, and is dropped whenever the set of live
    // components changes (a component added or destroyed).
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    template <class T>
    T* FindComponentUncached() const;
    void ForgetLookups() const { lookupCache_.clear(); }
    void OnParentChanged(bool wasRoot);
    void RefreshActiveInHierarchy();

    Engine* engine_;
    Transform transform_;
    static constexpr std::size_t kComponentsRoom = 4;
    std::vector<std::unique_ptr<Component>> components_;
    struct CachedLookup {
        const void* type;
        void* found;  // the T*, or null for "none"
    };
    static constexpr std::size_t kLookupsRoom = 4;
    mutable std::vector<CachedLookup> lookupCache_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroying_ = false;  // its tree's destruction has started: it takes no new components or children
    bool destroyed_ = false;
    int sceneHandle_ = 0;
    size_t engineSlot_ = 0;  // index in the engine's object list, kept by the engine
};

}  // namespace forecourt

#include "platform/core/Component.h"

namespace forecourt {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T>
T* GameObject::FindComponentUncached() const {
    for (const auto& component : components_)
        if (!component->destroyed_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    const void* type = TypeKey<T>();
    for (const CachedLookup& cached : lookupCache_)
        if (cached.type == type) return static_cast<T*>(cached.found);
    T* found = FindComponentUncached<T>();
    // A widget's object is asked for a few types: room for them at once rather than growing twice.
    if (lookupCache_.capacity() == 0) lookupCache_.reserve(kLookupsRoom);
    lookupCache_.push_back({type, found});
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& found) const {
    // Most objects asked (each one up a collider's chain, each one a tap passes) hold none: the
    // kept single look-up knows that without a cast over every component.
    if (!GetComponent<T>()) return;
    for (const auto& component : components_)
        if (!component->destroyed_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_)
        if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    AppendComponentsInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) AppendComponents(found);
    for (Transform* child : transform_.children()) child->gameObject().AppendComponentsInChildren(found, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace forecourt
