#pragma once
// The pictures every window provides, drawn by code, so a UI never waits on an asset:
// - "white" (UISprite::kPlainPicture): one white pixel, for bars and plain panels;
// - "panel", "button", "pill", "circle": white shapes with rounded corners, drawn as exact
//   shapes at any size (the corners stay round however the sprite is stretched);
// - "icon_coin", "icon_check", "icon_cross", "icon_clock", "icon_fuel", "icon_plus": white icons
//   on a clear ground, tinted by the sprite's colour.
// The renderer also finds pictures the game registered with the render world, by name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forecourt {

enum class PictureShape { Plain, Rounded, Icon };

struct BuiltInPicture {
    const char* name;
    PictureShape shape;
    // Rounded: corner radius in UI units; a negative radius means half the shorter side.
    float cornerRadius = 0.0f;
};

class BuiltInPictures {
public:
    static constexpr int kIconSize = 64;

    static const std::vector<BuiltInPicture>& All();
    static const BuiltInPicture* Find(std::string_view name);
    // RGBA rows of an icon, kIconSize square; empty for names that are not icons.
    static std::vector<std::uint8_t> PaintIcon(std::string_view name);
};

}  // namespace forecourt
