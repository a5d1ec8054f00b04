// A feed notification finds its row by code in an index, so it costs the same in a large table as in a
// small one; recomputing options and changing the date of a price history grow with the rows.
#include "app/matrices/lists/PriceListMTM.h"
#include "app/matrices/options/OptionMTM.h"
#include "app/matrices/quotes/RealTimeMTM.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

std::string codeOf(int number) {
    return formatText("C%05d", number);
}

std::vector<std::string> codes(int count) {
    std::vector<std::string> result;
    for (int number = 0; number < count; ++number)
        result.push_back(codeOf(number));
    return result;
}

/// The item that ticks lies in the middle of the table.
bench::Body realTimeNotification(int rows) {
    return [=](benchmark::State& state) {
        test::App app{{.feed = true}};
        test::addTick(codeOf(rows / 2), {Time::dateTime(2024, 6, 14, 11, 0), 100});
        Portfolio list;
        list.setItems(codes(rows));
        RealTimeMTM table(list);
        int otherEnd = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(table.recordArrived(rows / 2, otherEnd));
    };
}

bench::Body optionNotification(int rows) {
    return [=](benchmark::State& state) {
        test::App app{{.feed = true}};
        test::addTick(codeOf(rows / 2), {Time::dateTime(2024, 6, 14, 11, 0), 100});
        OptionMTM table;
        for (const std::string& code : codes(rows))
            table.addListedOption(code, {}, table.rowCount());
        table.refresh();
        int otherEnd = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(table.recordArrived(rows / 2 + 1, otherEnd));
    };
}

/// Calls on one underlying, each with its own strike, and the underlying in the table too.
bench::Body recomputeOptions(int options) {
    return [=](benchmark::State& state) {
        test::App app;
        OptionMTM table;
        table.addListedOption("UNDER", {}, 0);
        const int underlying = table.matrix()->findRowByCode("UNDER");
        table.matrix()->setCellAt(underlying, OptionMTM::Last, floatCell(100));
        table.matrix()->setCellAt(underlying, OptionMTM::HistVol, floatCell(0.25F));
        for (int number = 0; number < options; ++number) {
            ListedDefinition listed{{.typeWord = 8 << 1 | OptionDefinition::callBit,
                                     .strike = 80 + static_cast<float>(number % 40),
                                     .expiry = Time::today().add(TimeUnit::Months, 1 + number % 6),
                                     .underlyingCode = "UNDER"},
                                    4,
                                    5};
            const int row = table.addListedOption(codeOf(number), listed, table.rowCount());
            table.matrix()->setCellAt(row, OptionMTM::Last, floatCell(4.5F));
        }
        for (auto _ : state)
            table.recomputeAll();
    };
}

/// A list of many rows over a few instruments with prices.
bench::Body priceHistoryDate(int rows) {
    return [=](benchmark::State& state) {
        constexpr int instruments = 40;
        test::App app;
        std::vector<float> closes(30);
        for (int day = 0; day < 30; ++day)
            closes[static_cast<std::size_t>(day)] = 100 + static_cast<float>(day);
        for (int number = 0; number < instruments; ++number)
            app.addCloses(codeOf(number), closes, Time::date(2024, 6, 14));
        std::vector<std::string> items;
        for (int row = 0; row < rows; ++row)
            items.push_back(codeOf(row % instruments));
        Portfolio list;
        list.setItems(items);
        PriceListMTM table(list, nullptr, "Kurser");
        bool back = true;
        for (auto _ : state) {
            table.computeAt(Time::date(2024, 6, back ? 7 : 14));
            back = !back;
        }
    };
}

const bench::Ratio ratios[] = {
    {"a notification in a real-time table of 20,000 rows against 200", 2.0, realTimeNotification(20'000),
     realTimeNotification(200)},
    {"a notification in an option table of 20,000 rows against 200", 2.0, optionNotification(20'000),
     optionNotification(200)},
    {"recomputing 2,000 options against 200", 12.0, recomputeOptions(2'000), recomputeOptions(200)},
    {"a date change in a price history of 16,000 rows against 1,600", 12.0, priceHistoryDate(16'000),
     priceHistoryDate(1'600)},
};

}  // namespace
}  // namespace morvalen
