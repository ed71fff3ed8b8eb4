// The automated attendants on the real shift scene: levels, switching, walking the walkways and
// serving their pumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "network/NetworkOfGasStation.h"
#include "platform/movement/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shift/AttendantWalkPose.h"
#include "shift/BotInfoUI.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/OrderInKassa.h"
#include "PlayerFixture.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;

// Puts attendants on the shift scene and reads them back. Each test opens the scene through
// OpenWith, or through LoadShift and StaffStation, and then drives time with Frames or
// FramesUntil. The number i is the same index for workplace, attendant, pump and smoking point, so
// bot(3) is the attendant of pump(3).
class BotFillingWorkerTest : public testing::PlayerFixture {
protected:
    // A station whose workplace i is busy at levels[i]; 0 leaves it free.
    void StaffStation(std::vector<int> levels) {
        auto stations = std::make_shared<GasStationList>(1);
        GasStation& station = stations->front();
        // The station gets four workplaces however many levels are given, so `levels` may be
        // shorter but must not hold more than four entries. {1, 0, 0, 5} staffs workplaces 0 and
        // 3, while {5} leaves the last three as a new WorkPlace comes.
        station.workplaces.resize(4);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            station.workplaces[i].slotType = levels[i] > 0 ? TypeOfWorkPlace::Busy : TypeOfWorkPlace::Free;
            station.workplaces[i].level = levels[i];
        }
        NetworkOfGasStation& network = GameObject::Create("Network").AddComponent<NetworkOfGasStation>();
        network.LoadGasStation(stations);
        // Selected after loading, since 0 is an index into the list just handed over.
        network.SelectCurrentGasStation(0);
    }
    // The order matters: the scene has to exist before the station is put in, and the frame at the
    // end is when the shift applies the staffing. A test that must change a workplace before that
    // frame calls the first two steps itself.
    void OpenWith(std::vector<int> levels) {
        LoadShift(false);
        StaffStation(std::move(levels));
        Frames(1);
    }
    Bot_FillingWorker& bot(int i) { return *game().workplaces.at(static_cast<std::size_t>(i)).bot; }
    std::string button(int i) { return game().workplaces.at(static_cast<std::size_t>(i)).botInfoSpriteUI->spriteName; }
    Vector3 at(const Bot_FillingWorker& b) { return b.transform().position(); }
    // Height is left out, so an attendant and a marker placed at different heights still compare
    // by their distance on the ground.
    float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

    int score() { return game().currentScore; }
    int wallet() { return RewardedVideoController::Instance->currency; }
    // The tickets the cash-desk panel lists now.
    std::vector<OrderInKassa*> Tickets() {
        std::vector<OrderInKassa*> tickets;
        // A ticket whose deletion has been requested can still hang under the grid, so it is
        // skipped together with the inactive children. The pointers are borrowed from the scene
        // and should be used before more frames run.
        for (Transform* child : game().ordersGrid->transform().children())
            if (child->gameObject().activeSelf() && !child->gameObject().destroyRequested())
                tickets.push_back(child->gameObject().GetComponent<OrderInKassa>());
        return tickets;
    }
    // Whether an attendant standing at `p` touches the desk zone (its body is a third of a metre round).
    bool InDeskZone(const Vector3& p) {
        const auto& zone = *ShiftPart<Kassa>().GetComponent<BoxCollider>();
        const Vector3 centre = ShiftPart<Kassa>().transform().TransformPoint(zone.center());
        const float body = 0.3f;
        // Widening each half size by the body radius turns the touch test into a point-in-box
        // test: a zone 2 m wide is touched up to 1.3 m from its centre. The size is taken along
        // the world's x and z, which presumes a desk that is neither turned nor scaled.
        return std::fabs(p.x - centre.x) < zone.size().x / 2 + body && std::fabs(p.z - centre.z) < zone.size().z / 2 + body;
    }

    // Steps frames until `done` or the limit; false when the limit came first.
    template <class Done>
    bool FramesUntil(Done done, int limit = 64 * 60) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. The default limit is 3840 frames, a minute of game time.
        // `done` runs once per frame, which lets a caller put checks inside it.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

