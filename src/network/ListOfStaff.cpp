/*
 * Answers questions about worker levels from the staff table and draws names from the pool.
 * Lookups by level go through Row, which turns the level into a position and gives null outside
 * the table. Its callers turn that null into an empty or zero result, so a wrong level is logged
 * and the game goes on.
 */
#include "network/ListOfStaff.h"

#include "network/PriceArithmetic.h"
#include "platform/core/Settings.h"
#include "platform/ui/UISprite.h"
#include "platform/services/Log.h"

namespace forecourt {

ListOfStaff* ListOfStaff::Instance = nullptr;

void ListOfStaff::Awake() { Instance = this; }

// Clears only its own registration, so another table that has since taken over Instance stays
// registered.
void ListOfStaff::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

int ListOfStaff::WorkplaceMaxLevel() const { return static_cast<int>(workersCharacteristics.size()); }

const WorkerCharacteristics* ListOfStaff::Row(int lvl) const {
    if (lvl < 1 || lvl > WorkplaceMaxLevel()) {
        // The loaded data is checked against the table, so this is a caller's slip; report it
        // rather than read past the table.
        Log::Error("ListOfStaff: no staff row for worker level " + std::to_string(lvl));
        return nullptr;
    }
    return &workersCharacteristics[static_cast<std::size_t>(lvl - 1)];
}

WorkerCharacteristics ListOfStaff::GetWorkerCharacteristics(int lvl) const {
    const WorkerCharacteristics* row = Row(lvl);
    return row ? *row : WorkerCharacteristics{};
}

std::string ListOfStaff::WorkerSprite(int lvl) const {
    const WorkerCharacteristics* row = Row(lvl);
    return row ? row->worker : std::string();
}

float ListOfStaff::Efficiency(int lvl) const {
    const WorkerCharacteristics* row = Row(lvl);
    return row ? row->efficiency : 0.0f;
}

int ListOfStaff::WorkerPrice(int lvl, int multiplier) const {
    const WorkerCharacteristics* row = Row(lvl);
    if (row == nullptr) return 0;
    // With a base price of 100, multiplier 0 gives 100, 1 gives 300 and 2 gives 600. Zero needs
    // its own case, or workers at the first station would cost nothing.
    const int factor = multiplier == 0 ? 1 : MultiplyPrice(3, multiplier);
    return MultiplyPrice(row->price, factor);
}

// Names are not taken out of the pool, so two workers can get the same one.
std::string ListOfStaff::RandomName() const {
    if (workerNames.empty()) {
        Log::Error("ListOfStaff: the worker name pool is empty");
        return {};
    }
    return workerNames[static_cast<std::size_t>(Random::Range(0, static_cast<int>(workerNames.size())))];
}

void ListOfStaff::NextLevelSprite(int level, UISprite* currentLevel, UISprite* nextLevel,
                                  const std::string& Free) const {
    if (currentLevel == nullptr || nextLevel == nullptr) return;
    // Level 0 has no row and would be logged as an error, hence `Free`; the next picture is then
    // that of level 1.
    currentLevel->spriteName = level > 0 ? WorkerSprite(level) : Free;
    nextLevel->spriteName = WorkerSprite(level + 1);
}

}  // namespace forecourt
