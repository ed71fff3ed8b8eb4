#pragma once
// "UnreadableFile": the message screen for a player's file the game cannot read (a disk error, no
// permission). It names the file and the reason, says that nothing was changed, and offers Quit;
// the game does not go on with older data, which a later save would write over the player's own.
namespace forecourt {

inline constexpr const char* kUnreadableFileScene = "UnreadableFile";

void RegisterUnreadableFileScene();

}  // namespace forecourt
