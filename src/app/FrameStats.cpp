/*
 * Measures what each frame costs and turns the samples into one line of text. BeginFrame stores
 * three clock readings, EndFrame subtracts them from fresh readings and adds a sample, and Report
 * later works out percentiles field by field. The two calls must come in that order and on the
 * same thread, because the thread CPU clock belongs to whichever thread reads it.
 */
#include "app/FrameStats.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace forecourt {

namespace {

double ClockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Taken when the program is loaded, before main: the start that "first frame shown" counts from.
const double kProgramStart = ClockSeconds(CLOCK_MONOTONIC);

}  // namespace

void FrameStats::BeginFrame() {
    startWall_ = ClockSeconds(CLOCK_MONOTONIC);
    startThreadCpu_ = ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
    startProcessCpu_ = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameStats::EndFrame(double renderSeconds) {
    FrameSample sample;
    const double wall = ClockSeconds(CLOCK_MONOTONIC) - startWall_;
    sample.renderSeconds = renderSeconds;
    // The render time is measured by the caller with its own readings, so it could come out
    // slightly above the wall time; the floor keeps the update from going negative.
    sample.updateSeconds = std::max(0.0, wall - renderSeconds);
    sample.threadCpuSeconds = ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - startThreadCpu_;
    sample.processCpuSeconds = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - startProcessCpu_;
    // Must come before Add, which makes samples_ non-empty: this is how just the first measured
    // frame sets the value.
    if (samples_.empty()) firstFrameShown_ = startWall_ + wall - kProgramStart;
    Add(sample);
}

double FrameStats::Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0.0;
    const double clamped = std::clamp(percent, 0.0, 100.0);
    // With 10 samples, 95 percent gives ceil(9.5) = rank 10, so index 9, the largest. Zero percent
    // gives rank 0, which the next line holds at index 0.
    const size_t rank = static_cast<size_t>(std::ceil(clamped / 100.0 * static_cast<double>(samples.size())));
    const size_t index = rank == 0 ? 0 : rank - 1;
    // Reorders the vector, which is why it is taken by value.
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

std::string FrameStats::Summary(const char* name, double FrameSample::*field) const {
    std::vector<double> values;
    values.reserve(samples_.size());
    for (const FrameSample& sample : samples_) values.push_back(sample.*field);
    char text[160];
    std::snprintf(text, sizeof text, "%s median %.3f ms, p95 %.3f ms, p99 %.3f ms", name, Percentile(values, 50) * 1e3,
                  Percentile(values, 95) * 1e3, Percentile(values, 99) * 1e3);
    return text;
}

std::string FrameStats::Report() const {
    return "frame-stats: " + std::to_string(frames()) + " frames; " + Summary("update", &FrameSample::updateSeconds) +
           "; " + Summary("render", &FrameSample::renderSeconds) + "; " +
           Summary("thread CPU", &FrameSample::threadCpuSeconds) + "; " +
           Summary("process CPU", &FrameSample::processCpuSeconds) + FirstFrameText();
}

std::string FrameStats::FirstFrameText() const {
    if (!firstFrameShown_) return {};
    char text[64];
    std::snprintf(text, sizeof text, "; first frame shown %.1f ms after start", *firstFrameShown_ * 1e3);
    return text;
}

}  // namespace forecourt
