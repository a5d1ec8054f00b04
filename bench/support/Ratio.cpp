/*
 * Turns constants such as a ratio or a limit into benchmarks of Google Benchmark and prints how
 * they compare with their targets. The constructors only enrol: they add an entry to one of three
 * lists and register a body under the same name. Once main starts the benchmarks, plain ratios are
 * timed by the library and collected in the reporter, while races and limits write their results
 * straight into their own entries. Finalize then joins the lists with the results, and an entry
 * without a result gets no line.
 */
#include "support/Ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace morvalen::bench {
namespace {

constexpr int repetitions = 3;
constexpr double secondsPerRepetition = 0.1;

struct Target {
    std::string name;
    double ratio = 0;
};

// Built on first use, since constants in other translation units add to the list during static
// initialisation, in no fixed order. The lists of measures and races follow the same rule.
std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

struct Measure {
    std::string name;
    double limit = 0;
    std::string unit;
    double value = 0;
    bool measured = false;
};

/// Stable in place, since each benchmark body keeps a pointer to its own.
std::vector<std::unique_ptr<Measure>>& measures() {
    static std::vector<std::unique_ptr<Measure>> all;
    return all;
}

/// The subject first, then its rivals, with each one's best time in seconds once the race has run.
struct Race {
    std::string name;
    double target = 0;
    std::vector<Rival> runners;
    // Empty until run has started, which is how Finalize knows a race that was filtered out.
    std::vector<double> best;
    SetUp setUp;
};

std::vector<std::unique_ptr<Race>>& races() {
    static std::vector<std::unique_ptr<Race>> all;
    return all;
}

// At least ten rounds are made, then more until a second has passed or 250 are done. Two runners
// of 50 ms make 8 calls or 0.4 s a round, so the ten rounds take 4 s; at 0.1 ms a call the cap
// ends the race after about 0.2 s.
void run(Race& race) {
    constexpr int callsInARow = 4;
    constexpr int leastRounds = 10;
    constexpr int mostRounds = 250;
    constexpr double seconds = 1.0;
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    race.best.assign(race.runners.size(), std::numeric_limits<double>::infinity());
    const std::shared_ptr<void> shared = race.setUp ? race.setUp() : nullptr;
    // One untimed call each, so that first-use costs count neither in a best time nor against the
    // one second.
    for (const Rival& runner : race.runners)
        runner.call();
    const Clock::time_point start = Clock::now();
    for (int round = 0; round < mostRounds && (round < leastRounds || since(start) < seconds); ++round) {
        // A few calls in a row, as the other benchmarks make them, with what they use in the caches.
        for (std::size_t i = 0; i < race.runners.size(); ++i) {
            for (int call = 0; call < callsInARow; ++call) {
                const Clock::time_point before = Clock::now();
                race.runners[i].call();
                race.best[i] = std::min(race.best[i], since(before));
            }
        }
    }
}

std::string referenceOf(const std::string& name) {
    return name + " (reference)";
}

// A ReportedOnce body must call SetIterationTime itself, as its wall-clock time is not used; other
// bodies iterate for at least 0.1 s. Both are repeated three times.
void enrol(const std::string& name, Body body, Clock clock) {
    auto* benchmark = benchmark::RegisterBenchmark(name.c_str(), std::move(body))->Repetitions(repetitions);
    if (clock == Clock::ReportedOnce)
        benchmark->Iterations(1)->UseManualTime();
    else
        benchmark->MinTime(secondsPerRepetition)->UseRealTime();
}

/// Keeps each benchmark's best time, the one least disturbed by the rest of the machine.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                std::printf("%s: %s\n", run.run_name.function_name.c_str(), run.error_message.c_str());
            // Aggregates such as the mean arrive among the runs too, and a failed run has no time
            // worth keeping.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // An existing entry is left alone by try_emplace, so repetitions of 2.1, 1.9 and 2.0
            // ms end at 1.9.
            double& best = best_.try_emplace(run.run_name.function_name, seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    void Finalize() override {
        for (const auto& [name, target] : targets()) {
            // A filter or an error can leave one of the pair without a time, and operator[] below
            // would then insert a zero.
            if (!best_.contains(name) || !best_.contains(referenceOf(name)))
                continue;
            const double ratio = best_[name] / best_[referenceOf(name)];
            std::printf("%-64s %7.2f  target %5.2f  %-6s %11.4f ms\n", name.c_str(), ratio, target,
                        ratio <= target ? "ok" : "MISSED", best_[name] * 1000);
        }
        for (const auto& race : races()) {
            if (race->best.empty())
                continue;
            const double ours = race->best.front();
            // Skips the subject at the front. Another runner is sure to follow, since AheadOf
            // enrols nothing without rivals and CallRatio passes one reference. A subject of 6 ms
            // against rivals of 3 and 8 shows 2.00 and 0.75, and the 2.00 is judged.
            const double fastest = *std::min_element(race->best.begin() + 1, race->best.end());
            // CallRatio leaves its runners unnamed, which drops the lines for single rivals.
            const bool rivals = !race->runners.back().name.empty();
            for (std::size_t i = 1; rivals && i < race->runners.size(); ++i)
                std::printf("%-64s %7.2f  %28s %11.4f ms\n",
                            (race->name + " against " + race->runners[i].name).c_str(), ours / race->best[i],
                            "", race->best[i] * 1000);
            const double ratio = ours / fastest;
            const std::string label = rivals ? race->name + " against the fastest" : race->name;
            std::printf("%-64s %7.2f  target %5.2f  %-6s %11.4f ms\n", label.c_str(), ratio, race->target,
                        ratio <= race->target ? "ok" : "MISSED", ours * 1000);
        }
        for (const auto& measure : measures()) {
            if (!measure->measured)
                continue;
            std::printf("%-64s %7.2f  limit %5.0f  %-6s %s\n", measure->name.c_str(), measure->value,
                        measure->limit, measure->value <= measure->limit ? "ok" : "MISSED",
                        measure->unit.c_str());
        }
    }

private:
    std::map<std::string, double> best_;
};

}  // namespace

