#pragma once
// Base of every behaviour. All hooks are optional; the engine calls them as described in Engine.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace forecourt {

class Collider;
class GameObject;
class StateHasher;
class Transform;
struct InvokeRecord;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& objectName() const;

    bool enabled() const { return enabled_; }
    // Runs OnEnable/OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    enum TriggerHook : unsigned char { kTriggerEnterHook = 1, kTriggerStayHook = 2, kTriggerExitHook = 4 };
    // Whether this component's class leaves that trigger hook empty, known once the empty base
    // version has run: the physics world tells a contact's objects only the components that listen.
    bool leavesTriggerHookEmpty(TriggerHook hook) const { return (emptyTriggerHooks_ & hook) != 0; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Timed sequences; a name lets StopCoroutine find them. Starting one on an inactive object is
    // refused with a warning, as the engine would never resume it.
    void StartCoroutine(Coroutine sequence, std::string name = {});
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    int runningCoroutineCount() const;

    // Delayed calls in game time, by name; they end with the component.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float seconds, float interval, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine stops calling a per-frame or trigger hook on a component once its empty base
    // version ran: an override never calls these.
    virtual void Update() { emptyFrameHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { emptyFrameHooks_ |= kLateUpdateHook; }
    virtual void FixedUpdate() { emptyFrameHooks_ |= kFixedUpdateHook; }
    virtual void OnTriggerEnter(Collider& /*other*/) { emptyTriggerHooks_ |= kTriggerEnterHook; }
    virtual void OnTriggerStay(Collider& /*other*/) { emptyTriggerHooks_ |= kTriggerStayHook; }
    virtual void OnTriggerExit(Collider& /*other*/) { emptyTriggerHooks_ |= kTriggerExitHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // What the state hash sees of this component beyond its object (name, active flag, transform):
    // the state it keeps that decides what happens next, as plain values (a pump's state and
    // queue, a score). Most components keep none worth it.
    virtual void HashState(StateHasher& /*hash*/) const {}

private:
    friend class Engine;
    friend class GameObject;

    enum FrameHook : unsigned char { kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4 };

    void ForgetCoroutine(const CoroutineRecord* record);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool waitingToWake_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    size_t engineSlot_ = 0;
    unsigned char emptyFrameHooks_ = 0;  // FrameHook bits of the hooks this class leaves empty
    unsigned char frameHookLists_ = 0;   // FrameHook bits of the engine's hook lists that hold it
    unsigned char emptyTriggerHooks_ = 0;  // TriggerHook bits of the trigger hooks this class leaves empty
    std::vector<std::shared_ptr<CoroutineRecord>> coroutines_;
    std::vector<std::shared_ptr<InvokeRecord>> invokes_;
};

}  // namespace forecourt

#include "platform/core/GameObject.h"

namespace forecourt {

// Asked on every physics query: kept inline.
inline Transform& Component::transform() const { return gameObject_->transform(); }

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace forecourt
