#pragma once
// A set of object layers (0..31) as a bit mask, as raycasts take it.
#include <initializer_list>

namespace forecourt {

struct LayerMask {
    static constexpr int kEverything = ~0;
    static constexpr int kNothing = 0;

    static constexpr int Of(std::initializer_list<int> layers) {
        int mask = 0;
        for (int layer : layers)
            if (layer >= 0 && layer < 32) mask |= 1 << layer;
        return mask;
    }
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
    }
};

}  // namespace forecourt
