#pragma once
// What the statistics screen shows a player about their play over time: the last shifts (station,
// location, score, cars served and left, each attendant's share), the money collected from each
// station's box per day and the wallet at the end of each day. Kept in the file "statistics" of
// the data folder, apart from the saved game, and bounded: a year of days and 100 shifts.
//
// The file is read once, when first used: a damaged file is set aside and play goes on with empty
// statistics; one that cannot be read at all is left as it is and not written over this run.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace forecourt {

class DateTime;

struct ShiftStatistic {
    std::string day;       // "2027-01-04"
    std::string station;
    std::string location;  // "City", "Highway", "Desert"
    int score = 0;
    int served = 0;
    int left = 0;          // cars that drove off unserved
    struct Attendant {
        std::string name;
        int served = 0;
        bool operator==(const Attendant&) const = default;
    };
    std::vector<Attendant> attendants;
    bool operator==(const ShiftStatistic&) const = default;
};

struct DayStatistic {
    std::string day;                // "2027-01-04"
    int wallet = 0;                 // the last balance seen that day
    std::vector<int> collected;     // coins from each station's money box, by station index
    bool operator==(const DayStatistic&) const = default;
};

class PlayStatistics {
public:
    static constexpr const char* kFileName = "statistics";
    static constexpr std::size_t kMaxShifts = 100;
    static constexpr std::size_t kMaxDays = 366;

    std::deque<ShiftStatistic> shifts;  // oldest first
    std::deque<DayStatistic> days;      // oldest first, one per day with play

    void AddShift(ShiftStatistic shift, int wallet);
    void AddCollected(int station, int amount, int wallet);
    void NoteWallet(int wallet);

    std::string Serialize() const;
    // Nullopt and the line at fault in `error` for text that is not a whole statistics file.
    static std::optional<PlayStatistics> Parse(const std::string& text, std::string& error);

    // The statistics of the data folder in use, read on first use; each change is written at once.
    static PlayStatistics& Current();
    // Forgets the loaded statistics (a new data folder, a New game, a test's fresh engine).
    static void Unload();
    static std::filesystem::path FilePath();
    // The day a moment falls on, as the file and the screen write it ("2027-01-04").
    static std::string DayText(const DateTime& moment);

private:
    DayStatistic& Today();
    void Bound();
    void Save();
    bool writable_ = true;
};

}  // namespace forecourt
