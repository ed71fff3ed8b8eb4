// The brand on its real panel, with the saved game and the wallet's sounds: the choice toggles
// and the create button, creation (file, event, panel, sound), reopening, loading saved brands
// (indices outside the lists included), a failed write, the name rule and the top bar's badge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brand_save/BrandBadge.h"
#include "brand_save/BrandChoiceButton.h"
#include "brand_save/MakeBrand.h"
#include "brand_save/SaveLoadXML.h"
#include "brand_save/SaveSlotSerializer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/SafeFile.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/map/BrandPanel.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioBackend.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;

// Drives the brand panel in a built scene, with the wallet, the save and the badge beside it, and
// checks the outcome in the brand's fields, the save file, the recorded sounds and the count of
// creation events. The constructor finishes the scene, steps the engine once and then subscribes
// to the event. A typical test goes through Choose, which opens the panel, types a name and
// presses one icon and one colour, and ends in MakeGasStationBrand or a routed click. The test
// framework makes a new fixture for each test, so the sound list and the counter start empty.
class MakeBrandTest : public testing::EngineFixture {
protected:
    MakeBrandTest() {
        // The backend records into the fixture's own list, so a test can compare the exact
        // sequence of clips played.
        engine().System<AudioSystem>().SetBackend(std::make_unique<testing::RecordingAudioBackend>(sounds));
        {
            // The inner block ends the build scope before the Step below, so the first frame runs
            // on the complete scene.
            Engine::BuildScope scope(engine());
            GameObject& map = GameObject::Create("Map");
            map.AddComponent<UIRoot>();
            RewardedVideoController& wallet = map.AddComponent<RewardedVideoController>();
            // The clip names are what the tests find in the sound list: "success" for a brand
            // made, "deny" for a refusal.
            wallet.successSound = AudioClip::Create("success", 0.2f);
            wallet.denySound = AudioClip::Create("deny", 0.2f);
            saveLoad = &map.AddComponent<SaveLoadXML>();
            brand = &brand_scene::BuildBrandPanel(map.transform());
            brand_scene::BuildBrandBadge(map.transform(), Vector2(0.0f, 300.0f));
        }
        Step();
        MakeBrand::OnCreateBrand.Add(this, &MakeBrandTest::Created);
    }
    // The event is static and outlives the fixture. Without this the handler would still point at
    // a destroyed object when the next test raises the event.
    ~MakeBrandTest() override { MakeBrand::OnCreateBrand.Clear(); }

    void Created() { ++created; }
    // The router's TypeText takes no target, so the field has to be selected first.
    void Type(const std::string& text) {
        brand->nameOfBrandInput->Select();
        UIInputRouter::TypeText(text);
    }
    bool createEnabled() const { return brand->createBrandButton->isEnabled(); }
    bool panelShown() const { return brand->brandContainer->activeSelf(); }
    bool lit(const Ref<BrandIcon>& button) const { return button->backlight->activeSelf(); }
    bool lit(const Ref<BrandColor>& button) const { return button->backlight->activeSelf(); }
    // The numbers are positions in the button lists. Pressing a chosen button unchooses it, and
    // opening restores the existing brand's choice, so calling this again with the colour of a
    // brand already created would clear that colour instead of setting it.
    void Choose(const std::string& name, int icon, int color) {
        brand->OpenBrandCreationInfo();
        Type(name);
        brand->listOfBrandIcons[static_cast<std::size_t>(icon)]->SelectThisBrandColor();
        brand->listOfBrandColors[static_cast<std::size_t>(color)]->SelectThisBrandColor();
    }
    // Parses the file from disk with the real serializer, so it shows what was written and not
    // what is in memory. A missing file becomes empty text, which does not parse and so fails the
    // expectation with the serializer's message.
    SaveSlot ReadFile() const {
        SaveSlot slot;
        std::string error;
        const std::string bytes = ReadWholeFile(dataDir() / "GasStation.xml").value_or("");
        EXPECT_TRUE(SaveSlotSerializer().Deserialize(bytes, slot, error)) << error;
        return slot;
    }