// ---------------------------------------------------------------- levels

TEST_F(BotFillingWorkerTest, EachWorkplaceLevelGivesTheTablesSpeedPauseAndLook) {
    struct Case {
        int workplaceLevel;
        float speed, pause;
        int model;
    };
    // Each level adds 0.45 to the speed and takes 0.9 off the pause. Level 9 is eight steps above
    // level 1, giving 1.4 + 3.6 = 5.0 and 4.0 - 7.2 = -3.2: neither value stops at the fifth
    // level, only the look does.
    const Case cases[] = {
        {1, 1.4f, 4.0f, 0}, {2, 1.85f, 3.1f, 1}, {3, 2.3f, 2.2f, 2}, {4, 2.75f, 1.3f, 3}, {5, 3.2f, 0.4f, 4},
        // A saved game may hold more levels than there are looks: the last look dresses it.
        {9, 5.0f, -3.2f, 4},
    };
    OpenWith({1});
    Bot_FillingWorker& b = bot(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workplaceLevel);
        // SetLevel counts from 0 and workplaces from 1, so workplace level 1 is attendant level 0.
        b.SetLevel(c.workplaceLevel - 1);
        EXPECT_EQ(b.botLevel, c.workplaceLevel - 1);
        EXPECT_NEAR(b.speedWalk, c.speed, 1e-5f);
        EXPECT_NEAR(b.standingTime, c.pause, 1e-5f);
        EXPECT_EQ(b.NMA->speed, b.speedWalk);
        EXPECT_EQ(b.moneyMultiplier, 1.0f);
        // Going through all the looks also proves that the one worn at the previous level was
        // taken off.
        for (std::size_t m = 0; m < b.models.size(); ++m)
            EXPECT_EQ(b.models[m]->activeSelf(), static_cast<int>(m) == c.model) << "model " << m;
        ASSERT_TRUE(b.anim);
        // The animator has to change with the look; one left on a hidden model would take the walk
        // parameter while the visible model stood still.
        EXPECT_EQ(&b.anim->gameObject(), b.models[static_cast<std::size_t>(c.model)].get());
    }
}

TEST_F(BotFillingWorkerTest, LevelsOneAndFiveWalkAndPauseAsTheTableSays) {
    OpenWith({1, 0, 0, 5});
    EXPECT_FLOAT_EQ(bot(0).speedWalk, 1.4f);
    EXPECT_FLOAT_EQ(bot(0).standingTime, 4.0f);
    EXPECT_FLOAT_EQ(bot(3).speedWalk, 3.2f);
    EXPECT_FLOAT_EQ(bot(3).standingTime, 0.4f);
    EXPECT_EQ(bot(0).hoseFuelForThisBot.get(), &pump(0));
    EXPECT_EQ(bot(3).hoseFuelForThisBot.get(), &pump(3));

    // Measured on the ground: a second of game time carries each as far as its speed.
    CarArrives(pump(0));
    CarArrives(pump(3));
    // These 80 frames, 1.25 s, keep the setting off out of the measured second.
    Frames(64 + 16);  // both on their way to their pumps
    float slow = 0.0f, fast = 0.0f;
    for (int frame = 0; frame < 64; ++frame) {
        // The distance is summed frame by frame, because a straight line from start to end would
        // come out too short if the path bends within the second.
        const Vector3 slowFrom = at(bot(0)), fastFrom = at(bot(3));
        Frames(1);
        slow += FlatDistance(at(bot(0)), slowFrom);
        fast += FlatDistance(at(bot(3)), fastFrom);
    }
    EXPECT_NEAR(slow, 1.4f, 0.01f);
    EXPECT_NEAR(fast, 3.2f, 0.01f);
}

// ---------------------------------------------------------------- switching

