#include "scenes/kit/CarBodies.h"

#include <cmath>
#include <string>

#include "platform/render/MeshRenderer.h"
#include "scenes/kit/ShiftSceneKit.h"

namespace forecourt {

using namespace traffic_layout;
using shift_scene::Shape;

CarPalette CarPalette::ForLocation(int location) {
    CarPalette palette;
    const auto& colours = kBodyColours[static_cast<std::size_t>(location) % kBodyColours.size()];
    for (std::size_t i = 0; i < colours.size(); ++i)
        palette.bodies.push_back(Material::Create("CarBody" + std::to_string(location) + "_" + std::to_string(i), colours[i]));
    palette.tyre = Material::Create("CarTyre", kTyre);
    palette.window = Material::Create("CarWindow", kWindow);
    // Lamps show their own colour in any light, so a car reads front and back at a glance.
    palette.headlight = Material::Create("CarHeadlight", kHeadlight);
    palette.headlight->unlit = true;
    palette.taillight = Material::Create("CarTaillight", kTaillight);
    palette.taillight->unlit = true;
    palette.cap = Material::Create("CarCap", kCapColour);
    palette.capSurround = Material::Create("CarCapSurround", kCapSurround);
    palette.trim = Material::Create("CarTrim", kTrim);
    palette.hub = Material::Create("CarHub", kHub);
    palette.shadow = shift_scene::SoftShadowMaterial();
    return palette;
}

Vector3 CarHullSize(const CarShape& shape) { return Vector3(shape.size.x, shape.size.y + shape.cabinHeight, shape.size.z); }

Vector3 CarHullCentre(const CarShape& shape) {
    return Vector3(0.0f, kRideHeight + (shape.size.y + shape.cabinHeight) / 2, 0.0f);
}

namespace {

constexpr float kPi = 3.14159265f;

MeshRenderer& Renderer(GameObject& object) { return *object.GetComponent<MeshRenderer>(); }

// How each body slopes from its roof: the run of the windscreen over the bonnet and of the rear
// window over the boot (0: the cabin ends upright). These set the outlines apart: a sedan's three
// boxes, a hatchback's steep tail, a pickup's cab before its bed, a van's blunt nose.
struct Slopes {
    float front, rear;
};
Slopes SlopesOf(CarKind kind) {
    switch (kind) {
        case CarKind::Sedan: return {0.7f, 0.55f};
        case CarKind::Hatchback: return {0.65f, 0.22f};
        case CarKind::Pickup: return {0.5f, 0.0f};
        case CarKind::Van: return {0.4f, 0.0f};
    }
    return {0.5f, 0.0f};
}

// A raked pane from the roof's edge at `roofZ` down to the body's top `run` further out
// (`outwards` +1 at the front, -1 at the back): a thick wedge in the body colour filling the
// corner between cabin and body, with its glass on the outer face.
void Rake(Transform& at, std::vector<Ref<MeshRenderer>>& coloured, const MaterialPtr& body, const MaterialPtr& glass,
          float roofZ, float roofY, float run, float rise, float width, float outwards) {
    const float length = std::sqrt(run * run + rise * rise);
    const float angle = std::atan2(rise, run);  // from level
    const float degrees = outwards * angle * 180.0f / kPi;
    // Along the pane, and out of it (up and away from the cabin).
    const Vector3 along(0.0f, -std::sin(angle), outwards * std::cos(angle));
    const Vector3 out(0.0f, std::cos(angle), outwards * std::sin(angle));
    const Vector3 middle = Vector3(0.0f, roofY, roofZ) + along * (length / 2);
    const float thick = rise * 0.8f;
    coloured.emplace_back(Renderer(Shape("Pillar", &at, MeshShape::Box, body, middle - out * (thick / 2),
                                         Vector3(width, thick, length), Vector3(degrees, 0.0f, 0.0f))));
    Shape("Screen", &at, MeshShape::Box, glass, middle + out * 0.01f, Vector3(width * 0.9f, 0.02f, length * 0.86f),
          Vector3(degrees, 0.0f, 0.0f));
}

void BuildWheels(Transform& at, const CarShape& shape, const CarPalette& palette) {
    const float x = shape.size.x / 2 - 0.1f;
    const float z = shape.size.z / 2 - 0.85f;
    for (float end : {-1.0f, 1.0f}) {
        // The dark arch round each axle, just proud of the body's sides.
        Shape("Arch", &at, MeshShape::Box, palette.trim, Vector3(0.0f, kRideHeight + 0.08f, end * z),
              Vector3(shape.size.x + 0.02f, 0.32f, kWheelDiameter + 0.18f));
        for (float side : {-1.0f, 1.0f}) {
            Shape("Wheel", &at, MeshShape::Cylinder, palette.tyre, Vector3(side * x, kWheelDiameter / 2, end * z),
                  Vector3(kWheelDiameter, 0.13f, kWheelDiameter), Vector3(0.0f, 0.0f, 90.0f));
            Shape("Hub", &at, MeshShape::Cylinder, palette.hub, Vector3(side * (x + 0.13f), kWheelDiameter / 2, end * z),
                  Vector3(kWheelDiameter * 0.55f, 0.012f, kWheelDiameter * 0.55f), Vector3(0.0f, 0.0f, 90.0f));
        }
    }
}

void BuildLightsAndBumpers(Transform& at, const CarShape& shape, const CarPalette& palette) {
    const Vector3 size = shape.size;
    const float y = kRideHeight + size.y * 0.7f;
    const float x = size.x / 2 - 0.28f;
    for (float side : {-1.0f, 1.0f}) {
        Shape("Headlight", &at, MeshShape::Box, palette.headlight, Vector3(side * x, y, size.z / 2 + 0.01f), Vector3(0.4f, 0.15f, 0.04f));
        Shape("Taillight", &at, MeshShape::Box, palette.taillight, Vector3(side * x, y, -size.z / 2 - 0.01f), Vector3(0.36f, 0.16f, 0.04f));
    }
    Shape("Grille", &at, MeshShape::Box, palette.trim, Vector3(0.0f, y - 0.02f, size.z / 2 + 0.01f), Vector3(size.x * 0.4f, 0.14f, 0.03f));
    for (float end : {-1.0f, 1.0f})
        Shape("Bumper", &at, MeshShape::Box, palette.trim, Vector3(0.0f, kRideHeight + 0.1f, end * (size.z / 2 + 0.05f)),
              Vector3(size.x + 0.06f, 0.2f, 0.16f));
}

}  // namespace

std::vector<Ref<MeshRenderer>> BuildCarLooks(Transform& at, const CarShape& shape, const CarPalette& palette, const MaterialPtr& body) {
    std::vector<Ref<MeshRenderer>> coloured;
    const Vector3 size = shape.size;
    const float top = kRideHeight + size.y;
    coloured.emplace_back(Renderer(Shape("Body", &at, MeshShape::Box, body, Vector3(0.0f, kRideHeight + size.y / 2, 0.0f), size)));

    const float cabinFront = -size.z / 2 + shape.cabinTo * size.z;
    const float cabinBack = -size.z / 2 + shape.cabinFrom * size.z;
    const float cabinLength = cabinFront - cabinBack;
    const float cabinZ = (cabinFront + cabinBack) / 2;
    const float cabinY = top + shape.cabinHeight / 2;
    const float cabinWidth = size.x * 0.9f;
    coloured.emplace_back(Renderer(Shape("Cabin", &at, MeshShape::Box, body, Vector3(0.0f, cabinY, cabinZ),
                                         Vector3(cabinWidth, shape.cabinHeight, cabinLength))));
    // The side glass stands a little proud of the cabin, below its roof line.
    Shape("Windows", &at, MeshShape::Box, palette.window, Vector3(0.0f, cabinY + shape.cabinHeight * 0.05f, cabinZ),
          Vector3(size.x * 0.92f, shape.cabinHeight * 0.55f, cabinLength * 0.9f));
    const Slopes slopes = SlopesOf(shape.kind);
    const float roofY = top + shape.cabinHeight;
    Rake(at, coloured, body, palette.window, cabinFront, roofY, slopes.front, shape.cabinHeight, cabinWidth, 1.0f);
    if (slopes.rear > 0.0f) {
        Rake(at, coloured, body, palette.window, cabinBack, roofY, slopes.rear, shape.cabinHeight, cabinWidth, -1.0f);
    } else if (shape.kind != CarKind::Van) {
        // An upright cab back has its own small window.
        Shape("BackWindow", &at, MeshShape::Box, palette.window, Vector3(0.0f, cabinY + shape.cabinHeight * 0.1f, cabinBack - 0.01f),
              Vector3(cabinWidth * 0.7f, shape.cabinHeight * 0.4f, 0.02f));
    } else {
        Shape("BackWindow", &at, MeshShape::Box, palette.window, Vector3(0.0f, cabinY + shape.cabinHeight * 0.15f, cabinBack - 0.01f),
              Vector3(cabinWidth * 0.8f, shape.cabinHeight * 0.35f, 0.02f));
    }
    for (float side : {-1.0f, 1.0f})
        coloured.emplace_back(Renderer(Shape("Mirror", &at, MeshShape::Box, body,
                                             Vector3(side * (size.x / 2 + 0.08f), top + 0.12f, cabinFront - 0.1f),
                                             Vector3(0.16f, 0.12f, 0.08f))));
    if (shape.kind == CarKind::Pickup) {
        // The open load bed behind the cab: a dark floor between low sides and a tailgate.
        const float bedLength = cabinBack + size.z / 2 - 0.1f;
        const float bedZ = -size.z / 2 + bedLength / 2;
        Shape("LoadBed", &at, MeshShape::Box, palette.tyre, Vector3(0.0f, top + 0.005f, bedZ), Vector3(size.x - 0.16f, 0.02f, bedLength));
        for (float side : {-1.0f, 1.0f})
            coloured.emplace_back(Renderer(Shape("BedSide", &at, MeshShape::Box, body, Vector3(side * (size.x / 2 - 0.04f), top + 0.14f, bedZ),
                                                 Vector3(0.08f, 0.28f, bedLength))));
        coloured.emplace_back(Renderer(Shape("Tailgate", &at, MeshShape::Box, body, Vector3(0.0f, top + 0.14f, -size.z / 2 + 0.04f),
                                             Vector3(size.x, 0.28f, 0.08f))));
    }
    BuildWheels(at, shape, palette);
    BuildLightsAndBumpers(at, shape, palette);
    shift_scene::SoftShadow(at, Vector3(0.0f), size.x + 0.7f, size.z + 0.6f);
    return coloured;
}

}  // namespace forecourt
