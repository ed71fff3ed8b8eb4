/*
 * Assembles a car from simple shapes, sized by a CarShape and coloured from a CarPalette.
 * ForLocation makes the materials one location's cars share, and BuildCarLooks places the parts
 * around the car's origin, with its length along z and its front at +z. Only the body and the
 * cabin are returned, in that order, as the renderers a caller can repaint; glass, wheels, lights
 * and load bed keep the palette's materials.
 */
#include "scenes/CarBodies.h"

#include <string>

#include "platform/render/MeshRenderer.h"
#include "scenes/ShiftSceneKit.h"

namespace forecourt {

using namespace traffic_layout;
using shift_scene::Shape;

CarPalette CarPalette::ForLocation(int location) {
    CarPalette palette;
    // Wraps round, so a location beyond the last colour set starts again at the first instead of
    // reading past the end.
    const auto& colours = kBodyColours[static_cast<std::size_t>(location) % kBodyColours.size()];
    for (std::size_t i = 0; i < colours.size(); ++i)
        palette.bodies.push_back(Material::Create("CarBody" + std::to_string(location) + "_" + std::to_string(i), colours[i]));
    palette.tyre = Material::Create("CarTyre", kTyre);
    palette.window = Material::Create("CarWindow", kWindow);
    palette.headlight = Material::Create("CarHeadlight", kHeadlight);
    palette.taillight = Material::Create("CarTaillight", kTaillight);
    palette.cap = Material::Create("CarCap", kCapColour);
    return palette;
}

Vector3 CarHullSize(const CarShape& shape) { return Vector3(shape.size.x, shape.size.y + shape.cabinHeight, shape.size.z); }

Vector3 CarHullCentre(const CarShape& shape) {
    // The box starts at ride height, not at the ground. A body 0.8 high with a cabin of 0.6 gives
    // a box 1.4 high, centred 0.7 above ride height.
    return Vector3(0.0f, kRideHeight + (shape.size.y + shape.cabinHeight) / 2, 0.0f);
}

namespace {

MeshRenderer& Renderer(GameObject& object) { return *object.GetComponent<MeshRenderer>(); }

void BuildWheels(Transform& at, const CarShape& shape, const CarPalette& palette) {
    const float x = shape.size.x / 2 - 0.12f;
    const float z = shape.size.z / 2 - 0.85f;
    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f})
            Shape("Wheel", &at, MeshShape::Cylinder, palette.tyre, Vector3(side * x, kWheelDiameter / 2, end * z),
                  Vector3(kWheelDiameter, 0.13f, kWheelDiameter), Vector3(0.0f, 0.0f, 90.0f));
}

void BuildLights(Transform& at, const CarShape& shape, const CarPalette& palette) {
    const float y = kRideHeight + shape.size.y * 0.65f;
    const float x = shape.size.x / 2 - 0.3f;
    for (float side : {-1.0f, 1.0f}) {
        // The lamp is 0.04 deep and centred 0.01 beyond the body, so 0.03 of it stands out and the
        // two faces do not share a plane.
        Shape("Headlight", &at, MeshShape::Box, palette.headlight, Vector3(side * x, y, shape.size.z / 2 + 0.01f), Vector3(0.38f, 0.14f, 0.04f));
        Shape("Taillight", &at, MeshShape::Box, palette.taillight, Vector3(side * x, y, -shape.size.z / 2 - 0.01f), Vector3(0.34f, 0.14f, 0.04f));
    }
}

}  // namespace

std::vector<Ref<MeshRenderer>> BuildCarLooks(Transform& at, const CarShape& shape, const CarPalette& palette, const MaterialPtr& body) {
    std::vector<Ref<MeshRenderer>> coloured;
    const Vector3 size = shape.size;
    coloured.emplace_back(Renderer(Shape("Body", &at, MeshShape::Box, body, Vector3(0.0f, kRideHeight + size.y / 2, 0.0f), size)));

    const float cabinLength = (shape.cabinTo - shape.cabinFrom) * size.z;
    // The cabin's ends are fractions of the length, counted from the rear. From 0.2 to 0.7 on a
    // car 4 long gives a cabin 2 long, centred at -2 + 0.45 * 4 = -0.2.
    const float cabinZ = -size.z / 2 + (shape.cabinFrom + shape.cabinTo) / 2 * size.z;
    const float cabinY = kRideHeight + size.y + shape.cabinHeight / 2;
    coloured.emplace_back(Renderer(Shape("Cabin", &at, MeshShape::Box, body, Vector3(0.0f, cabinY, cabinZ),
                                         Vector3(size.x * 0.9f, shape.cabinHeight, cabinLength))));
    // The glass stands a little proud of the cabin all round, below its roof line.
    Shape("Windows", &at, MeshShape::Box, palette.window, Vector3(0.0f, cabinY + shape.cabinHeight * 0.05f, cabinZ),
          Vector3(size.x * 0.92f, shape.cabinHeight * 0.55f, cabinLength * 0.9f + 0.06f));
    if (shape.kind == CarKind::Pickup) {
        // The open load bed behind the cab.
        const float bedLength = shape.cabinFrom * size.z - 0.25f;
        // Starts 0.12 from the tail and ends 0.13 short of the cabin, which together are the 0.25
        // taken off above.
        Shape("LoadBed", &at, MeshShape::Box, palette.tyre, Vector3(0.0f, kRideHeight + size.y + 0.005f, -size.z / 2 + bedLength / 2 + 0.12f),
              Vector3(size.x - 0.25f, 0.02f, bedLength));
    }
    BuildWheels(at, shape, palette);
    BuildLights(at, shape, palette);
    return coloured;
}

}  // namespace forecourt
