#pragma once
// A surface look shared by every renderer that holds it: changing its colour or texture changes
// all of them at once, which is how a brand colour reaches the whole station.
#include <memory>
#include <string>

#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"

namespace forecourt {

class Material {
public:
    explicit Material(std::string name, const Color& color = Color::White()) : name(std::move(name)), color(color) {}
    static std::shared_ptr<Material> Create(std::string name, const Color& color = Color::White()) {
        return std::make_shared<Material>(std::move(name), color);
    }

    std::string name;
    Color color;           // the main colour
    TexturePtr mainTexture;
    // Shows its own colour whatever the light: lamps, lit panels, screens.
    bool unlit = false;
    // A see-through mark lying flat on the ground (a soft shadow, an oil stain): it is under every
    // other see-through surface, so all its copies are drawn together before them.
    bool groundDecal = false;
    // Fades out towards the rim of the disc inscribed in its picture, for soft round shadows.
    bool roundFade = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace forecourt
