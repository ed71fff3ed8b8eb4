#pragma once
// Opens a web address in the desktop's browser. Only plain http and https addresses are handed on,
// and they go to xdg-open as one argument, never through a shell, so a crafted address cannot run
// commands or smuggle in options.
#include <functional>
#include <string>
#include <string_view>

namespace forecourt {

// True when the address is http:// or https:// with a host part and no spaces or control bytes.
bool IsOpenableUrl(std::string_view url);

// False, with the reason in *error (when given), for an address IsOpenableUrl rejects or when the
// opener cannot be started. Does not wait for the browser.
bool OpenUrlSafely(std::string_view url, std::string* error = nullptr);

// Tests see the address instead of a browser opening; an empty function restores the real opener.
void SetUrlLauncherForTests(std::function<void(const std::string&)> launcher);

}  // namespace forecourt