    std::vector<std::string> sounds;
    // These two point at components of the scene; the fixture does not own them.
    SaveLoadXML* saveLoad = nullptr;
    MakeBrand* brand = nullptr;
    int created = 0;
};

TEST_F(MakeBrandTest, TheDesignerListsHoldEightIconsWithAvatarsAndEightColours) {
    EXPECT_EQ(brand->brandIcons.size(), 8u);
    EXPECT_EQ(brand->brandIconsForAvatars.size(), 8u);
    EXPECT_EQ(brand->brandColor.size(), 8u);
    // The panel's buttons, as its first opening builds them before it shows.
    brand->panelPart.Build();
    ASSERT_EQ(brand->listOfBrandIcons.size(), 8u);
    ASSERT_EQ(brand->listOfBrandColors.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // A button's own index must equal its place in the list, because that number becomes the
        // brand's index into the icon or colour list.
        EXPECT_EQ(brand->listOfBrandIcons[static_cast<std::size_t>(i)]->indexOfBrandIcon, i);
        EXPECT_EQ(brand->listOfBrandColors[static_cast<std::size_t>(i)]->indexOfBrandColor, i);
    }
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(createEnabled());
}

TEST_F(MakeBrandTest, TheCreateButtonFollowsNameIconAndColourAndASecondTapUnchooses) {
    brand->OpenBrandCreationInfo();
    EXPECT_TRUE(panelShown());
    Type("Petrol Pals");
    EXPECT_FALSE(createEnabled());
    brand->listOfBrandIcons[2]->SelectThisBrandColor();
    EXPECT_TRUE(lit(brand->listOfBrandIcons[2]));
    EXPECT_FALSE(createEnabled());
    brand->listOfBrandColors[4]->SelectThisBrandColor();
    EXPECT_TRUE(createEnabled());

    // Colour 4 is chosen at this point. Pressing 5 replaces it in one step, without unchoosing 4
    // first.
    brand->listOfBrandColors[5]->SelectThisBrandColor();
    EXPECT_FALSE(lit(brand->listOfBrandColors[4])) << "choosing another moves the backlight";
    EXPECT_TRUE(lit(brand->listOfBrandColors[5]));
    brand->listOfBrandColors[5]->SelectThisBrandColor();
    // -1 stands for nothing chosen, which is why the create button goes off again although name
    // and icon are still there.
    EXPECT_EQ(brand->indexOfCurrentBrandColor, -1);
    EXPECT_FALSE(lit(brand->listOfBrandColors[5]));
    EXPECT_FALSE(createEnabled());

    brand->MakeGasStationBrand();  // as if the disabled button were pressed
    EXPECT_FALSE(brand->isBranded);
    // The whole list is compared, so this also shows that none of the earlier choices made a
    // sound.
    EXPECT_EQ(sounds, std::vector<std::string>{"deny"});
    EXPECT_TRUE(panelShown());
}

