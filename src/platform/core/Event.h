#pragma once
// Class-wide event without arguments: an ordered list of registrations, each a target with one of
// its member functions.
//  - Add appends (the same registration may appear more than once).
//  - Remove drops the last equal registration; nothing when there is none.
//  - Raise calls a snapshot of the list in order, so registrations added or removed while raising
//    count from the next raise. Raising an empty event does nothing.
// A target that is a scene object or component and has been destroyed is skipped (and dropped)
// rather than called, since calling into a destroyed object would be undefined.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Object.h"

namespace forecourt {

class Event {
public:
    template <class T>
    void Add(T* target, void (T::*method)()) {
        registrations_.push_back(Make(target, method));
    }

    template <class T>
    void Remove(T* target, void (T::*method)()) {
        const Registration probe = Make(target, method);
        for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it) {
            if (it->SameAs(probe)) {
                registrations_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Raise() {
        const std::vector<Registration> snapshot = registrations_;
        for (const Registration& registration : snapshot) {
            if (registration.watched && registration.life.expired()) continue;
            registration.call();
        }
        DropDeadTargets();
    }

    // Registrations whose target is still alive.
    size_t size() const {
        return static_cast<size_t>(std::count_if(registrations_.begin(), registrations_.end(), [](const Registration& r) {
            return !r.watched || !r.life.expired();
        }));
    }
    bool empty() const { return size() == 0; }
    void Clear() { registrations_.clear(); }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Registration {
        const void* target;
        std::type_index type;
        MethodBytes method;
        bool watched;
        std::weak_ptr<const void> life;
        std::function<void()> call;
        bool SameAs(const Registration& other) const {
            return target == other.target && type == other.type && method == other.method;
        }
    };

    template <class T>
    static Registration Make(T* target, void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member function pointer too large");
        MethodBytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(method));
        Registration registration{target, std::type_index(typeid(T)), bytes, false, {}, [target, method] { (target->*method)(); }};
        if constexpr (std::is_base_of_v<Object, T>) {
            registration.watched = true;
            registration.life = static_cast<const Object*>(target)->lifeToken();
        }
        return registration;
    }

    void DropDeadTargets() {
        registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                            [](const Registration& r) { return r.watched && r.life.expired(); }),
                             registrations_.end());
    }

    std::vector<Registration> registrations_;
};

}  // namespace forecourt
