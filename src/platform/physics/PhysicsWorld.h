#pragma once
// The physics world of an engine: the registered colliders and bodies, body motion on each fixed
// step, the trigger events after it, and queries (raycasts, overlaps).
//
// Trigger detection. After every fixed step each pair of registered colliders is a contact when
// at least one of them is a trigger, at least one side moves as a body (an enabled Rigidbody on
// the collider's object or an ancestor, or a collider that acts as one), the two do not belong
// to the same body, and their shapes overlap (touching counts). Comparing with the contacts of
// the previous step gives, per pair: Enter on the step the contact begins, Stay on every later
// step while it lasts, Exit on the step it ends. A collider that leaves the world (disabled,
// its object deactivated or destroyed) ends its contacts at that moment with Exit, so every
// Enter is followed by exactly one Exit. Events of one step go out as all Exits, then all
// Enters, then all Stays, each group in the order the pairs were first registered; no step, no
// events (time scale 0).
//
// Each side of a pair is told on its own object: every enabled component of the collider's
// object gets the hook with the other collider. Handlers may enable, disable or destroy colliders,
// also at once (DestroyImmediate): an Enter or Stay whose collider left the world meanwhile is not
// delivered any further, while an Exit being told still reaches the other side, at the moment the
// collider leaves; nothing is told with a collider that no longer exists.
//
// Cost: a sweep along x meets only colliders whose bounds overlap there; of those, only pairs with
// a body side get the bounding-box check and then the exact shape test. The bench puts 300
// colliders with 40 bodies well under 0.2 ms a step.
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/RaycastHit.h"

namespace forecourt {

class Collider;
class Rigidbody;

class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void FixedStepBodies(float dt) override;
    void FixedStepEvents(float dt) override;

    // Nearest non-trigger collider on a layer of `layerMask` hit by the ray within `maxDistance`;
    // a collider the ray starts inside is not hit. `direction` need not be unit length.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 RaycastHit* hit = nullptr) const;
    // Whether any of the rays from `origins` along `direction` hits, as a Raycast from each in
    // turn would answer, asked in the same order and ending at the first hit.
    bool RaycastAny(std::span<const Vector3> origins, const Vector3& direction, float maxDistance,
                    int layerMask) const;
    // Non-trigger colliders on layers of the mask overlapping `shape`, where they are now.
    std::vector<Collider*> OverlapSolids(const WorldShape& shape, int layerMask) const;
    // The same into `found`, which is emptied first.
    void OverlapSolids(const WorldShape& shape, int layerMask, std::vector<Collider*>& found) const;

    // Whether the pair is a contact as of the last step.
    bool AreTouching(const Collider& a, const Collider& b) const;
    size_t colliderCount() const { return entries_.size(); }
    size_t contactCount() const { return contacts_.size(); }

    // Called by the components themselves.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

private:
    struct Entry {
        Collider* collider;
        std::uint32_t serial;
        // The collider's worldShapeSerial() at the last refresh; the pass reads the collider's kept
        // shape, which nothing builds anew between the refresh and the tests.
        std::uint64_t shapeSerial = 0;
        const void* bodyKey = nullptr;  // what the collider moves with; null: static
        std::uint64_t chainSignature = 0;
        std::uint64_t chainCheckedHierarchy = 0;  // Transform::hierarchyChanges() at the last check of the chain
        std::uint32_t bodiesVersion = 0;
        bool isTrigger = false;
    };
    struct SweepKey {
        float left;  // the left side of the bounds; +infinity for bounds that overlap nothing
        std::uint32_t slot;
    };
    // An entry as the sweep sees it: what decides whether a pair is looked at, packed together.
    struct SweepItem {
        Bounds bounds;
        const void* bodyKey;
        std::uint32_t slot;
        bool isTrigger;
        bool sweeps;  // false: bounds with a NaN x side, which overlap nothing
    };
    // A non-trigger collider as the queries see it, in registration-slot order, with the bounds
    // of its kept shape, so a query's first rejection needs no look into the collider.
    struct Solid {
        Bounds bounds;
        const Transform* transform;
        std::uint64_t worldStamp;  // the transform's world stamp the bounds were taken under
        Collider* collider;
        int layer;  // the object's layer when the list was built
    };
    struct MaskedSolids {
        int mask;
        std::vector<std::uint32_t> places;
    };
    struct Contact {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        // The shapes the exact test found overlapping, and in which order it saw them: while both
        // stay the same, the pair still overlaps without testing again.
        std::uint64_t shapeSerialA = 0, shapeSerialB = 0;
        bool testedAFirst = false;
    };
    enum class EventKind { Enter, Stay, Exit };
    enum class EventState { Pending, InProgress, Done, Cancelled };
    struct PendingEvent {
        EventKind kind;
        Contact contact;
        EventState state = EventState::Pending;
        bool aborted = false;            // a collider left the world while it was being told
        bool secondSideStarted = false;  // contact.b's object has begun to be told
    };

