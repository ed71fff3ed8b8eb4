#include "scenes/kit/LocationSurroundings.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSettings.h"

namespace forecourt {

const LocationSurroundings* LocationSurroundings::Current() {
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<LocationSurroundings>() : nullptr;
}

void LocationSurroundings::ApplyAir(const Color& standInColour, float standInDensity) {
    const LocationSurroundings* place = Current();
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(place ? place->fogColour : standInColour);
    RenderSettings::SetFogDensity(place ? place->fogDensity : standInDensity);
}

// Its own values go in only as the fallback: the fog comes from whichever instance Current()
// finds.
void LocationSurroundings::Awake() { ApplyAir(fogColour, fogDensity); }

}  // namespace forecourt
