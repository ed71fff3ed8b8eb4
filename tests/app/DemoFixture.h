#pragma once
// An engine with the "Demo" scene loaded and laid out at the 1280x720 reference size: a button
// that counts clicks into UI/Panel/Status, a text field UI/NameField and a hint UI/Hint whose
// close button is tagged for Esc.
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "scenes/DemoScene.h"
#include "support/EngineFixture.h"

namespace forecourt::testing {

class DemoFixture : public EngineFixture {
protected:
    DemoFixture() {
        RegisterDemoScene();
        engine().scenes().LoadNow("Demo", LoadSceneMode::Single);
        Step();
    }

    static std::string StatusText() { return GameObject::Find("UI/Panel/Status")->GetComponent<UILabel>()->text; }
    Vector2 PointOf(const char* path) {
        Vector2 point;
        EXPECT_TRUE(UISystem::Of(engine()).TouchPointOf(*GameObject::Find(path), point)) << path;
        return point;
    }
};

}  // namespace forecourt::testing