TEST_F(BotFillingWorkerTest, TheButtonSwitchesItsAttendantAndShowsWhichWayItWent) {
    OpenWith({2, 3});
    ASSERT_EQ(game().botInfoSprites.size(), 2u);
    // Sprite 0 stands for a working attendant and sprite 1 for one switched off; the expectations
    // below rely on this order.
    const std::string working = game().botInfoSprites[0], off = game().botInfoSprites[1];
    EXPECT_NE(working, off);
    EXPECT_EQ(button(1), working) << "as designed while it works";

    // A tap on the button on the screen reaches the controller with the button's own number.
    const Ref<GameObject> second = game().botInfoSpritesUI()[1]->gameObject();
    ASSERT_NE(second->GetComponent<BotInfoUI>(), nullptr);
    EXPECT_EQ(second->GetComponent<BotInfoUI>()->numBot, 1);
    ASSERT_TRUE(Tap(second));
    EXPECT_FALSE(bot(1).isBotActive);
    // Switching off also clears the pump's own reference to the attendant, and switching on must
    // put the same one back.
    EXPECT_FALSE(pump(1).bot);
    EXPECT_EQ(button(1), off);
    EXPECT_TRUE(bot(0).isBotActive) << "only its own attendant";
    EXPECT_EQ(button(0), working);

    ASSERT_TRUE(Tap(second));
    EXPECT_TRUE(bot(1).isBotActive);
    EXPECT_EQ(pump(1).bot.get(), &bot(1));
    EXPECT_EQ(button(1), working);

    game().BtnBot(7);  // a number past the attendants switches nobody
    game().BtnBot(-1);
    EXPECT_TRUE(bot(0).isBotActive && bot(1).isBotActive);
}

TEST_F(BotFillingWorkerTest, OpeningAgainKeepsWhoWasSwitchedOff) {
    OpenWith({2, 3});
    game().BtnBot(0);
    // Opening a second time goes over the workplaces again while workplace 0 is still marked busy,
    // so the player's choice has to outweigh the station's staffing.
    game().Open();
    Frames(2);
    EXPECT_FALSE(bot(0).isBotActive);
    EXPECT_FALSE(pump(0).bot);
    EXPECT_EQ(button(0), game().botInfoSprites[1]);
    EXPECT_TRUE(bot(1).isBotActive);
    EXPECT_FALSE(bot(2).gameObject().activeSelf()) << "a free workplace stays unstaffed";
}

TEST_F(BotFillingWorkerTest, AnAttendantWithoutPumpOrWaitingPlaceStaysHidden) {
    LoadShift(false);
    StaffStation({2, 2, 2});
    // Both references are dropped before the first frame, while the staffing has yet to be
    // applied. Workplace 0 stays complete to show that the others are hidden for what they lack.
    game().workplaces[1].smokingPoint.reset();
    game().workplaces[2].hoseFuel.reset();
    Frames(1);
    EXPECT_TRUE(bot(0).gameObject().activeSelf());
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(bot(i).gameObject().activeSelf());
        EXPECT_FALSE(bot(i).isBotActive);
        EXPECT_FALSE(game().botInfoSpritesUI()[static_cast<std::size_t>(i)]->gameObject().activeSelf());
    }
}

// ---------------------------------------------------------------- walking

TEST_F(BotFillingWorkerTest, ItWalksToItsPumpWhenACarStopsAndItsLegsMove) {
    OpenWith({3});
    Bot_FillingWorker& b = bot(0);
    Frames(64 * 2);
    EXPECT_LT(FlatDistance(at(b), game().smokingPoints()[0]->transform().position()), 0.6f) << "waits while no car";
    EXPECT_FALSE(b.anim->GetBool(Bot_FillingWorker::kWalkParameter));

    CarArrives(pump(0));
    Frames(64 + 8);
    EXPECT_TRUE(b.anim->GetBool(Bot_FillingWorker::kWalkParameter));
    auto* pose = b.anim->GetComponent<AttendantWalkPose>();
    ASSERT_NE(pose, nullptr);
    Frames(16);
    EXPECT_GT(pose->swing(), 0.9f);
    const float legAngle = pose->leftLeg->transform().localEulerAngles().x;  // 0..360
    // Angles are read as 0 to 360, so a leg swung 20 degrees back reads 340; the smaller of 340
    // and 20 gives the real swing in either direction.
    EXPECT_GT(std::min(legAngle, 360.0f - legAngle), 1.0f) << "the leg swings";

    // The pump reaches this state once the order is taken and the hose is in, so the attendant
    // must have arrived and done both.
    ASSERT_TRUE(FramesUntil([&] { return pump(0).state == State::WaitStartPourGas; }));
    EXPECT_LT(FlatDistance(at(b), pump(0).transform().position()), 3.0f) << "in the pump's zone";
    EXPECT_TRUE(b.NMA->isStopped) << "pauses after putting the hose in";
    EXPECT_FALSE(b.anim->GetBool(Bot_FillingWorker::kWalkParameter));
}

