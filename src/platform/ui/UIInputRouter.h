#pragma once
// Where touches and keys enter the UI of the current engine. The front end calls these with window
// pixels (y down); tests and scripts use the same calls, and ClickObject taps an object's middle
// through the very same path, so a button that a dialog covers cannot be pressed by a test either.
//
// A tap goes to the topmost touchable object at the point (see UISystem.h). Tapping a text input
// focuses it; tapping anything else, or nothing, takes the focus away. Then every enabled
// clickable of the hit object gets OnClick.
#include <string_view>

#include "platform/core/MathTypes.h"

namespace forecourt {

class GameObject;

class UIInputRouter {
public:
    // True when the tap reached a touchable object (the UI took it; the 3D view should not).
    static bool Click(const Vector2& screenPoint);
    // Taps the middle of the object's touch area; true when the tap reached this object.
    static bool ClickObject(GameObject& object);
    // Moves the scroll view under the point by the pointer's movement; true when there was one.
    // A touchable object over the list that is not part of it (a dialog) keeps the list still.
    static bool Drag(const Vector2& screenPoint, const Vector2& screenDelta);

    // Keyboard entry for the focused input; false (and nothing changes) without one.
    static bool TypeText(std::string_view utf8);
    static bool Backspace();
    static bool Enter();

    static bool IsOverTouchable(const Vector2& screenPoint);
    // The mouse pointer moved here (no button needed): what hover hints read.
    static void PointerAt(const Vector2& screenPoint);
};

}  // namespace forecourt
