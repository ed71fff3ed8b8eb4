/*
 * Reaches the current engine's render world and keeps its textures and sprites by name. Adding
 * under a name already present replaces that entry, adding null does nothing, and looking up an
 * unknown name gives null.
 */
#include "platform/render/RenderWorld.h"

namespace forecourt {

RenderWorld& RenderWorld::Current() { return Engine::Current().System<RenderWorld>(); }

void RenderWorld::AddTexture(TexturePtr texture) {
    if (texture) textures_[texture->name()] = std::move(texture);
}

TexturePtr RenderWorld::FindTexture(std::string_view name) const {
    const auto found = textures_.find(std::string(name));
    return found == textures_.end() ? nullptr : found->second;
}

void RenderWorld::AddSprite(SpritePtr sprite) {
    if (sprite) sprites_[sprite->name] = std::move(sprite);
}

SpritePtr RenderWorld::FindSprite(std::string_view name) const {
    const auto found = sprites_.find(std::string(name));
    return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace forecourt
