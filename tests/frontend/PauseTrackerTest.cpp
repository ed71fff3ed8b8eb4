// The game hears of a pause once when its window is minimised or loses the focus, and of the
// resume once when both are over; the settings are flushed on the pause.
#include <gtest/gtest.h>

#include "frontend/PauseTracker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "support/EngineFixture.h"

namespace forecourt::testing {
namespace {

class PauseLog : public Component {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class PauseTrackerTest : public EngineFixture {
protected:
    PauseTrackerTest() : log_(GameObject::Create("Log").AddComponent<PauseLog>()) { Step(); }
    PauseLog& log_;
    PauseTracker tracker_{engine()};
};

TEST_F(PauseTrackerTest, OnlyChangesReachTheGame) {
    tracker_.SetFocused(false);
    tracker_.SetMinimised(true);   // still paused: no second call
    tracker_.SetFocused(true);     // still minimised
    EXPECT_TRUE(tracker_.paused());
    tracker_.SetMinimised(false);  // back
    tracker_.SetMinimised(false);
    tracker_.SetMinimised(true);
    tracker_.SetMinimised(false);
    EXPECT_EQ(log_.calls, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(tracker_.paused());
}

TEST_F(PauseTrackerTest, APauseFlushesTheSettings) {
    Settings::SetInt("coins", 12);
    ASSERT_FALSE(std::filesystem::exists(dataDir() / "settings"));
    tracker_.SetFocused(false);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "settings"));
}

}  // namespace
}  // namespace forecourt::testing
