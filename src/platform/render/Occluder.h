#pragma once
// A box, in the object's own space, that the shapes drawn under the object fill wholly (a city
// block drawn as a stack of wall and window pieces). The renderer takes it as one solid whole when
// it works out what lies behind nearer things: each piece alone is too thin to hide anything, the
// block as a whole hides the blocks and the sky behind it. Only for boxes that are filled with no
// gap while the object is active; headless nothing draws and it does nothing.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/RenderWorld.h"

namespace forecourt {

class Occluder : public Component, private RenderListed<Occluder> {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    void OnEnable() override { Join(*this); }
    void OnDisable() override { Leave(*this); }
    void OnDestroy() override { Leave(*this); }
};

}  // namespace forecourt
