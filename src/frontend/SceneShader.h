#pragma once
// The 3D pass's shader is built in variants, one per kind of surface, so that a software
// rasteriser runs per pixel only what a surface needs: it runs both sides of a branch on a
// uniform, so a switch inside one shader would cost every pixel the dearest case.
#include <string>

namespace forecourt {

enum SceneShaderBits : unsigned {
    // Covers what lies behind it: no discard (hidden pixels are rejected by depth before they
    // are shaded) and no blending.
    kSceneOpaque = 1,
    // Reads its texture.
    kSceneTextured = 2,
    // In the scene's fog.
    kSceneFogged = 4,
    kSceneShaderKinds = 8,
};

// See-through surfaces, texts and particles always read a texture (the white picture when they
// have none of their own); an opaque surface only when its material has one.
unsigned SceneShaderKind(bool covers, bool textured, bool fog);

// The lines that choose a kind in the shader source, after its version line.
std::string SceneShaderDefines(unsigned kind);

}  // namespace forecourt
