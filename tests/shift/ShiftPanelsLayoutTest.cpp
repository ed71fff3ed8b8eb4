// The cash desk and the order window open under the tutorial's tip, not over it: the tip and its
// key line stay readable above them, and the pumps' status row below, in every window shape.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "ShiftFixture.h"

namespace forecourt {
namespace {

class ShiftPanelsLayoutTest : public testing::ShiftFixture {
protected:
    UIRect RectOf(const char* path) {
        GameObject* object = GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<UIWidget>()->screenRect() : UIRect{};
    }
    static bool Overlap(const UIRect& a, const UIRect& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    }
};

TEST_F(ShiftPanelsLayoutTest, TheDialogsLeaveTheTipAndThePumpRowClear) {
    const struct {
        int width, height;
    } windows[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}};
    LoadShift();
    game().kassaUI->SetActive(true);
    game().windowTakeOrder->SetActive(true);
    for (const auto& window : windows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        UISystem::Of(engine()).SetScreenSize(window.width, window.height);
        Frames(1);
        // Where the tip shows (its panel slides in and out of this place).
        const UIRect tip = RectOf("ShiftScreen/Tutorial");
        const UIRect pumps = RectOf("ShiftScreen/PumpStatus/PumpSlot0");
        for (const char* dialog : {"ShiftScreen/KassaUI", "ShiftScreen/WindowTakeOrder"}) {
            SCOPED_TRACE(dialog);
            const UIRect rect = RectOf(dialog);
            EXPECT_FALSE(Overlap(rect, tip));
            EXPECT_FALSE(Overlap(rect, pumps));
        }
    }
}

}  // namespace
}  // namespace forecourt
