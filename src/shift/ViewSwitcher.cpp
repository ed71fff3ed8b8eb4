#include "shift/ViewSwitcher.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace forecourt {

namespace {

// A view draws only while it is the one in use.
void UseView(const Ref<GameObject>& view, bool used) {
    GameObject* object = view.get();
    if (!object) return;
    if (auto* camera = object->GetComponent<Camera>()) camera->SetEnabled(used);
}

void Hear(const Ref<GameObject>& view, bool heard) {
    GameObject* object = view.get();
    if (!object) return;
    if (auto* ears = object->GetComponent<AudioListener>()) ears->SetEnabled(heard);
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
    // The ears stay with the attendant in both views: what the player does sounds as near as it
    // is to them, and the overview is a look over the forecourt, not a walk away from it.
    Hear(firstPersonView, true);
    Hear(spectatorView, false);
    if (GameObject* figure = playerFigure.get()) figure->SetActive(on);
}

}  // namespace forecourt
