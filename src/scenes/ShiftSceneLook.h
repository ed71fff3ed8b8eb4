#pragma once
// The shared materials, pictures and sounds of the shift scene. Materials are shared on purpose:
// the brand recolours the whole station by changing one of them.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "rewards/SoundPlayer.h"

namespace forecourt {

class ShiftSceneLook {
public:
    // Every scene takes its clips from the folder its sound player plays, so any of them can go
    // through the player.
    static constexpr const char* kSoundFolder = SoundPlayer::kSoundsFolder;
    // A clip of the sound folder; a missing one leaves the game silent there, not broken, and the
    // warning names the file and the scene (`scene`, e.g. "Shift") that wanted it.
    static AudioClipPtr LoadSound(const char* name, const char* scene);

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
