#pragma once
// Two ways to see the shift: through the player's eyes, or from the fixed three-quarter view over
// the whole forecourt (a spectator's). The toggle-view key switches between them; only one camera
// draws at a time, the player's ears stay in their head in both, and the player's own figure
// shows only to the spectator.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/movement/InputAxes.h"

namespace forecourt {

class Camera;
class GameObject;

class ViewSwitcher : public Component {
public:
    Ref<GameObject> firstPersonView;  // the camera object on the player
    Ref<GameObject> spectatorView;    // the overview camera object
    Ref<GameObject> playerFigure;
    bool spectator = false;

    void Start() override;
    void Update() override;
    void SetSpectator(bool on);

private:
    bool keyWasDown_ = false;
};

}  // namespace forecourt
