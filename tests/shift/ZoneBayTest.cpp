// The painted bays and the zones that offer the context buttons are one shape: on the real shift
// scene, the player put just inside a bay's edge (sides and rounded corners) gets the button, just
// outside gets none; and a bay glows while its zone applies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/CharacterController.h"
#include "shift/ZoneGlow.h"
#include "PlayerFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using shift_layout::kKassaBay;
using shift_layout::kPumpBay;

// A point of a bay's own space, `margin` metres inside its painted edge (negative: outside), at
// one of its sides or corners.
struct Probe {
    const char* where;
    float alongX, alongZ;  // -1, 0 or +1: which side or corner
};
const Probe kProbes[] = {
    {"near side", 0, -1}, {"far side", 0, +1}, {"left side", -1, 0}, {"right side", +1, 0},
    {"near left corner", -1, -1}, {"far right corner", +1, +1},
};

Vector3 ProbePoint(const ZoneBay& bay, const Probe& probe, float margin) {
    const float r = bay.bodyRadius;
    const float halfX = bay.size.x / 2, halfZ = bay.size.z / 2;
    if (probe.alongX != 0 && probe.alongZ != 0) {
        // On the corner's arc, along its diagonal.
        const float out = (r - margin) / std::sqrt(2.0f);
        return Vector3(bay.centre.x + probe.alongX * (halfX - r + out), 0.0f, bay.centre.z + probe.alongZ * (halfZ - r + out));
    }
    return Vector3(bay.centre.x + probe.alongX * (halfX - margin), 0.0f, bay.centre.z + probe.alongZ * (halfZ - margin));
}

class ZoneBayTest : public testing::PlayerFixture {
protected:
    // The probes try the zones' shape itself: some lie where solids keep a walking body out
    // (behind a pump's face, in the desk's wall), so the body stands wherever it is put.
    void SetUp() override {
        LoadShift();
        player().GetComponent<CharacterController>()->collisionMask = LayerMask::kNothing;
    }

    // Puts the player at each probe, inside and outside, and says where the button disagreed.
    std::vector<std::string> Mismatches(const Transform& owner, const ZoneBay& bay, const Ref<GameObject>& button) {
        std::vector<std::string> wrong;
        for (const Probe& probe : kProbes) {
            for (const float margin : {0.05f, -0.05f}) {
                const Vector3 local = ProbePoint(bay, probe, margin);
                EXPECT_EQ(bay.Covers(local), margin > 0) << probe.where;
                WalkAway();
                PutPlayer(owner.TransformPoint(local));
                if (Shown(button) != (margin > 0))
                    wrong.push_back(std::string(probe.where) + (margin > 0 ? " inside: no button" : " outside: a button"));
            }
        }
        WalkAway();
        return wrong;
    }
    bool Glows(const Transform& owner) { return owner.Find("Bay")->gameObject().GetComponent<ZoneGlow>()->glowing(); }
};

TEST_F(ZoneBayTest, EachPumpOffersOrderAndHoseExactlyOverItsBay) {
    for (int i = 0; i < 4; ++i) {
        HoseFuel& at = pump(i);
        Frames(1);
        EXPECT_FALSE(Glows(at.transform())) << "pump " << i << " glows with no car";
        CarArrives(at);
        Frames(1);
        EXPECT_TRUE(Glows(at.transform())) << "pump " << i << " waits for its order";
        EXPECT_EQ(Mismatches(at.transform(), kPumpBay, game().BtnOpenWindowTakeOrderUI), std::vector<std::string>{})
            << "order at pump " << i;
        at.GenerateOrder(true);
        at.OrderAccepted();
        Frames(1);
        EXPECT_TRUE(Glows(at.transform())) << "pump " << i << " waits for the hose";
        EXPECT_EQ(Mismatches(at.transform(), kPumpBay, game().BtnHoseInUI), std::vector<std::string>{}) << "hose at pump " << i;
    }
}

TEST_F(ZoneBayTest, TheDeskCoversTheCounterFrontAndOffersTheDeskOverItsBay) {
    // At least 4 m along the counter and 3 m out from it, whichever way the player comes.
    EXPECT_GE(kKassaBay.size.x, 4.0f);
    EXPECT_GE(kKassaBay.size.z, 3.0f);
    Transform& desk = ShiftPart<Kassa>().transform();
    ZoneBay bay = kKassaBay;
    bay.centre -= shift_layout::kKassaSpot;  // in the space of the zone's object
    Frames(1);
    EXPECT_FALSE(Glows(desk));
    UpToPayment(pump(0));
    attendant().Check_isNeedGoInKassa();
    Frames(1);
    EXPECT_TRUE(Glows(desk));
    EXPECT_EQ(Mismatches(desk, bay, game().BtnKassaBtnUI), std::vector<std::string>{});
}

}  // namespace
}  // namespace forecourt
