#pragma once
// The handlers of one UI happening (a click, a text change, a finished tween), called in the order
// they were added. Raising works on a snapshot, so handlers added or removed by a handler count from
// the next raise. A handler tied to a scene object or component is skipped and dropped once that
// target is destroyed: a button outliving the panel that registered on it must not call into it.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace forecourt {

class UIHandlerList {
public:
    using Handler = std::function<void()>;

    UIHandlerList() = default;
    // A copy gets its own life token: raising the copy must not stop when the original goes.
    UIHandlerList(const UIHandlerList& other) : entries_(other.entries_), nextId_(other.nextId_) {}
    UIHandlerList& operator=(const UIHandlerList& other) {
        entries_ = other.entries_;
        nextId_ = other.nextId_;
        return *this;
    }

    // Each Add returns an id for Remove.
    int Add(Handler handler);
    int Add(const Object& owner, Handler handler);
    template <class T>
    int Add(T* target, void (T::*method)()) {
        Handler call = [target, method] { (target->*method)(); };
        if constexpr (std::is_base_of_v<Object, T>) return Add(static_cast<const Object&>(*target), std::move(call));
        return Add(std::move(call));
    }

    bool Remove(int id);
    void Clear() { entries_.clear(); }
    // Handlers whose target is still alive.
    size_t size() const;
    bool empty() const { return size() == 0; }

    void Raise();

private:
    struct Entry {
        int id;
        Handler call;
        bool watched;
        std::weak_ptr<const void> life;
        bool dead() const { return watched && life.expired(); }
    };

    std::vector<Entry> entries_;
    int nextId_ = 1;
    // A handler may destroy the owner of this list (DestroyImmediate of its object); Raise stops then.
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace forecourt
