#pragma once
// The shift's pictures, drawn in code: the status icon of each pump state, the coin of the
// wallet, the station logo and the surface textures. Icons differ in shape, not only in colour,
// so a pump's state reads without telling colours apart.
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "shift/ZoneBay.h"

namespace forecourt {

class ShiftScenePictures {
public:
    // Registers the icons with the render world; returns their names, index = pump state number.
    static std::vector<std::string> RegisterStateIcons();
    // Registers the faces of an attendant's on/off button; entry 0 working, 1 switched off.
    static std::vector<std::string> RegisterBotIcons();
    // Registers the coin; returns its name.
    static std::string RegisterCoin();

    // Registers the edge-of-screen arrow of the guidance (pointing right); returns its name.
    static std::string RegisterGuidanceArrow();
    // The ring drawn at the player's feet in the overview, its wedge pointing where they look.
    static TexturePtr MakePlayerRing();
    static TexturePtr MakeLogo();
    static TexturePtr MakeAsphalt();
    static TexturePtr MakeCanopyStripes();
    // The paint of one bay, drawn to its size: its edge is the zone's edge, rounded corners and all.
    static TexturePtr MakeBayPaint(const ZoneBay& bay);
};

}  // namespace forecourt