// A press on the create button before the choice is whole says what is still missing, the first
// thing in the panel's order (the disabled button lets the press through to the stand-in under
// it), the button is grey, not a dim green, and the words follow the choice until it is whole.
TEST_F(MakeBrandTest, PressingCreateTooSoonSaysWhatIsMissingAndTheWordsFollowTheChoice) {
    // An index of -1 means that no button of that kind is pressed. Where several parts are missing
    // the order is name, icon, colour: with only "Pump Up" typed, the words ask for the icon and
    // not yet for the colour.
    const struct {
        const char* name;
        int icon, color;
        const char* missing;
    } cases[] = {
        {"", -1, -1, "Give the brand a name"},
        {"Pump Up", -1, -1, "Choose an icon"},
        {"Pump Up", 2, -1, "Choose a colour"},
        {"", 2, 5, "Give the brand a name"},
        {"Pump Up", -1, 5, "Choose an icon"},
    };
    brand->OpenBrandCreationInfo();
    // The reference follows the live sprite, while the colour on the next line is a copy taken in
    // the waiting state to compare against.
    const UISprite& face = *brand->createBrandButton->gameObject().GetComponent<UISprite>();
    const Color waitingFace = face.color;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Each round expects exactly one "deny", so the sounds of the round before have to go.
        sounds.clear();
        // Opening again drops the unfinished choice of the previous round. Otherwise the fourth
        // case, pressing icon 2 right after the third case chose it, would unchoose it.
        brand->OpenBrandCreationInfo();
        Type(c.name);
        if (c.icon >= 0) brand->listOfBrandIcons[static_cast<std::size_t>(c.icon)]->SelectThisBrandColor();
        if (c.color >= 0) brand->listOfBrandColors[static_cast<std::size_t>(c.color)]->SelectThisBrandColor();
        Step();
        ASSERT_FALSE(createEnabled());
        EXPECT_EQ(face.color, waitingFace) << "grey while waiting";
        // False means the button itself did not take the click; the words and the sound checked
        // below still have to appear.
        EXPECT_FALSE(UIInputRouter::ClickObject(brand->createBrandButton->gameObject())) << "a press goes through";
        EXPECT_TRUE(brand->brandProblemLabel->gameObject().activeSelf());
        EXPECT_EQ(brand->brandProblemLabel->text, c.missing);
        EXPECT_EQ(sounds, std::vector<std::string>{"deny"});
        EXPECT_FALSE(brand->isBranded);
    }
    // The last case lacked the icon: choosing it leaves nothing missing, and the words go.
    brand->listOfBrandIcons[1]->SelectThisBrandColor();
    Step();
    EXPECT_FALSE(brand->brandProblemLabel->gameObject().activeSelf());
    EXPECT_NE(face.color, waitingFace) << "bright once ready";
    EXPECT_TRUE(UIInputRouter::ClickObject(brand->createBrandButton->gameObject()));
    EXPECT_TRUE(brand->isBranded);
}

// A controller cannot type: each suggestion in turn, then round again; a typed name leads to the first.
TEST_F(MakeBrandTest, SuggestedNamesComeInTurnAndFitTheField) {
    brand->OpenBrandCreationInfo();
    // A typed name that is not a suggestion, so the first call has to start at the front of the
    // list.
    Type("Mine");
    const std::vector<std::string>& names = MakeBrand::SuggestedNames();
    ASSERT_GE(names.size(), 3u);
    // The loop runs one step past the end on purpose: with three names, i = 3 expects names[0]
    // again.
    for (std::size_t i = 0; i <= names.size(); ++i) {
        brand->SuggestNextName();
        EXPECT_EQ(brand->nameOfBrandInput->value(), names[i % names.size()]);
    }
    // size() counts bytes, which is never fewer than the characters, so a name that passes here
    // also fits a limit counted in characters.
    for (const std::string& name : names) EXPECT_LE(name.size(), static_cast<std::size_t>(MakeBrand::kNameCharacterLimit)) << name;
}

TEST_F(MakeBrandTest, CreatingSavesTheBrandRaisesTheEventOnceAndClosesThePanel) {
    // The name holds &, < and >, which XML has to escape, so the file check below also proves the
    // round trip of such names.
    Choose("Fish & <Chips>", 3, 6);
    ASSERT_TRUE(createEnabled());
    UIInputRouter::ClickObject(brand->createBrandButton->gameObject());

    EXPECT_TRUE(brand->isBranded);
    EXPECT_EQ(brand->nameOfBrand, "Fish & <Chips>");
    // One index picks from two parallel lists: icon 3 sets both the brand's icon and its avatar
    // version.
    EXPECT_EQ(brand->selectedBrandIcon, brand->brandIcons[3]);
    EXPECT_EQ(brand->selectedBrandIconsForAvatars, brand->brandIconsForAvatars[3]);
    EXPECT_EQ(brand->selectedBrandColor, brand->brandColor[6]);
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(sounds, std::vector<std::string>{"success"});

    // The test never calls SaveGame, so the file can only hold the brand if creating it also saved
    // it.
    const SaveSlot file = ReadFile();
    EXPECT_TRUE(file.isBranded);
    EXPECT_EQ(file.nameOfBrand, "Fish & <Chips>");
    EXPECT_EQ(file.indexOfSelectedBrandIcon, 3);
    EXPECT_EQ(file.indexOfSelectedBrandColor, 6);
}

