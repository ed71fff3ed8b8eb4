/*
 * Flattens stretches of road into numbered copies under this object. CollectWaypoints reactivates
 * the source points and deletes the old copies, then copies each source through CopyPoint and
 * hides it; Points hands the result on. Running it again therefore rebuilds the sequence instead
 * of adding to it.
 */
#include "traffic/CustomWaypoints.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/Waypoint.h"
#include "traffic/WaypointParent.h"

namespace forecourt {

void CustomWaypoints::ShowWaypoints() {
    for (const Ref<GameObject>& holder : listWaypointParents) {
        const WaypointParent* stretch = holder ? holder->GetComponent<WaypointParent>() : nullptr;
        if (!stretch) continue;
        for (const Ref<GameObject>& point : stretch->waypoints)
            if (point) point->SetActive(true);
    }
}

void CustomWaypoints::ClearWaypoints() {
    for (const Ref<GameObject>& copy : listWaypoints)
        if (copy) DestroyImmediate(*copy);
    listWaypoints.clear();
}

void CustomWaypoints::CollectWaypoints() {
    ShowWaypoints();
    ClearWaypoints();
    int number = 0;
    for (const Ref<GameObject>& holder : listWaypointParents) {
        const WaypointParent* stretch = holder ? holder->GetComponent<WaypointParent>() : nullptr;
        if (!stretch) continue;
        const auto& points = stretch->waypoints;
        const std::size_t count = points.size();
        for (std::size_t i = 0; i < count; ++i) {
            // An inverse stretch is read from its end: with 3 points, i = 0, 1, 2 takes indexes 2,
            // 1, 0.
            GameObject* source = points[stretch->inverse ? count - 1 - i : i].get();
            if (!source) continue;
            // The number runs on across stretches and rises only for points that exist, so
            // stretches of 3 and 2 points give "1" to "5" without gaps.
            CopyPoint(*source, ++number);
            source->SetActive(false);
        }
    }
}

// A copy is the point's marker at the point's place, unturned: only its position matters to a circuit.
void CustomWaypoints::CopyPoint(GameObject& source, int number) {
    GameObject& copy = GameObject::Create(std::to_string(number), gameObject());
    copy.transform().SetPosition(source.transform().position());
    copy.transform().SetRotation(kIdentityRotation);
    copy.transform().SetLocalScale(source.transform().localScale());
    if (const MeshRenderer* mesh = source.GetComponent<MeshRenderer>()) {
        MeshRenderer& shown = copy.AddComponent<MeshRenderer>();
        shown.shape = mesh->shape;
        shown.sharedMaterial = mesh->sharedMaterial;
    }
    // The copy gets a fresh Waypoint; nothing is carried over from the source's own.
    if (source.GetComponent<Waypoint>()) copy.AddComponent<Waypoint>();
    listWaypoints.emplace_back(copy);
}

// Copies deleted since are skipped, so a point's index need not be its number minus one.
std::vector<GameObject*> CustomWaypoints::Points() const {
    std::vector<GameObject*> points;
    for (const Ref<GameObject>& copy : listWaypoints)
        if (copy) points.push_back(copy.get());
    return points;
}

}  // namespace forecourt
