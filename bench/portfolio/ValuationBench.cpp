// The valuation of a portfolio, against a plain loop over the same price files.
#include "support/Ratio.h"
#include "support/portfolio/PortfolioWorld.h"

#include "database/files/HashDir.h"
#include "platform/File.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <utility>

namespace morvalen::bench {
namespace {

constexpr int holdings = 200;
constexpr int days = 5000;

// The world's clock stands on 2024-06-14.
const Time firstDay = Time::date(2024, 6, 14).subtract(TimeUnit::Days, days - 1);

std::string codeOf(int holding) {
    return formatText("H%03d", holding);
}

float quantityOf(int holding) {
    return 10 + static_cast<float>(holding % 17);
}

/// Holdings bought on the first day, with a close on every weekday.
test::PortfolioWorld& world() {
    static test::PortfolioWorld& world = []() -> test::PortfolioWorld& {
        auto& made = *new test::PortfolioWorld;
        made.open();
        made.addFond("BENCH", "Bench", firstDay);
        for (int holding = 0; holding < holdings; ++holding) {
            const std::string code = codeOf(holding);
            made.addInstrument(code, "Holding " + code);
            for (int day = 0; day < days; ++day) {
                const Time date = firstDay.add(TimeUnit::Days, day);
                if (date.weekday() >= 5)
                    continue;
                QXRec record = undefinedRecord(date);
                record.close = 50 + static_cast<float>((holding * 7 + day * 3) % 101) * 0.25F;
                made.prices.queueRecord(code, record);
            }
            made.trade(code, firstDay, quantityOf(holding));
        }
        if (!made.prices.closeFile())
            std::abort();
        return made;
    }();
    return world;
}

void valueFromTheStart(benchmark::State& state) {
    const QXPortHandle handle = world().handle;
    for (auto _ : state) {
        if (QXPortCalculate(handle, nullptr, 1) == 0)
            state.SkipWithError("the valuation failed");
    }
}

const Time recalculationStart = Time::date(2024, 6, 14).subtract(TimeUnit::Days, 99);

/// Changes the index on the first day of the recalculation, by a purchase of one unit or by taking the last
/// one away again, with the clock stopped. The floor beside the recalculation makes the same change, so that
/// both are timed just after the same writes to the disk.
class FirstDayChange {
public:
    void make(benchmark::State& state) {
        state.PauseTiming();
        if (added_ != 0) {
            if (QXPortDelTrans(world().handle, std::exchange(added_, 0)) == 0)
                state.SkipWithError("the change could not be taken away");
        } else if (world().trade(codeOf(0), recalculationStart, 1) == 0) {
            state.SkipWithError("the change could not be made");
        } else {
            for (const QXPortTrans& transaction : world().transactions())
                added_ = std::max(added_, transaction.TransactionNumber);
        }
        state.ResumeTiming();
    }

    ~FirstDayChange() {
        if (added_ != 0)
            QXPortDelTrans(world().handle, added_);
    }

private:
    std::int32_t added_ = 0;
};

void valueTheLastHundredDays(benchmark::State& state) {
    const QXPortHandle handle = world().handle;
    QXPortCalculate(handle, nullptr, 1);
    const QXPortDate date{recalculationStart.getYear(), recalculationStart.getMonth(),
                          recalculationStart.getDay(), 0};
    {
        FirstDayChange change;
        for (auto _ : state) {
            change.make(state);
            if (QXPortCalculate(handle, &date, 0) == 0)
                state.SkipWithError("the valuation failed");
        }
    }
    QXPortCalculate(handle, &date, 0);
}

/// Reads each series once and sums quantity times close for every day.
void plainLoop(benchmark::State& state) {
    world();
    PriceData prices(test::priceFolder());
    for (auto _ : state) {
        std::vector<std::size_t> next(holdings, 0);
        std::vector<float> sums;
        std::vector<std::vector<Time>> dates(holdings, std::vector<Time>(days));
        std::vector<std::vector<float>> closes(holdings, std::vector<float>(days));
        for (int holding = 0; holding < holdings; ++holding) {
            PriceLoad load(codeOf(holding), firstDay, Time::date(2024, 6, 14), days, PeriodKind::Stored);
            load.vectors = {.close = closes[holding].data(), .dates = dates[holding].data()};
            dates[holding].resize(static_cast<std::size_t>(prices.load(load, true)));
        }
        for (int day = 0; day < days; ++day) {
            const std::uint32_t key = firstDay.add(TimeUnit::Days, day).dayKey();
            float sum = 0;
            for (int holding = 0; holding < holdings; ++holding) {
                std::size_t& at = next[holding];
                while (at < dates[holding].size() && dates[holding][at].dayKey() <= key)
                    ++at;
                if (at > 0)
                    sum += quantityOf(holding) * closes[holding][at - 1];
            }
            sums.push_back(sum);
        }
        benchmark::DoNotOptimize(sums);
    }
}

/// Only what a recalculation of the last 100 days must read: each price file opened once, and the closes
/// from a month before those days on. It is the floor under the recalculation's ratio.
void readTheLastHundredDays(benchmark::State& state) {
    world();
    PriceData prices(test::priceFolder());
    const Time end = Time::date(2024, 6, 14);
    const Time first = end.subtract(TimeUnit::Days, 99 + 31);
    const int capacity = first.daysBetween(end) + 1;
    std::vector<Time> dates(static_cast<std::size_t>(capacity));
    std::vector<float> closes(dates.size());
    FirstDayChange change;
    for (auto _ : state) {
        change.make(state);
        int read = 0;
        for (int holding = 0; holding < holdings; ++holding) {
            PriceLoad load(codeOf(holding), first, end, capacity, PeriodKind::Stored);
            load.vectors = {.close = closes.data(), .dates = dates.data()};
            read += prices.load(load, true);
        }
        benchmark::DoNotOptimize(read);
    }
}

/// Each price file opened and closed, nothing read.
void openThePriceFiles(benchmark::State& state) {
    world();
    std::vector<std::string> paths;
    for (int holding = 0; holding < holdings; ++holding)
        paths.push_back(hashDirPath(test::priceFolder(), codeOf(holding)));
    for (auto _ : state) {
        for (const std::string& path : paths) {
            const File file(path, File::Mode::Read);
            if (!file.isOpen())
                state.SkipWithError("a price file is missing");
        }
    }
}

const Ratio fullValuation{
    "a valuation of 200 holdings over 5000 days, against a plain loop over their prices", 4.0,
    valueFromTheStart, plainLoop};
// A recalculation reads a month before its days and the days themselves; that reading is its floor, and what
// the valuation adds on top of it is the target. The floors themselves are set against a full valuation.
const Ratio recalculation{"a recalculation of the last 100 days, against reading those days alone", 1.3,
                          valueTheLastHundredDays, readTheLastHundredDays};
const Ratio readingFloor{"reading the last 100 days of the 200 price files alone, against a full valuation",
                         0.2, readTheLastHundredDays, valueFromTheStart};
const Ratio openingFloor{"opening the 200 price files alone, against a full valuation", 0.05,
                         openThePriceFiles, valueFromTheStart};

}  // namespace
}  // namespace morvalen::bench
