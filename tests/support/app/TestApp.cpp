/*
 * Starts an application in a prepared world and fills its database with instruments, prices and
 * lists. AppWorld puts in place what the start needs; as App declares world, frame and context in
 * that order, the context starts last and ends first. Setup steps are checked with require(), so a
 * failure stops the test at its cause.
 */
#include "support/app/TestApp.h"

#include <stdexcept>

#include "database/session/QXDatabase.h"
#include "platform/Path.h"

namespace morvalen::test {
namespace {

constexpr int friday = 4;

void require(bool succeeded, std::string_view what) {
    if (!succeeded)
        throw std::runtime_error("the test's application cannot " + std::string(what));
}

Time weekdayOnOrBefore(Time day) {
    // Days count from Monday as 0: Saturday, 5, goes back one day and Sunday, 6, two. Earlier days
    // give zero or less, which max turns into 0.
    return day.subtract(TimeUnit::Days, std::max(day.weekday() - friday, 0));
}

}  // namespace

AppWorld::AppWorld(const AppSetup& setup) : MarketWorld(setup.defaults) {
    if (setup.sampleMarket)
        require(importSampleMarket() == 0, "import the sample market");
    if (setup.feed)
        installScriptedFeed();
}

App::App(const AppSetup& setup) : world(setup) {
    require(context.startError() == StartError::None, "log on");
    context.attachFrame(&frame);
}

void App::addInstrument(std::string_view code, std::string_view name) {
    require(context.database().setItemAttr(code, name, {}), "add an instrument");
}

void App::addRecords(std::string_view code, std::span<const QXRec> records) {
    if (!context.database().instrumentExists(code))
        addInstrument(code, code);
    // Records are only queued in the loop; closeFile() then writes them, so it must follow the
    // last one.
    PriceData& prices = context.database().getPDBA();
    for (const QXRec& record : records)
        require(prices.queueRecord(code, record), "take a price record");
    require(prices.closeFile(), "write prices");
}

void App::addCloses(std::string_view code, const std::vector<float>& closes, Time lastDay) {
    std::vector<QXRec> records(closes.size());
    Time day = weekdayOnOrBefore(lastDay);
    // Runs backwards, since only the last day is known. The test comes before the decrement, so
    // index 0 is still handled and an empty list is skipped.
    for (std::size_t index = closes.size(); index-- > 0;) {
        const float close = closes[index];
        // Closes of 10 and 14 give the second bar a range of 13 to 15 and an open of 13. The first
        // bar has no close before it and opens at its own.
        const float open = std::clamp(closes[index > 0 ? index - 1 : 0], close - 1, close + 1);
        records[index] = {day, close + 1, close - 1, close, 1000, 1000, open};
        day = weekdayOnOrBefore(day.subtract(TimeUnit::Days, 1));
    }
    addRecords(code, records);
}

std::string App::addList(std::string_view fileName, const std::vector<std::string>& codes) {
    Portfolio list;
    list.setItems(codes);
    require(list.save(path::join(context.folders().sets, fileName)), "write a list");
    return list.getName();
}

}  // namespace morvalen::test
