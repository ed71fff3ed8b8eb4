#pragma once
// Plays the player attendant: walks the player to where a pump or the cash desk needs it and
// presses the buttons a person would press there (order, take order, hose in, cash desk, tickets,
// hose out). It only does what a player can do, through the same ways in: it pushes the walking
// and looking axes that the keys, the mouse and the joystick push, and taps buttons through the
// UI's hit test, so a hidden or covered button cannot be pressed. A shift can so be watched in the
// window, simulated headless and tested end to end.
//
// One job at a time, chosen when the last one is done: take a hose out, put a hose in, take an
// order (nearest first), else settle the waiting orders at the cash desk, else wait at the pump that
// will need the player next (one that fills, or one a car is coming to); pumps that an attendant
// works are left alone. It walks along the walk graph the scene gives it (paths that keep clear of
// the lanes), and steps back for a moment when something it cannot pass stands in its way.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class FillingWorker;
class Game3d;
class GameObject;
class HoseFuel;
class Kassa;

class PlayerAutopilot : public Component {
public:
    // Points the player may walk between, and which of them are joined by a clear path.
    std::vector<Vector3> walkPoints;
    std::vector<std::pair<int, int>> walkLinks;
    // Where to stand to work a pump, in the pump's own space: inside its order zone and its zone.
    Vector3 pumpSpot{0.0f};
    // Where to wait for a car that is on its way to a pump, in the pump's space: out of the way of
    // the car pulling in (a person beside a car holds it up), a step from the pump.
    Vector3 pumpWaitSpot{0.0f};
    // A person's pause between seeing a button and pressing it, in seconds of game time.
    float reactionTime = 0.15f;
    float arriveDistance = 0.35f;

    enum class Job { None, TakeOrder, HoseIn, HoseOut, Pay, WaitAtPump };
    Job job() const { return job_; }
    HoseFuel* jobPump() const { return jobPump_.get(); }
    int buttonsPressed() const { return buttonsPressed_; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    bool WorkOpenDialogs(const Game3d& shift);
    void ChooseJob(const Game3d& shift);
    void ChooseWhereToWait(const Game3d& shift);
    bool JobStillApplies() const;
    Vector3 JobSpot() const;
    GameObject* JobButton(const Game3d& shift, const FillingWorker& player) const;
    // The desk is asked afresh each time: every use says what it does without one.
    const Kassa* Desk() const;
    void PlanPath(const Vector3& goal);
    void WalkPath();
    void WatchForBlocking(const Vector3& target);
    void Steer(const Vector3& direction, bool walking);
    void Stand();
    // Taps `button` once it has been in sight for the reaction time; true when it was tapped.
    bool PressWhenReady(GameObject* button);
    bool AtSpot() const;

    Job job_ = Job::None;
    Ref<HoseFuel> jobPump_;
    std::vector<Vector3> path_;
    Vector3 lastCheckPosition_{0.0f};
    float checkTimer_ = 0.0f;
    float backOffTimer_ = 0.0f;
    float letPassTimer_ = 0.0f;
    Vector3 backOffDirection_{0.0f};
    float buttonSeenFor_ = 0.0f;
    Ref<GameObject> seenButton_;
    int buttonsPressed_ = 0;
};

}  // namespace forecourt
