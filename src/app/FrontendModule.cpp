/*
 * Looks up one named entry point in a shared library at run time and calls it through a typed
 * pointer. The windowed run turns a failure into a message and an exit code, while the refusal box
 * just does not appear.
 */
#include "app/FrontendModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

#include "app/InstallLayout.h"

namespace forecourt {

int RunWindowedFromModule(Engine& engine, const WindowConfig& config, const std::string& startScene,
                          const std::atomic<bool>& stopSignalled, WindowedHooks hooks) {
    const std::filesystem::path path = FrontendModulePath();
    // Never closed: SDL leaves handlers and threads behind that must outlive the window.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // With no module the lookup is skipped, so dlerror() below still describes whichever of the
    // two steps failed.
    void* entry = module ? dlsym(module, kRunWindowedSymbol) : nullptr;
    if (!entry) {
        std::fprintf(stderr,
                     "forecourt: cannot load the window support from %s: %s.\n"
                     "Run 'forecourt --headless' to play without a window.\n",
                     path.c_str(), dlerror());
        return kNoWindowExitCode;
    }
    // dlsym returns an untyped pointer, so RunWindowedFunction must match the module's real
    // signature.
    auto* run = reinterpret_cast<RunWindowedFunction*>(entry);
    return run(engine, config, startScene, stopSignalled, std::move(hooks));
}

void ShowRefusalFromModule(const std::string& title, const std::string& text) {
    void* module = dlopen(FrontendModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, kShowRefusalSymbol) : nullptr;
    if (entry) reinterpret_cast<ShowRefusalFunction*>(entry)(title.c_str(), text.c_str());
}

}  // namespace forecourt
