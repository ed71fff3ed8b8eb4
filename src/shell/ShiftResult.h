#pragma once
// What a shift came to, as its result screen shows it: the cars served, the cars still queued at
// the pumps when it ended (they leave unserved), how many the player served and how many each
// attendant did, by the name the worker has on the map.
#include <string>
#include <vector>

namespace forecourt {

class Game3d;

struct ShiftResult {
    struct Attendant {
        std::string name;
        int served = 0;
    };
    int served = 0;
    int unserved = 0;
    int byPlayer = 0;
    std::vector<Attendant> attendants;  // the ones at work this shift

    static ShiftResult Count(const Game3d& shift);
    // "Priya 4, Attendant 2 3", or "none" without attendants.
    std::string AttendantsText() const;
};

}  // namespace forecourt
