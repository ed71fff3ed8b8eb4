#pragma once
// The rewards of the map scene, built into the slots the map's top bar leaves for them: the free
// and video reward buttons with their indicators and countdowns, the wheel button, the reward and
// lock dialogs of the wallet, the casino panel with the twelve-cell wheel and its ticking pointer,
// badges and result panel, and two wheel skins as lock items (one for a video, one for coins).
// Also the ads facade with its provider, set up from data/ads.
#include <string>

#include "platform/core/Transform.h"

namespace forecourt {

class AdsManager;
class MapCasino;
class RewardedVideoController;
class TimeBasedItem;
class UIButton;

struct MapRewardSlots {
    RewardedVideoController* wallet = nullptr;  // its dialog fields are set here
    Transform* freeRewardSlot = nullptr;        // 130 x 52 widgets in the top bar
    Transform* videoRewardSlot = nullptr;
    Transform* wheelSlot = nullptr;
    Transform* dialogs = nullptr;               // a full-screen layer over the map for panels
};

struct MapRewards {
    TimeBasedItem* freeReward = nullptr;
    TimeBasedItem* videoReward = nullptr;
    MapCasino* casino = nullptr;
};

// Builds everything named above, the spinning wheel when the first spin needs it; call it while the
// scene is being built.
MapRewards BuildMapRewards(const MapRewardSlots& slots);

// A hint under a top-bar button that says what it is, on hover and with the focus ring.
void AddHint(UIButton& button, const std::string& text);

// The ads facade (surviving scene loads, a single instance) with its provider, keyed from
// data/ads/ad_units.xml, and the simulated SDK set from data/ads/simulated_sdk.xml. A slip in a
// file is logged with its field; advertising then stays off (or the SDK keeps its defaults).
AdsManager& BuildAdsFacade();

}  // namespace forecourt
