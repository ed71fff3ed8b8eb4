#pragma once
// Three lines of the station information that help decide: where the station stands (its shift's
// location), what it earns an hour now and after its next worker step, and its money box's
// capacity and when it will be full. For a station for sale the same, before it is bought. The
// figures come from the marker's own money box (its rate per worker, its amount and capacity),
// so they agree with what the box then does.
#include <array>
#include <string>

#include "network/GasStation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class MapMoneyBox;
class UILabel;

class StationFacts : public Component {
public:
    // The shift of station i plays location i mod 3: city, highway, desert.
    static constexpr int kLocationCount = 3;
    // As the map names them and the statistics file records them.
    static constexpr std::array<const char*, kLocationCount> kLocationNames{"City", "Highway", "Desert"};

    Ref<UILabel> locationLabel;
    Ref<UILabel> incomeLabel;
    Ref<UILabel> nextIncomeLabel;
    Ref<UILabel> boxLabel;

    void Update() override;

    static std::string LocationText(int index);
    // Coins an hour the box earns with these workers.
    static int IncomePerHour(const GasStation& station, const MapMoneyBox& box);
    static std::string IncomeText(const GasStation& station, const MapMoneyBox& box);
    // The income after the next step that changes it: a hire, a training, or for a station with no
    // worker step yet the first worker of the workplace its next level opens.
    static std::string NextIncomeText(const GasStation& station, const MapMoneyBox& box);
    static std::string BoxText(const GasStation& station, const MapMoneyBox& box);
};

}  // namespace forecourt
