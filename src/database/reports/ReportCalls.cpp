/*
 * Turns the C calls into work on two separate sets of data. The report calls act on the reports
 * that a session's database holds: one call loads an instrument, others choose its current report,
 * and KessaDBFundGetData reads from that one. The share-figure calls need no session and use their
 * own price and report readers, which exist from TradvisInit to TradvisExit. TradvisGetData joins
 * the two readers, matching yearly price ranges to the years that the reports cover.
 */
#include "database/reports/ReportCalls.h"

#include <algorithm>

#include "database/api/CallSupport.h"
#include "database/reports/ShareFigures.h"
#include "database/session/Configuration.h"
#include "foundation/core/Undefined.h"
#include "platform/Strings.h"

using namespace morvalen;
using namespace morvalen::db;

namespace {

/// What the share-figure calls read, from `TradvisInit` to `TradvisExit`.
struct ShareFigureSources {
    PriceData prices{inDataFolder("PDBA")};
    JReportFile reports{inDataFolder("fdba")};
};

// Null outside that time, which makes TradvisGetData answer 0.
std::unique_ptr<ShareFigureSources> shareFigureSources;

int collectValues(int session, const FundQuery& query, Time* dates, FundVec* pairs, int capacity) {
    // Both arrays get the same length, and it is 0 when either is missing. A negative capacity is
    // raised to 0 before the cast, which would otherwise make it a huge size.
    const std::size_t room = dates && pairs ? static_cast<std::size_t>(std::max(capacity, 0)) : 0;
    return withSession(session, [&](QXDatabase& database) {
        return database.getFundVec(query, {dates, room}, {pairs, room});
    });
}

/// Gives each year the range at its distance from the newest. False when the newest year has no prices.
bool copyRanges(std::span<const YearlyRange> ranges, std::span<const TradvisYear> years,
                TradvisPrices* prices) {
    // The years run oldest first, so the last is the newest. There must be at least one, which
    // TradvisGetData checks.
    const auto newest = std::ranges::find(ranges, years.back().year, &YearlyRange::year);
    if (newest == ranges.end())
        return false;
    // Starts one place before the first range wanted, as the loop steps before it reads. With the
    // newest year at place 3 and three years, it starts at 0 and reads places 1, 2 and 3. With the
    // newest at place 1 and four years, it starts at -3, and the first two years get a high and
    // low of 0.
    std::ptrdiff_t position = newest - ranges.begin() - std::ssize(years);
    for (const TradvisYear& year : years) {
        const YearlyRange range = ++position < 0 ? YearlyRange{year.year, 0, 0} : ranges.begin()[position];
        *prices++ = {range.year, range.high, range.low};
    }
    return true;
}

}  // namespace

int KessaDBFundLoadReport(int session, const char* code, int32_t* type, int16_t* kind) {
    return withSession(session, [&](QXDatabase& database) {
        JReportFile& reports = database.getFund();
        if (!reports.loadFollowingLinks(viewOf(code)))
            return false;
        setOutput(type, reports.type());
        setOutput(kind, reports.kind());
        return true;
    });
}

int KessaDBFundGetLastReport(int session, int* count) {
    return withSession(session, [&](QXDatabase& database) {
        setOutput(count, database.getFund().reportCount());
        return true;
    });
}

// An index out of range is not refused: the factor is then undefined, and the call still succeeds.
int KessaDBFundGetReportByIdx(int session, int index, float* factor) {
    return withSession(session, [&](QXDatabase& database) {
        database.setCurrentReport(index);
        setOutput(factor, database.getFund().cumulativeFactor(index));
        return true;
    });
}

// The period code comes before the year here, the other way round from findReport and
// KessaDBFundDelReport.
int KessaDBFundGetReport(int session, int periodCode, int fiscalYear, int* index, float* factor) {
    return withSession(session, [&](QXDatabase& database) {
        const int found = database.getFund().findReport(fiscalYear, periodCode);
        // Set even when nothing was found. Index 0 then means no report, so values are not read
        // from the one chosen earlier.
        database.setCurrentReport(found);
        setOutput(index, found);
        if (found != 0)
            setOutput(factor, database.getFund().cumulativeFactor(found));
        return found != 0;
    });
}

