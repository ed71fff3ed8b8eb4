/*
 * Start applies the initial `spectator` value and Update flips it on a key press; both go through
 * SetSpectator, which keeps cameras, listeners and figure in step.
 */
#include "shift/ViewSwitcher.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace forecourt {

namespace {

// A view draws and hears only while it is the one in use.
void UseView(const Ref<GameObject>& view, bool used) {
    GameObject* object = view.get();
    if (!object) return;
    // Only the components are switched; the view object itself stays active.
    if (auto* camera = object->GetComponent<Camera>()) camera->SetEnabled(used);
    if (auto* ears = object->GetComponent<AudioListener>()) ears->SetEnabled(used);
}

}  // namespace

void ViewSwitcher::Start() { SetSpectator(spectator); }

void ViewSwitcher::Update() {
    const bool down = gameObject().engine().System<InputAxes>().Get(InputAxes::kToggleView) > 0.5f;
    // Acts only on the frame the axis rises past 0.5, so holding the key switches once, not every
    // frame.
    if (down && !keyWasDown_) SetSpectator(!spectator);
    keyWasDown_ = down;
}

void ViewSwitcher::SetSpectator(bool on) {
    spectator = on;
    UseView(firstPersonView, !on);
    UseView(spectatorView, on);
    if (GameObject* figure = playerFigure.get()) figure->SetActive(on);
}

}  // namespace forecourt
