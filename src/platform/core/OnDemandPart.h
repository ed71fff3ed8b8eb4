#pragma once
// A part of a scene built the first time it is needed rather than with the scene: a dialog the
// player may never open then costs nothing while the scene starts. The component that shows the
// part keeps one of these and calls Build() where it would first show it; the builder fills the
// component's fields as the scene builder did before.
//
// The part is built inside a build scope, so its components wake together once it is whole, in
// creation order, as a scene's do (Awake sees the values the builder set); a piece the builder
// leaves switched off wakes when it is first switched on. A part is built at most once.
#include <functional>

namespace forecourt {

class OnDemandPart {
public:
    void Set(std::function<void()> builder) { builder_ = std::move(builder); }
    // Builds the part unless it has been built already (or nothing was set).
    void Build();
    bool pending() const { return static_cast<bool>(builder_); }

private:
    std::function<void()> builder_;
};

}  // namespace forecourt
