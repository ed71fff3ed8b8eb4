// The wheel of fortune: the payout at the stop, the free-spin gate, merged spins, the badges and a
// spin that has to end early.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "rewards/CustomTimeBasedItem.h"
#include "rewards/MapCasino.h"
#include "rewards/Pointer.h"
#include "rewards/RewardsFixture.h"
#include "rewards/RotateAround.h"
#include "rewards/SoundPlayer.h"
#include "rewards/WheelTimeBasedItem.h"
#include "support/RecordingAudioBackend.h"

namespace forecourt {
namespace {

using testing::RewardsFixture;

// Puts a casino together by hand, spins it through simulated frames and checks the balance, the
// stored settings and the objects on show. A test calls MakeCasino, steps one frame so the
// components start, begins a spin through the gate's TryShowWheel or directly with
// PlayWheelOfFortune, and then steps until the wheel has stopped. Prizes and free-spin claims are
// written to Settings, so they outlast an engine restart unless a test deletes them. casino_ and
// gate_ point at the objects of the latest MakeCasino call, so a test that restarts the engine has
// to build the casino again before using them.
class MapCasinoTest : public RewardsFixture {
protected:
    // The defaults make a spin predictable. The upper reward bound is exclusive, so 100 and 101
    // can only give 100, and a scatter of 0 removes the random part of the speed, so a tap adds
    // exactly 1000.
    struct Wheel {
        int minReward = 100;
        int maxReward = 101;
        int scatter = 0;
        float maxSpeed = 3000.0f;
        bool freeSpinAvailable = true;
    };

    // The wallet, a casino with its panel, wheel, gate, custom reward and badges.
    MapCasino& MakeCasino() { return MakeCasino(Wheel{}); }
    MapCasino& MakeCasino(const Wheel& wheel) {
        // The wallet is made here, so a test that calls MakeCasino needs no MakeWallet of its own.
        MakeWallet();
        // The scope lasts to the end of the function, so every field assigned after an
        // AddComponent is set before it closes.
        Engine::BuildScope scope(engine());
        GameObject& object = GameObject::Create("Casino");
        casino_ = &object.AddComponent<MapCasino>();
        casino_->minReward = wheel.minReward;
        casino_->maxReward = wheel.maxReward;
        casino_->RotationScatter = wheel.scatter;
        GameObject& panel = GameObject::Create("Panel", object);
        casino_->casinoInfo = &panel;
        casino_->resultInfo = &GameObject::Create("Result", object);
        // Hidden at first, so finding it shown after a spin proves that the payout opened it.
        casino_->resultInfo->SetActive(false);
        casino_->resultRewardLabel = &GameObject::Create("ResultLabel", *casino_->resultInfo).AddComponent<UILabel>();
        GameObject& container = GameObject::Create("WheelContainer", object);
        casino_->WheelContainer = &container;
        auto& spinner = GameObject::Create("Wheel", container).AddComponent<RotateAround>();
        spinner.rotateVector = {0.0f, 0.0f, 1.0f};
        // The wheel starts at rest, so the speed read after a tap is purely what the taps added.
        spinner.speed = 0.0f;
        spinner.slowDown = true;
        spinner.maxSpeed = wheel.maxSpeed;
        casino_->WheelRotate = &spinner;
        // The gate is a child of the panel, so closing the panel in the middle of a spin also
        // switches the gate off.
        gate_ = &GameObject::Create("FreeSpin", panel).AddComponent<WheelTimeBasedItem>();
        // Four hours in seconds. The tests that need the gate open again move the clock by 20000
        // seconds, which is past it.
        gate_->timeBetweenOperations = 14400.0f;
        gate_->available = wheel.freeSpinAvailable;
        casino_->WheelTimeBasedItem = gate_;
        // The badge hangs from the casino and the chip from the panel, so closing the panel does
        // not by itself take the badge out of view.
        casino_->availableCasino = &GameObject::Create("Badge", object);
        casino_->availableChip = &GameObject::Create("Chip", panel);
        return *casino_;
    }
    // Long enough for merged spins as well: the one started three times in
    // EveryRewardMergedIntoOneSpinIsPaid also stops within these 40 seconds.
    void SpinToTheEnd() { StepSeconds(40.0); }

