#pragma once
// Parts of the scene flow that several scenes carry: the loading screen and the screen fader
// (each scene that can start a run builds them; the first one built stays, later ones delete
// themselves), the scene's sound player, the sound of the place, and scene-loading buttons.
#include <string>

namespace forecourt {

class LoadLevelOnClickAsync;
class SoundPlayer;
class UIButton;

namespace flow_scene {

inline constexpr int kLoadingScreenDepth = 100;
inline constexpr int kFaderDepth = 90;
inline constexpr float kFadeSeconds = 0.4f;

void BuildLoadingScreen();
void BuildScreenFader();
// The scene's sound player over the "Sounds" folder, with a main loop source heard everywhere.
SoundPlayer& BuildSoundPlayer();
// The sound of the place (clip `clip` of the "Sounds" folder, looping, heard everywhere at
// `volume` of the ambience volume) from the scene's first frame to its last.
void BuildAmbience(const char* clip, float volume, const char* scene);
// Makes `button` load `levelName` in place of the loaded scenes.
LoadLevelOnClickAsync& MakeSceneLoadButton(UIButton& button, std::string levelName);

}  // namespace flow_scene
}  // namespace forecourt
