// A key-figure table over an object list must fill in a time that grows with the list, and over a market of
// many instruments in no more time than reading each one's price and report files once.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/matrices/keyfigures/ObjectKeyTable.h"
#include "database/files/HashDir.h"
#include "database/session/Configuration.h"
#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/core/Undefined.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "support/Ratio.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

constexpr int firstYear = 2001;
constexpr int lastYear = 2005;

/// Every instrument has the same annual reports of five years, so that what is measured is the table.
class SameReports : public FundReportSource {
public:
    bool load(std::string_view, std::int32_t& sector, std::int16_t& accountType) override {
        sector = 1;
        accountType = 22;
        return true;
    }
    std::optional<Found> find(int periodCode, int year) override {
        if (periodCode != -1 || year < firstYear || year > lastYear)
            return std::nullopt;
        selected_ = year - firstYear + 1;
        return Found{selected_, 1};
    }
    float select(int index) override {
        selected_ = index;
        return 1;
    }
    int reportCount() override { return lastYear - firstYear + 1; }
    float value(int column) override {
        switch (column) {
        case 11: return 50.0F + static_cast<float>(selected_);
        case 16: return 300;
        case 31: return 9000;
        case 39: return 1e6F;
        case 41: return 1200;
        default: return undefinedFloat;
        }
    }

private:
    int selected_ = 0;
};

/// The table shows two years before the chosen one.
bench::Body fill(int instruments) {
    return [=](benchmark::State& state) {
        ParameterBlock lists;
        createDefaultKeyLists(lists);
        lists.setInt("YEAR", lastYear);
        lists.setInt("SHOWYEARS", 2);
        std::vector<std::string> codes;
        for (int number = 0; number < instruments; ++number)
            codes.push_back(formatText("C%05d", number));
        Portfolio objects;
        objects.setItems(codes);
        for (auto _ : state) {
            FKeyListMTM table(nullptr, 0, std::make_unique<SameReports>(), 22, nullptr, 2026);
            table.build(lists, 4, &objects, nullptr);
            benchmark::DoNotOptimize(table.matrix());
        }
    };
}

constexpr int marketSize = 50'000;
constexpr int tradingDays = 250;
/// The world's clock stands in 2024; its reports are those of the five years before.
constexpr int worldYear = 2024;

std::string marketCode(int number) {
    return formatText("M%05d", number);
}

/// A year of prices up to the world's day, and five annual reports.
std::string firstInstrument() {
    std::string text = "%B1" + marketCode(0) + ",1,,22\n";
    Time day = Time::date(worldYear, 6, 14);
    for (int count = 0; count < tradingDays; day = day.subtract(TimeUnit::Days, 1)) {
        if (day.weekday() >= 5)
            continue;
        const float close = 50 + static_cast<float>(count++ % 37) * 0.5F;
        text += formatText("#%04d%02d%02d\n%s,%.2f,%.2f,%.2f,1000\n", day.getYear(), day.getMonth(),
                           day.getDay(), marketCode(0).c_str(), close + 1, close - 1, close);
    }
    for (int year = worldYear - 5; year < worldYear; ++year) {
        const int size = 1000 + (year - worldYear + 5) * 100;
        text += formatText("%%F%s,1,%d,-1,%d1231,1,%d0215,39,58300000,42,1.97\\\n", marketCode(0).c_str(),
                           year, year, year + 1);
        text += formatText("11,%d,16,%d,31,%d,41,%d,81,%d,84,%d,\n", size / 10, size, size * 3, size * 3 / 2,
                           size * 5 / 2, size * 3 / 10);
    }
    return text;
}

/// Instruments with a year of prices and five annual reports each, all alike, and the native paths of their
/// files. The files are copies of the first instrument's, so that the world is quick to make.
class Market {
public:
    Market() {
        QXDatabase& database = app.context.database();
        {
            db::Transaction transaction(database.database());
            for (int number = 0; number < marketSize; ++number)
                database.setItemAttr(marketCode(number), formatText("Bolag %d", number), {});
            if (!transaction.commit())
                std::abort();
        }
        if (app.world.import(firstInstrument()) != 0)
            std::abort();
        for (const char* folder : {"PDBA", "fdba"}) {
            const std::string root = db::inDataFolder(folder);
            const std::optional<std::string> bytes = files::read(hashDirPath(root, marketCode(0)));
            if (!bytes)
                std::abort();
            for (int number = 0; number < marketSize; ++number) {
                const std::string file = hashDirPath(root, marketCode(number));
                if (number > 0 && !files::save(file, *bytes, {.sync = false}))
                    std::abort();
                paths.push_back(path::toNative(file));
            }
        }
        std::vector<std::string> codes;
        for (int number = 0; number < marketSize; ++number)
            codes.push_back(marketCode(number));
        objects.setItems(codes);
        createDefaultKeyLists(lists);
        // The first reading of a new file also stores its time of access: neither side should pay for that.
        for (const std::string& file : paths)
            static_cast<void>(files::read(file));
    }

    test::App app;
    Portfolio objects;
    ParameterBlock lists;
    std::vector<std::string> paths;
};

Market& market() {
    static Market& made = *new Market;
    return made;
}

/// The size figures, which read the latest close and that of the report's year.
void fillOverTheMarket(benchmark::State& state) {
    Market& world = market();
    const int session = world.app.context.session();
    for (auto _ : state) {
        FKeyListMTM table(nullptr, session, std::make_unique<SessionFundReports>(session), 22, nullptr,
                          worldYear);
        table.build(world.lists, 0, &world.objects, nullptr);
        if (table.matrix()->rowCount() != marketSize)
            state.SkipWithError("the table lacks rows");
    }
}

/// Each price and report file opened, asked for its size, read whole and closed: `cat` without its output.
void readTheMarketsFiles(benchmark::State& state) {
    const Market& world = market();
    std::vector<char> buffer(1 << 17);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& file : world.paths) {
            const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat status {};
            fstat(descriptor, &status);
            for (ssize_t count = 1; count > 0; total += static_cast<std::size_t>(std::max<ssize_t>(count, 0)))
                count = read(descriptor, buffer.data(), buffer.size());
            close(descriptor);
        }
        benchmark::DoNotOptimize(total);
    }
}

const bench::Ratio wholeMarket{"key-figure table of 50,000 instruments, against reading their files once",
                               1.0, fillOverTheMarket, readTheMarketsFiles};

const bench::Ratio ratio{"key-figure table of 20,000 instruments filled, against 2,000", 12.0, fill(20'000),
                         fill(2'000)};

}  // namespace
}  // namespace morvalen
