#pragma once
// Opens the front end (SDL2 window, OpenGL renderer, sound) from its module (see InstallLayout.h)
// and runs the windowed game in it. Only a windowed run pays for loading it.
#include <atomic>
#include <string>

#include "frontend/WindowedRun.h"

namespace forecourt {

// As RunWindowed; kNoWindowExitCode with a message on stderr when the module cannot be opened.
int RunWindowedFromModule(Engine& engine, const WindowConfig& config, const std::string& startScene,
                          const std::atomic<bool>& stopSignalled, WindowedHooks hooks);

// Shows a start refusal in a message box when the window support loads and a display is there.
void ShowRefusalFromModule(const std::string& title, const std::string& text);

}  // namespace forecourt
