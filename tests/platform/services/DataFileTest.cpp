// The designer data reader: typed fields, and errors that name the file and the field path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/services/DataFile.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

// The first pump is right in every field. The second is wrong in each one: its id, flow and open
// are not of their type, its name is absent and its grades are too large for the ranges asked.
// Neither has a queue or a label, which the optional reads rely on. The tests quote these values
// in full messages, so a change here has to be followed there.
constexpr const char* kPumps = R"(<?xml version="1.0"?>
<pumps>
  <pump id="0" name="North" flow="20.5" open="true"><grades>3</grades></pump>
  <pump id="one" flow="fast" open="maybe"><grades>300</grades></pump>
</pumps>
)";

// Compares the whole message, not a part of it, so file name, path and wording are all pinned.
bool HasError(const DataFile& file, const std::string& text) {
    const auto& errors = file.errors();
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e == text; });
}

TEST(DataFile, ReadsElementsAndAttributesByType) {
    DataFile file = DataFile::FromText(kPumps, "pumps.xml");
    const DataNode root = file.Root("pumps");
    const std::vector<DataNode> pumps = root.Children("pump");
    ASSERT_EQ(pumps.size(), 2u);
    // A leading "@" reads an attribute; without it, as for "grades" below, the text of a child
    // element is read.
    EXPECT_EQ(pumps[0].Int("@id", 0, 10), 0);
    EXPECT_EQ(pumps[0].String("@name"), "North");
    EXPECT_EQ(pumps[0].Float("@flow", 0.0f, 100.0f), 20.5f);
    EXPECT_TRUE(pumps[0].Bool("@open"));
    EXPECT_EQ(pumps[0].Int("grades", 0, 100), 3);
    // An absent optional field gives the fallback and records no error, so ok() still holds at the
    // end.
    EXPECT_EQ(pumps[0].OptionalInt("@queue", 4, 0, 10), 4);
    EXPECT_EQ(pumps[0].OptionalString("@label", "none"), "none");
    EXPECT_TRUE(file.ok()) << file.ErrorText();
}

TEST(DataFile, EveryBadFieldIsReportedWithFileAndPath) {
    DataFile file = DataFile::FromText(kPumps, "pumps.xml");
    // Paths count from zero, so this second pump appears as pump[1] in the messages.
    const DataNode pump = file.Root("pumps").Children("pump")[1];
    EXPECT_EQ(pump.Int("@id", 0, 10), 0);             // harmless value after an error
    EXPECT_EQ(pump.Int("grades", 1, 100), 100);       // clamped into range
    pump.String("@name");
    pump.Float("@flow", 0.0f, 100.0f);
    pump.Bool("@open");
    pump.OptionalInt("@queue", 4, 0, 10);             // missing and optional: fine

    EXPECT_FALSE(file.ok());
    // Errors pile up instead of stopping at the first: id, grades, name, flow and open make five,
    // and the absent queue adds none.
    EXPECT_EQ(file.errors().size(), 5u) << file.ErrorText();
    EXPECT_TRUE(HasError(file, "pumps.xml: pumps/pump[1]/@id: \"one\" is not a whole number")) << file.ErrorText();
    // The range in the message is the one the caller passed, not something stored in the file.
    EXPECT_TRUE(HasError(file, "pumps.xml: pumps/pump[1]/grades: \"300\" is out of range 1..100")) << file.ErrorText();
    EXPECT_TRUE(HasError(file, "pumps.xml: pumps/pump[1]/@name: missing")) << file.ErrorText();
    EXPECT_TRUE(HasError(file, "pumps.xml: pumps/pump[1]/@flow: \"fast\" is not a number")) << file.ErrorText();
    EXPECT_TRUE(HasError(file, "pumps.xml: pumps/pump[1]/@open: \"maybe\" is not true or false")) << file.ErrorText();
}

