// The portfolio program's recalculation: ten times the holdings and trades should cost at most fifteen
// times as much, whatever the length of the price history.
#include <algorithm>

#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "portfolio/program/core/DbPrices.h"
#include "portfolio/program/core/Export.h"
#include "portfolio/program/core/Language.h"
#include "support/Ratio.h"
#include "support/market/MarketWorld.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen {
namespace {

using morport::TTransRec;

/// A market of `instruments` with `days` weekdays of prices up to 2024-06-28, and a portfolio of ten trades
/// in each.
struct Market {
    test::MarketWorld world;
    morport::TPortfolio portfolio;
    std::string lastDay;
    std::vector<std::string> dates;

    Market(int instruments, int days) {
        std::string text;
        for (int i = 0; i < instruments; ++i)
            text += formatText("+C%03d,COMPANY %03d\n", i, i);
        // Every market ends on the same day, so that the year base lies alike in each.
        tools::TUpdDate day(2024, 6, 28);
        while (static_cast<int>(dates.size()) < days) {
            if (day.DayOfWeek() < 5)
                dates.push_back(day.AsText());
            day.PrevDay();
        }
        std::reverse(dates.begin(), dates.end());
        for (const std::string& date : dates) {
            text += "#" + date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2) + "\n";
            for (int i = 0; i < instruments; ++i)
                text += formatText("C%03d,%d,%d,%d,1000\n", i, 11 + i % 7, 9, 10 + i % 5);
        }
        world.import(text);
        lastDay = dates.back();
        portfolio.StartDate = dates.front();
        portfolio.Cash.push_back({dates.front(), 1, 1e7f, 1e5f});
        for (int trade = 0; trade < 10; ++trade)
            for (int i = 0; i < instruments; ++i) {
                TTransRec trans;
                trans.Date = dates[static_cast<std::size_t>(trade * (days - 1) / 10)];
                trans.Code = formatText("C%03d", i);
                trans.TransType = trade % 3 == 2 ? morport::Sale : morport::Purchase;
                trans.Number = trade % 3 == 2 ? 50 : 100;
                trans.Price = 10;
                trans.Amount = trans.Number * 10 + 20;
                trans.Courtage = 20;
                portfolio.Trans.push_back(trans);
            }
    }
};

bench::Body recalculation(int instruments, int days) {
    return [instruments, days](benchmark::State& state) {
        const Market market(instruments, days);
        tools::TKessaDB db;
        morport::TDbPrices prices(db);
        const IniFile settings(market.world.path("MORPORT.INI"));
        const morport::TLanguage language(1);
        for (auto _ : state)
            benchmark::DoNotOptimize(
                morport::RecalcAt(market.portfolio, prices, settings, market.lastDay, "C000", ',', language));
    };
}

const bench::Ratio holdings{"morport recalculation, 200 holdings and 2,000 trades against 20 and 200", 15.0,
                            recalculation(200, 250), recalculation(20, 250)};
const bench::Ratio history{"morport recalculation of 200 holdings, 2,500 days of prices against 250", 1.5,
                           recalculation(200, 2500), recalculation(200, 250)};

/// The whole period of a market of 200 holdings, through the export.
bench::Body exporting(int days) {
    return [days](benchmark::State& state) {
        const Market market(200, days);
        tools::TKessaDB db;
        const IniFile settings(market.world.path("MORPORT.INI"));
        for (auto _ : state) {
            morport::TDbPrices prices(db);
            int records = 0;
            morport::ExportDays(market.portfolio, prices, settings, market.dates.front(), market.lastDay,
                                [&](const morport::TExportDay&) { return ++records > 0; });
            benchmark::DoNotOptimize(records);
        }
    };
}

/// The same price files read once, and number times close summed for each day.
bench::Body plainSums(int days) {
    return [days](benchmark::State& state) {
        const Market market(200, days);
        tools::TKessaDB db;
        for (auto _ : state) {
            morport::TDbPrices prices(db);
            std::vector<std::vector<std::pair<std::string, float>>> series;
            for (int i = 0; i < 200; ++i)
                series.push_back(prices.RawCloses(formatText("C%03d", i), "1900-01-01", market.lastDay));
            double sum = 0;
            for (std::size_t day = 0; day < market.dates.size(); ++day)
                for (const auto& closes : series)
                    sum += 100.0 * closes[std::min(day, closes.size() - 1)].second;
            benchmark::DoNotOptimize(sum);
        }
    };
}

const bench::Ratio exportRatio{
    "morport export of 200 holdings over 5,000 days against a plain sum of their closes", 4.0,
    exporting(5000), plainSums(5000)};

}  // namespace
}  // namespace morvalen
