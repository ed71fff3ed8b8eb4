#pragma once
// Parts of the scene flow that several scenes carry: the loading screen and the screen fader
// (each scene that can start a run builds them; the first one built stays, later ones delete
// themselves), the scene's sound player, and scene-loading buttons.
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
// Makes `button` load `levelName` in place of the loaded scenes.
LoadLevelOnClickAsync& MakeSceneLoadButton(UIButton& button, std::string levelName);

}  // namespace flow_scene
}  // namespace forecourt
