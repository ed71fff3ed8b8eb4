#pragma once
#include <string>

namespace forecourt {

// One row of the staff table: what a worker of level `lvl` looks like, how well they work and
// what reaching that level costs at the first station.
struct WorkerCharacteristics {
    int lvl = 0;
    std::string worker;  // sprite name of the worker's picture at this level
    float efficiency = 0.0f;  // percent
    int price = 0;

    bool operator==(const WorkerCharacteristics&) const = default;
};

}  // namespace forecourt
