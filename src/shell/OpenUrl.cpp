#include "shell/OpenUrl.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/UIButton.h"
#include "rewards/MapNotice.h"

namespace forecourt {

void OpenUrl::Start() {
    if (!android) {
        gameObject().SetActive(false);
        return;
    }
    if (UIButton* button = gameObject().GetComponent<UIButton>()) button->onClick.Add(*this, [this] { OnClick(); });
}

// A press that opens nothing must say so: the player would otherwise wait for a browser that
// never comes.
void OpenUrl::OnClick() {
    std::string error;
    if (OpenUrlSafely(andoidURL, &error)) return;
    Log::Warning("Cannot open address: " + error);
    MapNotice::Refuse(FailureText(andoidURL, error));
}

std::string OpenUrl::FailureText(const std::string& url, const std::string& error) {
    if (!IsOpenableUrl(url)) return "Cannot open the page: its address is not a web address";
    return "Cannot open the page: " + error;
}

}  // namespace forecourt
