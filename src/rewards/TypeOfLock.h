#pragma once
namespace forecourt {

// How a lock item is unlocked: by a watched video, or by paying its price.
enum class TypeOfLock { Simple = 0, Shop = 1 };

}  // namespace forecourt
