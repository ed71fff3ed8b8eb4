// The player's body among the solid things of the station and its surroundings, with the shift
// over the city: walking into a van, a pump or the far verge's shelter stops the body at its face,
// and the eye, with the whole of its view's near plane, never ends inside anything solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/movement/InputAxes.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "scenes/locations/LocationLayout.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shift/ShiftFixture.h"
#include "traffic/CarDriver.h"
#include "traffic/Traffic.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

// The widest view the options offer, on a wide screen: the near plane's corners reach furthest.
constexpr float kWidestFieldOfView = 100.0f;
constexpr float kWideAspect = 16.0f / 9.0f;

class PlayerBodyTest : public testing::ShiftFixture {
protected:
    void SetUp() override {
        engine().scenes().LoadNow("Location_City", LoadSceneMode::Single);
        Frames(3);
        ASSERT_NE(FindShiftPart<Game3d>(), nullptr);
        ShiftPart<Traffic>().isEnable = false;
        eyes_ = GameObject::Find("Player/PlayerEyes");
        ASSERT_NE(eyes_, nullptr);
        eyes_->GetComponent<Camera>()->fieldOfView = kWidestFieldOfView;
    }
    Transform& body() { return game().player->transform(); }

    // How far from the eye the near plane's corners lie.
    float NearPlaneReach() const {
        const Camera& camera = *eyes_->GetComponent<Camera>();
        const float tanHalf = std::tan(glm::radians(camera.fieldOfView / 2));
        return camera.nearClipPlane * std::sqrt(1.0f + tanHalf * tanHalf * (1.0f + kWideAspect * kWideAspect));
    }
    // The solid colliders that the eye's near plane reaches into, other than the body's own.
    std::vector<std::string> SolidsAtTheEye() {
        std::vector<std::string> names;
        const PhysicsWorld& world = engine().System<PhysicsWorld>();
        for (const Collider* solid : world.OverlapSolids(WorldShape::Sphere(eyes_->transform().position(), NearPlaneReach()),
                                                          LayerMask::kEverything))
            if (&solid->gameObject() != game().player.get()) names.push_back(solid->gameObject().name);
        return names;
    }
    // Stands the body at `from` facing `target` and walks straight at it for three seconds, as a
    // held W key does; the eye is looked at after every frame. Returns how close the body came to
    // `target` on the ground.
    // With `strafing`, the body faces along the car and a held D key steps it sideways at it.
    float WalkInto(const Vector3& from, const Vector3& target, bool strafing = false) {
        body().SetPosition(Vector3(from.x, 0.0f, from.z));
        const Vector3 ahead(target.x - from.x, 0.0f, target.z - from.z);
        const float heading = std::atan2(ahead.x, ahead.z) - (strafing ? glm::half_pi<float>() : 0.0f);
        body().SetRotation(glm::angleAxis(heading, Vector3(0, 1, 0)));
        InputAxes& input = engine().System<InputAxes>();
        input.Set(strafing ? InputAxes::kHorizontal : InputAxes::kVertical, 1.0f, this);
        std::vector<std::string> inside;
        float closest = glm::length(Vector2(ahead.x, ahead.z));
        for (int frame = 0; frame < 64 * 3; ++frame) {
            Frames(1);
            const Vector3 at = body().position();
            closest = std::min(closest, glm::length(Vector2(target.x - at.x, target.z - at.z)));
            for (const std::string& name : SolidsAtTheEye())
                if (inside.size() < 3) inside.push_back("frame " + std::to_string(frame) + ": " + name);
        }
        input.Release(this);
        EXPECT_TRUE(inside.empty()) << "the eye's view reaches into " << inside.front();
        return closest;
    }

    GameObject* eyes_ = nullptr;
};

TEST_F(PlayerBodyTest, WalkingIntoAVanStopsAtItsSideWithTheEyeOutside) {
    GameObject* van = nullptr;
    for (const Template& car : ShiftPart<Traffic>().carsFL.at(0).cars)
        if (car.name.rfind("Van", 0) == 0) van = &Instantiate(car, Vector3(-8.3f, 0.0f, 0.5f), kIdentityRotation);
    ASSERT_NE(van, nullptr);
    Frames(1);
    van->GetComponent<CarDriver>()->SetDriving(false);
    const Vector3 centre = van->transform().position();
    // Its side, its rear and its nose, the way a person comes at a car standing at a pump, walking
    // and strafing; the body stops its radius off the van's box (1.85 m wide, 4.8 m long).
    struct Case {
        const char* name;
        Vector3 from;
        float closest;
    };
    for (bool strafing : {false, true}) {
        for (const Case& walk : {Case{"side", centre - Vector3(3.0f, 0.0f, 0.0f), 0.925f + 0.3f},
                                 Case{"rear", centre + Vector3(0.0f, 0.0f, -5.0f), 2.4f + 0.3f},
                                 Case{"nose", centre + Vector3(0.0f, 0.0f, 5.5f), 2.4f + 0.3f}}) {
            SCOPED_TRACE(std::string(walk.name) + (strafing ? ", strafing" : ""));
            // Sideways the wide view's near plane reaches further out, and the eye keeps it clear.
            const float closest = WalkInto(walk.from, centre, strafing);
            EXPECT_GE(closest, walk.closest - 0.05f) << "stopped at the body, not inside it";
            EXPECT_LE(closest, walk.closest + (strafing ? 0.15f : 0.05f)) << "stopped at the body, not short of it";
        }
    }
}

TEST_F(PlayerBodyTest, WalkingIntoAPumpOrACanopyPostStopsAtItsFace) {
    // Pump 0's housing faces +x, 0.6 m deep, its centre 0.05 m behind the pump's point.
    const Vector3 housing = game().workplaces.at(0).hoseFuel->transform().position() - Vector3(0.05f, 0.0f, 0.0f);
    EXPECT_NEAR(WalkInto(housing + Vector3(2.5f, 0.0f, 0.2f), housing + Vector3(0.0f, 0.0f, 0.2f)), 0.3f + 0.3f, 0.05f);
    const Vector3 post(-shift_layout::kIslandOffsetX, 0.0f, shift_layout::kColumnFromCentreZ);
    EXPECT_NEAR(WalkInto(post + Vector3(0.0f, 0.0f, 3.0f), post), 0.175f + 0.3f, 0.05f);
}

TEST_F(PlayerBodyTest, WalkingIntoTheFarVergesShelterAndRoadworksStopsAtTheirFaces) {
    using namespace location_layout;
    // Into the shelter from the road, and into its glass back from behind.
    // The bench (0.4 m deep, 0.3 m before the glass) stops a walk in; the glass one from behind.
    EXPECT_NEAR(WalkInto(kBusStop + Vector3(0.5f, 0.0f, 3.0f), kBusStop + Vector3(0.5f, 0.0f, -0.8f)), 0.5f + 0.3f, 0.05f);
    EXPECT_NEAR(WalkInto(kBusStop + Vector3(-1.0f, 0.0f, -3.0f), kBusStop + Vector3(-1.0f, 0.0f, -0.8f)), 0.03f + 0.3f, 0.05f);
    EXPECT_NEAR(WalkInto(kRoadworks + Vector3(1.0f, 0.0f, 3.0f), kRoadworks + Vector3(1.0f, 0.0f, 0.0f)), 0.075f + 0.3f, 0.05f);
}

}  // namespace
}  // namespace forecourt
