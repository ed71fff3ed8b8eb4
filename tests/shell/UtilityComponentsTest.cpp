// The web-link button and the particle effect that keeps moving while the game is paused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/UIButton.h"
#include "Version.h"
#include "platform/services/DataFile.h"
#include "platform/services/UrlOpener.h"
#include "shell/OpenUrl.h"
#include "shell/WebLinks.h"
#include "shell/ParticleNoTimeScale.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class OpenUrlTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clicks are recorded in opened_ instead of reaching a real browser. The function keeps a
        // pointer to this fixture, which is why TearDown has to replace it.
        SetUrlLauncherForTests([this](const std::string& url) { opened_.push_back(url); });
    }
    void TearDown() override {
        SetUrlLauncherForTests({});
        EngineFixture::TearDown();
    }

    UIButton& MakeLink(const std::string& url, bool android) {
        UIButton* button = nullptr;
        {
            // The address and the switch are set inside the scope, and the first Step() comes
            // after it has closed, so the link has its final values before any frame runs.
            Engine::BuildScope scope(engine());
            GameObject& object = GameObject::Create("BtnMoreGames");
            button = &object.AddComponent<UIButton>();
            OpenUrl& link = object.AddComponent<OpenUrl>();
            link.andoidURL = url;
            link.android = android;
        }
        Step();
        return *button;
    }

    std::vector<std::string> opened_;
};

TEST_F(OpenUrlTest, AClickOpensOnlyWebAddresses) {
    // The refused addresses cover two separate reasons: a scheme other than http or https, and
    // characters such as a space or semicolon in an address whose scheme is fine.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/more-games", true},
        {"http://example.org/credits", true},
        {"file:///etc/passwd", false},
        {"https://example.org/a; rm -rf ~", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The list belongs to the fixture and outlives each case. Without clearing it, an address
        // opened by an earlier case would be counted again.
        opened_.clear();
        MakeLink(c.url, true).OnClick();
        // The whole list is compared, so opening an address twice or passing it on altered fails
        // as well.
        EXPECT_EQ(opened_, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
}

TEST_F(OpenUrlTest, SwitchedOffTheButtonIsHidden) {
    // The address is one that could be opened, so the hiding can come only from the switch.
    UIButton& button = MakeLink("https://example.org", false);
    EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST(WebLinksTest, OnlyAWebAddressIsReadAndAnyOtherIsNamedWithItsField) {
    const struct {
        const char* file;
        const char* error;  // "" when it reads
    } cases[] = {
        {R"x(<links><moreGames url="https://example.org/more"/></links>)x", ""},
        {R"x(<links><moreGames url="http://example.org/"/></links>)x", ""},
        {R"x(<links><moreGames url="file:///etc/passwd"/></links>)x", "links/moreGames/@url: must be an http"},
        {R"x(<links><moreGames url="javascript:alert(1)"/></links>)x", "links/moreGames/@url: must be an http"},
        {R"x(<links><moreGames url="https://example.org/a b"/></links>)x", "links/moreGames/@url: must be an http"},
        {R"x(<links><moreGames/></links>)x", "links/moreGames/@url"},
        {R"x(<links/>)x", "links/moreGames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        DataFile data = DataFile::FromText(c.file, "links.xml");
        std::string errors;
        const std::optional<WebLinks> links = WebLinks::Read(data, errors);
        if (*c.error == '\0') {
            ASSERT_TRUE(links.has_value()) << errors;
            EXPECT_TRUE(links->moreGamesURL.starts_with("http"));
        } else {
            EXPECT_FALSE(links.has_value());
            // The expected text is a fragment: the file name given to FromText, then the path of
            // the field. For a missing attribute or element the table stops after the path and
            // leaves the rest of the wording free.
            EXPECT_NE(errors.find(std::string("links.xml: ") + c.error), std::string::npos) << errors;
        }
    }
    // Beyond the made-up samples, the links file in the source data directory must load too, and
    // its address must be one that can be opened.
    std::string errors;
    const auto shipped = WebLinks::Load(std::filesystem::path(build::kSourceDataDir) / WebLinks::kFileName, errors);
    ASSERT_TRUE(shipped.has_value()) << errors;
    EXPECT_TRUE(IsOpenableUrl(shipped->moreGamesURL));
}

class ParticleNoTimeScaleTest : public testing::EngineFixture {
protected:
    // Both kinds of effect are built the same way except for the one component under test, so any
    // difference between them comes from it.
    ParticleSystem& MakeEffect(const char* name, bool unscaled) {
        ParticleSystem* system = nullptr;
        {
            Engine::BuildScope scope(engine());
            GameObject& object = GameObject::Create(name);
            system = &object.AddComponent<ParticleSystem>();
            object.AddComponent<ParticleSystemRenderer>();
            if (unscaled) object.AddComponent<ParticleNoTimeScale>();
        }
        return *system;
    }
};

TEST_F(ParticleNoTimeScaleTest, MovesAtRealSpeedOnlyWhileTheGameIsPaused) {
    ParticleSystem& confetti = MakeEffect("Confetti", true);
    ParticleSystem& plain = MakeEffect("Plain", false);
    // Checked before the first Step(), so the order must already be set by the time the object is
    // built.
    EXPECT_EQ(confetti.gameObject().GetComponent<ParticleSystemRenderer>()->sortingOrder, 1);
    Step();

    Time::SetTimeScale(0.0f);
    const float pausedAt = confetti.time();
    const float plainAt = plain.time();
    Step(30);
    // Thirty steps must add about half a second, a sixtieth of a second each, although game time
    // stands still.
    EXPECT_NEAR(confetti.time() - pausedAt, 0.5f, 0.02f);
    EXPECT_GT(confetti.particleCount(), 0);
    // Exact equality is meant here: with game time stopped, the plain effect must not advance at
    // all.
    EXPECT_EQ(plain.time(), plainAt);

    // From 0.01 on the effect runs on game time alone, like any other.
    Time::SetTimeScale(ParticleNoTimeScale::kPausedTimeScale);
    const float before = confetti.time();
    const float plainBefore = plain.time();
    Step(30);
    // At a scale of 0.01, half a second of steps is only about 0.005 seconds of game time. If real
    // time were still added, the two would differ by about 0.5, far outside the tolerance.
    EXPECT_NEAR(confetti.time() - before, plain.time() - plainBefore, 1e-5f);
    // The scale is set through a static call and not on an object of this test, so it is put back
    // to normal at the end.
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace forecourt
