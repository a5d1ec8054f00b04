// A script optimises a trading model over the sample market in the real program, on a real display, and the
// user cancels the first run.
#include <gmock/gmock.h>

#include "app/models/presentation/XPresentation.h"
#include "app/models/store/OptStore.h"
#include "base/DirectoryPath.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "support/market/MarketWorld.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string progress = "Optimerar";

/// Cancelled by the user; then, after a pause, chosen again with the ranges of that moment and run to its
/// end.
constexpr const char* script =
    "AutoClose\n"
    "LoadSet ALLA.qxs\n"
    "PAROPT REMOVEMODELS\n"
    "PAROPT ADDMODELS,Korsande medelvärden\n"
    "PAROPT USESET,1\n"
    "PAROPT REMOVEOBJS\n"
    "PAROPT ADDCURRENT\n"
    "PAROPT TABLE,0\n"
    "PAROPT\n"
    "Wait 6\n"
    "PAROPT REMOVEMODELS\n"
    "PAROPT ADDMODELS,Korsande medelvärden\n"
    "PAROPT\n";

class OptimisationRun : public testing::Test {
protected:
    OptimisationRun() {
        test::importSampleMarket();
        world.write("opt.qxp", script);
        // Ranges wide enough for a run that lasts until the user has cancelled it.
        setRanges(100, 500);
    }

    /// The model's ranges: "Kort" from 2 and "Lång" from 20, each by 1.
    void setRanges(int shortUpper, int longUpper) const {
        QXOptStore* handle = QXOptInit(directoryPath(DirectoryKind::Data).c_str());
        const OptStore store{handle};
        const StdParameter ranges[] = {{.start = 2,
                                        .lower = 2,
                                        .upper = double(shortUpper),
                                        .step = 1,
                                        .optimise = true,
                                        .isInteger = true},
                                       {.start = 20,
                                        .lower = 20,
                                        .upper = double(longUpper),
                                        .step = 1,
                                        .optimise = true,
                                        .isInteger = true}};
        EXPECT_TRUE(optSetStdParams(store, modelName, ranges));
        QXOptExit(handle);
    }

    /// What the store holds of the model for the share.
    [[nodiscard]] std::optional<StoredParameters> stored() const {
        QXOptStore* handle = QXOptInit(directoryPath(DirectoryKind::Data).c_str());
        const OptStore store{handle};
        std::optional<StoredParameters> found;
        if (const auto model = optModelNumber(store, modelName))
            found = optGetStoredParams(store, {std::string(test::sample::shareCode), *model, 0, 0}, 2, false);
        QXOptExit(handle);
        return found;
    }

    [[nodiscard]] bool shows(const std::string& title, std::chrono::seconds patience = 90s) const {
        return comesTrue([&] { return std::ranges::count(screen.titles(), title) > 0; }, patience);
    }

    [[nodiscard]] test::ScreenPixels lookAt(const std::string& title) const {
        return screen.pixelsOf(screen.areaOf(title));
    }

    const std::string modelName = defaultOptName("Korsande medelvärden"_1252, "Handelsmodeller");
    test::World world{test::Defaults::All};
    test::Screen screen{world};
};

TEST_F(OptimisationRun, CancelClosesTheDialogAtOnceAndTheNextRunStoresItsRows) {
#ifdef MORVALEN_SANITIZED
    GTEST_SKIP() << "a sanitized build optimises too slowly for the walk-through's second run";
#endif
    const auto launcher = Process::start({programFolder() + "MorvalenLauncher", {"opt.qxp"}});
    ASSERT_TRUE(shows(progress));

    // Its counters move.
    const test::ScreenPixels first = lookAt(progress);
    EXPECT_TRUE(comesTrue([&] { return lookAt(progress) != first; }, 20s));

    // "Avbryt" is the button at the bottom right: its middle lies 53 and 25 pixels in from that corner.
    const test::ScreenArea dialog = screen.areaOf(progress);
    screen.xdotool(
        formatText("mousemove %d %d click 1", dialog.x + dialog.width - 53, dialog.y + dialog.height - 25));
    EXPECT_TRUE(comesTrue([&] { return std::ranges::count(screen.titles(), progress) == 0; }, 2s));
    EXPECT_FALSE(stored());

    // While the script waits, the user narrows the ranges, so that the second run ends soon even on a slow
    // build: every object of the list with nine combinations.
    setRanges(4, 22);
    ASSERT_TRUE(shows(progress));
    EXPECT_FALSE(stored());
    EXPECT_TRUE(launcher->waitFor(180s));
    EXPECT_EQ(launcher->wait(), 0);
    EXPECT_TRUE(stored());
}

TEST_F(OptimisationRun, ARunOfOneObjectShowsItsCountersAndIsCancelledAtOnce) {
#ifdef MORVALEN_SANITIZED
    GTEST_SKIP() << "a sanitized build optimises too slowly to cancel its run in time";
#endif
    // One object: the run is one string of short fan-outs, with no other object in between.
    world.write("one.qxp", formatText("AutoClose\n"
                                      "LoadObject %s\n"
                                      "PAROPT REMOVEMODELS\n"
                                      "PAROPT ADDMODELS,Korsande medelvärden\n"
                                      "PAROPT USESET,0\n"
                                      "PAROPT REMOVEOBJS\n"
                                      "PAROPT ADDCURRENT\n"
                                      "PAROPT TABLE,0\n"
                                      "PAROPT\n",
                                      test::sample::shareCode));
    // Two million combinations: several seconds, also on many cores.
    setRanges(1000, 2000);
    const auto launcher = Process::start({programFolder() + "MorvalenLauncher", {"one.qxp"}});
    ASSERT_TRUE(shows(progress));

    const test::ScreenPixels first = lookAt(progress);
    EXPECT_TRUE(comesTrue([&] { return lookAt(progress) != first; }, 3s));

    const test::ScreenArea dialog = screen.areaOf(progress);
    screen.xdotool(
        formatText("mousemove %d %d click 1", dialog.x + dialog.width - 53, dialog.y + dialog.height - 25));
    EXPECT_TRUE(comesTrue([&] { return std::ranges::count(screen.titles(), progress) == 0; }, 2s));
    EXPECT_TRUE(launcher->waitFor(60s));
    EXPECT_EQ(launcher->wait(), 0);
    EXPECT_FALSE(stored());
}

}  // namespace
}  // namespace morvalen
