#pragma once
// Draws one simple shape with a shared material. The shapes are unit sized in the object's space
// (scale the object to size them): a box of edge 1, a sphere of diameter 1, a cylinder and a
// capsule of diameter 1 and height 2 standing on +y, a plane of 1 x 1 facing +y. Disabling the
// renderer hides the shape; the object stays.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"

namespace forecourt {

enum class MeshShape { Box, Cylinder, Sphere, Plane, Capsule };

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
