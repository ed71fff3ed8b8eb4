/*
 * Finds the cheapest purchase open to the player by walking the station list once. Cheapest hands
 * each station to StepsOf, which turns its possible purchases into candidates, and Consider keeps
 * the best so far together with its rank. FirstShift makes no comparison and takes the first
 * unlocked station in list order. Nothing is kept between calls.
 */
#include "network/NextGoal.h"

#include <tuple>

namespace forecourt {
namespace {

// The order of kinds among steps of one price: the one that earns soonest first.
int Rank(TypeOfTransaction kind, const WorkPlace* workplace) {
    if (kind == TypeOfTransaction::WorkplaceUpgrade) return workplace && workplace->slotType == TypeOfWorkPlace::Free ? 0 : 1;
    return kind == TypeOfTransaction::GasStationUpgrade ? 2 : 3;
}

// best and bestRank change together. Price decides first, then rank, then station: a 500 coin hire
// (rank 0) at station 3 replaces a 500 coin upgrade (rank 2) at station 0. On a full tie the
// earlier candidate stays, so of two equally priced free workplaces at one station the lower index
// wins.
void Consider(std::optional<NextGoal>& best, int& bestRank, NextGoal candidate, int rank) {
    if (candidate.price <= 0) return;  // a step without a price is data, not a goal
    if (best && std::tie(best->price, bestRank, best->station) <= std::tie(candidate.price, rank, candidate.station)) return;
    best = std::move(candidate);
    bestRank = rank;
}

void StepsOf(const GasStation& g, const NextGoal::WorkerPrice& workerPrice, std::optional<NextGoal>& best, int& bestRank) {
    if (g.isLocked) {
        Consider(best, bestRank, {g.index, TypeOfTransaction::GasStationBuy, -1, g.price, "Buy " + g.name},
                 Rank(TypeOfTransaction::GasStationBuy, nullptr));
        // A station for sale offers only its purchase; its level and workplaces are not looked at.
        return;
    }
    if (g.level < g.maxLevel)
        Consider(best, bestRank,
                 {g.index, TypeOfTransaction::GasStationUpgrade, -1, g.priceUpgrade,
                  "Upgrade " + g.name + " to level " + std::to_string(g.level + 1)},
                 Rank(TypeOfTransaction::GasStationUpgrade, nullptr));
    for (std::size_t i = 0; i < g.workplaces.size(); ++i) {
        const WorkPlace& w = g.workplaces[i];
        // An empty std::function would throw when called, so without prices hiring and training
        // are left out.
        if (w.slotType == TypeOfWorkPlace::Locked || w.level >= w.maxLevel || !workerPrice) continue;
        const std::string step = w.slotType == TypeOfWorkPlace::Free
                                     ? "Hire a worker at " + g.name
                                     : "Train " + w.workerName.value_or("the worker") + " at " + g.name + " to level " +
                                           std::to_string(w.level + 1);
        Consider(best, bestRank,
                 {g.index, TypeOfTransaction::WorkplaceUpgrade, static_cast<int>(i), workerPrice(w.level + 1, g.index), step},
                 Rank(TypeOfTransaction::WorkplaceUpgrade, &w));
    }
}

}  // namespace

std::optional<NextGoal> NextGoal::Cheapest(const GasStationList& stations, const WorkerPrice& workerPrice) {
    std::optional<NextGoal> best;
    int bestRank = 0;
    for (const GasStation& g : stations) StepsOf(g, workerPrice, best, bestRank);
    return best;
}

std::optional<NextGoal> NextGoal::FirstShift(const GasStationList& stations) {
    for (const GasStation& g : stations)
        if (!g.isLocked) return NextGoal{g.index, TypeOfTransaction::None, -1, 0, "Play your first shift at " + g.name};
    return std::nullopt;
}

std::string NextGoal::Text(int balance) const {
    if (price <= 0) return step;
    return step + ": " + std::to_string(price) + " coins, you have " + std::to_string(balance);
}

}  // namespace forecourt
