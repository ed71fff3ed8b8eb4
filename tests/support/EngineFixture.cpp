/*
 * Runs one headless engine per test; a restart swaps the engine but keeps the data folder.
 */
#include "support/EngineFixture.h"

#include <cmath>

namespace forecourt::testing {

EngineFixture::EngineFixture() : dataDir_("forecourt-engine") {
    Log::SetStderrEnabled(false);
    RestartEngine();
}

EngineFixture::~EngineFixture() {
    engine_.reset();
    Log::SetStderrEnabled(true);
}

void EngineFixture::RestartEngine(std::uint64_t seed) {
    // The old engine goes first, so two never share the data folder.
    engine_.reset();
    EngineOptions options;
    options.dataDir = dataDir_.path();
    options.seed = seed;
    options.headless = true;
    engine_ = std::make_unique<Engine>(options);
}

void EngineFixture::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine_->Frame(dt);
}

void EngineFixture::StepSeconds(double seconds, double dt) {
    // Rounds up to whole frames; the 1e-9 absorbs division error, so an exact multiple gains no
    // extra frame.
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
    Step(frames, dt);
}

}  // namespace forecourt::testing
