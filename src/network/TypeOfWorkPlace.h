#pragma once
#include <optional>
#include <string_view>

namespace forecourt {

// The numbers are part of the game's data: keep them.
enum class TypeOfWorkPlace { Locked = 0, Free = 1, Busy = 2 };

// The state names as the saved game and the data files write them.
std::string_view TypeOfWorkPlaceName(TypeOfWorkPlace type);
std::optional<TypeOfWorkPlace> TypeOfWorkPlaceFromName(std::string_view name);

}  // namespace forecourt
