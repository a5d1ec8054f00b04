/*
 * Holds the heap growth of chart work under fixed limits: ten open charts, and a thousand item
 * switches in one window. Each test reads the allocated bytes before and after the work and
 * records the growth in kilobytes.
 */
#include <malloc.h>

#include "ChartWindowTest.h"

namespace morvalen {
namespace {

constexpr std::ptrdiff_t kilobyte = 1024;

// Adds the bytes in mapped blocks, which mallinfo2 counts apart from the arenas. The result is
// signed, so shrinking memory gives a negative difference and not a huge one.
std::ptrdiff_t allocated() {
    return static_cast<std::ptrdiff_t>(mallinfo2().uordblks + mallinfo2().hblkhd);
}

class Memory : public ChartWindowTest {
protected:
    Memory() : ChartWindowTest({.defaults = test::Defaults::All}) {}

    void SetUp() override {
        if (allocated() == 0)
            GTEST_SKIP() << "the sanitizers' allocator gives no figures";
    }
};

TEST_F(Memory, TenChartsTakeLessThan100Megabytes) {
    const auto before = allocated();
    for (const char digit : std::string_view("0123456789")) {
        const std::string code{'N', digit};
        desk.addWave(code, 5000);
        desk.open(desk.presentationSpec("Kursdiagram", code)).setSize(1200, 700);
        desk.turnLoop();
    }
    RecordProperty("kilobytes", std::to_string((allocated() - before) / kilobyte));
    EXPECT_LT(allocated() - before, 100 * kilobyte * kilobyte);
}

TEST_F(Memory, StaysFlatThroughAThousandSwitches) {
    desk.open(desk.presentationSpec("Kursdiagram", "ALFA")).setSize(300, 200);
    const auto switchItems = [&](int times) {
        for (int i = 0; i < times; ++i) {
            desk.select(i % 2 == 0 ? "BETA" : "ALFA");
            desk.turnLoop();
        }
        // A fresh vector also gives back the capacity, which clear() would keep and count as
        // growth.
        desk.frame.changes = std::vector<test::RecordingFrame::Change>();
    };
    // Lets first-time allocations happen before the reading. Both counts are even, so both
    // readings are taken with ALFA shown.
    switchItems(50);
    const auto before = allocated();
    switchItems(1000);
    RecordProperty("kilobytes", std::to_string((allocated() - before) / kilobyte));
    EXPECT_LT(allocated() - before, 200 * kilobyte);
}

}  // namespace
}  // namespace morvalen
