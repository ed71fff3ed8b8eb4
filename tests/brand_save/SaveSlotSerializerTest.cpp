// The saved-game file format: the exact layout written, and what reading accepts and refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "brand_save/SaveSlotSerializer.h"
#include "platform/services/Log.h"

namespace forecourt {
namespace {

// Written by hand from the file format, not from the writer's output; it holds ExampleSlot().
std::string ExpectedFile() {
    // Binary mode hands back the bytes as stored. Text mode may translate line ends on some
    // platforms, and the byte-for-byte comparison would then measure the platform instead of the
    // writer.
    const auto file = std::filesystem::path(FORECOURT_TESTS_DIR) / "brand_save" / "data" / "GasStation.expected.xml";
    std::ifstream in(file, std::ios::binary);
    // A fatal ASSERT cannot stand in a function that returns a value. A missing file is therefore
    // recorded as a failure here and an empty string goes back to the caller.
    EXPECT_TRUE(in) << "cannot open " << file;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The name is optional so that three cases can be built: a name, an empty name, and std::nullopt
// for no name at all.
WorkPlace MakeWorkPlace(TypeOfWorkPlace type, int level, int maxLevel, float efficiency,
                        std::optional<std::string> workerName) {
    WorkPlace workplace;
    workplace.slotType = type;
    workplace.level = level;
    workplace.maxLevel = maxLevel;
    workplace.efficiency = efficiency;
    workplace.workerName = std::move(workerName);
    return workplace;
}

// Any change to these values has to be made in GasStation.expected.xml as well, because the layout
// test compares the two byte for byte.
SaveSlot ExampleSlot() {
    SaveSlot slot;
    slot.apkVer = "1.4.2";
    slot.isBranded = true;
    // The ampersand and angle brackets are markup in XML, so this name comes through only if the
    // writer escapes it and the reader undoes that.
    slot.nameOfBrand = "Fish & Chips <Ltd>";
    slot.indexOfSelectedBrandIcon = 3;
    slot.indexOfSelectedBrandColor = -1;

    GasStation owned;
    owned.name = "Harbour Road";
    owned.isLocked = false;
    owned.index = 0;
    owned.price = 0;
    owned.priceUpgrade = 1500;
    owned.level = 3;
    owned.maxLevel = 5;
    // 37.6 has no exact binary form and 0.00001 is small enough for many formatters to switch to
    // an exponent, so both pin down how floats are written. The three workplaces also cover each
    // slot type and each state of the worker name.
    owned.workplaces = {MakeWorkPlace(TypeOfWorkPlace::Busy, 2, 3, 37.6f, "Ada"),
                        MakeWorkPlace(TypeOfWorkPlace::Free, 0, 3, 0.00001f, ""),
                        MakeWorkPlace(TypeOfWorkPlace::Locked, 0, 3, 0.0f, std::nullopt)};
    // Only index and price are set, so this station also shows what the writer does with fields
    // left at their defaults.
    GasStation forSale;
    forSale.index = 1;
    forSale.price = 4000;
    slot.gasStation->push_back(owned);
    slot.gasStation->push_back(forSale);
    return slot;
}

// The check is not fatal: a refused file fails the test with the reader's own message, but the
// caller still gets a slot back.
SaveSlot ReadOrFail(const std::string& text) {
    SaveSlot slot;
    std::string error;
    EXPECT_TRUE(SaveSlotSerializer().Deserialize(text, slot, error)) << error;
    return slot;
}

// A file with one station and one workplace whose fields come from the arguments.
std::string OneStationFile(const std::string& stationFields, const std::string& workplaceFields) {
    // Both arguments are pasted in as raw XML, so they may hold whole elements or nothing. With a
    // single station and workplace, error paths into this file run through GasStation[0] and
    // WorkPlace[0].
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SaveSlot><gasStation><GasStation>" + stationFields +
           "<workplaces><WorkPlace>" + workplaceFields + "</WorkPlace></workplaces></GasStation></gasStation></SaveSlot>";
}

TEST(SaveSlotSerializer, WritesTheFileLayoutByteForByte) {
    EXPECT_EQ(SaveSlotSerializer().Serialize(ExampleSlot()), ExpectedFile());
}

TEST(SaveSlotSerializer, EveryFieldSurvivesARoundTrip) {
    const SaveSlot original = ExampleSlot();
    const SaveSlot back = ReadOrFail(SaveSlotSerializer().Serialize(original));
    // SameContentAs answers only yes or no. The checks after it name the values that are easiest
    // to lose and do not depend on what it compares.
    EXPECT_TRUE(back.SameContentAs(original));
    // Absent and empty worker names stay apart, and the escaped brand name comes back as typed.
    EXPECT_EQ((*back.gasStation)[0].workplaces[1].workerName, std::optional<std::string>(""));
    EXPECT_EQ((*back.gasStation)[0].workplaces[2].workerName, std::nullopt);
    EXPECT_EQ(back.nameOfBrand, "Fish & Chips <Ltd>");
}

TEST(SaveSlotSerializer, AwkwardTextComesBackUnchanged) {
    // Each name breaks under a different shortcut. Outer spaces and the lone space vanish if text
    // is trimmed. An XML parser turns a raw carriage return into a line feed, so it survives only
    // as a character reference. The sequence "]]>" may not stand unescaped in text. The ampersand
    // of "&amp;" must be escaped again, or the name would come back as a bare "&".
    const char* names[] = {"  spaced  ", " ", "line\nbreak", "cr\rlf\r\n", "tab\there", "quote \" and ' apostrophe",
                           "Ünïcødé ⛽", "]]> looks like CDATA end", "&amp; already escaped"};
    for (const char* name : names) {
        SaveSlot slot;
        slot.nameOfBrand = name;
        EXPECT_EQ(ReadOrFail(SaveSlotSerializer().Serialize(slot)).nameOfBrand, name);
    }
}

TEST(SaveSlotSerializer, ReadsChildrenInAnyOrderSkipsUnknownsAndDefaultsMissingFields) {
    // Garage carries an index of its own, 9, which must not replace the station's 0, and Note sits
    // among the stations without being one. The fields also come after the lists they normally
    // precede, and there is no XML declaration.
    const SaveSlot slot = ReadOrFail(
        "<SaveSlot><premium>yes</premium><gasStation><GasStation><workplaces><WorkPlace><level>2</level>"
        "<slotType>Busy</slotType><maxLevel>2</maxLevel></WorkPlace></workplaces><level>2</level><index>0</index>"
        "<Garage><index>9</index></Garage></GasStation><Note/></gasStation><apkVer>0.9</apkVer></SaveSlot>");
    EXPECT_EQ(slot.apkVer, "0.9");
    EXPECT_FALSE(slot.isBranded);
    EXPECT_EQ(slot.nameOfBrand, "");
    EXPECT_EQ(slot.indexOfSelectedBrandIcon, -1);
    EXPECT_EQ(slot.indexOfSelectedBrandColor, -1);
    // Note must not be counted as a station. The check is fatal because front() on an empty list
    // is undefined.
    ASSERT_EQ(slot.gasStation->size(), 1u);
    const GasStation& station = slot.gasStation->front();
    EXPECT_EQ(station.index, 0);
    EXPECT_EQ(station.level, 2);
    EXPECT_TRUE(station.isLocked);
    // This is the station's default: the only maxLevel in the file belongs to the workplace.
    EXPECT_EQ(station.maxLevel, 5);
    EXPECT_EQ(station.name, "");
    ASSERT_EQ(station.workplaces.size(), 1u);
    EXPECT_EQ(station.workplaces[0].slotType, TypeOfWorkPlace::Busy);
    EXPECT_EQ(station.workplaces[0].level, 2);
    EXPECT_EQ(station.workplaces[0].efficiency, 0.0f);
    EXPECT_EQ(station.workplaces[0].workerName, std::nullopt);
}

TEST(SaveSlotSerializer, ValuesOfOtherWritersAreUnderstood) {
    // Whitespace around values, 1/0 booleans, a leading plus, exponent forms, CRLF line ends.
    const SaveSlot slot = ReadOrFail(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<SaveSlot>\r\n  <isBranded> 1 </isBranded>\r\n"
        "  <indexOfSelectedBrandIcon>+4</indexOfSelectedBrandIcon>\r\n  <gasStation>\r\n    <GasStation>\r\n"
        "      <isLocked>0</isLocked>\r\n      <workplaces>\r\n        <WorkPlace>\r\n"
        "          <efficiency>\r\n 3.5e1 </efficiency>\r\n        </WorkPlace>\r\n      </workplaces>\r\n"
        "    </GasStation>\r\n  </gasStation>\r\n</SaveSlot>\r\n");
    EXPECT_TRUE(slot.isBranded);
    EXPECT_EQ(slot.indexOfSelectedBrandIcon, 4);
    ASSERT_EQ(slot.gasStation->size(), 1u);
    // A station is locked by default, so false proves that the 0 was read.
    EXPECT_FALSE(slot.gasStation->front().isLocked);
    ASSERT_EQ(slot.gasStation->front().workplaces.size(), 1u);
    // 3.5e1 is 35, which a float holds exactly, so an exact comparison works here.
    EXPECT_EQ(slot.gasStation->front().workplaces[0].efficiency, 35.0f);
}

TEST(SaveSlotSerializer, ABadValueFailsTheWholeReadNamingWhere) {
    struct Case {
        std::string file;
        std::string message;
    };
    // "2x" starts with a valid number, so the reader must insist on using up the whole text.
    // 2147483648 is one more than the largest 32-bit integer, 2147483647. An empty element is an
    // error, whereas leaving the same element out gives the default -1. Paths count stations and
    // workplaces from 0.
    const Case cases[] = {
        {OneStationFile("", "<slotType>Hired</slotType>"),
         "SaveSlot/gasStation/GasStation[0]/workplaces/WorkPlace[0]/slotType: \"Hired\" is not Locked, Free or Busy"},
        {OneStationFile("<level>three</level>", ""),
         "SaveSlot/gasStation/GasStation[0]/level: \"three\" is not a 32-bit integer"},
        {OneStationFile("", "<level>2x</level>"),
         "SaveSlot/gasStation/GasStation[0]/workplaces/WorkPlace[0]/level: \"2x\" is not a 32-bit integer"},
        {OneStationFile("<price>2147483648</price>", ""),
         "SaveSlot/gasStation/GasStation[0]/price: \"2147483648\" is not a 32-bit integer"},
        {OneStationFile("<isLocked>yes</isLocked>", ""),
         "SaveSlot/gasStation/GasStation[0]/isLocked: \"yes\" is not true or false"},
        {OneStationFile("", "<efficiency>1,5</efficiency>"),
         "SaveSlot/gasStation/GasStation[0]/workplaces/WorkPlace[0]/efficiency: \"1,5\" is not a number"},
        {"<SaveSlot><indexOfSelectedBrandColor/></SaveSlot>",
         "SaveSlot/indexOfSelectedBrandColor: \"\" is not a 32-bit integer"},
        {"<Save/>", "the root element is <Save>, not <SaveSlot>"},
        {"", "not a readable XML file: No document element found at line 1"},
        {"<SaveSlot>\n<apkVer>1</apkVer>\n<gasStation>", "not a readable XML file: Start-end tags mismatch at line 3"},
    };
    for (const Case& c : cases) {
        SaveSlot slot;
        // The marker shows that a refused read leaves this field of the caller's slot alone. The
        // last file even holds an apkVer of 1 ahead of the point where it breaks.
        slot.apkVer = "untouched";
        std::string error;
        EXPECT_FALSE(SaveSlotSerializer().Deserialize(c.file, slot, error)) << c.file;
        EXPECT_EQ(error, c.message) << c.file;
        EXPECT_EQ(slot.apkVer, "untouched");
    }
}


// XML 1.0 cannot hold these at all, not even as references; a file with one is unreadable.
TEST(SaveSlotSerializer, CharactersXmlCannotHoldAreLeftOutWithOneWarning) {
    CapturingLogSink log;
    struct Case {
        const char* why;
        std::string name;
        std::string written;
    };
    // Some literals are split because a hex escape swallows every hex digit after it, and B and b
    // are hex digits. In the broken UTF-8 case, C3 lacks its second byte, FF never occurs in UTF-8
    // and E2 82 stops one byte short, which leaves "(ok". The overlong pair C0 AF is dropped and
    // not decoded to a slash.
    const std::vector<Case> cases = {
        {"C0 controls", "Gas\x01Go\x1b", "GasGo"},
        {"U+FFFE and U+FFFF", "A\xEF\xBF\xBE" "B\xEF\xBF\xBF", "AB"},
        {"a surrogate", "S\xED\xA0\x80!", "S!"},
        {"broken UTF-8", "\xC3(\xFFok\xE2\x82", "(ok"},
        {"an overlong slash", "a\xC0\xAF" "b", "ab"},
        {"what XML allows stays", "tab\tline\ncr\r \xC3\xA9 \xF0\x9F\x9A\x97 \x7F", "tab\tline\ncr\r \xC3\xA9 \xF0\x9F\x9A\x97 \x7F"},
    };
    for (const Case& c : cases) {
        // The sink is shared by all cases, so without this the counts would add up from one case
        // to the next.
        log.Clear();
        SaveSlot slot;
        // The same text goes into two fields, so a writer that warned once per field would be
        // caught with a count of 2.
        slot.nameOfBrand = c.name;
        slot.apkVer = c.name;
        SaveSlot back;
        std::string error;
        ASSERT_TRUE(SaveSlotSerializer().Deserialize(SaveSlotSerializer().Serialize(slot), back, error)) << c.why << ": " << error;
        EXPECT_EQ(back.nameOfBrand, c.written) << c.why;
        // The last case has equal texts and so demands that no warning is logged at all.
        const bool dropped = c.name != c.written;
        EXPECT_EQ(log.Count(LogLevel::Warning), dropped ? 1 : 0) << c.why << ": one warning for the whole write";
        if (dropped) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "apkVer")) << "names the first field";
        }
    }
}

}  // namespace
}  // namespace forecourt
