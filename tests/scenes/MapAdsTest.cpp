// The map asks the ads facade for an interstitial when a station's information opens, at most
// once a minute, when its settings use interstitials; the desktop build's settings do not.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "network/MapGasStation.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "scenes/GameScenes.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class MapAdsTest : public testing::EngineFixture {};

TEST_F(MapAdsTest, TheShippedSettingsShowNoInterstitialWhenAStationOpens) {
    RegisterGameScenes();
    engine().scenes().LoadNow("game", LoadSceneMode::Single);
    ASSERT_NE(AdsManager::Instance, nullptr);
    EXPECT_FALSE(AdsManager::Instance->useInterstitialBanner);
    AdsSdkSettings sdk;
    sdk.fillRate = 1.0f;
    AdsSdk::Of(engine()).Configure(sdk);
    StepSeconds(3.0);
    MapGasStation* station = engine().FindObjectOfType<MapGasStation>();
    ASSERT_NE(station, nullptr);
    station->OpenGasStationInfo();
    Step();
    EXPECT_EQ(AdsSdk::Current().shownCard(), nullptr);
}

TEST_F(MapAdsTest, OpeningAStationShowsAnInterstitialAtMostOnceAMinute) {
    RegisterGameScenes();
    engine().scenes().LoadNow("game", LoadSceneMode::Single);
    // A build whose settings use interstitials; the facade reads the flag when it starts.
    ASSERT_NE(AdsManager::Instance, nullptr);
    AdsManager::Instance->useInterstitialBanner = true;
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
