// UI layout of a screen with 1,000 widgets: in a frame where nothing moved, and in one where the
// window changed shape (every anchored widget laid out again) and every other widget moved.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

namespace forecourt {
namespace {

constexpr int kPanels = 50;
constexpr int kPerPanel = 19;  // 50 panels of 19 widgets and the panels: 1,000 widgets

// Panels in a column down the left edge, each anchored to the root; in each, labels anchored to
// the panel's edges and icons placed by position, as a list screen would have them.
std::vector<UIWidget*> BuildScreen() {
    std::vector<UIWidget*> loose;
    GameObject& screen = GameObject::Create("Screen");
    screen.AddComponent<UIRoot>();
    for (int p = 0; p < kPanels; ++p) {
        GameObject& panelObject = GameObject::Create("Panel" + std::to_string(p), screen);
        auto& panel = panelObject.AddComponent<UISprite>();
        panel.spriteName = UISprite::kPlainPicture;
        panel.SetSize(400, 14);
        panel.leftAnchor = UIAnchor::At(0, 10);
        panel.topAnchor = UIAnchor::At(1, -10.0f - 14.0f * static_cast<float>(p));
        for (int i = 0; i < kPerPanel; ++i) {
            GameObject& child = GameObject::Create("Item" + std::to_string(i), panelObject);
            if (i % 2 == 0) {
                auto& label = child.AddComponent<UILabel>();
                label.text = "Item";
                label.SetSize(60, 12);
                label.leftAnchor = UIAnchor::At(0, 4.0f + 20.0f * static_cast<float>(i));
                label.bottomAnchor = UIAnchor::At(0, 1);
                label.topAnchor = UIAnchor::At(1, -1);
            } else {
                auto& icon = child.AddComponent<UISprite>();
                icon.spriteName = UISprite::kPlainPicture;
                icon.SetSize(12, 12);
                child.transform().SetLocalPosition({20.0f * static_cast<float>(i) - 180.0f, 0, 0});
                loose.push_back(&icon);
            }
        }
    }
    return loose;
}

void BM_LayoutNothingMoved(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    BuildScreen();
    UISystem& ui = UISystem::Of(engine);
    ui.UpdateLayouts();
    for (auto _ : state) ui.UpdateLayouts();
    state.SetLabel("1000 widgets");
}
BENCHMARK(BM_LayoutNothingMoved)->Unit(benchmark::kMicrosecond);

void BM_LayoutEverythingMoved(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const std::vector<UIWidget*> loose = BuildScreen();
    UISystem& ui = UISystem::Of(engine);
    ui.UpdateLayouts();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        ui.SetScreenSize(wide ? 1600 : 1280, 720);
        for (UIWidget* widget : loose) {
            Vector3 position = widget->transform().localPosition();
            position.y = wide ? 1.0f : 0.0f;
            widget->transform().SetLocalPosition(position);
        }
        ui.UpdateLayouts();
    }
    state.SetLabel("1000 widgets, window reshaped and loose widgets moved each frame");
}
BENCHMARK(BM_LayoutEverythingMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace forecourt
