/*
 * Hires and trains the worker of a workplace, taking names and efficiency from the scene's shared
 * staff table. When that table is absent, the lookups log an error and leave their fields as they
 * were.
 */
#include "network/WorkPlace.h"

#include "network/ListOfStaff.h"
#include "platform/services/Log.h"

namespace forecourt {
namespace {

ListOfStaff* StaffTable() {
    if (ListOfStaff::Instance == nullptr) Log::Error("WorkPlace: no staff table (ListOfStaff) in the scene");
    return ListOfStaff::Instance;
}

}  // namespace

void WorkPlace::LevelUp() {
    // Hiring runs on into the training step: a Free place at level 0 with maxLevel 3 becomes Busy,
    // named and level 1 in one call.
    if (slotType == TypeOfWorkPlace::Free) {
        slotType = TypeOfWorkPlace::Busy;
        NewRandomName();
    }
    if (level < maxLevel) {
        // Raised first because the lookup reads the row for the new level.
        ++level;
        GetWorkerCharacteristic();
    }
}

void WorkPlace::GetWorkerCharacteristic() {
    ListOfStaff* staff = StaffTable();
    if (staff == nullptr) return;
    if (level < 1 || level > staff->WorkplaceMaxLevel()) {
        Log::Error("WorkPlace: the staff table has no row for worker level " + std::to_string(level));
        return;
    }
    const WorkerCharacteristics row = staff->GetWorkerCharacteristics(level);
    level = row.lvl;
    efficiency = row.efficiency;
}

void WorkPlace::NewRandomName() {
    ListOfStaff* staff = StaffTable();
    if (staff == nullptr) return;
    workerName = staff->RandomName();
}

}  // namespace forecourt