    static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b);
    // Asked before every query, many times a step: while nothing anywhere moved or was set anew,
    // the answer is the list as it stands.
    const std::vector<Solid>& CurrentSolids() const {
        if (!solidsStale_ && solidsSettingsChanges_ == Collider::settingsChanges() &&
            solidsCheckedAtChange_ == Transform::lastChange() && solidsLayerChanges_ == GameObject::Layer::changes())
            return solids_;
        return RefreshSolids();
    }
    const std::vector<Solid>& RefreshSolids() const;
    // The places in CurrentSolids() of the solids on a layer of `layerMask`, in order.
    const std::vector<std::uint32_t>& SolidsOnMask(int layerMask) const {
        CurrentSolids();
        for (const MaskedSolids& known : masked_)
            if (known.mask == layerMask) return known.places;
        return AddMasked(layerMask);
    }
    const std::vector<std::uint32_t>& AddMasked(int layerMask) const;
    void RefreshEntries();
    void RefreshBody(Entry& entry);
    static const WorldShape& ShapeOf(const Entry& entry);
    static bool Sweeps(const Bounds& bounds);
    void SortSweep();
    void FindContacts();
    bool StillOverlapping(const Contact& contact) const;
    void BuildEvents();
    void Deliver(PendingEvent& event);
    void EndContactsOf(Collider& collider, std::uint32_t serial);
    static void Notify(const Ref<Collider>& self, const Ref<Collider>& other, EventKind kind,
                       const PendingEvent* event);

    std::vector<Entry> entries_;
    // Every slot, in the order of the left sides of the bounds at the last step: between steps the
    // order changes little, so sorting it again is nearly free.
    std::vector<SweepKey> sweepOrder_;
    std::vector<SweepItem> sweep_;
    // For each place in sweep_, the first place at or after it that holds a body (sweep_.size()
    // for none): a static collider meets only bodies, and most colliders are static.
    std::vector<std::uint32_t> nextBody_;
    std::unordered_map<std::uint32_t, std::uint32_t> slotBySerial_;
    std::vector<Rigidbody*> bodies_;
    // The solids, rebuilt when a collider joined or left, any collider's settings changed or any
    // object's layer was set, and their bounds checked again only when some transform somewhere
    // changed.
    mutable std::vector<Solid> solids_;
    mutable bool solidsStale_ = true;
    mutable std::uint64_t solidsSettingsChanges_ = 0;
    mutable std::uint64_t solidsLayerChanges_ = 0;
    // For each layer mask asked with lately, the places in solids_ of the solids on its layers, in
    // order: a car's probe looks only for cars, and most solids are the forecourt's. Dropped with
    // every rebuild of the solids.
    mutable std::vector<MaskedSolids> masked_;
    mutable std::uint64_t solidsCheckedAtChange_ = 0;
    std::vector<Contact> contacts_;  // sorted by key
    std::vector<Contact> found_;     // this step's contacts while they are found
    std::vector<PendingEvent> pending_;
    std::vector<PendingEvent> enters_, stays_;  // kept to spare allocations
    bool dispatching_ = false;
    std::uint32_t nextSerial_ = 1;
    std::uint32_t bodiesVersion_ = 1;
    // What the last RefreshEntries saw: while all three stand, no entry's body needs looking for.
    std::uint32_t bodiesCheckedVersion_ = 0;
    std::uint64_t bodiesCheckedHierarchy_ = 0;
    bool joinedSinceCheck_ = true;
};

}  // namespace forecourt