TEST(DataFile, AMissingNodeIsOneErrorNotOnePerField) {
    DataFile file = DataFile::FromText(kPumps, "pumps.xml");
    const DataNode hoses = file.Root("pumps").Child("hoses");
    EXPECT_FALSE(hoses.exists());
    // The missing element was reported when it was asked for. Reads through the absent node then
    // return zero or an empty list without adding errors, so one cause gives one line.
    EXPECT_EQ(hoses.Int("@count", 0, 9), 0);
    EXPECT_TRUE(hoses.Children("hose").empty());
    ASSERT_EQ(file.errors().size(), 1u);
    EXPECT_EQ(file.errors()[0], "pumps.xml: pumps/hoses: missing");
}

TEST(DataFile, BrokenOrMisnamedFilesSayWhy) {
    DataFile broken = DataFile::FromText("<pumps>\n<pump>\n</pumps>", "broken.xml");
    broken.Root("pumps");
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.ErrorText().find("broken.xml: line 3: not well-formed XML"), std::string::npos)
        << broken.ErrorText();

    DataFile wrongRoot = DataFile::FromText("<hoses/>", "hoses.xml");
    // The path in the message starts with the root actually found, and the caller gets a node that
    // does not exist.
    EXPECT_FALSE(wrongRoot.Root("pumps").exists());
    EXPECT_TRUE(HasError(wrongRoot, "hoses.xml: hoses: root element should be \"pumps\"")) << wrongRoot.ErrorText();

    testing::TempDir dir;
    DataFile missing = DataFile::Load(dir / "absent.xml");
    // Load reports a failed open through the same error list, before any node is asked for.
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.ErrorText().find("absent.xml: cannot be opened"), std::string::npos);
}

TEST(DataFile, CrossFieldRulesJoinTheSameReport) {
    DataFile file = DataFile::FromText(kPumps, "pumps.xml");
    // Fail puts a caller's own rule under the same file and path prefix. It is the only error here
    // although this pump is full of bad values, because a field is checked only when it is read.
    file.Root("pumps").Children("pump")[1].Fail("@id", "must equal the position 1");
    EXPECT_EQ(file.ErrorText(), "pumps.xml: pumps/pump[1]/@id: must equal the position 1");
}

TEST(DataFile, ANumberBeyondAFloatIsOutOfRange) {
    DataFile file = DataFile::FromText(R"(<grade costForLiter="1e40" density="1e-50"/>)", "grades.xml");
    const DataNode grade = file.Root("grade");
    // 1e40 is above the largest float, about 3.4e38. The result is 0, not the upper bound of 100
    // that a number merely too large is clamped to.
    EXPECT_EQ(grade.Float("@costForLiter", 0.0f, 100.0f), 0.0f);
    // 1e-50 is below the smallest float above zero, about 1.4e-45. It is reported instead of
    // quietly becoming zero.
    grade.Float("@density");
    EXPECT_TRUE(HasError(file, "grades.xml: grade/@costForLiter: \"1e40\" is out of range 0..100")) << file.ErrorText();
    EXPECT_NE(file.ErrorText().find("\"1e-50\" is out of range"), std::string::npos) << file.ErrorText();
}

TEST(DataFile, OnlyRegularFilesWithinTheLimitAreRead) {
    testing::TempDir dir;
    std::filesystem::create_directory(dir / "grades.xml");
    // A folder can carry a file's name, so the name alone does not make it readable.
    EXPECT_EQ(DataFile::Load(dir / "grades.xml").ErrorText(), (dir / "grades.xml").string() + ": is a folder, not a file");

    // One byte over: 64 MiB is 67,108,864 bytes. A sparse file has that size without the data
    // being written to disk, which keeps the test quick.
    testing::MakeSparseFile(dir / "huge.xml", kDataFileLimit + 1);
    EXPECT_EQ(DataFile::Load(dir / "huge.xml").ErrorText(),
              (dir / "huge.xml").string() + ": is 67108865 bytes, over the limit of 64 MiB");
}

}  // namespace
}  // namespace forecourt
