#pragma once
// An engine with one UI root at the reference resolution, and quick builders for widgets and
// buttons placed in root space (origin at the window's middle, y up; window 1280x720, so root
// point (x, y) is window pixel (640 + x, 360 - y)).
#include <string>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "support/EngineFixture.h"

namespace forecourt::testing {

class UiFixture : public EngineFixture {
protected:
    UiFixture() : root_(GameObject::Create("Screen").AddComponent<UIRoot>()) {}

    UIRoot& root() { return root_; }
    UISystem& ui() { return UISystem::Of(engine()); }

    static Vector2 Screen(float rootX, float rootY) { return {640.0f + rootX, 360.0f - rootY}; }

    template <class W = UISprite>
    W& AddWidget(const std::string& name, Vector2 position, int width, int height, int depth = 0,
                 GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent ? *parent : root_.gameObject());
        object.transform().SetLocalPosition(Vector3(position, 0.0f));
        auto& widget = object.AddComponent<W>();
        widget.SetSize(width, height);
        widget.depth = depth;
        if constexpr (std::is_same_v<W, UISprite>) widget.spriteName = UISprite::kPlainPicture;
        return widget;
    }

    // A button whose clicks add one to `clicks`.
    UIButton& AddButton(const std::string& name, Vector2 position, int width, int height, int depth, int& clicks,
                        GameObject* parent = nullptr) {
        auto& widget = AddWidget(name, position, width, height, depth, parent);
        auto& button = widget.gameObject().AddComponent<UIButton>();
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }

private:
    UIRoot& root_;
};

}  // namespace forecourt::testing
