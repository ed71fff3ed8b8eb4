#pragma once
// Ref<T>: a non-owning handle to a scene object or component. It reads as empty once its target
// has been destroyed, which is how game code asks "does a living X exist".
#include <cassert>
#include <memory>
#include <type_traits>

namespace forecourt {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target_) life_ = target_->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    bool alive() const { return target_ != nullptr && !life_.expired(); }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? target_ : nullptr; }
    T* operator->() const {
        assert(alive() && "Ref used after its target was destroyed");
        return target_;
    }
    T& operator*() const {
        assert(alive() && "Ref used after its target was destroyed");
        return *target_;
    }
    void reset() {
        target_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace forecourt
