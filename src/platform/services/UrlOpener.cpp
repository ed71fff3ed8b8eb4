/*
 * Checks a web address and hands it to xdg-open in a child process. OpenUrlSafely puts the address
 * through IsOpenableUrl first, so a refused one reaches neither a replacement launcher nor the
 * child. An accepted address goes to the launcher installed by SetUrlLauncherForTests if there is
 * one, otherwise to StartXdgOpen. That launcher is the only state kept between calls, and a mutex
 * guards it.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>


extern char** environ;

namespace forecourt {

namespace {

struct LauncherState {
    std::mutex mutex;
    std::function<void(const std::string&)> replacement;
};

LauncherState& State() {
    // Never deleted, so the mutex and the launcher stay usable for calls made while other statics
    // are destroyed at exit.
    static LauncherState* state = new LauncherState();
    return *state;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view AfterScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithIgnoringCase(url, scheme)) {
            return url.substr(scheme.size());
        }
    }
    return {};
}

bool HasSpaceOrControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, UTF-8 bytes above 0x7f would be negative without the cast and pass
        // for control bytes below.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

// The refused address goes into an error text and the log; its control bytes must not break lines.
std::string Printable(std::string_view text) {
    std::string printable(text);
    std::replace_if(printable.begin(), printable.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    }, '?');
    return printable;
}

bool StartXdgOpen(const std::string& url, std::string* error) {
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error number is the return value, not errno. Zero means only that the child was started;
    // whether xdg-open then opened the page is not known here.
    const int result = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        if (error) {
            // Said on screen too: the usual cause in plain words first.
            *error = result == ENOENT ? std::string("xdg-open, which opens web pages, is not installed")
                                      : std::string("cannot start xdg-open: ") + std::strerror(result);
        }
        return false;
    }
    // The browser may take its time; reap the opener in the background so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    const std::string_view rest = AfterScheme(url);
    return !rest.empty() && rest.front() != '/' && !HasSpaceOrControlByte(url);
}

bool OpenUrlSafely(std::string_view url, std::string* error) {
    if (!IsOpenableUrl(url)) {
        if (error) {
            *error = "refused to open \"" + Printable(url) + "\": only http and https addresses without spaces "
                     "or control characters are opened";
        }
        return false;
    }
    std::function<void(const std::string&)> replacement;
    {
        LauncherState& state = State();
        // Only the copy is made under the lock. The launcher runs after its release, so it may
        // call SetUrlLauncherForTests itself without deadlock.
        std::lock_guard lock(state.mutex);
        replacement = state.replacement;
    }
    const std::string address(url);
    if (replacement) {
        replacement(address);
        return true;
    }
    return StartXdgOpen(address, error);
}

void SetUrlLauncherForTests(std::function<void(const std::string&)> launcher) {
    LauncherState& state = State();
    std::lock_guard lock(state.mutex);
    state.replacement = std::move(launcher);
}

}  // namespace forecourt
