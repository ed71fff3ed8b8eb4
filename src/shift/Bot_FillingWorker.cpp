/*
 * Drives an attendant from its pump's state: Update runs `timer` down, and UpdateAction then picks
 * the destination that state calls for. The `_Bot` handlers move the pump on by a step and call
 * Pause, which loads the same timer, so the stop and the wait for the next choice end together.
 * Switching on or off writes the pump's `bot` link, which the player attendant's desk check reads.
 */
#include "shift/Bot_FillingWorker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/StateHasher.h"
#include "platform/core/Time.h"
#include "platform/movement/NavigationAgent.h"
#include "platform/render/Animator.h"
#include "shift/FillingWorker.h"
#include "shift/HoseFuel.h"
#include "shift/Kassa.h"
#include "shift/ShiftContext.h"

namespace forecourt {

// ---------------------------------------------------------------- level and look

void Bot_FillingWorker::SetLevel(int _level) {
    if (!NMA) NMA = GetComponent<NavigationAgent>();
    botLevel = _level;
    speedWalk = SpeedForLevel(_level);
    if (NMA) NMA->speed = speedWalk;
    // Level 2 walks at 2 * 0.45 + 1.4 = 2.3 and pauses for 4.0 - 1.8 = 2.2 seconds. From level 5
    // the result is below zero, so the Update after an action chooses a destination at once.
    standingTime = PauseForLevel(botLevel);
    moneyMultiplier = 1.0f;
    ShowModel(_level);
}

void Bot_FillingWorker::ShowModel(int level) {
    for (const Ref<GameObject>& model : models)
        if (model) model->SetActive(false);
    if (models.empty()) return;
    // A saved game may hold a level beyond the looks there are: the last look dresses it.
    const int last = static_cast<int>(models.size()) - 1;
    // With three models, level 5 shows entry 2 and a negative level entry 0.
    const Ref<GameObject>& shown = models[static_cast<std::size_t>(std::clamp(level, 0, last))];
    if (shown) shown->SetActive(true);
    anim = GetComponentInChildren<Animator>();
}

// ---------------------------------------------------------------- switching

void Bot_FillingWorker::BotSetEnable() {
    isBotActive = true;
    // Must come before the desk check below, which skips pumps with a `bot`: an unpaid order here
    // then no longer calls the player to the desk.
    if (hoseFuelForThisBot) hoseFuelForThisBot->bot = *this;
    // Without the player attendant (a test's) nobody's way to the desk changes.
    if (FillingWorker* player = ShiftContext::Of(*this).Find<FillingWorker>()) player->Check_isNeedGoInKassa();
}

void Bot_FillingWorker::BotSetDisable() {
    isBotActive = false;
    // Cleared before the check, so a pump left at WaitStartPourGas counts as the player's to pay
    // for again.
    if (hoseFuelForThisBot) hoseFuelForThisBot->bot.reset();
    if (FillingWorker* player = ShiftContext::Of(*this).Find<FillingWorker>()) player->Check_isNeedGoInKassa();
}

// ---------------------------------------------------------------- walking

void Bot_FillingWorker::Update() {
    if (anim) anim->SetBool(kWalkParameter, IsWalking());
    timer -= Time::deltaTime();
    if (timer <= 0.0f) {
        timer = timeUpdate;
        UpdateAction();
    }
}

bool Bot_FillingWorker::IsWalking() const {
    if (!NMA || NMA->isStopped) return false;
    const Vector3 left = NMA->pathEndPosition() - transform().position();
    // Measured to the path's end, not to `targetPosition`. An offset of 0.3 gives 0.09 and counts
    // as arrived; 0.4 gives 0.16 and still walks.
    return glm::dot(left, left) >= kArrivedSquaredDistance;
}

void Bot_FillingWorker::UpdateAction() {
    const HoseFuel* pump = hoseFuelForThisBot.get();
    if (isBotActive && pump) {
        switch (pump->state) {
            case StateHoseFuel::WaitCar:
                if (smokingPoint) WalkTo(smokingPoint->transform().position());
                break;
            case StateHoseFuel::WaitStartPourGas:
                // With no desk to walk to it waits where it is.
                if (const Kassa* desk = ShiftContext::Of(*this).Find<Kassa>()) WalkTo(desk->transform().position());
                break;
            case StateHoseFuel::WaitTakingOrder:
            case StateHoseFuel::WaitHoseIn:
            case StateHoseFuel::Filling:
            case StateHoseFuel::WaitHoseOut:
                WalkTo(pump->transform().position());
                break;
        }
    } else if (NMA && smokingPoint) {
        // Switched off or without a pump, it goes to its smoking point; `targetPosition` keeps its
        // earlier value on this branch.
        NMA->SetDestination(smokingPoint->transform().position());
    }
    // Ends the stop that Pause began. Nothing else in this class does, so it runs even when no
    // destination was set.
    if (NMA) NMA->isStopped = false;
}

void Bot_FillingWorker::WalkTo(const Vector3& position) {
    targetPosition = position;
    if (NMA) NMA->SetDestination(targetPosition);
}

// ---------------------------------------------------------------- actions

void Bot_FillingWorker::Pause() {
    // Overwrites whatever was left of the walking interval, so no new destination is chosen before
    // the pause is over.
    timer = standingTime;
    if (NMA) NMA->isStopped = true;
}

void Bot_FillingWorker::BtnTakeOrderCar_Bot() {
    if (!hoseFuelForThisBot) return;
    // The order has to be generated before it can be accepted; the player's order window passes
    // true here instead.
    hoseFuelForThisBot->GenerateOrder(false);
    hoseFuelForThisBot->OrderAccepted();
    Pause();
}

void Bot_FillingWorker::BtnHoseIn_Bot() {
    if (!hoseFuelForThisBot) return;
    hoseFuelForThisBot->HoseIn();
    Pause();
}

void Bot_FillingWorker::BtnTakeFood_Bot() {
    if (!hoseFuelForThisBot) return;
    hoseFuelForThisBot->StartPoutGas();
    Pause();
}

void Bot_FillingWorker::BtnHoseOut_Bot() {
    if (!hoseFuelForThisBot) return;
    hoseFuelForThisBot->HoseOut();
    ++carsServed;
    Pause();
}

void Bot_FillingWorker::SetCurHose(HoseFuel* _hoseFuel) {
    curHose = _hoseFuel;
}

void Bot_FillingWorker::HashState(StateHasher& hash) const {
    hash.Plain(isBotActive);
    hash.Plain(botLevel);
    hash.Plain(timer);
    hash.Plain(carsServed);
}

}  // namespace forecourt
