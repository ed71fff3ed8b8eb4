#pragma once
namespace forecourt {

// "Rewards": a stand-in top bar with the wallet and the map's reward slots over a plain city
// colour, with the ads facade; the rewards, wheel and lock items exactly as the map builds them.
// For trying and testing them on their own.
void RegisterRewardsScene();

}  // namespace forecourt
