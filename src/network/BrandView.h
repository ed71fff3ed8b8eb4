#pragma once
// What the map's panels read of the player's brand: whether there is one, the avatar version of
// its icon, the badge rule, and the event raised when a brand is created. The brand itself
// (`MakeBrand`) lives with the saved game, which builds on the network; the panels reach it
// through this base, as `Current`.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/Texture.h"

namespace forecourt {

using CreatureBrand = Event;

class BrandView : public Component {
public:
    // The brand of the running game; none before the map builds it.
    static inline BrandView* Current = nullptr;
    static inline CreatureBrand OnCreateBrand;

    bool isBranded = false;
    SpritePtr selectedBrandIconsForAvatars;
    // The brand's colour, meaningful while isBranded: the owned stations' pins wear it.
    Color brandColour{0.0f, 0.0f, 0.0f, 0.0f};

    // A worker at the top of its ladder at a station at the top of its own wears the brand's
    // badge; none otherwise, and none before there is a brand.
    SpritePtr BadgeFor(int workerLevel, int workerMaxLevel, int stationMaxLevel) const {
        const bool top = workerLevel == workerMaxLevel && workerLevel == stationMaxLevel;
        return top && isBranded ? selectedBrandIconsForAvatars : nullptr;
    }

    void OnDestroy() override {
        if (Current == this) Current = nullptr;
    }
};

}  // namespace forecourt
