#pragma once
// The ears of the scene (usually on the camera): 3D sources are heard from the first enabled one.
#include "platform/core/Component.h"

namespace forecourt {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

}  // namespace forecourt
