/*
 * Builds the screen for a start that failed on an unreadable file: a panel with the file, the
 * reason and some advice, and a button that quits. Registering only stores the builder; the
 * engine's start failure is read when the scene is built. Label and Box create the widgets, each
 * placed relative to its parent.
 */
#include "scenes/UnreadableFileScene.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "scenes/kit/ShiftSceneLayout.h"

namespace forecourt {

namespace {

// The game's palette, as on the shift's screens: the panel, the alert red for the title, the
// green of a button that goes ahead.
using shift_layout::kAsphalt;
using shift_layout::kDeny;
using shift_layout::kPanel;
using shift_layout::kSuccess;
using shift_layout::kText;

constexpr const char* kTitle = "Your saved data cannot be read";
constexpr const char* kAdvice =
    "Nothing has been changed or replaced. Check the file and the disk, then start the game again.";

// Puts a text in the middle of its parent's width, moved by y. The label is returned so that the
// caller can still change it, as with bold or a narrower size.
UILabel& Label(const char* name, Transform& parent, const std::string& text, int fontSize, float y, int height,
               const Color& color) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition({0.0f, y, 0.0f});
    auto& label = object.AddComponent<UILabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.SetSize(960, height);
    return label;
}

UISprite& Box(const char* name, Transform& parent, const char* picture, const Color& color, float y, int width,
              int height) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition({0.0f, y, 0.0f});
    auto& sprite = object.AddComponent<UISprite>();
    sprite.spriteName = picture;
    sprite.color = color;
    sprite.SetSize(width, height);
    return sprite;
}

void BuildUnreadableFileScene() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag = Camera::kMainCameraTag;
    eye.AddComponent<Camera>().backgroundColor = kAsphalt;

    // Both the failure and its file entry may be missing; placeholder texts then keep the screen
    // usable.
    const auto& failure = Engine::Current().startFailure();
    const std::string file = failure && failure->file ? failure->file->file.string() : std::string("(unknown file)");
    const std::string reason = failure && failure->file ? failure->file->reason : std::string("unknown reason");

    GameObject& root = GameObject::Create("UI");
    root.AddComponent<UIRoot>();
    UISprite& panel = Box("Message", root.transform(), "panel", kPanel, 0.0f, 1040, 440);
    Transform& inPanel = panel.transform();
    // The rows step from 160 down to -160 in a panel 440 high. Title and file are 80 apart, more
    // than the 64 their half heights need (28 + 36), so check the neighbours when changing a
    // height.
    Label("Title", inPanel, kTitle, 34, 160.0f, 56, kDeny).bold = true;
    Label("File", inPanel, file, 24, 80.0f, 72, kText);
    Label("Reason", inPanel, reason, 26, 10.0f, 44, kText).bold = true;
    Label("Advice", inPanel, kAdvice, 22, -60.0f, 72, kText);

    UISprite& quitLook = Box("QuitButton", inPanel, "button", kSuccess, -160.0f, 240, 64);
    // Label makes texts 960 wide, far wider than this 240 button, so the size is set again.
    Label("Label", quitLook.transform(), "Quit", 28, 0.0f, 56, kText).SetSize(220, 56);
    GameObject& quit = quitLook.gameObject();
    quit.AddComponent<UIButton>().onClick.Add(quit, [] { Application::Quit(); });
}

}  // namespace

void RegisterUnreadableFileScene() { SceneManager::Register(kUnreadableFileScene, BuildUnreadableFileScene); }

}  // namespace forecourt
