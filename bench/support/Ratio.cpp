#include "support/Ratio.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace morvalen::bench {
namespace {

constexpr int repetitions = 3;
constexpr double secondsPerRepetition = 0.1;

/// A benchmark that a target is measured against; a rival has a name of its own.
struct Reference {
    std::string benchmark;
    std::string rival;
};

struct Target {
    std::string name;
    double ratio = 0;
    std::vector<Reference> references;
};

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

std::string referenceOf(const std::string& name) {
    return name + " (reference)";
}

void enrol(const std::string& name, Body body, Clock clock, int times = repetitions) {
    auto* benchmark = benchmark::RegisterBenchmark(name.c_str(), std::move(body))->Repetitions(times);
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
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            double& best = best_.try_emplace(run.run_name.function_name, seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    void Finalize() override {
        for (const auto& [name, target, references] : targets()) {
            if (!best_.contains(name))
                continue;
            // Against the fastest reference that ran.
            double fastest = 0;
            for (const auto& [benchmark, rival] : references) {
                if (!best_.contains(benchmark))
                    continue;
                const double seconds = best_[benchmark];
                if (!rival.empty())
                    std::printf("%-64s %7.2f  %28s %11.4f ms\n", (name + " against " + rival).c_str(),
                                best_[name] / seconds, "", seconds * 1000);
                fastest = fastest > 0 ? std::min(fastest, seconds) : seconds;
            }
            if (fastest <= 0)
                continue;
            const double ratio = best_[name] / fastest;
            const std::string label = references.front().rival.empty() ? name : name + " against the fastest";
            std::printf("%-64s %7.2f  target %5.2f  %-6s %11.4f ms\n", label.c_str(), ratio, target,
                        ratio <= target ? "ok" : "MISSED", best_[name] * 1000);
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
    targets().push_back({name, target, {{referenceOf(name), {}}}});
    enrol(name, std::move(subject), clock);
    enrol(referenceOf(name), std::move(reference), clock);
}

AheadOf::AheadOf(const std::string& name, double target, Body subject, std::vector<Rival> rivals) {
    Target& entry = targets().emplace_back(Target{name, target, {}});
    // Against another program, the best of more runs, since a busy machine slows either by chance.
    constexpr int races = 8;
    enrol(name, std::move(subject), Clock::Wall, races);
    for (Rival& rival : rivals) {
        const Reference& reference =
            entry.references.emplace_back(name + " (" + rival.name + ")", rival.name);
        enrol(reference.benchmark, std::move(rival.body), Clock::Wall, races);
    }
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    morvalen::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
