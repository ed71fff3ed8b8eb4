/*
 * Drives a vehicle sprite along the child points of a route, one leg at a time, using position,
 * rotation and scale tweens. The end of the position tween sets the pace: it calls OnLegFinished,
 * which advances the index and then starts the next leg, stops, destroys the vehicle or restarts
 * the trip. Awake and Restart choose picture, route and speed before SetToStartPoint, because the
 * first leg needs the points and the speed.
 */
#include "network/Map_CityTransport.h"

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Template.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UISprite.h"

namespace forecourt {

namespace {

// Angles read back from a rotation lie in 0..360, so a turn from 350 to 10 would spin the long
// way round; the target is moved by whole turns until it is at most half a turn away.
Vector3 NearestTurn(const Vector3& from, Vector3 to) {
    // From 350 to 10 the difference is -340, so the target becomes 370 and the turn is 20 degrees.
    // A difference of exactly 180 is left alone.
    for (int axis = 0; axis < 3; ++axis) {
        while (to[axis] - from[axis] > 180.0f) to[axis] -= 360.0f;
        while (to[axis] - from[axis] < -180.0f) to[axis] += 360.0f;
    }
    return to;
}

}  // namespace

void Map_CityTransport::Awake() {
    vehicleSpriteUI = GetComponent<UISprite>();
    positionTween_ = GetComponent<TweenPosition>();
    rotationTween_ = GetComponent<TweenRotation>();
    scaleTween_ = GetComponent<TweenScale>();
    if (positionTween_) {
        // Registered before SetToStartPoint begins the first leg, so that the end of that leg is
        // heard.
        positionTween_->onFinished.Add(this, &Map_CityTransport::OnLegFinished);
    } else {
        Log::Warning("Map_CityTransport on '" + objectName() + "' has no position tween; it stands still");
    }
    SelectVehicle();
    SelectActiveRoute();
    SelectVehicleSpeed();
    SetToStartPoint();
}

void Map_CityTransport::WarnOnce(const std::string& what, const std::string& text) {
    // The choices are made again at each restart; the set of keys keeps the same warning from
    // being logged every round.
    if (warned_.insert(what).second) Log::Warning("Map_CityTransport on '" + objectName() + "': " + text);
}

// The pointers refer into vehicles, so the result must be used before that list changes.
std::vector<const std::string*> Map_CityTransport::UsablePictures() {
    std::vector<const std::string*> usable;
    for (size_t i = 0; i < vehicles.size(); ++i) {
        if (vehicles[i].empty()) {
            WarnOnce("vehicles" + std::to_string(i), "vehicles[" + std::to_string(i) + "] has no picture; skipped");
            continue;
        }
        usable.push_back(&vehicles[i]);
    }
    if (usable.empty()) WarnOnce("vehicles", "no picture to show; the sprite keeps its own");
    return usable;
}

void Map_CityTransport::SelectVehicle() {
    if (!vehicleSpriteUI) return;
    const std::vector<const std::string*> usable = UsablePictures();
    if (usable.empty()) return;
    if (isRandomVehicle) {
        vehicleSpriteUI->spriteName = *usable[static_cast<size_t>(Random::Range(0, static_cast<int>(usable.size())))];
    } else if (vehicleSpriteUI->spriteName.empty()) {
        vehicleSpriteUI->spriteName = *usable.front();
    }
}

bool Map_CityTransport::UsableRoute(const GameObject* route) const {
    return route != nullptr && route->transform().childCount() > 0;
}

std::vector<GameObject*> Map_CityTransport::UsableRoutes() {
    std::vector<GameObject*> usable;
    for (size_t i = 0; i < routes.size(); ++i) {
        const std::string entry = "routes[" + std::to_string(i) + "]";
        GameObject* route = routes[i].get();
        if (!route) {
            WarnOnce(entry, entry + " is unset; skipped");
        } else if (!UsableRoute(route)) {
            WarnOnce(entry, entry + " '" + route->name + "' has no points; skipped");
        } else {
            usable.push_back(route);
        }
    }
    return usable;
}

void Map_CityTransport::SelectActiveRoute() {
    const std::vector<GameObject*> usable = UsableRoutes();
    if (isRandomRoute) {
        if (!usable.empty()) activeRoute = usable[static_cast<size_t>(Random::Range(0, static_cast<int>(usable.size())))];
    } else if (!UsableRoute(activeRoute.get())) {
        if (activeRoute) WarnOnce("activeRoute", "route '" + activeRoute->name + "' has no points; skipped");
        activeRoute = usable.empty() ? nullptr : usable.front();
    }
    routePoints.clear();
    // Catches both branches, including a random choice with no usable route, which leaves the
    // earlier activeRoute in place. The point list is already cleared, so the count becomes 0 and
    // SetToStartPoint stops the tweens.
    if (!UsableRoute(activeRoute.get())) {
        activeRoute = nullptr;
        WarnOnce("routes", "no route with points to drive; it stands still");
    } else {
        // The order of the children is the order in which the points are driven.
        for (Transform* point : activeRoute->transform().children()) routePoints.emplace_back(point->gameObject());
    }
    routePointsCount = static_cast<int>(routePoints.size());
}

void Map_CityTransport::SelectVehicleSpeed() {
    if (isRandomVehicleSpeed) vehicleSpeed = Random::Range(vehicleSpeedMin, vehicleSpeedMax);
}

void Map_CityTransport::SetToStartPoint() {
    indexOfCurrentRoutePoint = 0;
    if (routePointsCount == 0 || !routePoints.front()) {
        StopTweens();
        return;
    }
    transform().SetPosition(routePoints.front()->transform().position());
    SelectNextRoutePoint();
}

void Map_CityTransport::SelectNextRoutePoint() {
    const int index = indexOfCurrentRoutePoint;
    if (index < 0 || index >= routePointsCount) return;
    currentPoint = routePoints[static_cast<size_t>(index)];
    // The point after the last is the first: with 4 points, index 3 leads back to 0, which is the
    // closing leg of a Cycle route.
    nextPoint = routePoints[index + 1 < routePointsCount ? static_cast<size_t>(index + 1) : 0];
    // The references were taken when the route was chosen, and a point may have gone since then.
    if (!currentPoint || !nextPoint) {
        WarnOnce("points", "a point of route '" + (activeRoute ? activeRoute->name : std::string()) +
                               "' is gone; it stops");
        StopTweens();
        return;
    }
    SetUpPositionLeg();
    SetUpRotationLeg();
    SetUpScaleLeg();
}

// A vehicle with nowhere to go must not be moved by a run its tweens began on their own.
void Map_CityTransport::StopTweens() {
    if (positionTween_) positionTween_->SetEnabled(false);
    if (rotationTween_) rotationTween_->SetEnabled(false);
    if (scaleTween_) scaleTween_->SetEnabled(false);
}

float Map_CityTransport::LegDistance() const {
    // Measured between the same local positions the position tween uses, so vehicleSpeed is in
    // those units per second.
    return glm::distance(currentPoint->transform().localPosition(), nextPoint->transform().localPosition());
}

// A leg of no length takes no time whatever the speed; at a speed of 0 (or less) any other leg
// never ends.
float Map_CityTransport::LegSeconds() const {
    const float distance = LegDistance();
    if (distance == 0.0f) return 0.0f;
    // Written as a negation so that a NaN speed also ends up here. For a usable speed, 300 units
    // at 60 take 5 seconds.
    if (!(vehicleSpeed > 0.0f)) return std::numeric_limits<float>::infinity();
    return distance / vehicleSpeed;
}

void Map_CityTransport::SetUpPositionLeg() {
    if (!positionTween_) return;
    // Ends and duration are set before the reset and play, so that the run starts with this leg's
    // values.
    positionTween_->from = currentPoint->transform().localPosition();
    positionTween_->to = nextPoint->transform().localPosition();
    positionTween_->duration = LegSeconds();
    positionTween_->ResetToBeginning();
    positionTween_->PlayForward();
}

void Map_CityTransport::SetUpRotationLeg() {
    if (!rotationTween_) return;
    rotationTween_->from = currentPoint->transform().localEulerAngles();
    rotationTween_->to = NearestTurn(rotationTween_->from, nextPoint->transform().localEulerAngles());
    // The same duration as the position leg, so the turn ends as the vehicle arrives.
    rotationTween_->duration = LegSeconds();
    rotationTween_->ResetToBeginning();
    rotationTween_->PlayForward();
}

void Map_CityTransport::SetUpScaleLeg() {
    if (!scaleTween_) return;
    scaleTween_->from = currentPoint->transform().localScale();
    scaleTween_->to = nextPoint->transform().localScale();
    // The change of size ends as the vehicle reaches the next point.
    scaleTween_->delay = LegSeconds() - scaleTween_->duration;
    scaleTween_->ResetToBeginning();
    scaleTween_->PlayForward();
}

void Map_CityTransport::OnLegFinished() {
    // With no route there is no leg to follow, so the end of a run the tween began by itself is
    // ignored.
    if (routePointsCount == 0) return;
    const int reached = ++indexOfCurrentRoutePoint;
    // With 4 points this is index 3, the last point. A Cycle route starts its closing leg here;
    // when that leg ends, the index is 4 and the test further down restarts the trip.
    if (reached == routePointsCount - 1) {
        switch (routeType) {
            case TypeOfRoute::DestroyOnTheEnd:
                Destroy(gameObject());
                // Returns at once so that no further leg is set up on an object being destroyed.
                return;
            case TypeOfRoute::Cycle:
                SelectNextRoutePoint();
                return;
            case TypeOfRoute::Reset:
                Restart();
                return;
        }
        return;  // any other value: the vehicle stops at the last point
    }
    if (reached == routePointsCount) {
        Restart();
        return;
    }
    SelectNextRoutePoint();
}

// Picture, route and speed are drawn anew each round where their random flags are set. The route
// must be chosen before SetToStartPoint, which places the vehicle on that route's first point and
// resets the index to 0.
void Map_CityTransport::Restart() {
    SelectVehicle();
    SelectActiveRoute();
    SelectVehicleSpeed();
    SetToStartPoint();
}

}  // namespace forecourt
