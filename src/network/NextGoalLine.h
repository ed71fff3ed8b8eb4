#pragma once
// The line under the map's top bar that names the next goal (NextGoal) with the wallet's balance;
// a tap on it opens that station. And the words of the congratulations after a station is bought,
// which name that station's own next step and its price.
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

// Fills the congratulations text whenever the panel shows: the station just bought and its next step.
class StationBoughtText : public Component {
public:
    Ref<UILabel> label;

    void OnEnable() override;
    static std::string TextFor(const GasStation& station, int balance);
};

}  // namespace forecourt
