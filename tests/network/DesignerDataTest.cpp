// The shipped station and staff data, and how the readers report a slip in such files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Version.h"
#include "brand_save/SaveSlotValidator.h"
#include "network/StaffData.h"
#include "network/StationData.h"
#include "rewards/WalletData.h"

namespace forecourt {
namespace {

const std::string kDataDir = std::string(build::kSourceDataDir) + "/network/";

// Wraps the body in the root element, so a case spells out only its stations. The file name given
// here is what each expected message starts with; nothing is read from disk.
std::optional<GasStationList> StationsFrom(const std::string& body, std::string& errors) {
    DataFile data = DataFile::FromText("<stations>" + body + "</stations>", "stations.xml");
    return StationData::Read(data, errors);
}

TEST(DesignerData, TheShippedNetworkIsSoundAndAffordableAtFirst) {
    std::string errors;
    std::vector<StationSite> sites;
    const std::optional<GasStationList> stations = StationData::Load(kDataDir + "stations.xml", errors, &sites);
    ASSERT_TRUE(stations) << errors;
    // The counts are asserted, not just expected, because the loops and front() below index into
    // both lists.
    ASSERT_EQ(stations->size(), 8u);
    ASSERT_EQ(sites.size(), 8u) << "a marker for every station";
    for (std::size_t i = 1; i < sites.size(); ++i) {
        EXPECT_GT(sites[i].avgFuelPrice, sites[i - 1].avgFuelPrice) << "dearer stations sell at better prices";
        EXPECT_GT(sites[i].maxMoney, sites[i - 1].maxMoney) << "and hold more";
    }

    // The shipped stations are put into a slot and go through the validator for saves, so a new
    // game has to meet the same rules as a stored one.
    SaveSlot slot;
    *slot.gasStation = *stations;
    const std::optional<StaffData> staff = StaffData::Load(kDataDir + "staff.xml", errors);
    ASSERT_TRUE(staff) << errors;
    // Both checks return the problem as text, empty when there is none, so a failure prints its
    // own reason. The validator is also given the number of staff rows, which is why the staff
    // file is loaded first.
    EXPECT_EQ(SaveSlotValidator::Problem(slot, static_cast<int>(staff->workersCharacteristics.size())), "");
    EXPECT_EQ(staff->CoverageProblem(*stations), "");
    EXPECT_GE(staff->workerNames.size(), 25u);

    const GasStation& first = stations->front();
    EXPECT_FALSE(first.isLocked);
    EXPECT_EQ(first.price, 0);
    EXPECT_EQ(first.priceUpgrade, 500);
    for (std::size_t i = 1; i < stations->size(); ++i) {
        EXPECT_TRUE((*stations)[i].isLocked);
        // Each price must be more than one and a half times the one before, in whole numbers:
        // after 501 the bound is 1503 / 2 = 751, so 752 passes. After the free first station the
        // bound is 0, and any positive price will do.
        EXPECT_GT((*stations)[i].price, (*stations)[i - 1].price * 3 / 2) << "prices should rise steeply";
    }
    // This holds for the first station as well: it is owned from the start, but its workplaces are
    // still to be opened.
    for (const GasStation& station : *stations) {
        for (const WorkPlace& workplace : station.workplaces) EXPECT_EQ(workplace.slotType, TypeOfWorkPlace::Locked);
    }
}

TEST(DesignerData, StationsAtAHigherLevelStartWithTheirWorkplacesOpen) {
    std::string errors;
    const auto stations = StationsFrom(R"(<station index="0" name="A" price="0" level="3" maxLevel="5" workplaces="4" x="0" y="0" avgFuelPrice="2" maxMoney="1000"/>)", errors);
    ASSERT_TRUE(stations) << errors;
    // At level 3 of 5 the first two of the four workplaces are open and the third is not. The
    // station itself stays locked, although its price is 0 and it has open workplaces: the lock is
    // a state of its own.
    const GasStation& station = stations->front();
    EXPECT_EQ(station.workplaces[0].slotType, TypeOfWorkPlace::Free);
    EXPECT_EQ(station.workplaces[1].slotType, TypeOfWorkPlace::Free);
    EXPECT_EQ(station.workplaces[2].slotType, TypeOfWorkPlace::Locked);
    EXPECT_EQ(station.workplaces[3].maxLevel, 3);
    EXPECT_TRUE(station.isLocked);
}

// A message gives the file, the path with elements counted from 0, and the attribute. Several
// slips are joined by line breaks with none at the end, and any slip means no list is returned.
TEST(DesignerData, SlipsInTheStationFileAreNamed) {
    struct Case {
        std::string body;
        std::string error;
    };
    // A sound first station, for the rules that need a second one to break: the index following
    // the position, and the equal number of workplaces.
    const std::string ok0 = R"(<station index="0" name="A" price="0" level="1" maxLevel="5" workplaces="4" x="0" y="0" avgFuelPrice="2" maxMoney="1000"/>)";
    const Case cases[] = {
        {ok0 + R"(<station index="2" name="B" price="9" level="1" maxLevel="5" workplaces="4" x="0" y="0" avgFuelPrice="2" maxMoney="1000"/>)",
         "stations.xml: stations/station[1]/@index: must equal the station's position 1"},
        {R"(<station index="0" name="A" price="0" level="6" maxLevel="5" workplaces="4" x="0" y="0" avgFuelPrice="2" maxMoney="1000"/>)",
         "stations.xml: stations/station[0]/@level: \"6\" is out of range 1..5"},
        {R"(<station index="0" name="A" price="0" level="1" maxLevel="5" workplaces="2" x="0" y="0" avgFuelPrice="2" maxMoney="1000"/>)",
         "stations.xml: stations/station[0]/@workplaces: \"2\" is out of range 4..5"},
        {ok0 + R"(<station index="1" name="B" price="9" level="1" maxLevel="5" workplaces="5" x="0" y="0" avgFuelPrice="2" maxMoney="1000"/>)",
         "stations.xml: stations/station[1]/@workplaces: every station needs the same number of workplaces as the "
         "first (4)"},
        {R"(<station index="0" price="-1" level="1" maxLevel="5" workplaces="4" x="0" y="0" avgFuelPrice="2" maxMoney="1000"/>)",
         "stations.xml: stations/station[0]/@name: missing\nstations.xml: stations/station[0]/@price: \"-1\" is out "
         "of range 0..2147483647"},
        {"", "stations.xml: stations: no <station> element"},
        {R"(<station index="0" name="A" price="0" level="1" maxLevel="5" workplaces="4" x="1" avgFuelPrice="0" maxMoney="1e9"/>)",
         "stations.xml: stations/station[0]/@y: missing\n"
         "stations.xml: stations/station[0]/@avgFuelPrice: \"0\" is out of range 0.01..3.40282e+38"},
    };
    // The whole text is compared, so a surplus message fails a case just as a lacking one does. In
    // the last case maxMoney="1e9" draws no complaint, which shows that exponents are accepted.
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_FALSE(StationsFrom(c.body, errors)) << c.body;
        EXPECT_EQ(errors, c.error) << c.body;
    }
}

TEST(DesignerData, TheWalletFileIsReadWholeOrNamesItsSlip) {
    std::string errors;
    const std::optional<WalletData> shipped = WalletData::Load(std::string(build::kSourceDataDir) + "/" + WalletData::kFileName, errors);
    ASSERT_TRUE(shipped) << errors;
    // The 300 is written out here and not read from the staff file, so a change to the first
    // worker's price there does not move this bound.
    EXPECT_GE(shipped->startBalance, 300) << "a new player can hire the first worker after one shift";
    // The list's type is spelled out because a loop cannot deduce it from nested braces.
    for (const auto& [text, error] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"(<wallet startBalance="-5"/>)", "wallet.xml: wallet/@startBalance: \"-5\" is out of range 0..2147483647"},
             {R"(<purse startBalance="5"/>)", "wallet.xml: purse: root element should be \"wallet\""}}) {
        DataFile data = DataFile::FromText(text, "wallet.xml");
        EXPECT_FALSE(WalletData::Read(data, errors)) << text;
        // Both rows share one errors string, so the second comparison holds only if Read replaces
        // the text left by the first.
        EXPECT_EQ(errors, error) << text;
    }
}

