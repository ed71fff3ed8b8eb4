#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace forecourt {

namespace {
std::uint64_t ChainSignature(const Transform& transform) {
    std::uint64_t signature = 1469598103934665603ull;
    for (const Transform* t = &transform; t; t = t->parent())
        signature = (signature ^ reinterpret_cast<std::uintptr_t>(t)) * 1099511628211ull;
    return signature;
}

bool Involves(const Collider* collider, const Collider* a, const Collider* b) {
    return a == collider || b == collider;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine&) {}

PhysicsWorld::~PhysicsWorld() {
    for (Entry& entry : entries_) entry.collider->worldSerial_ = Collider::kNotRegistered;
}

std::uint64_t PhysicsWorld::PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& collider) {
    if (collider.worldSerial_ != Collider::kNotRegistered) return;
    Entry entry{&collider, nextSerial_++};
    entry.isTrigger = collider.isTrigger();
    solidsStale_ = true;
    joinedSinceCheck_ = true;
    collider.worldSerial_ = entry.serial;
    collider.worldSlot_ = static_cast<std::uint32_t>(entries_.size());
    slotBySerial_[entry.serial] = collider.worldSlot_;
    sweepOrder_.push_back(SweepKey{0.0f, collider.worldSlot_});
    entries_.push_back(entry);
}

