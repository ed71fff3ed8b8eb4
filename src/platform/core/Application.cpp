/*
 * Static front for the running engine: most calls read its options or pass a request on through
 * Engine::Current(), which aborts when no engine exists. DefaultPersistentDataPath reads only the
 * environment, so it works before an engine is built.
 */
#include "platform/core/Application.h"

#include <cstdlib>

#include "Version.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/UrlOpener.h"

namespace forecourt {

std::string Application::persistentDataPath() { return Engine::Current().options().dataDir.string(); }

std::string Application::dataPath() {
    const auto& assets = Engine::Current().options().assetsDir;
    return assets.empty() ? std::string(build::kSourceDataDir) : assets.string();
}

std::string Application::version() { return build::kVersion; }

bool Application::isHeadless() { return Engine::Current().options().headless; }

void Application::Quit() { Engine::Current().RequestQuit(); }

void Application::ReportStartFailure(StartFailure failure) { Engine::Current().ReportStartFailure(std::move(failure)); }

bool Application::SupportsGyroscope() { return Engine::Current().options().gyroscopeSupported; }

void Application::SetScreenNeverSleeps(bool neverSleep) { Engine::Current().SetScreenNeverSleeps(neverSleep); }

bool Application::screenNeverSleeps() { return Engine::Current().screenNeverSleeps(); }

bool Application::OpenURL(std::string_view url) {
    std::string error;
    if (OpenUrlSafely(url, &error)) return true;
    Log::Warning("Cannot open address: " + error);
    return false;
}

std::string Application::DefaultPersistentDataPath() {
    // A relative XDG_DATA_HOME is passed over: with "data" there and HOME=/home/u the result is
    // /home/u/.local/share/forecourt.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/forecourt";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/forecourt";
    // Relative, so this last resort depends on the working directory.
    return "./forecourt-data";
}

}  // namespace forecourt
