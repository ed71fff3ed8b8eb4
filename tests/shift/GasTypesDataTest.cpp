// The grade table file: the shipped one reads whole, and every kind of slip is reported with
// the file and the field.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/services/DataFile.h"
#include "shift/GasTypesData.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Checks the reader of the grade table on small XML texts built in memory, good and bad, and looks
// for the message that a bad one must give. Read takes a DataFile and returns the table, or
// nothing together with a text in errors; Load does the same from a path. The name given to
// FromText opens the messages, so they can be checked without a file on disk. The last two tests
// go to the disk and use the engine fixture for its directories.
constexpr const char* kName = "grades.xml";

// Puts the given location first and adds two good ones with index 1 and 2, so a case can spoil
// location 0 alone. The added ones name grades 0 and 1, so they are good only with a table of at
// least two grades.
std::string ThreeLocations(const std::string& first) {
    const std::string plain = R"(<location index="LOC"><column grade="0"/><column grade="1"/><column grade="0"/></location>)";
    std::string rest;
    for (const char* index : {"1", "2"}) {
        // A new copy on each pass, since the replacement uses up the LOC mark.
        std::string location = plain;
        location.replace(location.find("LOC"), 3, index);
        rest += location;
    }
    return first + rest;
}

std::string File(const std::string& grades, const std::string& locations) {
    return "<fuelGrades>" + grades + locations + "</fuelGrades>";
}

// Positions count from 0: Regular is grade 0 and Diesel grade 1, which makes 0..1 the range for a
// column. A grade put in front takes index 0 and one put behind takes index 2; the expected
// messages depend on that.
const std::string kTwoGrades = R"(<grade gasName="Regular" costForLiter="1.45"/><grade gasName="Diesel" costForLiter="1.55"/>)";
const std::string kGoodFirst = R"(<location index="0"><column grade="1"/><column grade="0"/><column grade="1"/></location>)";

TEST(GasTypesData, ReadsAGoodFile) {
    DataFile data = DataFile::FromText(File(kTwoGrades, ThreeLocations(kGoodFirst)), kName);
    std::string errors;
    const auto table = GasTypesData::Read(data, errors);
    ASSERT_TRUE(table) << errors;
    ASSERT_EQ(table->gasTypes.size(), 2u);
    EXPECT_EQ(table->gasTypes[1].gasName, "Diesel");
    EXPECT_EQ(table->gasTypes[1].costForLiter, 1.55f);
    ASSERT_EQ(table->numbersForScene.size(), 3u);
    // Columns keep the order of the file and are indices into gasTypes, here Diesel, Regular,
    // Diesel.
    EXPECT_EQ(table->numbersForScene[0].numbers, (std::vector<int>{1, 0, 1}));
}

TEST(GasTypesData, ReportsEverySlipWithFileAndField) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // A message names an element by its position, so location[0]/column[1]/@grade is the second
    // column of the first location; the 2 there is one past the last of two grades. A price has to
    // be above zero and written with a point, so 0 is out of range while 1,45 is not a number at
    // all.
    const Case cases[] = {
        {"not XML", "<fuelGrades>", "grades.xml: line 1: not well-formed XML"},
        {"wrong root", "<grades/>", "grades.xml: grades: root element should be"},
        {"no grades", File("", ThreeLocations(R"(<location index="0"><column grade="0"/><column grade="0"/><column grade="0"/></location>)")),
         "grades.xml: fuelGrades/grade: no <grade> element"},
        {"a grade without a name", File(R"(<grade costForLiter="1.4"/>)" + kTwoGrades, ThreeLocations(kGoodFirst)),
         "grades.xml: fuelGrades/grade[0]/@gasName: missing"},
        {"an empty name", File(R"(<grade gasName="" costForLiter="1.4"/>)" + kTwoGrades, ThreeLocations(kGoodFirst)),
         "grades.xml: fuelGrades/grade[0]/@gasName: is empty"},
        {"a free grade", File(kTwoGrades + R"(<grade gasName="Free" costForLiter="0"/>)", ThreeLocations(kGoodFirst)),
         "grades.xml: fuelGrades/grade[2]/@costForLiter: \"0\" is out of range"},
        {"a price that is not a number", File(kTwoGrades + R"(<grade gasName="X" costForLiter="1,45"/>)", ThreeLocations(kGoodFirst)),
         "grades.xml: fuelGrades/grade[2]/@costForLiter: \"1,45\" is not a number"},
        {"too few locations", File(kTwoGrades, kGoodFirst), "grades.xml: fuelGrades/location: needs 3 <location> elements"},
        {"a location out of place", File(kTwoGrades, ThreeLocations(R"(<location index="4"><column grade="0"/><column grade="0"/><column grade="0"/></location>)")),
         "grades.xml: fuelGrades/location[0]/@index: must equal the location's position 0"},
        {"two columns", File(kTwoGrades, ThreeLocations(R"(<location index="0"><column grade="0"/><column grade="0"/></location>)")),
         "grades.xml: fuelGrades/location[0]/column: needs 3 <column> elements"},
        {"a grade past the table", File(kTwoGrades, ThreeLocations(R"(<location index="0"><column grade="0"/><column grade="2"/><column grade="0"/></location>)")),
         "grades.xml: fuelGrades/location[0]/column[1]/@grade: \"2\" is out of range 0..1"},
        {"a negative grade", File(kTwoGrades, ThreeLocations(R"(<location index="0"><column grade="-1"/><column grade="0"/><column grade="0"/></location>)")),
         "grades.xml: fuelGrades/location[0]/column[0]/@grade: \"-1\" is out of range 0..1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFile data = DataFile::FromText(c.text, kName);
        std::string errors;
        EXPECT_FALSE(GasTypesData::Read(data, errors));
        // Searched for as a part of the text, so a file with more than one slip may report others
        // beside the expected one.
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

class ShippedGradesTest : public testing::EngineFixture {};

TEST_F(ShippedGradesTest, TheGamesOwnFileReads) {
    std::string errors;
    const auto table = GasTypesData::Load(std::filesystem::path(Application::dataPath()) / GasTypesData::kFileName, errors);
    ASSERT_TRUE(table) << errors;
    // The counts belong to the shipped table itself, so adding a grade or a location to that file
    // means changing them here.
    EXPECT_EQ(table->gasTypes.size(), 5u);
    EXPECT_EQ(table->numbersForScene.size(), 3u);
}

TEST_F(ShippedGradesTest, AMissingFileIsNamed) {
    std::string errors;
    EXPECT_FALSE(GasTypesData::Load(dataDir() / "nowhere.xml", errors));
    // A failed open has to name the file, just as bad content does.
    EXPECT_NE(errors.find("nowhere.xml: cannot be opened"), std::string::npos) << errors;
}

}  // namespace
}  // namespace forecourt
