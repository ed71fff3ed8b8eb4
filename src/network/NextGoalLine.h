#pragma once
// The line under the map's top bar that names the next goal (NextGoal) with the wallet's balance;
// a tap on it opens that station. And the words of the congratulations after a station is bought,
// which name the same next goal as the line: two "Next" goals side by side must not disagree.
#include <functional>
#include <optional>
#include <string>

#include "network/NextGoal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class UILabel;

class NextGoalLine : public Component {
public:
    Ref<GameObject> line;
    Ref<UILabel> label;
    // Whether the player's first shift is still ahead; until then the line points at it.
    std::function<bool()> firstShiftAhead;

    void Update() override;
    // Bound to the line: the goal's station selected and its information open.
    void BtnOpen();

    // The goal over the network in play, priced by its staff table; the first shift before all.
    std::optional<NextGoal> Current() const;
    static NextGoal::WorkerPrice StaffPrices();

private:
    std::optional<NextGoal> shown_;
};

// Fills the congratulations text whenever the panel shows: the next goal, as the line names it.
class StationBoughtText : public Component {
public:
    Ref<UILabel> label;

    void OnEnable() override;
    // Without a goal (nothing left to buy) the words say the station is the player's.
    static std::string TextFor(const std::optional<NextGoal>& next, const std::string& stationName, int balance);
};

}  // namespace forecourt
