#pragma once
// A component that writes each hook the engine calls on it into one journal, as "label.Hook", so
// a test can compare the order of calls across objects.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace forecourt::testing {

inline std::vector<std::string>& HookJournal() {
    static std::vector<std::string> journal;
    return journal;
}

class HookRecorder : public Component {
public:
    std::string label = "?";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) const { HookJournal().push_back(label + "." + hook); }
};

inline HookRecorder& AddRecorder(GameObject& object, const std::string& label) {
    auto& recorder = object.AddComponent<HookRecorder>();
    recorder.label = label;
    return recorder;
}

}  // namespace forecourt::testing
