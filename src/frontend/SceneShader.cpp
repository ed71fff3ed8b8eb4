/*
 * Turns a surface's traits into bits and the bits into #define lines; an untextured see-through
 * surface in fog gives 2 | 4 = 6, so TEXTURED and FOG.
 */
#include "frontend/SceneShader.h"

namespace forecourt {

unsigned SceneShaderKind(bool covers, bool textured, bool fog) {
    unsigned kind = fog ? kSceneFogged : 0u;
    if (covers) kind |= kSceneOpaque;
    if (textured || !covers) kind |= kSceneTextured;
    return kind;
}

std::string SceneShaderDefines(unsigned kind) {
    std::string defines;
    if (kind & kSceneOpaque) defines += "#define OPAQUE\n";
    if (kind & kSceneTextured) defines += "#define TEXTURED\n";
    if (kind & kSceneFogged) defines += "#define FOG\n";
    return defines;
}

}  // namespace forecourt
