/*
 * Turns the grade table into the board's text. LateUpdate polls the shift's location and calls
 * Show only when it differs from the last one shown, so the texts are rewritten once per change,
 * not every frame.
 */
#include "shift/PriceBoard.h"

#include <cstdio>

#include "shift/Game3d.h"
#include "shift/ShiftContext.h"

namespace forecourt {

void PriceBoard::Show(const GasTypes& grades, int location) {
    const std::vector<int>* columns =
        grades.HasLocation(location) ? &grades.numbersForScene[static_cast<std::size_t>(location)].numbers : nullptr;
    // The two lists may differ in length, so the loop runs to the longer one and each write below
    // checks its own list.
    for (std::size_t row = 0; row < gradeNames.size() || row < prices.size(); ++row) {
        const std::size_t column = row % GasTypes::kPumpColumns;
        const GasTypes::GasType* grade = nullptr;
        if (columns && column < columns->size()) {
            // An index into gasTypes; a negative or too large one leaves grade null, which blanks
            // the row.
            const int number = (*columns)[column];
            if (number >= 0 && static_cast<std::size_t>(number) < grades.gasTypes.size())
                grade = &grades.gasTypes[static_cast<std::size_t>(number)];
        }
        char price[32] = "";
        if (grade) std::snprintf(price, sizeof price, "%.2f", static_cast<double>(grade->costForLiter));
        if (row < gradeNames.size())
            if (WorldText* name = gradeNames[row].get()) name->text = grade ? grade->gasName : std::string();
        if (row < prices.size())
            if (WorldText* text = prices[row].get()) text->text = price;
    }
}

void PriceBoard::LateUpdate() {
    // A board in a scene without a shift or grades keeps what it shows.
    const ShiftContext& parts = ShiftContext::Of(*this);
    const Game3d* shift = parts.Find<Game3d>();
    const GasTypes* grades = parts.Find<GasTypes>();
    // shown_ starts at -1, so a location still at -1 writes nothing.
    if (!shift || !grades || shift->locationNum == shown_) return;
    shown_ = shift->locationNum;
    Show(*grades, shown_);
}

}  // namespace forecourt
