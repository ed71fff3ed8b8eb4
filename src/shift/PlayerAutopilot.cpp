/*
 * Plays the shift in the player's place by setting the input axes and clicking the same buttons.
 * Each frame Update works an open dialog first, otherwise keeps or chooses a job, walks the
 * planned path to its spot and presses the job's button there. ChooseJob sets job_, jobPump_ and
 * path_ together, and the walking and pressing steps rely on all three agreeing. Two timers
 * interrupt the walk when something blocks it: first a back-off, then a short stand.
 */
#include "shift/PlayerAutopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/movement/InputAxes.h"
#include "platform/ui/UIInputRouter.h"
#include "shift/FillingWorker.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/Kassa.h"
#include "shift/ShiftContext.h"

namespace forecourt {

namespace {

// How often progress is checked, and what counts as none: then something stands in the way.
constexpr float kProgressCheckSeconds = 0.6f;
// Distance covered between two checks: less than 0.25 in 0.6 seconds, about 0.42 per second,
// counts as blocked.
constexpr float kLeastProgress = 0.25f;
constexpr float kBackOffSeconds = 0.7f;
// After backing off from a car it stands clear a moment: a car holds still while a person is at
// its side, so walking straight back at it would keep it there.
constexpr float kLetPassSeconds = 0.8f;

// Drops the height, so distances and directions are measured along the ground and a spot's height
// can't keep the player from arriving.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

// The axes are set with this object as their owner, so they are given up under the same owner. The
// input system is looked up with a null check, as it may not be there.
void PlayerAutopilot::OnDisable() {
    if (auto* axes = gameObject().engine().FindSystem<InputAxes>()) axes->Release(this);
}

void PlayerAutopilot::Update() {
    // Without a running shift and a player to play (a test scene, the map) it stands still.
    const ShiftContext& parts = ShiftContext::Of(*this);
    const Game3d* shift = parts.Find<Game3d>();
    const FillingWorker* player = parts.Find<FillingWorker>();
    if (!shift || !shift->isStarted || !player) {
        Stand();
        return;
    }
    // Dialogs come before the job check: a job chosen earlier stays in job_ while a window is
    // open, and is checked again once it closes.
    if (WorkOpenDialogs(*shift)) {
        Stand();
        return;
    }
    // A job that still applies is kept with its path, so the player doesn't switch targets midway
    // when another pump becomes nearer.
    if (job_ == Job::None || !JobStillApplies()) ChooseJob(*shift);
    if (job_ == Job::None) {
        Stand();
        return;
    }
    // On the last leg the button showing means the player is where it applies (a car may keep
    // it from the very spot); at the spot it waits for the button.
    GameObject* button = JobButton(*shift, *player);
    const bool buttonShown = button && button->activeInHierarchy();
    if ((buttonShown && path_.size() <= 1) || AtSpot()) {
        Stand();
        // After a successful press the job is dropped and the next frame chooses anew. Until then
        // the player stands here and the reaction time runs.
        if (PressWhenReady(button)) job_ = Job::None;
        return;
    }
    WalkPath();
}

// ---------------------------------------------------------------- dialogs

// The order window and the cash-desk panel hold the player still; work them first.
bool PlayerAutopilot::WorkOpenDialogs(const Game3d& shift) {
    // Returns true while either dialog shows, even when nothing was pressed this frame, so that
    // Update doesn't walk or change jobs behind it.
    if (Shown(shift.windowTakeOrder)) {
        Transform* take = shift.windowTakeOrder->transform().Find("BtnTakeOrderCar");
        PressWhenReady(take ? &take->gameObject() : nullptr);
        return true;
    }
    if (!Shown(shift.kassaUI)) return false;
    GameObject* next = nullptr;
    if (GameObject* list = shift.ordersGrid.get()) {
        for (Transform* child : list->transform().children()) {
            // A settled ticket is switched off and marked for destruction but may still be among
            // the children; skipping it moves on to the next unpaid one.
            if (child->gameObject().activeInHierarchy() && !child->gameObject().destroyRequested()) {
                next = &child->gameObject();
                break;
            }
        }
    }
    // With no ticket left, the panel's close button is next.
    if (!next) {
        Transform* close = shift.kassaUI->transform().Find("BtnCloseKassa");
        next = close ? &close->gameObject() : nullptr;
    }
    if (PressWhenReady(next)) job_ = Job::None;
    return true;
}

bool PlayerAutopilot::PressWhenReady(GameObject* button) {
    if (!button || !button->activeInHierarchy()) {
        seenButton_.reset();
        buttonSeenFor_ = 0.0f;
        return false;
    }
    if (seenButton_.get() != button) {
        seenButton_ = *button;
        buttonSeenFor_ = 0.0f;
    }
    buttonSeenFor_ += Time::deltaTime();
    if (buttonSeenFor_ < reactionTime) return false;
    seenButton_.reset();
    buttonSeenFor_ = 0.0f;
    // The wait was reset just before, so a click that isn't taken is tried again after another
    // full reaction time, not on the next frame.
    if (!UIInputRouter::ClickObject(*button)) return false;
    ++buttonsPressed_;
    return true;
}

// ---------------------------------------------------------------- jobs

const Kassa* PlayerAutopilot::Desk() const { return ShiftContext::Of(*this).Find<Kassa>(); }

void PlayerAutopilot::ChooseJob(const Game3d& shift) {
    job_ = Job::None;
    jobPump_.reset();
    const Vector3 here = Flat(transform().position());
    // Hose out frees the queue, hose in is a step from where the order was taken; then orders.
    const std::pair<StateHoseFuel, Job> ranked[] = {{StateHoseFuel::WaitHoseOut, Job::HoseOut},
                                                    {StateHoseFuel::WaitHoseIn, Job::HoseIn},
                                                    {StateHoseFuel::WaitTakingOrder, Job::TakeOrder}};
    // The state's rank outweighs distance, which only decides between pumps in the same state: a
    // hose out 30 away is chosen over a hose in 2 away.
    for (const auto& [state, job] : ranked) {
        float nearest = std::numeric_limits<float>::max();
        for (const Ref<HoseFuel>& pump : shift.hoseFuels_All()) {
            if (!FillingWorker::PlayerMayWork(pump.get(), state)) continue;
            const float distance = glm::length(Flat(pump->transform().TransformPoint(pumpSpot)) - here);
            if (distance < nearest) {
                nearest = distance;
                job_ = job;
                jobPump_ = pump;
            }
        }
        if (job_ != Job::None) break;
    }
    // Paying comes after all pump steps; the desk's flag says whether the player has an order to
    // pay.
    if (const Kassa* desk = Desk(); job_ == Job::None && desk && desk->isKassaEnable) job_ = Job::Pay;
    if (job_ == Job::None) ChooseWhereToWait(shift);
    // Planned last, because JobSpot reads job_ and jobPump_.
    if (job_ != Job::None) PlanPath(JobSpot());
}

// Picks a pump to stand by when there is nothing to do: one that is filling, else one with a car
// queued. The first match in list order wins, which keeps the choice steady from frame to frame as
// the player moves. With no match job_ stays None and the player stands still.
void PlayerAutopilot::ChooseWhereToWait(const Game3d& shift) {
    const auto playersPump = [](const HoseFuel* pump) { return pump && !pump->bot; };
    for (const Ref<HoseFuel>& pump : shift.hoseFuels_All()) {
        if (playersPump(pump.get()) && pump->state == StateHoseFuel::Filling) {
            job_ = Job::WaitAtPump;
            jobPump_ = pump;
            return;
        }
    }
    for (const Ref<HoseFuel>& pump : shift.hoseFuels_All()) {
        if (playersPump(pump.get()) && pump->state == StateHoseFuel::WaitCar && !pump->carsInQueue.empty()) {
            job_ = Job::WaitAtPump;
            jobPump_ = pump;
            return;
        }
    }
}

// Repeats the conditions ChooseJob selects by; the two must stay in step, or a job would be
// dropped and chosen again every frame.
bool PlayerAutopilot::JobStillApplies() const {
    switch (job_) {
        case Job::TakeOrder: return FillingWorker::PlayerMayWork(jobPump_.get(), StateHoseFuel::WaitTakingOrder);
        case Job::HoseIn: return FillingWorker::PlayerMayWork(jobPump_.get(), StateHoseFuel::WaitHoseIn);
        case Job::HoseOut: return FillingWorker::PlayerMayWork(jobPump_.get(), StateHoseFuel::WaitHoseOut);
        case Job::Pay: {
            const Kassa* desk = Desk();
            return desk && desk->isKassaEnable;
        }
        // Waiting is chosen afresh every frame: a job may have come up meanwhile.
        case Job::WaitAtPump:
        case Job::None: return false;
    }
    return false;
}

Vector3 PlayerAutopilot::JobSpot() const {
    if (job_ == Job::Pay) {
        const Kassa* desk = Desk();
        return Flat(desk ? desk->transform().position() : transform().position());
    }
    const HoseFuel* pump = jobPump_.get();
    if (!pump) return Flat(transform().position());
    // A filling pump has its car, so the player waits at the working spot; a pump still expecting
    // one uses pumpWaitSpot instead.
    const bool carComing = job_ == Job::WaitAtPump && !pump->CFC;
    return Flat(pump->transform().TransformPoint(carComing ? pumpWaitSpot : pumpSpot));
}

GameObject* PlayerAutopilot::JobButton(const Game3d& shift, const FillingWorker& player) const {
    // A zone's button stands for the pump the player is at; only that one is the job's.
    if (job_ != Job::Pay && player.curHose.get() != jobPump_.get()) return nullptr;
    switch (job_) {
        case Job::TakeOrder: return shift.BtnOpenWindowTakeOrderUI.get();
        case Job::HoseIn: return shift.BtnHoseInUI.get();
        case Job::HoseOut: return shift.BtnHoseOutUI.get();
        case Job::Pay: return shift.BtnKassaBtnUI.get();
        case Job::WaitAtPump:
        case Job::None: break;
    }
    return nullptr;
}

// Only the last leg can arrive, so passing near the goal while walk points remain doesn't count.
// An empty path counts as arrived, which also keeps WalkPath from reading its front.
bool PlayerAutopilot::AtSpot() const {
    return path_.empty() || (path_.size() == 1 && glm::length(path_.back() - Flat(transform().position())) <= arriveDistance);
}

// ---------------------------------------------------------------- walking

void PlayerAutopilot::PlanPath(const Vector3& goal) {
    // Builds the path as flat points that end at the goal, so it is never empty afterwards.
    path_.clear();
    const Vector3 here = Flat(transform().position());
    const auto nearestPoint = [this](const Vector3& to) {
        // Stays -1 when there are no walk points, which the caller takes as having no graph.
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < walkPoints.size(); ++i) {
            const float d = glm::length(Flat(walkPoints[i]) - to);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        return std::pair{best, bestDistance};
    };
    // The two distances also decide whether the graph is used. With walk points 3 from the player
    // and 4 from the goal, a goal 6 away is walked to directly, while one 10 away goes over the
    // graph.
    const auto [from, fromDistance] = nearestPoint(here);
    const auto [to, toDistance] = nearestPoint(goal);
    // Close by, or no graph: straight there.
    if (from < 0 || to < 0 || glm::length(goal - here) <= fromDistance + toDistance) {
        path_.push_back(goal);
        return;
    }
    // Shortest way over the graph (a handful of points: a plain Dijkstra).
    const std::size_t count = walkPoints.size();
    // The largest float marks a point not reached yet.
    std::vector<float> cost(count, std::numeric_limits<float>::max());
    std::vector<int> previous(count, -1);
    using Entry = std::pair<float, int>;
    // std::greater puts the cheapest entry on top; the default order would give the dearest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(from)] = 0.0f;
    open.push({0.0f, from});
    while (!open.empty()) {
        const auto [c, at] = open.top();
        open.pop();
        // A point is pushed again whenever a cheaper way is found, and the old entry stays queued.
        // If it was pushed at 9 and then at 7, the 7 is worked first and the 9 is skipped here.
        if (c > cost[static_cast<std::size_t>(at)]) continue;
        // Links work in both directions. Their ends index walkPoints without a check, so they must
        // be valid indices.
        for (const auto& [a, b] : walkLinks) {
            if (a != at && b != at) continue;
            const int next = a == at ? b : a;
            const float step = glm::length(Flat(walkPoints[static_cast<std::size_t>(next)]) -
                                           Flat(walkPoints[static_cast<std::size_t>(at)]));
            if (c + step < cost[static_cast<std::size_t>(next)]) {
                cost[static_cast<std::size_t>(next)] = c + step;
                previous[static_cast<std::size_t>(next)] = at;
                open.push({c + step, next});
            }
        }
    }
    // No links join the two points: walk straight and let the blocking check deal with obstacles.
    if (cost[static_cast<std::size_t>(to)] == std::numeric_limits<float>::max()) {
        path_.push_back(goal);
        return;
    }
    // Follows previous from the goal's point back to the start, whose entry is -1, inserting at
    // the front to restore walking order: 5, 2, 0 becomes 0, 2, 5.
    for (int at = to; at >= 0; at = previous[static_cast<std::size_t>(at)])
        path_.insert(path_.begin(), Flat(walkPoints[static_cast<std::size_t>(at)]));
    path_.push_back(goal);
}

// Needs a path that isn't empty. Walk points are dropped at twice arriveDistance to round corners,
// but the goal itself is kept. Backing off and letting pass both return early, so the blocking
// check doesn't run during them.
void PlayerAutopilot::WalkPath() {
    const Vector3 here = Flat(transform().position());
    while (path_.size() > 1 && glm::length(path_.front() - here) <= arriveDistance * 2.0f) path_.erase(path_.begin());
    const Vector3 target = path_.front();
    if (backOffTimer_ > 0.0f) {
        backOffTimer_ -= Time::deltaTime();
        Steer(backOffDirection_, true);
        if (backOffTimer_ <= 0.0f) letPassTimer_ = kLetPassSeconds;
        return;
    }
    if (letPassTimer_ > 0.0f) {
        letPassTimer_ -= Time::deltaTime();
        Stand();
        // The back-off moved the player, so another walk point may now be the nearest.
        if (letPassTimer_ <= 0.0f) PlanPath(JobSpot());
        return;
    }
    WatchForBlocking(target);
    const Vector3 toTarget = target - here;
    const float distance = glm::length(toTarget);
    // Guards the division below against a zero length.
    if (distance <= 1e-4f) {
        Stand();
        return;
    }
    Steer(toTarget / distance, true);
}

// Compares positions about 0.6 seconds apart rather than frame by frame, so one slow frame doesn't
// count as blocked.
void PlayerAutopilot::WatchForBlocking(const Vector3& target) {
    checkTimer_ += Time::deltaTime();
    if (checkTimer_ < kProgressCheckSeconds) return;
    const Vector3 here = Flat(transform().position());
    const float progress = glm::length(here - lastCheckPosition_);
    checkTimer_ = 0.0f;
    lastCheckPosition_ = here;
    if (progress >= kLeastProgress) return;
    // Something solid (a car) is in the way: give way to the side and back, then try again.
    const Vector3 ahead = glm::length(target - here) > 1e-4f ? glm::normalize(target - here) : Vector3(0, 0, 1);
    // The direction ahead turned a quarter to the right: walking along (0, 0, 1) gives (1, 0, 0),
    // and the back-off then points along (0.71, 0, -0.71).
    const Vector3 side(ahead.z, 0.0f, -ahead.x);
    backOffDirection_ = glm::normalize(side - ahead);
    backOffTimer_ = kBackOffSeconds;
}

// Splits a flat direction into the player's own sideways and forward parts, so it can walk the
// right way before it has finished turning.
void PlayerAutopilot::Steer(const Vector3& direction, bool walking) {
    InputAxes& axes = gameObject().engine().System<InputAxes>();
    Vector3 forward = Flat(transform().forward());
    forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : Vector3(0, 0, 1);
    const Vector3 right(forward.z, 0.0f, -forward.x);
    const float sideways = glm::dot(direction, right);
    const float ahead = glm::dot(direction, forward);
    axes.Set(InputAxes::kHorizontal, walking ? sideways : 0.0f, this);
    axes.Set(InputAxes::kVertical, walking ? ahead : 0.0f, this);
    // Turn to face the way it walks, as a person would with the mouse.
    const float turn = glm::degrees(std::atan2(sideways, ahead));
    const FillingWorker* player = ShiftContext::Of(*this).Find<FillingWorker>();
    const FirstPersonController* walker = player ? player->FPS.get() : nullptr;
    // The degrees a full look axis is taken to turn in this frame: 120 per second at 1/60 second
    // gives 2. The lower bound on the frame time avoids dividing by zero when time stands still.
    const float fullTurn = (walker ? walker->lookSpeed : 120.0f) * std::max(Time::deltaTime(), 1e-4f);
    // Large turns saturate at 0.5 and small ones shrink in proportion: with a full turn of 2
    // degrees, 1 degree left sends 0.25, which eases the view in.
    axes.Set(InputAxes::kLookX, std::clamp(turn / fullTurn, -1.0f, 1.0f) * 0.5f, this);
}

// Also restarts the progress check from here, so time spent standing isn't taken for being blocked
// once walking resumes.
void PlayerAutopilot::Stand() {
    InputAxes& axes = gameObject().engine().System<InputAxes>();
    axes.Set(InputAxes::kHorizontal, 0.0f, this);
    axes.Set(InputAxes::kVertical, 0.0f, this);
    axes.Set(InputAxes::kLookX, 0.0f, this);
    checkTimer_ = 0.0f;
    lastCheckPosition_ = Flat(transform().position());
}

}  // namespace forecourt
