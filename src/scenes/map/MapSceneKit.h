#pragma once
// Small building blocks shared by the map scene's builders.
#include <string>

#include "platform/ui/UISprite.h"
#include "scenes/kit/ShiftSceneKit.h"

namespace forecourt::map_scene {

// A named picture, `size` square.
inline UISprite& Picture(std::string name, Transform& parent, const std::string& picture, int size, const Vector2& at) {
    UISprite& sprite = shift_scene::Panel(std::move(name), parent, size, size, at, Color::White());
    sprite.spriteName = picture;
    return sprite;
}

// Ties all four edges to the parent's, `inset` inside them.
inline void Fill(UIWidget& widget, float inset = 0.0f) {
    widget.leftAnchor = UIAnchor::At(0.0f, inset);
    widget.rightAnchor = UIAnchor::At(1.0f, -inset);
    widget.bottomAnchor = UIAnchor::At(0.0f, inset);
    widget.topAnchor = UIAnchor::At(1.0f, -inset);
}

}  // namespace forecourt::map_scene
