// The price board: each row shows the grade the location sells from its column and the price of
// a litre; what the table lacks shows blank, never another location's prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shift/GasTypes.h"
#include "shift/PriceBoard.h"
#include "support/EngineFixture.h"

namespace forecourt::testing {
namespace {

class PriceBoardTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject& data = GameObject::Create("Grades");
        grades_ = &data.AddComponent<GasTypes>();
        grades_->gasTypes = {{"Regular 92", 1.45f}, {"Premium 95", 1.62f}, {"Diesel", 1.5f}};
        // The third location names a grade the list does not have.
        grades_->numbersForScene = {{{0, 1, 2}}, {{2, 2, 0}}, {{1, 7, 0}}};
        GameObject& board = GameObject::Create("Board");
        board_ = &board.AddComponent<PriceBoard>();
        // Two faces of three rows.
        for (int row = 0; row < 2 * GasTypes::kPumpColumns; ++row) {
            board_->gradeNames.emplace_back(GameObject::Create("Name").AddComponent<WorldText>());
            board_->prices.emplace_back(GameObject::Create("Price").AddComponent<WorldText>());
        }
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < board_->gradeNames.size(); ++i)
            rows.push_back(board_->gradeNames[i]->text + "|" + board_->prices[i]->text);
        return rows;
    }
    GasTypes* grades_ = nullptr;
    PriceBoard* board_ = nullptr;
};

TEST_F(PriceBoardTest, EachFaceShowsTheLocationsColumnsWithTheirPrices) {
    const struct {
        int location;
        std::vector<std::string> face;
    } cases[] = {
        {0, {"Regular 92|1.45", "Premium 95|1.62", "Diesel|1.50"}},
        {1, {"Diesel|1.50", "Diesel|1.50", "Regular 92|1.45"}},
        {2, {"Premium 95|1.62", "|", "Regular 92|1.45"}},  // the missing grade's row is blank
        {3, {"|", "|", "|"}},                               // a location the table lacks
        {-1, {"|", "|", "|"}},
    };
    for (const auto& c : cases) {
        board_->Show(*grades_, 0);  // something else shown first: every row is written anew
        board_->Show(*grades_, c.location);
        std::vector<std::string> both = c.face;
        both.insert(both.end(), c.face.begin(), c.face.end());
        EXPECT_EQ(Rows(), both) << "location " << c.location;
    }
}

}  // namespace
}  // namespace forecourt::testing
