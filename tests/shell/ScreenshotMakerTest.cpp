// The store-page screenshot tool: one picture per item under the names it promises, file names
// that cannot leave their folder, and the runs that take nothing or cannot write.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "shell/ScreenshotMaker.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;

class ScreenshotMakerTest : public testing::EngineFixture {
protected:
    // The tool photographs through the main camera and refuses to run without one, so the tag
    // matters as much as the component. Tests of that refusal destroy this object by its name.
    ScreenshotMakerTest() {
        GameObject& eye = GameObject::Create("Main Camera");
        eye.tag = Camera::kMainCameraTag;
        eye.AddComponent<Camera>();
    }

    // Items start hidden, as a designer leaves them: the tool shows each for its picture.
    GameObject& Item(const std::string& name) {
        GameObject& item = GameObject::Create(name);
        item.SetActive(false);
        return item;
    }
    // Nothing is photographed until the test steps the engine, so a test may still set prefix and
    // postfix on the maker it gets back. The callback counts finished runs in finished_, which
    // lets the tests see that a run reports its end once and not again on later frames.
    ScreenshotMaker& Maker(std::vector<Ref<GameObject>> items, int width = 1280, int height = 800) {
        Engine::BuildScope scope(engine());
        auto& maker = GameObject::Create("Screenshots").AddComponent<ScreenshotMaker>();
        maker.items = std::move(items);
        maker.width = width;
        maker.height = height;
        maker.onAllTaken = [this] { ++finished_; };
        return maker;
    }
    fs::path Shots() const { return dataDir().path() / "screenshots"; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // The folder need not exist when nothing was written, and iterating over a missing one
        // would throw. The result is then an empty list.
        if (fs::is_directory(Shots()))
            for (const fs::directory_entry& entry : fs::directory_iterator(Shots())) names.push_back(entry.path().filename().string());
        // A directory is listed in no promised order, so the names are sorted before tests compare
        // whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Reads the size from the file itself, not from its name. A PNG starts with an 8-byte
    // signature, then the length and type of its first chunk, so width begins at byte 16 and
    // height at byte 20, both with the highest byte first: 1280 is stored as 0, 0, 5, 0, and 5 <<
    // 8 gives 1280. The bytes are unsigned so that values above 127 do not turn negative. A file
    // that cannot be opened leaves the zeros and reads as 0 by 0.
    static std::pair<int, int> PngSize(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
        return {word(16), word(20)};
    }

    int finished_ = 0;
};

TEST_F(ScreenshotMakerTest, ThreeItemsGiveThreePicturesAndAreLeftHidden) {
    GameObject& car = Item("Car1");
    GameObject& pump = Item("Fuel pump");  // spaces stay as they are
    GameObject& van = Item("Van");
    ScreenshotMaker& maker = Maker({car, pump, van});
    // Two steps more than there are items, so the checks below also cover what the tool does after
    // its last picture: it must neither start over nor report the end twice.
    Step(5);
    EXPECT_EQ(Files(), (std::vector<std::string>{"screen_Car1_1280x800.png", "screen_Fuel pump_1280x800.png",
                                                 "screen_Van_1280x800.png"}));
    EXPECT_EQ(PngSize(Shots() / "screen_Car1_1280x800.png"), std::make_pair(1280, 800));
    for (GameObject* item : {&car, &pump, &van}) EXPECT_FALSE(item->activeSelf()) << item->name;
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Took screenshot to: " + (Shots() / "screen_Fuel pump_1280x800.png").string()));
    // One past the last index, which is where the run stops.
    EXPECT_EQ(maker.currentItemIndex, 3);
    EXPECT_EQ(maker.written(), 3);
    EXPECT_EQ(finished_, 1);
}

TEST_F(ScreenshotMakerTest, EachItemIsShownAloneForItsPicture) {
    // One item a frame: the next is shown only once the one before is taken and hidden again.
    GameObject& first = Item("First");
    GameObject& second = Item("Second");
    Maker({first, second}, 64, 32);
    // One step takes the first picture, hides that item and already brings out the second, which
    // then waits a frame for its own.
    Step(1);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    EXPECT_EQ(Files(), (std::vector<std::string>{"screen_First_64x32.png"}));
    Step(1);
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(Files().size(), 2u);
}

TEST_F(ScreenshotMakerTest, ACameraGoneMidRunLeavesNoItemShown) {
    // The first picture is taken and the second item is out waiting for its frame when the camera goes.
    GameObject& first = Item("First");
    GameObject& second = Item("Second");
    GameObject& third = Item("Third");
    ScreenshotMaker& maker = Maker({first, second, third}, 64, 32);
    Step(1);
    ASSERT_TRUE(second.activeSelf());
    // Gone at once, so the very next step meets a missing camera while the second item is on show.
    // That item has to be hidden again although it never got its picture.
    DestroyImmediate(*GameObject::Find("Main Camera"));
    Step(4);
    EXPECT_EQ(Files(), (std::vector<std::string>{"screen_First_64x32.png"}));
    for (GameObject* item : {&first, &second, &third}) EXPECT_FALSE(item->activeSelf()) << item->name;
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "the main camera is gone; items[1] 'Second' not taken"));
    EXPECT_EQ(maker.written(), 1);
    // A run that is cut short still reports its end, so whoever waits for the callback is not left
    // waiting.
    EXPECT_EQ(finished_, 1);
}

