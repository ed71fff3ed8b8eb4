#pragma once
// One vehicle of the map's decorative traffic: a sprite that drives from point to point along a
// route drawn in the city, with a position tween and, when the object has them, a rotation and a
// scale tween per leg. A route is an object whose children, in child order, are its points; each
// point's local position, angles and scale are what the vehicle takes on there, so the vehicle
// and its routes share one parent.
//
// At the last point a vehicle closes the loop back to point 0 (`Cycle`), jumps back to point 0
// (`Reset`) or removes itself (`DestroyOnTheEnd`); a restart may pick a new picture, route and
// speed.
//
// Designer lists may hold holes: a route or picture entry that is unset, gone or empty, and a
// route without points, is passed over with one warning naming it; a vehicle left with no route
// stands still where it is.
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class TweenPosition;
class TweenRotation;
class TweenScale;
class UISprite;

enum class TypeOfRoute { Reset = 0, Cycle = 1, DestroyOnTheEnd = 2 };

class Map_CityTransport : public Component {
public:
    bool isRandomRoute = false;
    TypeOfRoute routeType = TypeOfRoute::Cycle;
    Ref<GameObject> activeRoute;
    std::vector<Ref<GameObject>> routes;
    bool isRandomVehicle = false;
    UISprite* vehicleSpriteUI = nullptr;
    std::vector<std::string> vehicles;  // picture names
    bool isRandomVehicleSpeed = false;
    float vehicleSpeed = 100.0f;
    float vehicleSpeedMin = 60.0f;
    float vehicleSpeedMax = 120.0f;

    Ref<GameObject> currentPoint, nextPoint;
    int indexOfCurrentRoutePoint = 0;
    int routePointsCount = 0;
    std::vector<Ref<GameObject>> routePoints;

    void Awake() override;

    void SelectVehicle();
    void SelectActiveRoute();
    void SelectVehicleSpeed();
    void SetToStartPoint();
    void SelectNextRoutePoint();
    // The end-of-leg handler, run whenever the position tween arrives.
    void OnLegFinished();

private:
    void Restart();
    void SetUpPositionLeg();
    void SetUpRotationLeg();
    void SetUpScaleLeg();
    void StopTweens();
    float LegDistance() const;
    float LegSeconds() const;
    // The entries that can be used, each bad one warned about once.
    std::vector<GameObject*> UsableRoutes();
    std::vector<const std::string*> UsablePictures();
    bool UsableRoute(const GameObject* route) const;
    void WarnOnce(const std::string& what, const std::string& text);

    TweenPosition* positionTween_ = nullptr;
    TweenRotation* rotationTween_ = nullptr;
    TweenScale* scaleTween_ = nullptr;
    std::set<std::string> warned_;
};

}  // namespace forecourt
