#pragma once
// Draws one simple shape with a shared material. The shapes are unit sized in the object's space
// (scale the object to size them): a box of edge 1, a sphere of diameter 1, a cylinder and a
// capsule of diameter 1 and height 2 standing on +y, a plane of 1 x 1 facing +y. A stacked box is
// a box without its bottom face, for a piece standing on one at least as wide, where that face
// could never be seen (the storeys of a block). A roof box is a box whose bottom face is only its
// rim, a twentieth of its width and depth round the edge, for a roof with a ceiling fixed under it
// that hides all of the bottom but the rim: the bottom's picture stays where it was, on the rim.
// Disabling the renderer hides the shape; the object stays.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"

namespace forecourt {

enum class MeshShape { Box, Cylinder, Sphere, Plane, Capsule, StackedBox, RoofBox };

class MeshRenderer : public Component, private RenderListed<MeshRenderer> {
public:
    MeshShape shape = MeshShape::Box;
    MaterialPtr sharedMaterial;
    bool castShadows = true;

    void OnEnable() override { Join(*this); }
    void OnDisable() override { Leave(*this); }
    void OnDestroy() override { Leave(*this); }
};

}  // namespace forecourt
