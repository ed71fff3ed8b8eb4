#pragma once
// One event of the SDK, with arguments (a placement id, an error code). Each handler is tied to the
// object that subscribed: it is skipped and dropped once that object is destroyed, so an SDK
// subscription never outlives its target. Raising works on a snapshot; a handler removed while
// raising is not called any more.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace forecourt {

template <class... Args>
class AdsSdkSignal {
public:
    using Handler = std::function<void(Args...)>;

    int Add(const Object& owner, Handler handler) {
        const int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), owner.lifeToken(), false}));
        return id;
    }
    void Remove(int id) {
        for (auto& entry : entries_)
            if (entry->id == id) entry->removed = true;
        Compact();
    }
    void Raise(Args... args) {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot)
            if (!entry->removed && !entry->life.expired()) entry->call(args...);
        Compact();
    }
    size_t size() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const auto& e) { return !e->removed && !e->life.expired(); }));
    }

private:
    struct Entry {
        int id;
        Handler call;
        std::weak_ptr<const void> life;
        bool removed;
    };
    void Compact() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return e->removed || e->life.expired(); }),
                       entries_.end());
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace forecourt