TEST(DesignerData, SlipsInTheStaffFileAreNamed) {
    DataFile data = DataFile::FromText(R"(<staff>
        <worker lvl="1" sprite="a" efficiency="20" price="300"/>
        <worker lvl="3" sprite="b" efficiency="much" price="0"/>
        <names><name>Ada</name><name></name></names></staff>)",
                                       "staff.xml");
    std::string errors;
    // The first worker row is sound and the second has three slips, all of them named along with
    // the empty name further down: reading goes on after a slip. Rows are counted from 0 in the
    // path but levels from 1, so worker[1] must have lvl 2.
    EXPECT_FALSE(StaffData::Read(data, errors));
    EXPECT_EQ(errors,
              "staff.xml: staff/worker[1]/@lvl: must be 2 (row order)\n"
              "staff.xml: staff/worker[1]/@efficiency: \"much\" is not a number\n"
              "staff.xml: staff/worker[1]/@price: \"0\" is out of range 1..2147483647\n"
              "staff.xml: staff/names/name[1]: empty worker name");
}

// Only the number of rows and the levels are set, as the check weighs one against the other. The
// level 5 belongs to the second station, so looking at the first alone would not find it.
TEST(DesignerData, TheStaffTableMustCoverTheHighestStationLevel) {
    StaffData staff;
    staff.workersCharacteristics.resize(4);
    GasStationList stations(2);
    stations[1].maxLevel = 5;
    EXPECT_EQ(staff.CoverageProblem(stations), "the staff table has 4 rows but stations reach level 5");
}

}  // namespace
}  // namespace forecourt
