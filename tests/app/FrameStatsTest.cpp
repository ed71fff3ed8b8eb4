// Frame-time summaries: nearest-rank percentiles, update and render reported apart.
#include <gtest/gtest.h>

#include "app/FrameStats.h"

namespace forecourt {
namespace {

TEST(FrameStatsTest, PercentilesAreNearestRank) {
    // The numbers run from 100 down to 1, so a percentile taken without sorting first would give
    // the wrong sample.
    const std::vector<double> hundred = [] {
        std::vector<double> v;
        for (int i = 100; i >= 1; --i) v.push_back(i);
        return v;
    }();
    // Nearest rank picks an existing sample and never averages: 50 % of {1, 2, 3, 4} is rank 2, so
    // 2 and not 2.5. No samples give 0, and 0 % gives the smallest sample.
    const struct {
        std::vector<double> samples;
        double percent;
        double expected;
    } cases[] = {
        {{}, 50, 0},
        {{7}, 99, 7},
        {{3, 1, 2}, 50, 2},
        {{1, 2, 3, 4}, 50, 2},
        {hundred, 99, 99},
        {hundred, 100, 100},
        {hundred, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FrameStats::Percentile(c.samples, c.percent), c.expected) << c.samples.size() << " @" << c.percent;
}

TEST(FrameStatsTest, ReportsEveryFigureAsMedianP95AndP99InMilliseconds) {
    FrameStats stats;
    // The four values are update, render, thread CPU and process CPU in seconds; 0.001 is reported
    // as 1.000 ms.
    for (int i = 0; i < 99; ++i) stats.Add({0.001, 0.004, 0.002, 0.008});
    stats.Add({0.010, 0.040, 0.020, 0.080});  // one slow frame shows in p99 only
    const std::string report = stats.Report();
    EXPECT_NE(report.find("100 frames"), std::string::npos) << report;
    // Of 100 samples p99 is rank 99, which is still a fast frame; the slow one sits at rank 100.
    EXPECT_NE(report.find("update median 1.000 ms, p95 1.000 ms, p99 1.000 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("render median 4.000 ms, p95 4.000 ms, p99 4.000 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("thread CPU median 2.000 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("process CPU median 8.000 ms"), std::string::npos) << report;
    // With 101 samples p99 moves to rank 100 (99.99 rounded up), the first of two slow frames,
    // while p95 at rank 96 stays fast.
    stats.Add({0.010, 0.040, 0.020, 0.080});
    EXPECT_NE(stats.Report().find("update median 1.000 ms, p95 1.000 ms, p99 10.000 ms"), std::string::npos)
        << stats.Report();
}

TEST(FrameStatsTest, MeasuredFrameCountsTheCpuTimeSpentInIt) {
    FrameStats stats;
    stats.BeginFrame();
    // Volatile keeps the optimizer from dropping the loop, which would leave no CPU time to
    // measure.
    volatile double sink = 0.0;
    for (int i = 0; i < 2000000; ++i) sink = sink + 1.0 / (i + 1);
    stats.EndFrame(0.0);
    ASSERT_EQ(stats.frames(), 1u);
    // CPU spent on this thread is also spent by the process; the busy loop took some.
    const std::string report = stats.Report();
    // The time taken depends on the machine, so the test only rules out a figure that rounds to
    // zero.
    EXPECT_EQ(report.find("thread CPU median 0.000 ms"), std::string::npos) << report;
    EXPECT_EQ(report.find("process CPU median 0.000 ms"), std::string::npos) << report;
}

}  // namespace
}  // namespace forecourt