TEST_F(MakeBrandTest, ReopeningShowsTheBrandAndClosingDiscardsTheChoice) {
    Choose("Northern Fuel", 1, 2);
    brand->MakeGasStationBrand();
    brand->OpenBrandCreationInfo();
    EXPECT_EQ(brand->nameOfBrandInput->value(), "Northern Fuel");
    EXPECT_EQ(brand->indexOfCurrentBrandIcon, 1);
    EXPECT_EQ(brand->indexOfCurrentBrandColor, 2);
    EXPECT_TRUE(lit(brand->listOfBrandIcons[1]));
    EXPECT_TRUE(createEnabled());

    // The panel's choice and the brand are separate: this press changes the current index to 7,
    // while the selected index stays 1 because the panel closes without creating.
    brand->listOfBrandIcons[7]->SelectThisBrandColor();
    brand->CloseBrandCreationInfo();
    EXPECT_EQ(brand->indexOfSelectedBrandIcon, 1) << "the choice is not the brand until created";
}

TEST_F(MakeBrandTest, LoadingABrandTakesValidIndicesAndRefusesOthersWithAWarning) {
    // Values set by hand, so that a load without a brand can be seen to leave them untouched.
    brand->nameOfBrand = "Kept";
    brand->indexOfSelectedBrandIcon = 4;
    brand->LoadBrand(false, "Other", 1, 1);
    EXPECT_FALSE(brand->isBranded);
    EXPECT_EQ(brand->nameOfBrand, "Kept") << "no brand leaves the fields alone";
    EXPECT_EQ(brand->indexOfSelectedBrandIcon, 4);

    // 7 is the last valid colour, as the list holds eight.
    brand->LoadBrand(true, "Saved", 5, 7);
    EXPECT_TRUE(brand->isBranded);
    EXPECT_EQ(brand->selectedBrandIcon, brand->brandIcons[5]);
    EXPECT_EQ(brand->selectedBrandColor, brand->brandColor[7]);
    EXPECT_EQ(created, 0) << "loading raises no event";

    struct Case {
        int icon;
        int color;
        const char* named;
    };
    // Each case breaks one index and keeps the other at 0, so the warning has to name the right
    // field. 8 is the first value past the end.
    const Case cases[] = {{8, 0, "indexOfSelectedBrandIcon 8"}, {-1, 0, "indexOfSelectedBrandIcon -1"},
                          {0, 8, "indexOfSelectedBrandColor 8"}, {0, -5, "indexOfSelectedBrandColor -5"}};
    for (const Case& c : cases) {
        log().Clear();
        brand->LoadBrand(true, "Bad", c.icon, c.color);
        // The valid load above had set isBranded, so a refused load must also take the brand away,
        // not just skip the new one.
        EXPECT_FALSE(brand->isBranded) << c.named;
        EXPECT_TRUE(log().Contains(LogLevel::Warning, c.named)) << c.named;
    }
}

