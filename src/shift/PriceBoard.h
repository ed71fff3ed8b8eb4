#pragma once
// The price board by the road: for each pump column, the grade this location sells from it and
// the price of a litre, as the designer data sets them. It follows the shift's location, which
// is known only once the shift opens.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/WorldText.h"
#include "shift/GasTypes.h"

namespace forecourt {

class PriceBoard : public Component {
public:
    // Row r of every face shows column r % GasTypes::kPumpColumns; one text each, so a board
    // may have a face to the road and one to the station.
    std::vector<Ref<WorldText>> gradeNames, prices;

    // Writes the rows for `location`; a location or grade the table lacks leaves its rows blank.
    void Show(const GasTypes& grades, int location);
    void LateUpdate() override;

private:
    int shown_ = -1;
};

}  // namespace forecourt
