/*
 * Checks where a grid puts its children, both when Reposition is called directly and when an
 * enabled grid lays them out on its next update. The fixture starts children at (999, 999), which
 * no expected layout contains, so a child still there was not moved. The positions it collects are
 * relative to the grid's object, with y pointing up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/core/Template.h"
#include "platform/ui/UIGrid.h"
#include "support/CaseNames.h"

namespace forecourt::testing {
namespace {

class UIGridTest : public UiFixture {
protected:
    // gridObject_ must be set before AddChild runs, since that is the parent it uses. The new grid
    // is enabled, so the first Step would lay it out even without Reposition.
    UIGrid& MakeGrid(int children, float cellWidth, float cellHeight) {
        gridObject_ = &GameObject::Create("Row", root().gameObject());
        auto& grid = gridObject_->AddComponent<UIGrid>();
        grid.cellWidth = cellWidth;
        grid.cellHeight = cellHeight;
        for (int i = 0; i < children; ++i) AddChild();
        return grid;
    }
    GameObject& AddChild() {
        return AddWidget("Cell" + std::to_string(gridObject_->transform().childCount()), {999, 999}, 10, 10, 0,
                         gridObject_)
            .gameObject();
    }
    // Hidden children are listed too, in child order, so an index here is the same as the one for
    // GetChild.
    std::vector<Vector2> Positions() const {
        std::vector<Vector2> found;
        for (const Transform* child : gridObject_->transform().children())
            found.emplace_back(child->localPosition().x, child->localPosition().y);
        return found;
    }

    GameObject* gridObject_ = nullptr;
};

struct LayoutCase {
    const char* name;
    UIGridArrangement arrangement;
    int maxPerLine;
    Vector2 pivot;
    int children;
    std::vector<Vector2> expected;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class GridLayouts : public UIGridTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GridLayouts, ChildrenSitInTheMiddleOfTheirCells) {
    const LayoutCase& c = GetParam();
    UIGrid& grid = MakeGrid(c.children, 10, 20);
    grid.arrangement = c.arrangement;
    grid.maxPerLine = c.maxPerLine;
    grid.pivot = c.pivot;
    grid.Reposition();
    EXPECT_EQ(Positions(), c.expected) << c.name;
}

// A maxPerLine of 0 sets no limit. Four cells of width 10 centred on the origin start at -20, so
// their middles are -15, -5, 5 and 15. With the pivot at the top-left the block grows right and
// down: the third child opens a second row at y = -10 - 20 = -30.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLayouts,
    ::testing::Values(
        LayoutCase{
            "one centred row", UIGridArrangement::Horizontal, 0, {0.5f, 0.5f}, 4, {{-15, 0}, {-5, 0}, {5, 0}, {15, 0}}},
        LayoutCase{"rows of two from the top-left",
                   UIGridArrangement::Horizontal,
                   2,
                   {0, 1},
                   3,
                   {{5, -10}, {15, -10}, {5, -30}}},
        LayoutCase{
            "one centred column", UIGridArrangement::Vertical, 0, {0.5f, 0.5f}, 3, {{0, 20}, {0, 0}, {0, -20}}}),
    testing::ByCaseName());

// Two cells remain, 20 wide in all, so the middles are -5 and 5. Destroy has not yet taken the
// child out of the list when the positions are read, which is why the last child is still at index
// 3.
TEST_F(UIGridTest, HiddenChildrenAndChildrenBeingDestroyedTakeNoCell) {
    UIGrid& grid = MakeGrid(4, 10, 10);
    GameObject& hidden = gridObject_->transform().GetChild(1).gameObject();
    hidden.SetActive(false);
    Destroy(gridObject_->transform().GetChild(2).gameObject());
    grid.Reposition();
    const auto positions = Positions();
    EXPECT_EQ(positions[0], Vector2(-5, 0));
    EXPECT_EQ(positions[3], Vector2(5, 0));
    EXPECT_EQ(positions[1], Vector2(999, 999));
}

// Game code changes the children and then enables the grid to have them laid out again.
TEST_F(UIGridTest, EnablingLaysOutOnTheNextUpdateAndThenSwitchesOff) {
    UIGrid& grid = MakeGrid(2, 10, 10);
    EXPECT_EQ(Positions()[0], Vector2(999, 999));
    Step();
    EXPECT_EQ(Positions(), (std::vector<Vector2>{{-5, 0}, {5, 0}}));
    EXPECT_FALSE(grid.enabled());

    // The grid is off by now, so a new child alone triggers no layout.
    AddChild();
    Step();
    EXPECT_EQ(Positions()[2], Vector2(999, 999));
    grid.SetEnabled(true);
    Step();
    EXPECT_EQ(Positions(), (std::vector<Vector2>{{-10, 0}, {0, 0}, {10, 0}}));
    EXPECT_FALSE(grid.enabled());
}

// A row of four square cells sized from the row's height, its elements cut 5 narrower and kept
// square: the elements fall inside the row widget, centred in their cells.
TEST_F(UIGridTest, SquareElementsFillARowSizedFromItsHeight) {
    UIWidget& row = AddWidget<UIWidget>("Stars", {0, 100}, 300, 40);
    UIGrid& grid = row.gameObject().AddComponent<UIGrid>();
    // The row must be as wide as its four cells for the first middle to be 20 from its left edge.
    // At the original 300 the centred block would start (300 - 160) / 2 = 70 further in.
    row.SetSize(40 * 4, 40);
    grid.cellWidth = grid.cellHeight = 40;
    std::vector<UISprite*> stars;
    for (int i = 1; i <= 4; ++i) {
        UISprite& star = AddWidget("Star_" + std::to_string(i), {0, 0}, 30, 30, 0, &row.gameObject());
        // Set before the width, so that SetWidth(35) also brings the height from 30 to 35.
        star.SetKeepAspectRatio(AspectRatioSource::BasedOnWidth);
        star.SetWidth(static_cast<int>(grid.cellWidth) - 5);
        stars.push_back(&star);
    }
    Step();
    const UIRect rowRect = row.screenRect();
    for (int i = 0; i < 4; ++i) {
        const UIRect starRect = stars[i]->screenRect();
        EXPECT_EQ(starRect.width(), 35);
        EXPECT_EQ(starRect.height(), 35);
        EXPECT_FLOAT_EQ(starRect.center().x, rowRect.xMin + 20 + 40 * i);
        EXPECT_FLOAT_EQ(starRect.center().y, rowRect.center().y);
    }
}

}  // namespace
}  // namespace forecourt::testing
