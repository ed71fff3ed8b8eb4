#pragma once
// A button that opens a web address ("More games", credits). Only the first address and its
// switch are in use; the other two are kept so scene data that sets them still reads. The address
// goes through the engine's opener, which takes http and https only and never a shell. When it
// cannot open the address the map's notice says so, with the reason in brief.
#include <string>

#include "platform/core/Component.h"

namespace forecourt {

class OpenUrl : public Component {
public:
    std::string andoidURL;
    std::string iosURL;
    std::string wp8URL;
    bool android = true;
    bool IOS = true;
    bool WP8 = true;

    // Hides the button when its address is switched off; otherwise a click opens it.
    void Start() override;
    void OnClick();
    // The notice's words for an address that did not open, with the opener's reason.
    static std::string FailureText(const std::string& url, const std::string& error);
};

}  // namespace forecourt
