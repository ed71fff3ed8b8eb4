#pragma once
#include <optional>
#include <string>

#include "network/TypeOfWorkPlace.h"

namespace forecourt {

// One workplace of a station. The public fields are its saved form, in saved order.
class WorkPlace {
public:
    TypeOfWorkPlace slotType = TypeOfWorkPlace::Locked;
    int level = 0;     // 0 while nobody is hired
    int maxLevel = 0;  // follows the station's level
    float efficiency = 0.0f;
    // Absent until somebody is hired; the saved form tells absent from empty.
    std::optional<std::string> workerName;

    // Hires (on a Free workplace) and then trains by one level up to maxLevel. The callers offer
    // it only for opened workplaces below their maxLevel.
    void LevelUp();
    void GetWorkerCharacteristic();
    void NewRandomName();

    bool operator==(const WorkPlace&) const = default;
};

}  // namespace forecourt
