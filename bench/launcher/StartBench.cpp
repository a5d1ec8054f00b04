// From starting the launcher until the demonstration's three charts are on the screen.
#include "platform/Environment.h"
#include "support/Ratio.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

constexpr std::uint32_t priceBlue = 0x0000FF;

void startUntilBlue(benchmark::State& state, const std::string& program) {
    const test::World world(test::Defaults::All);
    test::importSampleMarket();
    test::addDemoWorkspace();
    const test::Screen screen(world);
    const auto start = [&] {
        std::unique_ptr<Process> process = Process::start({programFolder() + program});
        if (!test::comesTrue([&] { return screen.count(priceBlue) > 1000; }))
            state.SkipWithError("nothing was shown");
        return process;
    };
    const auto end = [&](std::unique_ptr<Process> process) {
        process.reset();
        if (!test::comesTrue([&] { return screen.count(priceBlue) == 0; }))
            state.SkipWithError("the window stayed");
    };

    end(start());  // the first start also installs the stored models and fills the font cache
    for (auto _ : state) {
        std::unique_ptr<Process> process = start();
        state.PauseTiming();
        end(std::move(process));
        state.ResumeTiming();
    }
}

const bench::Ratio firstChart{"from start to the first charts", 4.0,
                              [](benchmark::State& state) { startUntilBlue(state, "MorvalenLauncher"); },
                              [](benchmark::State& state) { startUntilBlue(state, "empty_window"); }};

}  // namespace
}  // namespace morvalen
