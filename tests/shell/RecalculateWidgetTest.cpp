// A widget shown again is laid out at once, not on the next frame's layout pass.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/UiFixture.h"
#include "shell/RecalculateWidget.h"

namespace forecourt {
namespace {

class RecalculateWidgetTest : public testing::UiFixture {
protected:
    RecalculateWidgetTest() : panel_(AddWidget("Panel", Vector2(0.0f), 400, 200)) {}

    // Covers the panel edge to edge, like a dialog's dimmed backdrop; hidden until shown.
    UIWidget& Cover(const std::string& name) {
        UIWidget& cover = AddWidget(name, Vector2(0.0f), 10, 10, 1, &panel_.gameObject());
        cover.leftAnchor = UIAnchor::At(0.0f);
        cover.rightAnchor = UIAnchor::At(1.0f);
        cover.bottomAnchor = UIAnchor::At(0.0f);
        cover.topAnchor = UIAnchor::At(1.0f);
        return cover;
    }

    UIWidget& panel_;
};

TEST_F(RecalculateWidgetTest, ShownAgainItFitsWhatChangedWhileItWasHidden) {
    UIWidget& plain = Cover("Plain");
    UIWidget& refreshed = Cover("Refreshed");
    refreshed.gameObject().AddComponent<RecalculateWidget>();
    Step();
    plain.gameObject().SetActive(false);
    refreshed.gameObject().SetActive(false);
    panel_.SetSize(800, 300);
    Step();

    plain.gameObject().SetActive(true);
    refreshed.gameObject().SetActive(true);
    EXPECT_EQ(refreshed.size(), Vector2(800.0f, 300.0f));
    // Without it the new size waits for the next layout pass.
    EXPECT_EQ(plain.size(), Vector2(400.0f, 200.0f));
    Step();
    EXPECT_EQ(plain.size(), Vector2(800.0f, 300.0f));
}

TEST_F(RecalculateWidgetTest, LaysOutTheWidgetItIsGivenOrElseItsOwn) {
    UIWidget& cover = Cover("Cover");
    GameObject& holder = GameObject::Create("Holder", root().gameObject());
    holder.SetActive(false);
    {
        Engine::BuildScope scope(engine());
        holder.AddComponent<RecalculateWidget>().widget = cover;
    }
    panel_.SetSize(600, 100);
    holder.SetActive(true);
    EXPECT_EQ(cover.size(), Vector2(600.0f, 100.0f));

    // A plain object with no widget of its own does nothing.
    GameObject& bare = GameObject::Create("Bare");
    bare.AddComponent<RecalculateWidget>();
    EXPECT_FALSE(bare.GetComponent<RecalculateWidget>()->widget);
}

}  // namespace
}  // namespace forecourt
