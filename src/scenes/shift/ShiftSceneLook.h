#pragma once
// The shared materials, pictures and sounds of the shift scene. Materials are shared on purpose:
// the brand recolours the whole station by changing one of them.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace forecourt {

class ShiftSceneLook {
public:
    // Makes the materials and loads the sounds; registers the pictures with the render world.
    static ShiftSceneLook Create();

    MaterialPtr asphalt, shade, road, kerb, verge, paint;
    MaterialPtr canopy, station, hat, logo, steel, glass, skin;
    // The kiosk's see-through panes, the room and goods behind them, the lit canopy underside and
    // its lamps, the stains on the apron, the price board's face.
    MaterialPtr pane, interior, ceiling, lamp, oil, boardFace;
    std::array<MaterialPtr, 3> goods;
    MaterialPtr pumpBody, pumpScreen, hoseRubber;
    std::array<MaterialPtr, 3> nozzles;
    MaterialPtr orderSign, hoseInSign, hoseOutSign;
    // The cash-desk sign has its own material: its transparency says whether an order waits there.
    MaterialPtr kassaSign;

    TexturePtr defaultLogo;
    std::vector<std::string> stateIcons;
    std::string coinIcon;

    AudioClipPtr hoseIn, hoseOut, filling, fillingEnd, coin, deny, shiftOver;
    AudioClipPtr engine, door, fuelCap, tyres, till;
    std::vector<AudioClipPtr> steps;
};

}  // namespace forecourt