TEST_F(BotFillingWorkerTest, AttendantsKeepOffTheLanesAndOutOfEachOther) {
    OpenWith({5, 5, 5, 5});
    // Every lane, where a car drives or stands: a car is about two metres wide.
    struct Lane {
        float x0, x1;
    };
    std::vector<Lane> lanes;
    for (const auto& place : shift_layout::kPumps) {
        // The lane's centre lies off its island on the side the pump faces. With 1.1 m to each
        // side the strip is 2.2 m wide, a little more than a car.
        const float laneX = place.islandX + place.faceSide * shift_layout::kLaneFromIsland;
        lanes.push_back({laneX - 1.1f, laneX + 1.1f});
    }
    for (int i = 0; i < 4; ++i) CarArrives(pump(i));
    float closest = 100.0f;
    int onLane = 0;
    // To the pumps and, switched off, back to the smoking points.
    for (int frame = 0; frame < 64 * 40; ++frame) {
        // Frame 1280 is halfway through the 40 s: all four are switched off together, which leaves
        // 20 s for the walk back, with their paths crossing again.
        if (frame == 64 * 20)
            for (int i = 0; i < 4; ++i) game().BtnBot(i);
        Frames(1);
        for (int i = 0; i < 4; ++i) {
            const Vector3 p = at(bot(i));
            for (const Lane& lane : lanes)
                if (p.x > lane.x0 && p.x < lane.x1 && p.z > shift_layout::kLaneStartZ && p.z < shift_layout::kLaneEndZ) ++onLane;
            // Starting j after i measures each of the six pairs once per frame, and `closest`
            // keeps the smallest gap of the whole run.
            for (int j = i + 1; j < 4; ++j) closest = std::min(closest, FlatDistance(p, at(bot(j))));
        }
    }
    EXPECT_EQ(onLane, 0);
    EXPECT_GE(closest, 0.55f) << "two attendants never walk into each other";
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(FlatDistance(at(bot(i)), game().smokingPoints()[static_cast<std::size_t>(i)]->transform().position()), 1.0f)
            << "attendant " << i << " went back to wait, is at " << at(bot(i)).x << ", " << at(bot(i)).z;
        EXPECT_FALSE(bot(i).anim->GetBool(Bot_FillingWorker::kWalkParameter)) << "arrived, it stands still";
    }
}

// ---------------------------------------------------------------- serving

TEST_F(BotFillingWorkerTest, AnAttendantServesACarEndToEndAndScoresItsCostCutToAWholeNumber) {
    OpenWith({5});
    Bot_FillingWorker& b = bot(0);
    // The wallet may already hold money, so payment is checked as a difference.
    const int walletBefore = wallet();
    CarArrives(pump(0));
    ASSERT_TRUE(FramesUntil([&] { return pump(0).state == State::WaitStartPourGas; })) << "order taken, hose in";
    // Copied while the order stands, because the later checks run after the pump has moved on to
    // other states.
    const float cost = pump(0).currentOrder.cost;
    EXPECT_EQ(score(), 0) << "nothing is scored before it pays";
    ASSERT_TRUE(FramesUntil([&] { return pump(0).state == State::Filling; })) << "paid at the desk";
    EXPECT_TRUE(InDeskZone(at(b)));
    // The fraction is dropped, not rounded: a cost of 12.75 would score 12. The wallet grows by
    // the same whole number.
    EXPECT_EQ(score(), SaturatingTruncate(cost));
    EXPECT_EQ(wallet(), walletBefore + SaturatingTruncate(cost));
    ASSERT_TRUE(FramesUntil([&] { return pump(0).state == State::WaitCar; })) << "back at the pump for the hose";
    EXPECT_EQ(b.carsServed, 1);
    EXPECT_EQ(pump(0).carsServed, 1);
    EXPECT_EQ(score(), SaturatingTruncate(cost)) << "scored once";
    // The sign's alpha is 0.5 when nothing waits for the player and 1.0 when an order does.
    EXPECT_EQ(signAlpha(), 0.5f) << "the player never had anything to pay";
    ASSERT_TRUE(FramesUntil([&] {
        return FlatDistance(at(b), game().smokingPoints()[0]->transform().position()) < 0.5f;
    })) << "and back to wait";
}

