#include "platform/core/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Snapshot.h"
#include "platform/services/Log.h"

namespace forecourt {

GameObject& GameObject::Create(std::string objectName, Transform* parent) {
    return Engine::Current().CreateObject(std::move(objectName), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::Current().FindObject(nameOrPath); }

namespace {
std::string ClassName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                               &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}
}  // namespace

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& added = *component;
    // Most objects carry one to three components: one list for them rather than growing it.
    if (components_.capacity() == 0) components_.reserve(kComponentsRoom);
    if (destroying_) {
        // The engine would never hear of its end and keep it listed after the object is freed. It
        // is kept, born destroyed, so the caller's reference lives as long as the object.
        Log::Error("Component " + ClassName(typeid(added)) + " not added to '" + name +
                   "': the object is being destroyed");
        added.destroyed_ = true;
        components_.push_back(std::move(component));
        return;
    }
    components_.push_back(std::move(component));
    ForgetLookups();
    engine_->RegisterComponent(added);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reading the parent's stored flag is enough, because a parent updates its own before visiting
    // its children.
    const bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Parents switch before children on the way up, children before parents on the way down.
    if (now) engine_->OnActivationChanged(*this, true);
    // Activation callbacks may add or move children, so the walk uses a copy of the list.
    const Snapshot<Transform*, 8> children(transform_.children(), [](Transform* child) { return child; });
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
    if (!now) engine_->OnActivationChanged(*this, false);
}

void GameObject::OnParentChanged(bool wasRoot) {
    engine_->NoteStructureChanged();
    const Transform* parent = transform_.parent();
    if (parent) {
        // The whole subtree now belongs to the parent's scene.
        const int handle = parent->gameObject().sceneHandle_;
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            object->sceneHandle_ = handle;
            for (Transform* child : object->transform_.children()) stack.push_back(&child->gameObject());
        }
    }
    // A move between two parents leaves the engine's roots alone; only gaining or losing root
    // status is passed on.
    if (wasRoot != (parent == nullptr)) engine_->ReparentRoot(*this, parent == nullptr);
    RefreshActiveInHierarchy();
}

}  // namespace forecourt
