// The studio: a pale floor under a sky-coloured background, the camera at a three-quarter view
// of a car's front, and the four bodies stacked on one spot, each hidden until its picture.
#include "scenes/StoreShotsScene.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "scenes/kit/CarBodies.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/TrafficLayout.h"
#include "shell/ScreenshotMaker.h"

namespace forecourt {

namespace {

using shift_scene::Empty;
using shift_scene::Shape;

const Color kSky{0.75f, 0.83f, 0.88f};
const Color kFloor{0.79f, 0.80f, 0.82f};  // kerb grey
// On the sun's side of the car, so the faces it sees are lit.
const Vector3 kCameraAt{-4.6f, 2.3f, -6.2f};
const Vector3 kLookAt{0.0f, 0.7f, 0.0f};
constexpr float kCarTurn = 245.0f;  // degrees about y: the front to the camera, the side showing too

void BuildStoreShotsScene() {
    RenderSettings::SetFog(false);
    Shape("Floor", nullptr, MeshShape::Plane, Material::Create("StudioFloor", kFloor), Vector3(0.0f), Vector3(60.0f, 1.0f, 60.0f));

    GameObject& eye = Empty("Main Camera", nullptr, kCameraAt);
    eye.tag = Camera::kMainCameraTag;
    Camera& camera = eye.AddComponent<Camera>();
    camera.backgroundColor = kSky;
    camera.fieldOfView = 40.0f;
    eye.transform().LookAt(kLookAt);

    auto& maker = GameObject::Create("Screenshots").AddComponent<ScreenshotMaker>();
    maker.postfix = "store";
    maker.onAllTaken = [] { Application::Quit(); };
    const CarPalette palette = CarPalette::ForLocation(0);
    for (size_t i = 0; i < traffic_layout::kCarShapes.size(); ++i) {
        const traffic_layout::CarShape& shape = traffic_layout::kCarShapes[i];
        GameObject& car = Empty(shape.name, nullptr, Vector3(0.0f), Vector3(0.0f, kCarTurn, 0.0f));
        BuildCarLooks(car.transform(), shape, palette, palette.bodies[i % palette.bodies.size()]);
        car.SetActive(false);
        maker.items.emplace_back(car);
    }
}

}  // namespace

void RegisterStoreShotsScene() { SceneManager::Register(kStoreShotsScene, BuildStoreShotsScene); }

}  // namespace forecourt
