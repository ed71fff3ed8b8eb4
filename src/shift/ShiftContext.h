#pragma once
// Where the parts of a shift find each other: the controller, the cash desk, the attendant, the
// grade table, the road and the seams the shell plugs in. There is one context per engine (an
// engine system), so two engines alive at once never see each other's parts, and nothing of a
// shift outlives the engine that ran it.
//
// The one null policy:
//   - A part registers itself when it wakes. The context holds it as a Ref and forgets it the
//     moment its destruction has run, whatever order a scene's objects end in; a later part of
//     the same class takes the place of an earlier one.
//   - A caller that can run without the part (a test scene, the map, teardown, an optional
//     neighbour such as the tutorial) asks Find<T>() and says there what it does without it.
//   - A caller that cannot do its work without the part asks Need<T>(caller): without it, the
//     context logs an error naming the part and the caller (once for that pair, as a missing part
//     stays missing every physics step) and the caller does nothing.
//   No caller dereferences a part it has not checked.
// The road link is the one part that is not a component: the traffic's engine system, which lives
// as long as the engine. The traffic plugs it in when any of its parts wakes in this engine.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace forecourt {

class RoadLink;

class ShiftContext final : public EngineSystem {
public:
    explicit ShiftContext(Engine& /*engine*/) {}

    static ShiftContext& Of(Engine& engine) { return engine.System<ShiftContext>(); }
    static ShiftContext& Of(const Component& asker) { return Of(asker.gameObject().engine()); }
    // The current engine's; for the code above the scene (the command line, the simulation).
    static ShiftContext& Current() { return Of(Engine::Current()); }

    // Each part class names itself for the errors: `static constexpr const char* kPartName`.
    template <class T>
    void Register(T& part) {
        const std::size_t number = PartNumber<T>();
        if (parts_.size() <= number) parts_.resize(number + 1);
        parts_[number] = Ref<Component>(static_cast<Component&>(part));
    }

    template <class T>
    T* Find() const {
        const std::size_t number = PartNumber<T>();
        Component* part = number < parts_.size() ? parts_[number].get() : nullptr;
        return part && !part->destroyed() ? static_cast<T*>(part) : nullptr;
    }

    template <class T>
    T* Need(std::string_view caller) const {
        T* part = Find<T>();
        if (!part) ReportMissing(T::kPartName, caller);
        return part;
    }

    // Asked for on the command line, or by a test, before a shift scene loads: the scene then
    // gives its player the autopilot. Kept for the engine's life, so every shift of the run has it.
    bool autopilotRequested = false;

    void PlugRoad(RoadLink& link) { road_ = &link; }
    // Null while no traffic has woken here: the station then asks nothing of the road.
    RoadLink* road() const { return road_; }

private:
    void ReportMissing(std::string_view part, std::string_view caller) const;

    // Parts are looked up on every physics step by the zones: by a number for each part class,
    // handed out on first use, not by comparing type names.
    template <class T>
    static std::size_t PartNumber() {
        static const std::size_t number = nextPartNumber_++;
        return number;
    }
    static inline std::size_t nextPartNumber_ = 0;

    std::vector<Ref<Component>> parts_;
    RoadLink* road_ = nullptr;
    mutable std::set<std::pair<std::string, std::string>> reported_;
};

}  // namespace forecourt
