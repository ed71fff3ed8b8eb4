// A save that parses but breaks what the game indexes by is refused, with the element named.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "brand_save/SaveSlotValidator.h"

namespace forecourt {
namespace {

// Two owned stations at level 3 of 5 with four workplaces: 0 busy, 1 free, 2 and 3 locked.
SaveSlot SoundSlot() {
    SaveSlot slot;
    for (int i = 0; i < 2; ++i) {
        GasStation station;
        station.index = i;
        // An owned station may have price 0; one for sale needs a price above 0, which a case
        // below relies on.
        station.isLocked = false;
        station.level = 3;
        station.maxLevel = 5;
        // With maxLevel 5 a station may have 4 or 5 workplaces, so this is the smaller count that
        // passes.
        station.workplaces.resize(4);
        // The workplace's own maximum is 3, below the station's 5, so the cases can go past one
        // limit without touching the other.
        for (WorkPlace& workplace : station.workplaces) workplace.maxLevel = 3;
        station.workplaces[0].slotType = TypeOfWorkPlace::Busy;
        // A Busy workplace needs a worker of level 1 or more.
        station.workplaces[0].level = 2;
        station.workplaces[1].slotType = TypeOfWorkPlace::Free;
        slot.gasStation->push_back(station);
    }
    return slot;
}

TEST(SaveSlotValidator, ASoundNetworkPasses) {
    // An empty text means that no problem was found.
    EXPECT_EQ(SaveSlotValidator::Problem(SoundSlot()), "");
    // A staff table of exactly 5 levels is enough for maxLevel 5.
    EXPECT_EQ(SaveSlotValidator::Problem(SoundSlot(), 5), "");
    // Five workplaces also fit maxLevel 5.
    SaveSlot wider = SoundSlot();
    for (GasStation& station : *wider.gasStation) station.workplaces.resize(5);
    EXPECT_EQ(SaveSlotValidator::Problem(wider), "");
}

TEST(SaveSlotValidator, NamesWhatIsWrong) {
    struct Case {
        const char* what;
        // Changes the sound network in place, through the reference, to bring in the fault.
        std::function<void(GasStationList&)> spoil;
        std::string problem;
    };
    // The workplace counts show why some cases change both stations: 3 or 6 in just one of them
    // would be an uneven network, and the test is after the rule that ties the count to maxLevel.
    // Limits are tried one step outside, such as levels 0 and 6 for the range 1..5.
    const Case cases[] = {
        {"index off its position", [](GasStationList& s) { s[1].index = 7; },
         "SaveSlot/gasStation/GasStation[1]/index: 7 should equal the station's position 1"},
        {"level zero", [](GasStationList& s) { s[0].level = 0; },
         "SaveSlot/gasStation/GasStation[0]/level: 0 is outside 1..5"},
        {"level above max", [](GasStationList& s) { s[1].level = 6; },
         "SaveSlot/gasStation/GasStation[1]/level: 6 is outside 1..5"},
        {"no max level", [](GasStationList& s) { s[0].maxLevel = 0; },
         "SaveSlot/gasStation/GasStation[0]/maxLevel: 0 is below 1"},
        {"uneven workplace counts", [](GasStationList& s) { s[1].workplaces.pop_back(); },
         "SaveSlot/gasStation/GasStation[1]/workplaces: 3 workplaces, but the first station has 4; all stations "
         "need the same number"},
        {"too few workplaces", [](GasStationList& s) { for (auto& g : s) g.workplaces.resize(3); },
         "SaveSlot/gasStation/GasStation[0]/workplaces: 3 workplaces do not fit maxLevel 5 (it needs maxLevel - 1 "
         "or maxLevel)"},
        {"too many workplaces", [](GasStationList& s) { for (auto& g : s) g.workplaces.resize(6); },
         "SaveSlot/gasStation/GasStation[0]/workplaces: 6 workplaces do not fit maxLevel 5 (it needs maxLevel - 1 "
         "or maxLevel)"},
        {"worker above its max", [](GasStationList& s) { s[1].workplaces[0].level = 4; },
         "SaveSlot/gasStation/GasStation[1]/workplaces/WorkPlace[0]/level: 4 is outside 0..3 (the workplace's "
         "maxLevel)"},
        {"negative worker level", [](GasStationList& s) { s[0].workplaces[3].level = -1; },
         "SaveSlot/gasStation/GasStation[0]/workplaces/WorkPlace[3]/level: -1 is outside 0..3 (the workplace's "
         "maxLevel)"},
        {"workplace max above the station's", [](GasStationList& s) { s[0].workplaces[2].maxLevel = 6; },
         "SaveSlot/gasStation/GasStation[0]/workplaces/WorkPlace[2]/maxLevel: 6 is outside 0..5 (the station's "
         "maxLevel)"},
        {"busy without a worker", [](GasStationList& s) { s[0].workplaces[0].level = 0; },
         "SaveSlot/gasStation/GasStation[0]/workplaces/WorkPlace[0]/level: a Busy workplace needs a worker of level "
         "1 or more, not 0"},
        {"a station for sale at no price", [](GasStationList& s) { s[1].isLocked = true; },
         "SaveSlot/gasStation/GasStation[1]/price: 0 for a station for sale is not above 0"},
        {"a negative price", [](GasStationList& s) { s[0].price = -5; },
         "SaveSlot/gasStation/GasStation[0]/price: -5 is not above 0"},
        {"an efficiency that is no number", [](GasStationList& s) { s[0].workplaces[0].efficiency = std::nanf(""); },
         "SaveSlot/gasStation/GasStation[0]/workplaces/WorkPlace[0]/efficiency: NaN is not a number of 0 or more"},
        {"an endless efficiency", [](GasStationList& s) { s[1].workplaces[1].efficiency = INFINITY; },
         "SaveSlot/gasStation/GasStation[1]/workplaces/WorkPlace[1]/efficiency: INF is not a number of 0 or more"},
        {"empty network", [](GasStationList& s) { s.clear(); }, "SaveSlot/gasStation: the network has no station"},
    };
    for (const Case& c : cases) {
        // Every case starts from a new sound slot, so the faults do not add up.
        SaveSlot slot = SoundSlot();
        c.spoil(*slot.gasStation);
        // The whole message is compared, including the path to the element, so a change of wording
        // or of the order of the checks shows up here.
        EXPECT_EQ(SaveSlotValidator::Problem(slot), c.problem) << c.what;
    }
}

TEST(SaveSlotValidator, StationsMayNotOutgrowTheStaffTable) {
    // Both stations have maxLevel 5, above the 4 levels given, and the report names the first of
    // them.
    EXPECT_EQ(SaveSlotValidator::Problem(SoundSlot(), 4),
              "SaveSlot/gasStation/GasStation[0]/maxLevel: 5 is above the 4 worker levels of the staff table");
}

}  // namespace
}  // namespace forecourt
