#pragma once
// The brand's designer lists: eight colours and eight icons, each icon with an avatar version
// (the badge a top-level worker wears on the map), all drawn in code. The icons differ in shape,
// so a brand reads without telling colours apart.
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"

namespace forecourt {

struct BrandPictures {
    std::vector<Color> colors;
    std::vector<SpritePtr> icons;
    std::vector<SpritePtr> avatars;

    // Draws the pictures and registers them with the render world (once per world).
    static BrandPictures Create();
};

}  // namespace forecourt
