/*
 * Turns a folder and a name into files under one process-wide root path, which a mutex guards.
 * Find validates the name and searches what FilesIn lists; FilesIn gets its directory from
 * FolderUnderRoot, which refuses unsafe folders with a warning. Nothing is cached, so each lookup
 * reads the directory again. SetRoot has to come first, since until then the root is an empty
 * path.
 */
#include "platform/services/Resources.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

#include "platform/services/Log.h"

namespace forecourt {

namespace fs = std::filesystem;

namespace {

struct ResourcesState {
    std::mutex mutex;
    fs::path root;
};

// Allocated once and never freed, so it stays usable even while static objects are destroyed at
// exit.
ResourcesState& State() {
    static ResourcesState* state = new ResourcesState();
    return *state;
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Both sides are lowercased and get a leading dot: "wav" becomes ".wav" and matches HORN.WAV.
bool HasExtension(const fs::path& file, std::initializer_list<std::string_view> extensions) {
    if (extensions.size() == 0) {
        return true;
    }
    const std::string actual = Lowercase(file.extension().string());
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view wanted) {
        const std::string dotted = wanted.starts_with('.') ? std::string(wanted) : "." + std::string(wanted);
        return actual == Lowercase(dotted);
    });
}

// An empty folder passes the check and yields the root itself.
std::optional<fs::path> FolderUnderRoot(std::string_view folder) {
    if (!Resources::IsSafeRelativePath(folder)) {
        Log::Warning("Resource folder \"" + std::string(folder) + "\" is not a plain folder under " +
                     Resources::Root().string() + "; ignored");
        return std::nullopt;
    }
    return Resources::Root() / fs::path(folder);
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    ResourcesState& state = State();
    std::lock_guard lock(state.mutex);
    state.root = std::move(root);
}

fs::path Resources::Root() {
    ResourcesState& state = State();
    std::lock_guard lock(state.mutex);
    return state.root;
}

bool Resources::IsSafeRelativePath(std::string_view path) {
    // System calls end a path at the first NUL, so they would see a different path from the one
    // checked here.
    if (path.find('\0') != std::string_view::npos) {
        return false;
    }
    const fs::path relative(path);
    // Joining the root with an absolute path would discard the root.
    if (relative.has_root_path()) {
        return false;
    }
    // Whole parts are compared, so "a..b" passes while "a/../b" does not.
    return std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

std::vector<fs::path> Resources::FilesIn(std::string_view folder, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    const std::optional<fs::path> directory = FolderUnderRoot(folder);
    if (!directory) {
        return files;
    }
    // Stepped with an error code: a disk error partway through the listing ends it, with what
    // was found so far, instead of an exception out of a scene build.
    std::error_code error;
    fs::directory_iterator entry(*directory, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        // Kept apart from `error`, so one entry whose type cannot be read is skipped without
        // ending the listing.
        std::error_code typeError;
        if (entry->is_regular_file(typeError) && HasExtension(entry->path(), extensions)) {
            files.push_back(entry->path());
        }
    }
    if (error) Log::Warning("Cannot list " + directory->string() + ": " + error.message());
    // Directory order is unspecified; sorting makes Find choose horn.ogg over horn.wav every time.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

std::optional<fs::path> Resources::Find(std::string_view folder, std::string_view nameWithoutExtension) {
    // The explicit length 2 keeps the NUL in the set of refused characters.
    const bool plainName = !nameWithoutExtension.empty() && nameWithoutExtension.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos &&
                           nameWithoutExtension != "." && nameWithoutExtension != "..";
    if (!plainName) {
        Log::Warning("Resource name \"" + std::string(nameWithoutExtension) + "\" is not a plain file name; ignored");
        return std::nullopt;
    }
    for (const fs::path& file : FilesIn(folder)) {
        // Only the last extension is dropped, so horn.loud.wav is found as "horn.loud"; case must
        // match.
        if (file.stem() == fs::path(nameWithoutExtension)) {
            return file;
        }
    }
    return std::nullopt;
}

}  // namespace forecourt
