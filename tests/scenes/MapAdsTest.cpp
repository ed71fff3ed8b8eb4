// The map asks the ads facade for an interstitial when a station's information opens, at most
// once a minute.
#include <gtest/gtest.h>

#include "network/MapGasStation.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "scenes/GameScenes.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class MapAdsTest : public testing::EngineFixture {};

TEST_F(MapAdsTest, OpeningAStationShowsAnInterstitialAtMostOnceAMinute) {
    RegisterGameScenes();
    engine().scenes().LoadNow("game", LoadSceneMode::Single);
    AdsSdkSettings sdk;
    sdk.fillRate = 1.0f;
    AdsSdk::Of(engine()).Configure(sdk);
    StepSeconds(3.0);  // started and loaded
    MapGasStation* station = engine().FindObjectOfType<MapGasStation>();
    ASSERT_NE(station, nullptr);
    station->OpenGasStationInfo();
    Step();
    ASSERT_NE(AdsSdk::Current().shownCard(), nullptr);
    StepSeconds(sdk.interstitialCardSeconds + 2.5);  // closes itself, the next one loads
    ASSERT_EQ(AdsSdk::Current().shownCard(), nullptr);
    station->OpenGasStationInfo();
    Step();
    EXPECT_EQ(AdsSdk::Current().shownCard(), nullptr) << "within the minute";
    StepSeconds(60.0);
    station->OpenGasStationInfo();
    Step();
    EXPECT_NE(AdsSdk::Current().shownCard(), nullptr);
}

}  // namespace
}  // namespace forecourt