TEST_F(ScreenshotMakerTest, PrefixPostfixAndSizeGoIntoTheName) {
    ScreenshotMaker& maker = Maker({Item("Van")}, 640, 400);
    maker.prefix = "store";
    maker.postfix = "night";
    Step(3);
    // Both parts are joined with underscores. Left empty, as in the other tests, they add no
    // underscore of their own: "screen_Van_640x400.png".
    EXPECT_EQ(Files(), (std::vector<std::string>{"screen_store_Van_night_640x400.png"}));
}

struct NameCase {
    const char* given;
    const char* kept;
};

// A character that is not allowed becomes one underscore, so the length stays the same. A dot is
// checked against what was already kept, not against the input: in "x...y" the first dot stays,
// the second follows a dot and becomes "_", and the third now follows "_" and stays, which gives
// "x._.y". No two dots in a row can come out of this, so no part can name the parent folder.
TEST(ScreenshotNames, OnlySafeCharactersStayAndNoDotsPair) {
    const NameCase cases[] = {
        {"Car1", "Car1"},
        {"Fuel pump (blue)", "Fuel pump (blue)"},
        {"a/b\\c", "a_b_c"},          // no folders
        {"../../etc/passwd", ".__.__etc_passwd"},
        {"x...y", "x._.y"},
        {"tab\tend\n", "tab_end_"},
        {"C:car", "C_car"},
        {"\xc3\xbc", "__"},           // each byte of a non-ASCII letter
        {"", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(ScreenshotMaker::SafeNamePart(c.given), c.kept) << c.given;
}

TEST_F(ScreenshotMakerTest, AHostileItemNameStaysInTheFolder) {
    ScreenshotMaker& maker = Maker({Item("../../outside")}, 64, 32);
    // The prefix is cleaned like the item name: "/tmp/" becomes "_tmp_", and joining it with
    // underscores on both sides gives the doubled ones in the expected name.
    maker.prefix = "/tmp/";
    Step(3);
    EXPECT_EQ(Files(), (std::vector<std::string>{"screen__tmp__.__.__outside_64x32.png"}));
    // The folder above the data folder is where two steps up from "screenshots" would lead.
    EXPECT_FALSE(fs::exists(dataDir().path().parent_path() / "outside_64x32.png"));
}

// One run that must be refused. The name also becomes part of the test's name, and the warning is
// the piece of text the log has to contain.
struct NothingCase {
    const char* name;
    bool items;
    int width, height;
    bool camera;
    const char* warning;
};

class ScreenshotMakerNothing : public ScreenshotMakerTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(ScreenshotMakerNothing, TakesNothingAndSaysWhy) {
    const NothingCase& c = GetParam();
    // Destroy is not carried out on the spot, so the step below has to pass before the maker is
    // made; otherwise the tool could still find the camera.
    if (!c.camera) Destroy(*GameObject::Find("Main Camera"));
    Step();
    GameObject& item = Item("Car1");
    std::vector<Ref<GameObject>> items;
    // The item exists in each case but is handed over only here, so the check that it stays hidden
    // has something to look at even when the list is empty.
    if (c.items) items.emplace_back(item);
    Maker(items, c.width, c.height);
    Step(3);
    EXPECT_TRUE(Files().empty()) << c.name;
    EXPECT_FALSE(item.activeSelf()) << c.name;
    EXPECT_TRUE(log().Contains(LogLevel::Warning, c.warning)) << c.name;
    EXPECT_EQ(finished_, 1) << c.name;
}

// The last argument names each case after its own field, and Google Test accepts only letters,
// digits and underscores there, so a new case needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ScreenshotMakerNothing,
    ::testing::Values(NothingCase{"NoItems", false, 1280, 800, true, "no items to photograph"},
                      NothingCase{"ZeroWidth", true, 0, 800, true, "a picture of 0x800 cannot be taken"},
                      NothingCase{"NegativeHeight", true, 1280, -5, true, "a picture of 1280x-5 cannot be taken"},
                      NothingCase{"NoCamera", true, 1280, 800, false, "the scene has no main camera"}),
    [](const ::testing::TestParamInfo<NothingCase>& param) { return std::string(param.param.name); });

TEST_F(ScreenshotMakerTest, AFailedWriteIsLoggedAndTheNextItemIsStillTaken) {
    // A file where the folder should be: nothing can be written under it.
    std::ofstream(dataDir().path() / "screenshots") << "in the way";
    // The reference is kept while its object is destroyed, so the list has a hole in the middle.
    // The tool must see it as unset and go on to the item after it.
    Ref<GameObject> gone = Item("Gone");
    Destroy(*gone);
    Step();
    ScreenshotMaker& maker = Maker({Item("Car1"), gone, Item("Van")}, 64, 32);
    Step(4);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Could not write the screenshot " +
                                                    (Shots() / "screen_Car1_64x32.png").string()));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "screen_Van_64x32.png"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "items[1] is unset; skipped"));
    EXPECT_FALSE(log().Contains(LogLevel::Info, "Took screenshot to"));
    // Failed writes do not count as written, though the run still goes through the list and
    // reports its end below.
    EXPECT_EQ(maker.written(), 0);
    EXPECT_EQ(finished_, 1);
}

}  // namespace
}  // namespace forecourt
