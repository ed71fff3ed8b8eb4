/*
 * Converts workplace states to their stored names and back; the reverse lookup compares against
 * the same names, so the two directions agree.
 */
#include "network/TypeOfWorkPlace.h"

namespace forecourt {

std::string_view TypeOfWorkPlaceName(TypeOfWorkPlace type) {
    switch (type) {
        case TypeOfWorkPlace::Locked: return "Locked";
        case TypeOfWorkPlace::Free: return "Free";
        case TypeOfWorkPlace::Busy: return "Busy";
    }
    return "Locked";
}

// The match is exact, so "free" gives nullopt rather than Free.
std::optional<TypeOfWorkPlace> TypeOfWorkPlaceFromName(std::string_view name) {
    for (TypeOfWorkPlace type : {TypeOfWorkPlace::Locked, TypeOfWorkPlace::Free, TypeOfWorkPlace::Busy}) {
        if (name == TypeOfWorkPlaceName(type)) return type;
    }
    return std::nullopt;
}

}  // namespace forecourt