    MapCasino* casino_ = nullptr;
    WheelTimeBasedItem* gate_ = nullptr;
};

// With bounds of 100 and 50 or 100 and 100 there is no amount to draw from, and the payout falls
// back to minReward instead of failing.
TEST_F(MapCasinoTest, ASpinPaysWhenTheWheelStops) {
    struct Case {
        const char* what;
        int minReward;
        int maxReward;
    };
    for (const Case& c : {Case{"bounds 100 and 101 pay exactly 100", 100, 101},
                          Case{"an empty range pays the smallest amount", 100, 100},
                          Case{"as does an upside-down one", 100, 50}}) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        // The balance and the free-spin claim live in Settings. Left in place, the second case
        // would find its free spin already used and 100 already in the wallet.
        Settings::DeleteAll();
        MapCasino& casino = MakeCasino(Wheel{c.minReward, c.maxReward});
        Step();
        EXPECT_FALSE(casino.isShown) << "the panel starts closed";
        gate_->TryShowWheel();
        EXPECT_TRUE(Shown(casino.WheelContainer));
        // About half a second, far too short for the wheel to stop, so a prize paid at the start
        // of the spin would show up here.
        Step(30);
        EXPECT_EQ(balance(), 0) << "nothing is paid while the wheel turns";
        SpinToTheEnd();
        EXPECT_FALSE(casino.isRotating);
        EXPECT_FALSE(Shown(casino.WheelContainer));
        EXPECT_EQ(balance(), 100);
        EXPECT_EQ(casino.resultRewardLabel->text, "+100");
        EXPECT_TRUE(Shown(casino.resultInfo));
    }
}

TEST_F(MapCasinoTest, TwoTapsAddSpeedTwiceButEndAndPayOnce) {
    // The maximum of 9999 is far above the 2000 that two taps reach, so the cap cannot hide a tap
    // that added the wrong amount.
    MapCasino& casino = MakeCasino(Wheel{100, 101, 0, 9999.0f});
    int ends = 0;
    auto& counter = GameObject::Create("Counter");
    struct EndCounter : Component {
        int* ends = nullptr;
        void Count() { ++*ends; }
    };
    auto& listener = counter.AddComponent<EndCounter>();
    listener.ends = &ends;
    // OnEnded is static and so shared by all casinos, not tied to the one built here.
    MapCasino::OnEnded.Add(&listener, &EndCounter::Count);
    Step();
    gate_->TryShowWheel();
    // A tap during the spin is still accepted. It joins the running spin instead of starting a
    // second one, so there is one end and one prize.
    gate_->TryShowWheel();
    EXPECT_FLOAT_EQ(casino.WheelRotate->speed, 2000.0f) << "scatter 0: each tap adds exactly 1000";
    StepSeconds(60.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(balance(), 100);
    EXPECT_FALSE(gate_->available);
    EXPECT_TRUE(Settings::HasKey("WheelOfFortune_TimeBasedItem"));
    // The listener writes to a local variable of this test. Left registered on the static event,
    // it would be called by later spins after that variable is gone.
    MapCasino::OnEnded.Remove(&listener, &EndCounter::Count);
}

// Two taps would give 1000 + 1000 = 2000, and the cap holds the speed at 1500.
TEST_F(MapCasinoTest, TheSpeedStopsAtTheWheelsMaximum) {
    MapCasino& casino = MakeCasino(Wheel{100, 101, 0, 1500.0f});
    Step();
    gate_->TryShowWheel();
    gate_->TryShowWheel();
    EXPECT_FLOAT_EQ(casino.WheelRotate->speed, 1500.0f);
}

TEST_F(MapCasinoTest, AFreeSpinIsUsedUpEvenWhenThePanelClosesMidSpin) {
    MapCasino& casino = MakeCasino();
    Step();
    casino.OpenCasinoInfo();
    gate_->TryShowWheel();
    Step(10);
    casino.CloseCasinoInfo();
    SpinToTheEnd();
    casino.OpenCasinoInfo();
    // A frame with the panel open lets the gate run again, and it must not hand back the spin that
    // was used while it was switched off.
    Step();
    EXPECT_FALSE(gate_->available);
    gate_->TryShowWheel();
    EXPECT_FALSE(casino.isRotating) << "no second free spin";
    EXPECT_EQ(sounds().back(), "deny");
}

TEST_F(MapCasinoTest, ALaterSpinFromElsewhereLeavesTheFreeSpinGate) {
    MapCasino& casino = MakeCasino();
    Step();
    gate_->TryShowWheel();
    SpinToTheEnd();
    // The claim text is kept so the end of the test can show that the second spin did not write a
    // new moment over it.
    const std::string claim = Settings::GetString("WheelOfFortune_TimeBasedItem");
    AdvanceClock(20000.0);
    casino.OpenCasinoInfo();  // the gate lives in the panel and counts while it shows
    Step();
    ASSERT_TRUE(gate_->available);
    casino.PlayWheelOfFortune(300);  // a spin won through the custom reward
    SpinToTheEnd();
    EXPECT_TRUE(gate_->available);
    EXPECT_EQ(Settings::GetString("WheelOfFortune_TimeBasedItem"), claim);
    // One prize of 100 for each of the two spins. The 300 passed to PlayWheelOfFortune is not an
    // amount of money.
    EXPECT_EQ(balance(), 200);
}

TEST_F(MapCasinoTest, EveryRewardMergedIntoOneSpinIsPaid) {
    // Stored two hours back, so the custom item is already available on its first frame.
    StoreClaim("timebaseditem_2", 7200.0);
    MapCasino& casino = MakeCasino(Wheel{100, 101});
    auto& custom = MakeTimed<CustomTimeBasedItem>(2, TypeOfReward::Free, [](CustomTimeBasedItem& i) {
        i.customLockDialogUI = &GameObject::Create("CustomDialog");
    });
    // This link lets the casino know the custom reward, whose accepted dialog starts the spin.
    casino.customTBI = &custom;
    Step();
    custom.ShowUserDialog();
    custom.CustomLockDialogYes();
    EXPECT_FALSE(custom.available) << "the custom reward is used at the start of its spin";
    gate_->TryShowWheel();
    gate_->TryShowWheel();
    SpinToTheEnd();
    // The custom reward brings 100 and the free spin 100. The second tap on the gate adds no third
    // prize.
    EXPECT_EQ(balance(), 200) << "two rewards, the free spin counted once";
    EXPECT_EQ(casino.resultRewardLabel->text, "+200");
}

TEST_F(MapCasinoTest, ACasinoThatGoesAwayMidSpinPaysAtOnce) {
    MapCasino& casino = MakeCasino();
    Step();
    gate_->TryShowWheel();
    Step(5);
    // No frame runs between this call and the checks, so the payout has to happen while the object
    // is being switched off.
    casino.gameObject().SetActive(false);
    EXPECT_EQ(balance(), 100);
    EXPECT_FALSE(gate_->available) << "the free spin was taken";

    Restart();
    // The gate is built unavailable, so it can open only through the stored claim, once 20000
    // seconds have passed its 14400.
    MapCasino& again = MakeCasino(Wheel{100, 101, 0, 3000.0f, false});
    AdvanceClock(20000.0);
    Step();
    again.OpenCasinoInfo();
    Step();
    ASSERT_TRUE(gate_->available);
    gate_->TryShowWheel();
    Step(5);
    engine().DispatchApplicationQuit();
    EXPECT_FALSE(again.isRotating);
    // The 100 of the first half survived the restart and the interrupted spin adds 100. Reading
    // Settings rather than the wallet shows that the prize was really stored.
    EXPECT_EQ(Settings::GetInt(RewardedVideoController::kCurrencyKey), 200) << "quitting mid-spin keeps the prize";
}

TEST_F(MapCasinoTest, AWalletGoneBeforeTheCasinoStillGetsThePrize) {
    MapCasino& casino = MakeCasino();
    Step();
    gate_->TryShowWheel();
    Step(5);
    // The order matters: with the wallet destroyed first, the casino's own teardown has to bring
    // the prize into Settings without it.
    engine().DestroyImmediate(wallet_->gameObject());
    engine().DestroyImmediate(casino.gameObject());
    EXPECT_EQ(Settings::GetInt(RewardedVideoController::kCurrencyKey), 100);
}

TEST_F(MapCasinoTest, BadgesStayAsTheyWereWhileThePanelIsClosed) {
    // The free spin is unavailable, so it cannot light the badge and the free item added later is
    // the only reason for it to show.
    MapCasino& casino = MakeCasino(Wheel{100, 101, 0, 3000.0f, false});
    Step();
    EXPECT_FALSE(gate_->available);
    casino.OpenCasinoInfo();
    Step();
    EXPECT_FALSE(Shown(casino.availableCasino));
    casino.CloseCasinoInfo();
    StoreClaim("timebaseditem_0", 7200.0);
    TimeBasedItem& free = MakeItem(0, TypeOfReward::Free);
    casino.free = &free;
    // This frame starts the new item, which becomes available at once from its two-hour-old claim
    // while the casino still has its panel closed.
    Step();
    ASSERT_TRUE(free.available);
    EXPECT_FALSE(Shown(casino.availableCasino)) << "frozen while closed";
    casino.OpenCasinoInfo();
    Step();
    EXPECT_TRUE(Shown(casino.availableCasino));
    EXPECT_TRUE(Shown(casino.availableChip));
}

TEST_F(MapCasinoTest, NothingTurnsAtTimeScaleZero) {
    MapCasino& casino = MakeCasino();
    Step();
    gate_->TryShowWheel();
    // The scale drops to zero after the spin has begun, so the spin must stay open without ending,
    // and the rotation must match exactly, not just nearly.
    engine().SetTimeScale(0.0f);
    const Quaternion before = casino.WheelRotate->transform().localRotation();
    StepSeconds(30.0);
    EXPECT_TRUE(casino.isRotating);
    EXPECT_EQ(casino.WheelRotate->transform().localRotation(), before);
}

TEST_F(MapCasinoTest, ThePointerTicksForEveryCellThatPassesThroughTheSoundPlayer) {
    std::vector<std::string> started;
    engine().System<AudioSystem>().SetBackend(std::make_unique<testing::RecordingAudioBackend>(started));
    const AudioClipPtr tick = AudioClip::Create("wheel_tick", 0.03f);
    MapCasino& casino = MakeCasino();
    Pointer* pointer = nullptr;
    SoundPlayer* player = nullptr;
    {
        Engine::BuildScope scope(engine());
        player = &GameObject::Create("SoundPlayer").AddComponent<SoundPlayer>();
        // The tick has to be in the player's table, because PlaySound ignores clips it does not
        // hold.
        player->LoadClips({tick});
        Transform& wheel = casino.WheelRotate->transform();
        // Twelve cells 30 degrees apart on a circle of radius 150, counted from the top: cell 0
        // sits at (0, 150), cell 3 at (150, 0). Neighbours are about 78 apart, and the tip reaches
        // a cell within 20 + 12 = 32, so it cannot touch two at once.
        for (int cell = 0; cell < 12; ++cell) {
            GameObject& object = GameObject::Create("Cell", wheel.gameObject());
            object.tag = Pointer::kCellTag;
            const float angle = glm::radians(30.0f * static_cast<float>(cell));
            object.transform().SetLocalPosition({150.0f * std::sin(angle), 150.0f * std::cos(angle), 0.0f});
            auto& collider = object.AddComponent<SphereCollider>();
            collider.SetTrigger(true);
            collider.SetRadius(20.0f);
        }
        // The tip belongs to the container, not the wheel, so it stays at the top while the cells
        // turn past it.
        GameObject& tip = GameObject::Create("Pointer", *casino.WheelContainer);
        tip.transform().SetLocalPosition({0.0f, 150.0f, 0.0f});
        auto& collider = tip.AddComponent<SphereCollider>();
        collider.SetTrigger(true);
        collider.SetRadius(12.0f);
        tip.AddComponent<Rigidbody>().isKinematic = true;
        pointer = &tip.AddComponent<Pointer>();
        pointer->pointerSound = tick;
        pointer->wheel = casino.WheelRotate;
    }
    Step();
    casino.PlayWheelOfFortune(1000);
    SpinToTheEnd();
    // About 5000 degrees at 30 degrees a cell.
    EXPECT_GE(pointer->ticks, 150);
    // 5000 / 30 is about 167 ticks, and the two bounds leave room for 4500 to 5400 degrees of
    // turning.
    EXPECT_LE(pointer->ticks, 180);
    EXPECT_EQ(std::count(started.begin(), started.end(), "wheel_tick"), pointer->ticks) << "one click a cell";
    // Ten frames outlast the 0.03-second clip, so the object of the last click has had time to go
    // too.
    Step(10);
    EXPECT_EQ(player->oneShotCount(), 0) << "each click's object goes when its clip has played";
}

// The same spin once ticked 222, 188 and 154 times at 60, 30 and 20 frames a second: a contact
// check between frames misses the cells a fast wheel crosses. A cell passed is a tick at any rate.
TEST_F(MapCasinoTest, TheSameSpinTicksAsOftenAtAnyFrameRate) {
    std::vector<int> counts;
    for (const double fps : {60.0, 30.0, 20.0}) {
        SCOPED_TRACE(fps);
        RestartEngine();
        MapCasino& casino = MakeCasino();
        Pointer* pointer = nullptr;
        {
            Engine::BuildScope scope(engine());
            // This pointer has no collider and the wheel no cells, so the ticks can come only from
            // the angle the wheel has turned.
            pointer = &GameObject::Create("Pointer", *casino.WheelContainer).AddComponent<Pointer>();
            pointer->wheel = casino.WheelRotate;
        }
        Step(1, 1.0 / fps);
        casino.PlayWheelOfFortune(1000);
        StepSeconds(40.0, 1.0 / fps);
        // Ticks and angle are compared once the wheel rests, since a spin still running would give
        // counts cut off at different points.
        ASSERT_FALSE(casino.isRotating);
        const double turned = casino.WheelRotate->turnedDegrees;
        // The tolerance of one covers the part of a cell left over when the wheel stops.
        EXPECT_NEAR(pointer->ticks, turned / 30.0, 1.0) << "one tick per 30-degree cell of " << turned << " degrees";
        counts.push_back(pointer->ticks);
    }
    // What is left between the rates is the wheel's own stopping angle, a few degrees apart.
    EXPECT_LE(*std::max_element(counts.begin(), counts.end()) - *std::min_element(counts.begin(), counts.end()), 1);
}

}  // namespace
}  // namespace forecourt
