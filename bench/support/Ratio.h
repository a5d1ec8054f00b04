// A speed target as a ratio between two benchmarks of the same run, and a limit on a measured quantity such
// as memory. This library also holds `main`.
//
//     const bench::Ratio append{"append to a string", 3.0, appendToVString, appendToStdString};
//     const bench::Limit charts{"ten open charts add", 100, "MB", measureTenCharts};
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvalen::bench {

using Body = std::function<void(benchmark::State&)>;

/// How a body is timed: over as many iterations as give a steady wall-clock time, or by one iteration that
/// reports its own time with `SetIterationTime`, such as the processor time of a stretch of waiting.
enum class Clock { Wall, ReportedOnce };

/// One iteration of `subject` should take at most `target` times one of `reference`.
struct Ratio {
    Ratio(const std::string& name, double target, Body subject, Body reference, Clock clock = Clock::Wall);
};

/// Another maker's program for the same job: one call of it.
struct Rival {
    std::string name;
    std::function<void()> call;
};

/// One call of `subject` should take at most `target` times one of the fastest of `rivals`. The programs are
/// called in turn, round after round, and each one's best time counts, so that a machine that is busy now
/// and then slows none of them more than the others. The ratio to each rival is shown as well.
struct AheadOf {
    AheadOf(const std::string& name, double target, std::function<void()> subject, std::vector<Rival> rivals);
};

/// Makes what the calls of a race share before the first of them, and lets it go after the last, when the
/// returned handle is released.
using SetUp = std::function<std::shared_ptr<void>()>;

/// One call of `subject` should take at most `target` times one call of `reference`, the two called in turn
/// as AheadOf calls its rivals.
struct CallRatio {
    CallRatio(const std::string& name, double target, std::function<void()> subject,
              std::function<void()> reference, SetUp setUp = {});
};

/// What `measure` returns should be at most `limit`, in `unit`. It runs once, as a benchmark of its own.
struct Limit {
    Limit(const std::string& name, double limit, const std::string& unit, std::function<double()> measure);
};

}  // namespace morvalen::bench
