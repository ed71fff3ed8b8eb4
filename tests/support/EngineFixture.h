#pragma once
// A test with its own engine: a temporary data folder, a fixed seed, a captured log (kept off
// stderr), and frame stepping at a fixed frame time.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "support/TempDir.h"

namespace forecourt::testing {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    Engine& engine() { return *engine_; }
    CapturingLogSink& log() { return log_; }
    const TempDir& dataDir() const { return dataDir_; }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0);
    // Runs frames of `dt` until `seconds` of real time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    // Replaces the engine with a fresh one on the same data folder (a restart of the game).
    void RestartEngine(std::uint64_t seed = 1);

private:
    CapturingLogSink log_;
    TempDir dataDir_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace forecourt::testing