float KessaDBFundGetData(int session, int valueNumber) {
    const auto value = [&](QXDatabase& database) {
        return database.getFund().value(database.getCurrentReport(), valueNumber);
    };
    // An undefined float is passed along rather than 0, because 0 can be a real amount in a
    // report.
    return withSession(session, value, undefinedFloat);
}

int KessaDBFundGetVec(int session, int branch, int accountType, const char* shortName, int periodKind,
                      int periodCode, int firstYear, int lastYear, QXTime* dates, FundVec* pairs,
                      int capacity) {
    // Copying the name can throw, so it is done inside the guard and not before it.
    return guarded(0, [&] {
        const std::string name(viewOf(shortName));
        // The query takes the account type before the branch, unlike this call's own parameters.
        // Both are integers, so the compiler would not notice a swap.
        return collectValues(session,
                             {accountType, branch, name, 0, periodKind, periodCode, firstYear, lastYear},
                             dates, pairs, capacity);
    });
}

int KessaDBFundGetVecByIdx(int session, int branch, int accountType, int columnIndex, int periodKind,
                           int periodCode, int firstYear, int lastYear, QXTime* dates, FundVec* pairs,
                           int capacity) {
    return collectValues(session,
                         {accountType, branch, "", columnIndex, periodKind, periodCode, firstYear, lastYear},
                         dates, pairs, capacity);
}

// The deletion loads the instrument anew, so the session holds that instrument's reports
// afterwards, whatever it held before.
int KessaDBFundDelReport(int session, const char* code, int fiscalYear, int periodCode) {
    return withSession(session, [&](QXDatabase& database) {
        return database.getFund().deleteReport(viewOf(code), fiscalYear, periodCode);
    });
}

int TradvisInit(void) {
    return guarded(0, [] {
        if (directoryPath(DirectoryKind::Data).empty())
            return false;
        // The folders are worked out here, so a changed data folder takes effect at the next
        // TradvisInit, which replaces the readers.
        shareFigureSources = std::make_unique<ShareFigureSources>();
        return true;
    });
}

int TradvisExit(void) {
    shareFigureSources.reset();
    return 1;
}

int TradvisGetData(const char* code, int, float* figure, float* high, float* low, float* lastClose,
                   TradvisYear* years, TradvisPrices* prices, int yearCount, int defaultMode) {
    if (!shareFigureSources || !years || !prices || yearCount < 1)
        return 0;
    return guarded(0, [&] {
        const int thisYear = Time::today().getYear();
        float close = undefinedFloat;
        // The span begins early enough for a newest report up to three years old. In 2024 with
        // five years it begins in 2017, the first year needed when the newest report is from 2021.
        const auto ranges =
            shareFigureSources->prices.yearlyRange(viewOf(code), thisYear - 2 - yearCount, thisYear, close);
        // Outputs are set as soon as they are known, so the close, and later the high and low, can
        // be filled in although the call answers 0.
        setOutput(lastClose, close);
        if (ranges.empty())
            return 0;
        setOutput(high, ranges.back().high);
        setOutput(low, ranges.back().low);

        JReportFile& reports = shareFigureSources->reports;
        const std::span records(years, static_cast<std::size_t>(yearCount));
        // The load has to come first, as shareFigures reads whatever reports are in memory. It
        // also fills the caller's records, whose last year copyRanges then looks up.
        const auto latest = reports.loadFollowingLinks(viewOf(code))
                                ? shareFigures(reports, defaultMode, thisYear, records)
                                : std::nullopt;
        if (!latest)
            return 0;
        setOutput(figure, *latest);
        return copyRanges(ranges, records, prices) ? yearCount : 0;
    });
}