TEST_F(BotFillingWorkerTest, SwitchedOffWhileItsPumpWaitsForPaymentTheOrderGoesToThePlayer) {
    OpenWith({5});
    CarArrives(pump(0));
    ASSERT_TRUE(FramesUntil([&] { return pump(0).state == State::WaitStartPourGas; }));
    EXPECT_EQ(signAlpha(), 0.5f);
    game().BtnBot(0);
    EXPECT_EQ(signAlpha(), 1.0f) << "the sign lights at once";
    EXPECT_TRUE(attendant().isNeedGoInKassa);

    game().BtnOpenKassa();
    Frames(2);
    const auto tickets = Tickets();
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0]->hoseFuel.get(), &pump(0));
    // Comparing order numbers shows that the handover passed on the same order and did not
    // generate a new one.
    EXPECT_EQ(tickets[0]->order.orderNum, pump(0).currentOrder.orderNum) << "the attendant's order, kept";
}

TEST_F(BotFillingWorkerTest, SwitchedOnWhileThePlayersOrderWaitsItTakesTheOrderOverAndPays) {
    OpenWith({5});
    // Switched off first, so that the car's order is the player's to take; the attendant then has
    // to join in at the payment step, without having taken the order itself.
    game().BtnBot(0);
    PlayerUpToPayment(0);
    WalkAway();
    const float cost = pump(0).currentOrder.cost;
    EXPECT_EQ(signAlpha(), 1.0f);
    game().BtnBot(0);
    EXPECT_EQ(signAlpha(), 0.5f) << "nothing left for the player";
    game().BtnOpenKassa();
    Frames(2);
    EXPECT_TRUE(Tickets().empty()) << "off the next listing";
    game().BtnCloseKassa();

    ASSERT_TRUE(FramesUntil([&] { return pump(0).state == State::Filling; })) << "it pays at the desk";
    EXPECT_EQ(score(), SaturatingTruncate(cost));
}

TEST_F(BotFillingWorkerTest, ASwitchedOffAttendantCrossingTheDeskZoneStartsNothing) {
    OpenWith({5});
    CarArrives(pump(0));
    ASSERT_TRUE(FramesUntil([&] { return pump(0).state == State::WaitStartPourGas; }));
    game().BtnBot(0);  // the order is the player's now; the attendant walks back past the desk
    bool crossed = false;
    // The check inside the condition runs on every frame of the walk, so even a brief start of the
    // pump on the way would be caught.
    ASSERT_TRUE(FramesUntil([&] {
        crossed = crossed || InDeskZone(at(bot(0)));
        EXPECT_EQ(pump(0).state, State::WaitStartPourGas);
        return FlatDistance(at(bot(0)), game().smokingPoints()[0]->transform().position()) < 0.5f;
    }));
    // Without this the test could pass on a route that misses the desk and would prove nothing
    // about the zone.
    EXPECT_TRUE(crossed) << "its way back leads through the desk zone";
    EXPECT_EQ(pump(0).state, State::WaitStartPourGas) << "the order waits for the player's ticket";
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(signAlpha(), 1.0f);
}

}  // namespace
}  // namespace forecourt