void PhysicsWorld::Unregister(Collider& collider) {
    const std::uint32_t serial = collider.worldSerial_;
    if (serial == Collider::kNotRegistered) return;
    const std::uint32_t slot = collider.worldSlot_;
    // The last entry moves into the slot that is let go.
    const auto lastSlot = static_cast<std::uint32_t>(entries_.size() - 1);
    sweepOrder_.erase(std::find_if(sweepOrder_.begin(), sweepOrder_.end(),
                                   [slot](const SweepKey& key) { return key.slot == slot; }));
    for (SweepKey& key : sweepOrder_)
        if (key.slot == lastSlot) key.slot = slot;
    if (slot + 1 != entries_.size()) {
        entries_[slot] = entries_.back();
        entries_[slot].collider->worldSlot_ = slot;
        slotBySerial_[entries_[slot].serial] = slot;
    }
    entries_.pop_back();
    solidsStale_ = true;
    slotBySerial_.erase(serial);
    collider.worldSerial_ = Collider::kNotRegistered;
    EndContactsOf(collider, serial);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
    ++bodiesVersion_;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    ++bodiesVersion_;
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::FixedStepBodies(float dt) {
    for (Rigidbody* body : bodies_) body->Integrate(dt);
}

// ---------------------------------------------------------------- trigger events

void PhysicsWorld::FixedStepEvents(float /*dt*/) {
    RefreshEntries();
    FindContacts();
    BuildEvents();
    dispatching_ = true;
    for (PendingEvent& event : pending_) Deliver(event);
    dispatching_ = false;
    pending_.clear();
}

void PhysicsWorld::RefreshEntries() {
    // While no body came or went, no transform anywhere got a new parent and no collider joined,
    // every entry's body is the one the last pass found, and each would only confirm it.
    const bool bodiesStand = bodiesCheckedVersion_ == bodiesVersion_ &&
                             bodiesCheckedHierarchy_ == Transform::hierarchyChanges() && !joinedSinceCheck_;
    for (Entry& entry : entries_) {
        const Collider& collider = *entry.collider;
        entry.shapeSerial = collider.worldShapeSerial();
        entry.isTrigger = collider.isTrigger();
        if (!bodiesStand) RefreshBody(entry);
    }
    bodiesCheckedVersion_ = bodiesVersion_;
    bodiesCheckedHierarchy_ = Transform::hierarchyChanges();
    joinedSinceCheck_ = false;
}

void PhysicsWorld::RefreshBody(Entry& entry) {
    // Finding the body walks the ancestors' components; do it only when the chain or the set of
    // bodies changed since last time. While no transform anywhere got a new parent, the chain is
    // the same, which spares even the walk that checks.
    const Transform& transform = entry.collider->transform();
    if (entry.bodiesVersion == bodiesVersion_ && entry.chainCheckedHierarchy == Transform::hierarchyChanges())
        return;
    entry.chainCheckedHierarchy = Transform::hierarchyChanges();
    const std::uint64_t signature = ChainSignature(transform);
    if (entry.bodiesVersion == bodiesVersion_ && entry.chainSignature == signature) return;
    entry.chainSignature = signature;
    entry.bodiesVersion = bodiesVersion_;
    if (Rigidbody* body = entry.collider->attachedRigidbody()) {
        entry.bodyKey = body;
    } else {
        entry.bodyKey = entry.collider->actsAsBody() ? static_cast<const void*>(entry.collider) : nullptr;
    }
}

const WorldShape& PhysicsWorld::ShapeOf(const Entry& entry) { return entry.collider->keptShape_; }

bool PhysicsWorld::Sweeps(const Bounds& bounds) { return !std::isnan(bounds.min.x) && !std::isnan(bounds.max.x); }

void PhysicsWorld::SortSweep() {
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    for (SweepKey& key : sweepOrder_) {
        const Bounds& bounds = ShapeOf(entries_[key.slot]).bounds;
        key.left = Sweeps(bounds) ? bounds.min.x : kNowhere;
    }
    // Insertion sort: last step's order is nearly right.
    for (size_t i = 1; i < sweepOrder_.size(); ++i) {
        const SweepKey key = sweepOrder_[i];
        size_t j = i;
        for (; j > 0 && key.left < sweepOrder_[j - 1].left; --j) sweepOrder_[j] = sweepOrder_[j - 1];
        sweepOrder_[j] = key;
    }
    // Filled field by field: an item put together first and then copied whole is read back
    // before its parts are written out, which stalls.
    sweep_.resize(sweepOrder_.size());
    for (size_t i = 0; i < sweepOrder_.size(); ++i) {
        const Entry& entry = entries_[sweepOrder_[i].slot];
        SweepItem& item = sweep_[i];
        item.bounds = ShapeOf(entry).bounds;
        item.bodyKey = entry.bodyKey;
        item.slot = sweepOrder_[i].slot;
        item.isTrigger = entry.isTrigger;
        item.sweeps = Sweeps(item.bounds);
    }
    nextBody_.resize(sweep_.size() + 1);
    auto next = static_cast<std::uint32_t>(sweep_.size());
    nextBody_[sweep_.size()] = next;
    for (size_t i = sweep_.size(); i-- > 0;) {
        if (sweep_[i].bodyKey) next = static_cast<std::uint32_t>(i);
        nextBody_[i] = next;
    }
}

void PhysicsWorld::FindContacts() {
    // Sweep along x: entries sorted by the left side of their bounds, each met only by those that
    // start before it ends. Bounds with a NaN side overlap nothing; they sort last and are passed over.
    SortSweep();
    found_.clear();
    for (size_t first = 0; first < sweep_.size(); ++first) {
        const SweepItem& left = sweep_[first];
        if (!left.sweeps) continue;
        // A static collider on the left meets only the bodies to its right: the colliders in
        // between are passed over, in the same order, as the pair test below would pass them.
        const bool leftStatic = !left.bodyKey;
        for (size_t second = leftStatic ? nextBody_[first + 1] : first + 1; second < sweep_.size();
             second = leftStatic ? nextBody_[second + 1] : second + 1) {
            const SweepItem& right = sweep_[second];
            if (!right.sweeps) {
                if (left.bounds.max.x < std::numeric_limits<float>::infinity()) break;  // all that is left overlaps nothing
                continue;
            }
            if (right.bounds.min.x > left.bounds.max.x) break;
            // The side that moves is tested first (of two bodies, the one registered in the
            // lower slot), so the exact test sees its shapes in one fixed order.
            const bool leftMoves = left.bodyKey && (!right.bodyKey || left.slot < right.slot);
            const SweepItem& mover = leftMoves ? left : right;
            const SweepItem& other = leftMoves ? right : left;
            if (!mover.bodyKey) continue;
            if (!mover.isTrigger && !other.isTrigger) continue;
            if (other.bodyKey == mover.bodyKey) continue;
            if (!mover.bounds.Overlaps(other.bounds)) continue;
            const Entry& moverEntry = entries_[mover.slot];
            const Entry& otherEntry = entries_[other.slot];
            const bool moverFirst = moverEntry.serial < otherEntry.serial;
            const Entry& a = moverFirst ? moverEntry : otherEntry;
            const Entry& b = moverFirst ? otherEntry : moverEntry;
            const Contact contact{PairKey(a.serial, b.serial), a.collider, b.collider, a.shapeSerial, b.shapeSerial,
                                  moverFirst};
            if (!StillOverlapping(contact) && !ShapesOverlap(ShapeOf(moverEntry), ShapeOf(otherEntry))) continue;
            found_.push_back(contact);
        }
    }
    std::sort(found_.begin(), found_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

bool PhysicsWorld::StillOverlapping(const Contact& contact) const {
    const auto last = std::lower_bound(contacts_.begin(), contacts_.end(), contact.key,
                                       [](const Contact& x, std::uint64_t key) { return x.key < key; });
    return last != contacts_.end() && last->key == contact.key && last->shapeSerialA == contact.shapeSerialA &&
           last->shapeSerialB == contact.shapeSerialB && last->testedAFirst == contact.testedAFirst;
}

void PhysicsWorld::BuildEvents() {
    const std::vector<Contact>& now = found_;
    pending_.clear();
    enters_.clear();
    stays_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < now.size()) {
        if (j == now.size() || (i < contacts_.size() && contacts_[i].key < now[j].key)) {
            pending_.push_back(PendingEvent{EventKind::Exit, contacts_[i++]});
        } else if (i == contacts_.size() || now[j].key < contacts_[i].key) {
            enters_.push_back(PendingEvent{EventKind::Enter, now[j++]});
        } else {
            stays_.push_back(PendingEvent{EventKind::Stay, now[j++]});
            ++i;
        }
    }
    pending_.insert(pending_.end(), enters_.begin(), enters_.end());
    pending_.insert(pending_.end(), stays_.begin(), stays_.end());
    contacts_.swap(found_);
}

void PhysicsWorld::Deliver(PendingEvent& event) {
    if (event.state != EventState::Pending) return;
    event.state = EventState::InProgress;
    const Ref<Collider> a(event.contact.a), b(event.contact.b);
    Notify(a, b, event.kind, &event);
    // An Exit cut short by a leaving collider has already been told to the second side.
    if (!event.aborted && !event.secondSideStarted) {
        event.secondSideStarted = true;
        Notify(b, a, event.kind, &event);
    }
    event.state = EventState::Done;
}

void PhysicsWorld::EndContactsOf(Collider& collider, std::uint32_t /*serial*/) {
    std::vector<Contact> ending;
    auto kept = std::remove_if(contacts_.begin(), contacts_.end(), [&](const Contact& contact) {
        if (!Involves(&collider, contact.a, contact.b)) return false;
        ending.push_back(contact);
        return true;
    });
    contacts_.erase(kept, contacts_.end());

    std::vector<Contact> exits;
    std::vector<std::uint64_t> toldFirstSideOnly;  // Enters cut short before contact.b heard of them
    const Contact* exitInProgress = nullptr;       // its second side is still to hear it
    if (dispatching_) {
        // Events of this step not yet told: its Exits go out now, its Enters and Stays never
        // will; a contact whose Enter nobody heard ends without an Exit.
        for (PendingEvent& event : pending_) {
            if (!Involves(&collider, event.contact.a, event.contact.b)) continue;
            if (event.state == EventState::InProgress && event.kind == EventKind::Exit) {
                // The Exit being told is the one this leaving owes. The second side hears it now,
                // while the leaving collider still exists: it may be destroyed once the handler
                // that made it leave returns.
                if (!event.secondSideStarted) {
                    event.secondSideStarted = true;
                    exitInProgress = &event.contact;
                }
                continue;
            }
            if (event.state == EventState::InProgress) {
                event.aborted = true;
                if (event.kind == EventKind::Enter && !event.secondSideStarted)
                    toldFirstSideOnly.push_back(event.contact.key);
                continue;
            }
            if (event.state != EventState::Pending) continue;
            event.state = EventState::Cancelled;
            if (event.kind == EventKind::Exit) exits.push_back(event.contact);
            if (event.kind == EventKind::Enter) {
                const std::uint64_t key = event.contact.key;
                ending.erase(std::remove_if(ending.begin(), ending.end(),
                                            [key](const Contact& contact) { return contact.key == key; }),
                             ending.end());
            }
        }
    }
    exits.insert(exits.end(), ending.begin(), ending.end());
    // Every collider named here exists until the first handler runs; any handler may destroy
    // any of them at once, so they are watched from before then.
    struct Ending {
        std::uint64_t key;
        Ref<Collider> a, b;
    };
    std::vector<Ending> watched;
    watched.reserve(exits.size());
    for (const Contact& contact : exits) watched.push_back({contact.key, contact.a, contact.b});
    if (exitInProgress) {
        const Ref<Collider> a(exitInProgress->a), b(exitInProgress->b);
        Notify(b, a, EventKind::Exit, nullptr);
    }
    for (const Ending& pair : watched) {
        Notify(pair.a, pair.b, EventKind::Exit, nullptr);
        const bool secondSideHeard = std::find(toldFirstSideOnly.begin(), toldFirstSideOnly.end(), pair.key) ==
                                     toldFirstSideOnly.end();
        if (secondSideHeard) Notify(pair.b, pair.a, EventKind::Exit, nullptr);
    }
}

void PhysicsWorld::Notify(const Ref<Collider>& self, const Ref<Collider>& other, EventKind kind,
                          const PendingEvent* event) {
    // A handler may add components to this object or destroy either object outright, so the
    // list is read afresh by index each time, and only while both colliders still exist (which
    // only a handler can change).
    auto goesOn = [&] { return self && other && !(event && event->aborted); };
    if (!goesOn()) return;
    const Component::TriggerHook hook = kind == EventKind::Enter  ? Component::kTriggerEnterHook
                                        : kind == EventKind::Stay ? Component::kTriggerStayHook
                                                                  : Component::kTriggerExitHook;
    for (size_t i = 0;; ++i) {
        const auto& components = self->gameObject().components();
        if (i >= components.size()) return;
        Component* component = components[i].get();
        // A body's object carries a dozen components and a contact is told every step; most
        // of them do not listen.
        if (component->leavesTriggerHookEmpty(hook) || !component->isActiveAndEnabled()) continue;
        switch (kind) {
            case EventKind::Enter:
                component->OnTriggerEnter(*other);
                break;
            case EventKind::Stay:
                component->OnTriggerStay(*other);
                break;
            case EventKind::Exit:
                component->OnTriggerExit(*other);
                break;
        }
        if (!goesOn()) return;
    }
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
    if (a.worldSerial_ == Collider::kNotRegistered || b.worldSerial_ == Collider::kNotRegistered) return false;
    const std::uint64_t key = PairKey(a.worldSerial_, b.worldSerial_);
    return std::binary_search(contacts_.begin(), contacts_.end(), Contact{key, nullptr, nullptr},
                              [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

// ---------------------------------------------------------------- queries

const std::vector<PhysicsWorld::Solid>& PhysicsWorld::RefreshSolids() const {
    if (solidsStale_ || solidsSettingsChanges_ != Collider::settingsChanges() ||
        solidsLayerChanges_ != GameObject::Layer::changes()) {
        solids_.clear();
        for (const Entry& entry : entries_) {
            const Collider& collider = *entry.collider;
            if (collider.isTrigger()) continue;
            solids_.push_back(Solid{collider.worldShape().bounds, &collider.transform(),
                                    collider.transform().worldStamp(), entry.collider, collider.gameObject().layer});
        }
        solidsStale_ = false;
        solidsSettingsChanges_ = Collider::settingsChanges();
        solidsLayerChanges_ = GameObject::Layer::changes();
        masked_.clear();
        solidsCheckedAtChange_ = Transform::lastChange();
    } else if (solidsCheckedAtChange_ != Transform::lastChange()) {
        for (Solid& solid : solids_) {
            if (solid.worldStamp == solid.transform->worldStamp()) continue;
            solid.bounds = solid.collider->worldShape().bounds;
            solid.worldStamp = solid.transform->worldStamp();
        }
        solidsCheckedAtChange_ = Transform::lastChange();
    }
    return solids_;
}

const std::vector<std::uint32_t>& PhysicsWorld::AddMasked(int layerMask) const {
    const std::vector<Solid>& solids = solids_;
    constexpr size_t kMasksKept = 8;  // a game asks with a handful; any more start the list afresh
    if (masked_.size() >= kMasksKept) masked_.clear();
    MaskedSolids& added = masked_.emplace_back(MaskedSolids{layerMask, {}});
    for (size_t i = 0; i < solids.size(); ++i)
        if (LayerMask::Contains(layerMask, solids[i].layer)) added.places.push_back(static_cast<std::uint32_t>(i));
    return added.places;
}

// Both queries look only at the solids on the mask's layers, in the same order, and reject by
// bounds before they look into the collider: the same colliders pass, and of the few looked at
// nearly all are turned away by their bounds.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           RaycastHit* hit) const {
    const float length = glm::length(direction);
    if (!(length > 1e-9f) || !(maxDistance > 0.0f)) return false;
    const Vector3 unit = direction / length;
    const Bounds stretch = RayStretchBounds(origin, unit, maxDistance);
    bool found = false;
    float nearest = maxDistance;
    const std::vector<std::uint32_t>& places = SolidsOnMask(layerMask);
    for (std::uint32_t place : places) {
        const Solid& solid = solids_[place];
        if (!stretch.Overlaps(solid.bounds)) continue;
        const Collider& collider = *solid.collider;
        float distance;
        Vector3 normal;
        if (!RayHitsShape(collider.worldShape(), origin, unit, nearest, distance, normal)) continue;
        if (found && distance >= nearest) continue;
        found = true;
        nearest = distance;
        if (hit) *hit = RaycastHit{solid.collider, origin + unit * distance, normal, distance};
    }
    return found;
}

// A car looks ahead along both front corners and its middle: rays side by side, which a solid
// nearly always clears all together. The solids clear of the box around every ray's stretch are
// passed over once; the rays look only at the few left, in the same order as one Raycast after
// another would, so the same shapes are asked for in the same order.
bool PhysicsWorld::RaycastAny(std::span<const Vector3> origins, const Vector3& direction, float maxDistance,
                              int layerMask) const {
    const float length = glm::length(direction);
    if (!(length > 1e-9f) || !(maxDistance > 0.0f)) return false;
    const Vector3 unit = direction / length;
    auto eachOnItsOwn = [&] {
        for (const Vector3& origin : origins)
            if (Raycast(origin, direction, maxDistance, layerMask)) return true;
        return false;
    };
    constexpr size_t kRaysTogether = 4;
    if (origins.empty() || origins.size() > kRaysTogether) return eachOnItsOwn();
    std::array<Bounds, kRaysTogether> stretches;
    Bounds around = RayStretchBounds(origins[0], unit, maxDistance);
    for (size_t r = 0; r < origins.size(); ++r) {
        const Vector3& origin = origins[r];
        // A NaN would make the box around them turn away what a ray with sound values hits.
        if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return eachOnItsOwn();
        const Bounds& stretch = stretches[r] = RayStretchBounds(origin, unit, maxDistance);
        for (int k = 0; k < 3; ++k) {
            around.min[k] = std::min(around.min[k], stretch.min[k]);
            around.max[k] = std::max(around.max[k], stretch.max[k]);
        }
    }
    constexpr size_t kNearKept = 16;
    std::array<std::uint32_t, kNearKept> near;
    size_t nearCount = 0;
    for (std::uint32_t place : SolidsOnMask(layerMask)) {
        if (!around.Overlaps(solids_[place].bounds)) continue;
        if (nearCount == kNearKept) return eachOnItsOwn();
        near[nearCount++] = place;
    }
    for (size_t r = 0; r < origins.size() && nearCount > 0; ++r) {
        for (size_t i = 0; i < nearCount; ++i) {
            const Solid& solid = solids_[near[i]];
            if (!stretches[r].Overlaps(solid.bounds)) continue;
            float distance;
            Vector3 normal;
            if (RayHitsShape(solid.collider->worldShape(), origins[r], unit, maxDistance, distance, normal)) return true;
        }
    }
    return false;
}

std::vector<Collider*> PhysicsWorld::OverlapSolids(const WorldShape& shape, int layerMask) const {
    std::vector<Collider*> found;
    OverlapSolids(shape, layerMask, found);
    return found;
}

void PhysicsWorld::OverlapSolids(const WorldShape& shape, int layerMask, std::vector<Collider*>& found) const {
    found.clear();
    const std::vector<std::uint32_t>& places = SolidsOnMask(layerMask);
    for (std::uint32_t place : places) {
        const Solid& solid = solids_[place];
        if (!shape.bounds.Overlaps(solid.bounds)) continue;
        Collider& collider = *solid.collider;
        if (ShapesOverlap(shape, collider.worldShape())) found.push_back(&collider);
    }
}

}  // namespace forecourt
