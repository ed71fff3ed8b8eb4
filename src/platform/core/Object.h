#pragma once
// Base of everything the scene owns (game objects and components). Each object carries a life
// token: a Ref<T> watches it, so a handle to a destroyed object reads as empty instead of dangling.
#include <cstdint>
#include <memory>

namespace forecourt {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> lifeToken() const { return life_; }
    // Unique for the whole run; never reused.
    std::uint64_t instanceId() const { return instanceId_; }

private:
    std::shared_ptr<const int> life_;
    std::uint64_t instanceId_;
};

}  // namespace forecourt