Ratio::Ratio(const std::string& name, double target, Body subject, Body reference, Clock clock) {
    targets().push_back({name, target});
    enrol(name, std::move(subject), clock);
    enrol(referenceOf(name), std::move(reference), clock);
}

namespace {

void enrolRace(const std::string& name, double target, std::vector<Rival> runners, SetUp setUp = {}) {
    // The list owns pointers, so this address stays good for the benchmark's body when later races
    // make the list grow.
    Race* race = races()
                     .emplace_back(
                         std::make_unique<Race>(Race{name, target, std::move(runners), {}, std::move(setUp)}))
                     .get();
    benchmark::RegisterBenchmark(name.c_str(),
                                 [race](benchmark::State& state) {
                                     for (auto _ : state)
                                         run(*race);
                                 })
        ->Iterations(1)
        ->Repetitions(1);
}

}  // namespace

AheadOf::AheadOf(const std::string& name, double target, std::function<void()> subject,
                 std::vector<Rival> rivals) {
    if (rivals.empty())
        return;
    rivals.insert(rivals.begin(), {"ours", std::move(subject)});
    enrolRace(name, target, std::move(rivals));
}

CallRatio::CallRatio(const std::string& name, double target, std::function<void()> subject,
                     std::function<void()> reference, SetUp setUp) {
    enrolRace(name, target, {{"", std::move(subject)}, {"", std::move(reference)}}, std::move(setUp));
}

Limit::Limit(const std::string& name, double limit, const std::string& unit,
             std::function<double()> measure) {
    Measure* entry = measures().emplace_back(std::make_unique<Measure>(Measure{name, limit, unit})).get();
    auto body = [entry, measure = std::move(measure)](benchmark::State& state) {
        for (auto _ : state) {
            entry->value = measure();
            entry->measured = true;
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), std::move(body))->Iterations(1)->Repetitions(1);
}

}  // namespace morvalen::bench

// The constants have enrolled themselves by now. A missed target shows in the printed lines, not
// in the exit code.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    morvalen::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
