// A key-figure table over an object list must fill in a time that grows with the list.
#include "app/matrices/FakeReports.h"
#include "app/matrices/keyfigures/ObjectKeyTable.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"

namespace morvalen {
namespace {

/// Each instrument has annual reports of five years, and the table shows two years before the chosen one.
bench::Body fill(int instruments) {
    return [=](benchmark::State& state) {
        ParameterBlock lists;
        createDefaultKeyLists(lists);
        lists.setInt("YEAR", 2005);
        lists.setInt("SHOWYEARS", 2);
        FakeReports reports;
        Portfolio objects;
        std::vector<std::string> codes;
        for (int number = 0; number < instruments; ++number) {
            Instrument& instrument = reports.instruments[codes.emplace_back(formatText("C%05d", number))];
            for (int year = 2001; year <= 2005; ++year)
                instrument.reports.push_back(
                    {year, -1, {{11, 50.0F + year % 7}, {16, 300}, {31, 9000}, {39, 1e6F}, {41, 1200}}});
        }
        objects.setItems(codes);
        for (auto _ : state) {
            state.PauseTiming();
            auto source = std::make_unique<FakeReports>(reports);
            state.ResumeTiming();
            FKeyListMTM table(nullptr, 0, std::move(source), 22, nullptr, 2026);
            table.build(lists, 4, &objects, nullptr);
            benchmark::DoNotOptimize(table.matrix());
        }
    };
}

const bench::Ratio ratio{"key-figure table of 20,000 instruments filled, against 2,000", 12.0, fill(20'000),
                         fill(2'000)};

}  // namespace
}  // namespace morvalen
