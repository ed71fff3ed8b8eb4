#include "shell/OpenUrl.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"

namespace forecourt {

void OpenUrl::Start() {
    if (!android) {
        gameObject().SetActive(false);
        return;
    }
    if (UIButton* button = gameObject().GetComponent<UIButton>()) button->onClick.Add(*this, [this] { OnClick(); });
}

// A refused or failed address is logged by the opener; the button just stays where it is.
void OpenUrl::OnClick() { Application::OpenURL(andoidURL); }

}  // namespace forecourt
