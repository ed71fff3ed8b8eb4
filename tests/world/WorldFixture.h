#pragma once
// A bare engine with a walking player (tagged "Player", its own character capsule) and zones to
// set it down in; a fixed step must run before the zones hear of a move.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "support/EngineFixture.h"
#include "world/WorldTags.h"

namespace forecourt::testing {

class WorldFixture : public EngineFixture {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    GameObject& MakePlayer(const Vector3& at = Vector3(0.0f, 0.0f, -50.0f), const char* tag = world_tags::kPlayer) {
        GameObject& player = GameObject::Create("Player");
        player.tag = tag;
        player.transform().SetPosition(at);
        player.AddComponent<CharacterController>().SetCenter(Vector3(0.0f, 0.9f, 0.0f));
        return player;
    }
    static GameObject& MakeZone(std::string name, const Vector3& centre, const Vector3& size = Vector3(4.0f)) {
        GameObject& zone = GameObject::Create(std::move(name));
        zone.transform().SetPosition(centre);
        BoxCollider& box = zone.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(size);
        return zone;
    }
    void Frames(int count) { Step(count, kFrame); }
    // Frames until `done` holds, at most `limit`; false if it never did.
    bool FramesUntil(const std::function<bool()>& done, int limit = 20) {
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    // Moves the player there and lets the zones hear of it.
    void WalkTo(GameObject& player, const Vector3& at) {
        player.transform().SetPosition(at);
        Step(2, 0.02);
    }
};

}  // namespace forecourt::testing