TEST_F(MakeBrandTest, AFailedWriteSaysSoKeepsTheBrandAndTheNextSaveWritesIt) {
    // A plain file in the place of a folder makes a write below it fail, whatever rights the user
    // running the tests has.
    const fs::path blocker = dataDir() / "not-a-folder";
    std::ofstream(blocker) << "a file where the save's folder would be";
    // The path is static, so the good one is kept to be put back before the second save.
    const std::string goodPath = SaveLoadXML::_xmlPath;
    SaveLoadXML::_xmlPath = (blocker / "GasStation.xml").string();

    Choose("Unsaved", 0, 0);
    brand->MakeGasStationBrand();
    EXPECT_TRUE(brand->isBranded) << "the brand is the player's for this run";
    // The event is raised even though the write failed, since the brand counts for this run.
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(panelShown()) << "the panel stays open to say what happened";
    EXPECT_TRUE(brand->brandProblemLabel->gameObject().activeSelf());
    EXPECT_NE(brand->brandProblemLabel->text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(sounds, std::vector<std::string>{"deny"});

    SaveLoadXML::_xmlPath = goodPath;
    saveLoad->SaveGame();  // the next confirmed purchase
    const SaveSlot file = ReadFile();
    EXPECT_TRUE(file.isBranded);
    EXPECT_EQ(file.nameOfBrand, "Unsaved");
}

TEST_F(MakeBrandTest, TheNameTakesPrintableCharactersUpToTwentyFour) {
    brand->OpenBrandCreationInfo();
    // The control characters \x01, tab and \x1b are dropped and the space stays, which leaves
    // "Gasand Go".
    Type("Gas\x01\tand\x1b Go");
    EXPECT_EQ(brand->nameOfBrandInput->value(), "Gasand Go");
    // Typing adds to what is in the field, so it is emptied before the length check. Of the 30
    // characters typed next, the last 6 are refused.
    brand->nameOfBrandInput->SetValue("");
    Type(std::string(30, 'x'));
    EXPECT_EQ(brand->nameOfBrandInput->value(), std::string(24, 'x'));
}

TEST_F(MakeBrandTest, TheBadgeShowsCreateBrandUntilThereIsOneThenItsNameAndIcon) {
    GameObject* badge = GameObject::Find("Map/BrandBadge");
    ASSERT_NE(badge, nullptr);
    Step();
    EXPECT_EQ(badge->GetComponentInChildren<UILabel>()->text, "Create brand");
    UIInputRouter::ClickObject(*badge);
    EXPECT_TRUE(panelShown()) << "the badge opens the panel";

    Choose("Star Stop", 1, 3);
    brand->MakeGasStationBrand();
    // The badge is read after a frame has passed, both here and before the brand exists.
    Step();
    const BrandBadge& shown = *badge->GetComponent<BrandBadge>();
    EXPECT_EQ(shown.nameLabel->text, "Star Stop");
    EXPECT_TRUE(shown.icon->gameObject().activeSelf());
    EXPECT_EQ(shown.icon->spriteName, brand->brandIcons[1]->name);
}

TEST_F(MakeBrandTest, OnlyATopLevelWorkerOfATopLevelStationWearsTheBadge) {
    EXPECT_EQ(BrandView::Current, brand);
    EXPECT_EQ(brand->BadgeFor(5, 5, 5), nullptr) << "no brand yet";
    Choose("Crown Fuels", 6, 1);
    brand->MakeGasStationBrand();
    struct Case {
        int level, maxLevel, stationMaxLevel;
        bool badge;
    };
    // The worker must be at its own maximum, and that maximum must match the station's. 3 of 3 at
    // a station that goes to 5 gets no badge, and neither does 5 of 5 at a station that ends at 4.
    const Case cases[] = {{5, 5, 5, true}, {4, 5, 5, false}, {3, 3, 5, false}, {5, 5, 4, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(brand->BadgeFor(c.level, c.maxLevel, c.stationMaxLevel) != nullptr, c.badge)
            << c.level << "/" << c.maxLevel << " at " << c.stationMaxLevel;
    }
    // The badge is the avatar version of the chosen icon, not the icon itself.
    EXPECT_EQ(brand->BadgeFor(5, 5, 5), brand->brandIconsForAvatars[6]);
}

}  // namespace
}  // namespace forecourt
