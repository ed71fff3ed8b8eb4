#pragma once
// Shows or hides a scene object that may be missing: the shift's buttons, panels and indicators are
// designer references, and a scene without one of them simply has nothing to show there.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace forecourt {

inline void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace forecourt
