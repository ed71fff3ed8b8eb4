#include "shell/FrameTimeLabel.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "shell/GameOptions.h"

namespace forecourt {

namespace {

constexpr float kMeanWeight = 0.1f;      // of the newest frame in the running mean
constexpr float kShowEverySeconds = 0.25f;  // a figure changing every frame cannot be read

}  // namespace

void FrameTimeLabel::Update() {
    if (!label) return;
    if (!game_options::IsOn(gameObject().engine().settings(), OptionId::ShowFrameTime)) {
        label->text.clear();
        return;
    }
    const float frame = Time::unscaledDeltaTime();
    meanSeconds_ = meanSeconds_ <= 0.0f ? frame : meanSeconds_ + (frame - meanSeconds_) * kMeanWeight;
    sinceShown_ += frame;
    if (sinceShown_ < kShowEverySeconds && !label->text.empty()) return;
    sinceShown_ = 0.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(meanSeconds_) * 1000.0);
    label->text = text;
}

}  // namespace forecourt
