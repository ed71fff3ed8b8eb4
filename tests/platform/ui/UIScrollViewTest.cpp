#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UICenterOnClick.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UIScrollView.h"

namespace forecourt::testing {
namespace {

// A 200x100 viewport on a column of five 40-high tickets laid out by a grid, whose top ticket
// starts at the viewport's top edge.
class UIScrollViewTest : public UiFixture {
protected:
    UIScrollViewTest() : viewport_(AddWidget<UIWidget>("Kassa", {0, 0}, 200, 100)) {
        view_ = &viewport_.gameObject().AddComponent<UIScrollView>();
        list_ = &GameObject::Create("Orders", viewport_.gameObject());
        grid_ = &list_->AddComponent<UIGrid>();
        grid_->arrangement = UIGridArrangement::Vertical;
        grid_->cellWidth = 200;
        grid_->cellHeight = 40;
        for (int i = 0; i < 5; ++i) {
            int& clicks = clicks_[i];
            UIButton& ticket = AddButton("Ticket" + std::to_string(i), {0, 0}, 180, 40, 0, clicks, list_);
            ticket.gameObject().AddComponent<UICenterOnClick>();
        }
        grid_->Reposition();
        list_->transform().SetLocalPosition({0, -50, 0});  // ticket 0's top at the viewport's top
    }

    float TicketMiddle(int index) const {
        return list_->transform().GetChild(index).gameObject().GetComponent<UIWidget>()->screenRect().center().y;
    }
    float ListY() const { return list_->transform().localPosition().y; }

    UIWidget& viewport_;
    UIScrollView* view_ = nullptr;
    GameObject* list_ = nullptr;
    UIGrid* grid_ = nullptr;
    int clicks_[5] = {};
};

TEST_F(UIScrollViewTest, TappingATicketGlidesItToTheMiddle) {
    Step();
    // Ticket 1 is the lowest one fully in view; its middle is 60 below the viewport's top.
    EXPECT_TRUE(UIInputRouter::ClickObject(list_->transform().GetChild(1).gameObject()));
    EXPECT_EQ(clicks_[1], 1);
    EXPECT_TRUE(view_->isSpringing());
    Step();
    EXPECT_GT(TicketMiddle(1), 360.0f);  // on its way, not there at once
    StepSeconds(2.0);
    EXPECT_FALSE(view_->isSpringing());
    EXPECT_NEAR(TicketMiddle(1), 360.0f, 1e-3f);
}

TEST_F(UIScrollViewTest, CentringOnTheListPutsItsMiddleInTheViewportsMiddle) {
    list_->AddComponent<UICenterOnClick>().OnClick();
    StepSeconds(2.0);
    EXPECT_NEAR(ListY(), 0.0f, 1e-3f);
    EXPECT_NEAR(TicketMiddle(2), 360.0f, 1e-3f);
}

TEST_F(UIScrollViewTest, DraggingMovesTheListWithinItsBounds) {
    // At the reference size a window pixel is one UI unit; dragging up moves the list up.
    EXPECT_TRUE(UIInputRouter::Drag(Screen(0, 0), {0, -30}));
    EXPECT_FLOAT_EQ(ListY(), -20.0f);
    UIInputRouter::Drag(Screen(0, 0), {0, -500});
    EXPECT_FLOAT_EQ(ListY(), 50.0f);  // the last ticket's bottom at the viewport's bottom
    UIInputRouter::Drag(Screen(0, 0), {40, 500});
    EXPECT_FLOAT_EQ(ListY(), -50.0f);  // back to the top; sideways it does not move
    EXPECT_FLOAT_EQ(list_->transform().localPosition().x, 0.0f);
    EXPECT_FALSE(UIInputRouter::Drag(Screen(0, 200), {0, -30}));
}

TEST_F(UIScrollViewTest, ADialogOverTheListKeepsItStill) {
    int dialogClicks = 0;
    AddButton("Dialog", {0, 0}, 400, 300, 50, dialogClicks);
    EXPECT_FALSE(UIInputRouter::Drag(Screen(0, 0), {0, -30}));
    EXPECT_FLOAT_EQ(ListY(), -50.0f);
}

TEST_F(UIScrollViewTest, AContentThatIsNotItsChildIsReportedWhenUsedNotEveryFrame) {
    view_->content = &GameObject::Create("Elsewhere");
    StepSeconds(1.0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
    view_->Scroll({0, 30});
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "content 'Elsewhere' is not its child"));
    const int warnings = log().Count(LogLevel::Warning);
    StepSeconds(1.0);
    EXPECT_EQ(log().Count(LogLevel::Warning), warnings);
}

}  // namespace
}  // namespace forecourt::testing
