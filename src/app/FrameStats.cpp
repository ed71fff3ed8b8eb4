#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace forecourt {

void FrameStats::Add(double updateSeconds, double renderSeconds) {
    update_.push_back(updateSeconds);
    render_.push_back(renderSeconds);
}

double FrameStats::Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0.0;
    const double clamped = std::clamp(percent, 0.0, 100.0);
    const size_t rank = static_cast<size_t>(std::ceil(clamped / 100.0 * static_cast<double>(samples.size())));
    const size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

std::string FrameStats::Report() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "frame-stats: %zu frames; update median %.3f ms, p99 %.3f ms; render median %.3f ms, p99 %.3f ms",
                  frames(), Percentile(update_, 50) * 1e3, Percentile(update_, 99) * 1e3,
                  Percentile(render_, 50) * 1e3, Percentile(render_, 99) * 1e3);
    return text;
}

}  // namespace forecourt
