#pragma once
// Opens the shift once before the first frame, so the shift scene plays on its own. The scene
// flow's screen switcher takes this job over when it arrives.
#include "platform/core/Component.h"

namespace forecourt {

class ShiftSceneOpener : public Component {
public:
    void Start() override;
};

}  // namespace forecourt
