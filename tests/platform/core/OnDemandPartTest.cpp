// A part built on demand, in the middle of a frame as a tap builds a dialog: its components wake
// once the whole part is built (seeing the values the builder set), start with the next frame,
// a piece left switched off wakes only when switched on, and the part is built once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/OnDemandPart.h"
#include "support/EngineFixture.h"
#include "support/HookRecorder.h"

namespace forecourt {
namespace {

std::vector<std::string>& journal = testing::HookJournal();
using testing::AddRecorder;

class OnDemandPartTest : public testing::EngineFixture {
protected:
    OnDemandPartTest() { journal.clear(); }
};

TEST_F(OnDemandPartTest, APartWakesWhenWholeStartsNextFrameAndIsBuiltOnce) {
    GameObject& screen = GameObject::Create("Screen");
    int builds = 0;
    GameObject* hiddenPiece = nullptr;
    OnDemandPart part;
    part.Set([&] {
        ++builds;
        GameObject& panel = GameObject::Create("Panel", screen);
        AddRecorder(panel, "panel");
        GameObject& hidden = GameObject::Create("Hidden", panel);
        AddRecorder(hidden, "hidden");
        hidden.SetActive(false);
        hiddenPiece = &hidden;
        // Set after its AddComponent: an Awake run at once would have seen "?".
        AddRecorder(GameObject::Create("Label", panel), "?").label = "label";
        journal.push_back("built");
    });
    Step();
    EXPECT_TRUE(journal.empty()) << "nothing is built before it is asked for";
    EXPECT_TRUE(part.pending());

    part.Build();
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "panel.Awake", "panel.OnEnable", "label.Awake", "label.OnEnable"}));
    EXPECT_FALSE(part.pending());
    journal.clear();
    part.Build();
    EXPECT_EQ(builds, 1);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"panel.Start", "label.Start", "panel.Update", "label.Update"}));

    journal.clear();
    hiddenPiece->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(OnDemandPartTest, ABuilderThatAsksForItsOwnPartBuildsItOnce) {
    int builds = 0;
    OnDemandPart part;
    part.Set([&] {
        ++builds;
        part.Build();
    });
    part.Build();
    EXPECT_EQ(builds, 1);
    OnDemandPart unset;
    unset.Build();
    EXPECT_FALSE(unset.pending());
}

}  // namespace
}  // namespace forecourt
