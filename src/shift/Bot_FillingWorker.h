#pragma once
// An automated attendant of a busy workplace. It works one pump by itself: it walks between its
// smoking point, its pump and the cash desk, and the zones there make it take the order, put the
// hose in, pay and take the hose out. Its level sets its walking speed, the pause after each
// action and which of its models shows.
//
// Between actions it stands still for `standingTime`; while walking it chooses where to go again
// every `timeUpdate` seconds, so a change at its pump (a car pulls up, the tank is full, the player
// switches it off) reaches it within a second. Switching it off only takes it off the pump: the
// pump keeps its state and order for whoever works it next.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Animator;
class GameObject;
class HoseFuel;
class NavigationAgent;

class Bot_FillingWorker : public Component {
public:
    static constexpr const char* kWalkParameter = "IsWalk";
    // About a third of a metre between where it is and where its path ends still counts as there.
    static constexpr float kArrivedSquaredDistance = 0.1f;

    bool isBotActive = false;
    // The pump whose zone it stands in; only its own pump sets it.
    Ref<HoseFuel> curHose;
    Ref<Animator> anim;
    Ref<NavigationAgent> NMA;
    Ref<HoseFuel> hoseFuelForThisBot;
    Vector3 targetPosition{0.0f};
    Ref<GameObject> smokingPoint;
    float timeUpdate = 1.0f;
    float timer = 0.0f;
    int botLevel = 0;
    float speedWalk = 1.4f;
    float standingTime = 4.0f;
    // One look per level; only entry botLevel shows.
    std::vector<Ref<GameObject>> models;
    // Factor on the cost of the orders it pays.
    float moneyMultiplier = 1.0f;
    // Cars it has sent on their way this shift, for the shift's figures.
    int carsServed = 0;

    void Update() override;
    void HashState(StateHasher& hash) const override;

    void SetLevel(int _level);
    void BotSetEnable();
    void BotSetDisable();
    void UpdateAction();
    void BtnTakeOrderCar_Bot();
    void BtnHoseIn_Bot();
    void BtnTakeFood_Bot();
    void BtnHoseOut_Bot();
    void SetCurHose(HoseFuel* _hoseFuel);

    // The speed and pause a level gives, in single precision as the shift computes them.
    static float SpeedForLevel(int level) { return static_cast<float>(level) * 0.45f + 1.4f; }
    static float PauseForLevel(int level) { return static_cast<float>(level) * -0.9f + 4.0f; }

private:
    void Pause();
    void WalkTo(const Vector3& position);
    void ShowModel(int level);
    bool IsWalking() const;
};

}  // namespace forecourt
