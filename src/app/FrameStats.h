#pragma once
// Time per frame for --frame-stats, summarised at exit as median, 95th and 99th percentile: wall
// time of the update (the engine's frame without drawing) and of the render (drawing and showing
// the picture, the buffer swap included), and CPU time of the game's thread and of the whole
// process (every thread: the software rasteriser's and the driver's count there).
#include <optional>
#include <string>
#include <vector>

namespace forecourt {

struct FrameSample {
    double updateSeconds = 0.0;
    double renderSeconds = 0.0;
    double threadCpuSeconds = 0.0;
    double processCpuSeconds = 0.0;
};

class FrameStats {
public:
    // Around one frame on the game's thread: EndFrame takes the wall time of its render part.
    void BeginFrame();
    void EndFrame(double renderSeconds);
    void Add(const FrameSample& sample) { samples_.push_back(sample); }
    size_t frames() const { return samples_.size(); }

    // Nearest-rank percentile (0..100) in seconds; 0 without samples.
    static double Percentile(std::vector<double> samples, double percent);
    // "frame-stats: N frames; update median X ms, p95 Y ms, p99 Z ms; render ...; thread CPU ...;
    // process CPU ...; first frame shown T ms after start" (the last part when frames were
    // measured with BeginFrame/EndFrame: from the program's load to the end of the first frame)
    std::string Report() const;

private:
    std::string Summary(const char* name, double FrameSample::*field) const;
    std::string FirstFrameText() const;

    std::vector<FrameSample> samples_;
    double startWall_ = 0.0, startThreadCpu_ = 0.0, startProcessCpu_ = 0.0;
    std::optional<double> firstFrameShown_;
};

}  // namespace forecourt
