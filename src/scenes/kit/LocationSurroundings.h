#pragma once
// What a location scene brings around the station: its own ground and air. The shift scene,
// loaded over the location, leaves out its plain stand-in ground and fog when it finds one.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class LocationSurroundings : public Component {
public:
    Color fogColour{0.8f, 0.85f, 0.9f};
    float fogDensity = 0.006f;

    // The location loaded under the shift, or null when the shift plays on its own.
    static const LocationSurroundings* Current();
    // Sets the fog: the location's when there is one, else the given stand-in.
    static void ApplyAir(const Color& standInColour, float standInDensity);

    void Awake() override;
};

}  // namespace forecourt
