#pragma once
// CPU time per frame, the update (the engine's frame without drawing) and the render (drawing
// and presenting) apart, summarised at exit as median and 99th percentile for --frame-stats.
#include <string>
#include <vector>

namespace forecourt {

class FrameStats {
public:
    void Add(double updateSeconds, double renderSeconds);
    size_t frames() const { return update_.size(); }

    // Nearest-rank percentile (0..100) in seconds; 0 without samples.
    static double Percentile(std::vector<double> samples, double percent);
    // "frame-stats: N frames; update median X ms, p99 Y ms; render median ..., p99 ..."
    std::string Report() const;

private:
    std::vector<double> update_;
    std::vector<double> render_;
};

}  // namespace forecourt
