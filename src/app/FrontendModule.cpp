#include "app/FrontendModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace forecourt {

namespace {

// Beside the running binary, wherever it was started from.
std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : self.parent_path()) / kFrontendModuleFile;
}

}  // namespace

int RunWindowedFromModule(Engine& engine, const WindowConfig& config, const std::string& startScene,
                          const std::atomic<bool>& stopSignalled, WindowedHooks hooks) {
    const std::filesystem::path path = ModulePath();
    // Never closed: SDL leaves handlers and threads behind that must outlive the window.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, kRunWindowedSymbol) : nullptr;
    if (!entry) {
        std::fprintf(stderr,
                     "forecourt: cannot load the window support from %s: %s.\n"
                     "Run 'forecourt --headless' to play without a window.\n",
                     path.c_str(), dlerror());
        return kNoWindowExitCode;
    }
    auto* run = reinterpret_cast<RunWindowedFunction*>(entry);
    return run(engine, config, startScene, stopSignalled, std::move(hooks));
}

}  // namespace forecourt
