#pragma once
namespace forecourt {

// What a timed reward pays: currency at once, or currency after a watched video.
enum class TypeOfReward { Free = 0, Video = 1 };

}  // namespace forecourt
