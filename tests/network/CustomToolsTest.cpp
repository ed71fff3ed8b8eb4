// Rows of panel elements: sizes and names of a new row, showing, lighting and repainting parts of it.
#include <gtest/gtest.h>

#include "network/CustomTools.h"
#include "network/MapWorkplaceStar.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UISprite.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Builds rows of stars through CustomTools::SetGrid and checks their sizes, names and later
// changes. A test first calls MakeRow, which also points grid at the row made last, then hands the
// row and the Element template to SetGrid. The list that comes back is what the calls for showing,
// lighting, repainting and destroying work on.
class CustomToolsTest : public testing::EngineFixture {
protected:
    GameObject& MakeRow(int width, int height) {
        GameObject& row = GameObject::Create("Row");
        row.AddComponent<UIWidget>().SetSize(width, height);
        grid = &row.AddComponent<UIGrid>();
        // Starts disabled so that a test can see SetGrid switch it on.
        grid->SetEnabled(false);
        return row;
    }
    // The template's function builds one star under the parent it is given: a 50 by 50 square, so
    // a resize that loses the proportions shows, with a "Lit" child for MapWorkplaceStar to refer
    // to.
    static Template Element() {
        return Template{"Star", [](Transform* parent) -> GameObject& {
                            GameObject& star = GameObject::Create("Star", parent);
                            star.AddComponent<UISprite>().SetSize(50, 50);
                            GameObject& lit = GameObject::Create("Lit", star);
                            star.AddComponent<MapWorkplaceStar>().enableStar = lit;
                            return star;
                        }};
    }
    UIGrid* grid = nullptr;
};

TEST_F(CustomToolsTest, SetGridSizesTheRowAndNamesItsElements) {
    struct Case {
        const char* what;
        int width, height, count;
        TypeOfResizeWidget type;
        int offset;
        int rowWidth, rowHeight, cell, elementWidth;
    };
    // By height, the cell is the row's height of 40, the row becomes 4 * 40 = 160 wide and an
    // element is 40 - 5 = 35. By width, the row keeps its 302, the cell and the row's height are
    // 302 / 5 = 60 and an element is 60 - 4 = 56.
    const Case cases[] = {
        {"by height: n square cells side by side", 300, 40, 4, TypeOfResizeWidget::BaseOnHeight, 5, 160, 40, 40, 35},
        {"by width: the height is the width over n, remainder dropped", 302, 300, 5, TypeOfResizeWidget::BaseOnWidth, 4, 302,
         60, 60, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& row = MakeRow(c.width, c.height);
        const GridElements elements = CustomTools::SetGrid(row, Element(), c.count, c.type, c.offset);
        const auto* widget = row.GetComponent<UIWidget>();
        EXPECT_EQ(widget->width(), c.rowWidth);
        EXPECT_EQ(widget->height(), c.rowHeight);
        EXPECT_EQ(grid->cellWidth, static_cast<float>(c.cell));
        EXPECT_EQ(grid->cellHeight, static_cast<float>(c.cell));
        EXPECT_TRUE(grid->enabled()) << "enabled so that it lays the row out";
        ASSERT_EQ(static_cast<int>(elements.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            const GameObject& element = *elements[static_cast<std::size_t>(i)];
            // Names count from 1, list positions from 0.
            EXPECT_EQ(element.name, "Star_" + std::to_string(i + 1));
            EXPECT_EQ(element.transform().parent(), &row.transform());
            EXPECT_EQ(element.GetComponent<UIWidget>()->width(), c.elementWidth);
            EXPECT_EQ(element.GetComponent<UIWidget>()->height(), c.elementWidth) << "keeps its square shape";
        }
    }
}

TEST_F(CustomToolsTest, NoElementsLeavesTheRowAlone) {
    GameObject& row = MakeRow(120, 40);
    // Differs from the 40 that this row's height would give, so a grid that was touched shows.
    grid->cellWidth = 7.0f;
    EXPECT_TRUE(CustomTools::SetGrid(row, Element(), 0, TypeOfResizeWidget::BaseOnHeight, 5).empty());
    EXPECT_EQ(row.GetComponent<UIWidget>()->width(), 120);
    EXPECT_EQ(grid->cellWidth, 7.0f);
    EXPECT_EQ(row.transform().childCount(), 0);
}

TEST_F(CustomToolsTest, ShowingLightingAndRepaintingTheFirstOnes) {
    GameObject& row = MakeRow(100, 20);
    const GridElements stars = CustomTools::SetGrid(row, Element(), 3, TypeOfResizeWidget::BaseOnHeight, 5);
    const auto shown = [&] {
        int count = 0;
        for (const auto& star : stars) count += star->activeSelf() ? 1 : 0;
        return count;
    };
    // A count beyond the row's three elements shows them all instead of reading past the end.
    CustomTools::ToggleGridElements(stars, 7);
    EXPECT_EQ(shown(), 3);
    CustomTools::ToggleGridElements(stars, 0);
    EXPECT_EQ(shown(), 0);
    CustomTools::ToggleGridElements(stars, 2);
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(stars[2]->activeSelf());

    CustomTools::SetStarsSprite(stars, 2);
    // The 2 is a count from the left: positions 0 and 1 are lit and position 2 is not.
    EXPECT_TRUE(stars[0]->GetComponent<MapWorkplaceStar>()->isEnable);
    EXPECT_TRUE(stars[1]->GetComponent<MapWorkplaceStar>()->isEnable);
    EXPECT_FALSE(stars[2]->GetComponent<MapWorkplaceStar>()->isEnable);

    // This call takes a count, again allowed to exceed the row, while SetGridElementSprite below
    // takes a single position counted from 0.
    CustomTools::ChangeGridElementSprite(stars, "lit", 10);
    for (const auto& star : stars) EXPECT_EQ(star->GetComponent<UISprite>()->spriteName, "lit");
    CustomTools::SetGridElementSprite(stars, "odd", 3);  // outside the row: nothing
    CustomTools::SetGridElementSprite(stars, "odd", 1);
    EXPECT_EQ(stars[1]->GetComponent<UISprite>()->spriteName, "odd");
    EXPECT_EQ(stars[2]->GetComponent<UISprite>()->spriteName, "lit");
}

TEST_F(CustomToolsTest, AnEmptyRowIsLeftAloneAndDestroyingEmptiesTheList) {
    GridElements none;
    CustomTools::ToggleGridElements(none, 3);  // no parent grid to reach: nothing happens
    GameObject& row = MakeRow(100, 20);
    // Not const, because destroying the elements also clears the caller's list.
    GridElements stars = CustomTools::SetGrid(row, Element(), 2, TypeOfResizeWidget::BaseOnHeight, 5);
    CustomTools::DesroyGridElements(stars);
    EXPECT_TRUE(stars.empty());
    // The list empties at once, but the row's children are counted only after a step has let the
    // destruction finish.
    Step();
    EXPECT_EQ(row.transform().childCount(), 0);
}

}  // namespace
}  // namespace forecourt
