#pragma once
// Photographs a list of scene objects one by one for the store page: each item is shown alone for
// one frame, the main camera draws it into an off-screen picture of `width` x `height`, and the
// picture goes to "<folder>/screenshots/screen[_prefix]_<item>[_postfix]_<w>x<h>.png". The folder
// is the player's data folder (the installed data folder is not ours to write).
//
// Names become file names, so only letters, digits, spaces and "-_.()" are kept (anything else,
// path separators included, turns into "_", and no ".." survives). With no items, a size of 0 or
// less, or no main camera, nothing is taken and the log says why; a picture that cannot be written
// is logged with the reason and the next item is taken all the same.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace forecourt {

class GameObject;

class ScreenshotMaker : public Component {
public:
    std::vector<Ref<GameObject>> items;
    int width = 1280;
    int height = 800;
    std::string prefix;
    std::string postfix;
    Ref<Camera> Mcamera;
    int currentItemIndex = 0;
    // Run once after the last item (also when nothing could be taken), so a run that only takes
    // pictures can end.
    std::function<void()> onAllTaken;

    void Start() override;

    static std::string SafeNamePart(std::string_view text);
    std::filesystem::path FileFor(const GameObject& item) const;
    int written() const { return written_; }

private:
    Coroutine CaptureAll();
    void Capture(GameObject& item);
    bool CanStart() const;
    void Finish();

    int written_ = 0;
};

}  // namespace forecourt
