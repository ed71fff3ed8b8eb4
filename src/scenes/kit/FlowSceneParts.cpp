/*
 * Builds the objects behind scene changes and sound, and sets up the components that run them. The
 * loading overlay and the fader's veil are separate root screens, with the loading screen at the
 * higher depth, so it covers the veil. The sound player and the ambience use separate objects and
 * sources. Nothing here starts a fade or a load; that is left to the components and to clicks.
 */
#include "scenes/kit/FlowSceneParts.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "rewards/SoundPlayer.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shell/LoadLevelOnClickAsync.h"
#include "shell/LoadingScreen.h"
#include "shell/ScreenFader.h"

namespace forecourt::flow_scene {
namespace {

// Larger than any window's UI space, so the overlay covers the screen whatever its shape.
constexpr int kCoverSize = 6000;
const Color kLoadingBackground{0.09f, 0.11f, 0.15f, 1.0f};

}  // namespace

void BuildLoadingScreen() {
    GameObject& root = GameObject::Create("LoadingScreen");
    root.AddComponent<UIRoot>().depth = kLoadingScreenDepth;
    UISprite& cover = shift_scene::Panel("LoadingOverlay", root.transform(), kCoverSize, kCoverSize, Vector2(0.0f),
                                         kLoadingBackground);
    // Takes every tap while a scene loads.
    cover.gameObject().AddComponent<UIButton>();
    // A child of the overlay, so it shows and hides with it.
    UILabel& label = shift_scene::Label("LoadingLabel", cover.transform(), "Loading", 44, Vector2(0.0f), 420, 70,
                                        shift_layout::kText, UITextAlignment::Left);
    label.bold = true;
    LoadingScreen& screen = root.AddComponent<LoadingScreen>();
    screen.dontDestroy = true;
    screen.loadingScreen = cover.gameObject();
    screen.loadingLabel = label;
}

void BuildScreenFader() {
    GameObject& root = GameObject::Create("ScreenFader");
    root.AddComponent<UIRoot>().depth = kFaderDepth;
    UISprite& veil = shift_scene::Panel("FaderVeil", root.transform(), kCoverSize, kCoverSize, Vector2(0.0f), Color::Black());
    // The veil starts fully clear, and the tween is disabled and runs from 0 to 0, so a new scene
    // is not darkened until a fade is set up.
    veil.SetAlpha(0.0f);
    TweenAlpha& tween = veil.gameObject().AddComponent<TweenAlpha>();
    tween.from = 0.0f;
    tween.to = 0.0f;
    tween.duration = kFadeSeconds;
    tween.SetEnabled(false);
    // Added last, when the sprite and the tween it shares the object with are already in place.
    veil.gameObject().AddComponent<ScreenFader>();
}

SoundPlayer& BuildSoundPlayer() {
    GameObject& object = GameObject::Create("SoundPlayer");
    AudioSource& loop = object.AddComponent<AudioSource>();
    loop.spatialBlend = 0.0f;
    SoundPlayer& player = object.AddComponent<SoundPlayer>();
    player.loopSoundSource = loop;
    // The loop source is also the first entry of `sources`, so both fields refer to one
    // AudioSource, and a change made through either affects the other.
    player.sources.emplace_back(loop);
    return player;
}

void BuildAmbience(const char* clip, float volume, const char* scene) {
    GameObject& object = GameObject::Create("Ambience");
    AudioSource& bed = object.AddComponent<AudioSource>();
    bed.clip = shift_scene::LoadSound(clip, scene);
    bed.loop = true;
    // Marks the source as ambience, so `volume` counts as a share of the ambience volume.
    bed.isAmbience = true;
    bed.volume = volume;
    bed.playOnAwake = true;
}

// Puts the loader on the button's own object and wires the click. The load runs as a coroutine
// there, so the button must stay active until it is done.
LoadLevelOnClickAsync& MakeSceneLoadButton(UIButton& button, std::string levelName) {
    LoadLevelOnClickAsync& loader = button.gameObject().AddComponent<LoadLevelOnClickAsync>();
    loader.levelName = std::move(levelName);
    button.onClick.Add(&loader, &LoadLevelOnClickAsync::OnClick);
    return loader;
}

}  // namespace forecourt::flow_scene
