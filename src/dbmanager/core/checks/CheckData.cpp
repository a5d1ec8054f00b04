/*
 * Checks the daily prices of objects for weekdays without data, large changes between closes, and
 * prices that contradict each other. Run gathers codes and names, loads one object at a time into
 * rawData_ and passes it to CheckObject, which walks the calendar with dates turned into day
 * numbers. CheckObject judges whatever the buffer holds, so the load must come first. Findings go
 * into the shared current_ list or, with perObject_, into a list of their own that is kept in
 * registered_ for the two look-ups.
 */
#include "dbmanager/core/checks/CheckData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "database/api/FilterCalls.h"
#include "database/sql/DBTable.h"
#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

/// Days since 1970-01-01 of a date word, so that the walk over the calendar counts with integers.
int serialDay(QXTime date) {
    const int month = date.getMonth();
    // Years are counted from March, which puts the leap day last and lets one formula give the
    // month offsets: March 1 is day 0 and January 1 is day 306 of the year before.
    const int year = date.getYear() - (month <= 2 ? 1 : 0);
    // Integer division rounds toward zero, so a negative year is shifted first to round down.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date.getDay() - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of serialDay. Serial 0 gives era 4, year 369 of the era, day 306 and month index 10,
// which is January 1, 1970.
Time dateOfSerial(int serial) {
    const int shifted = serial + 719468;
    const int era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const int dayOfEra = shifted - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    return Time::date(yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day);
}

/// 1970-01-01 was a Thursday.
bool isWeekday(int serial) {
    // Monday comes out as 0 and Sunday as 6: serial 0 gives 3, a Thursday, and serial 2 gives 5, a
    // Saturday. Adding 7 keeps days before 1970 from giving a negative remainder.
    return (serial % 7 + 7 + 3) % 7 < 5;
}

}  // namespace

int gaugePercent(float sum) {
    return static_cast<int>(std::nearbyint(std::clamp(sum, 0.0F, 100.0F)));
}

bool isDefinedPrice(float value) {
    return !std::isnan(value) && !isUndefined(value);
}

void TCheckData::SetOptions(bool allObjects, bool includeOptions, bool checkRelation, bool checkVoidDays,
                            std::string_view threshold, bool checkChange) {
    allObjects_ = allObjects;
    includeOptions_ = includeOptions;
    checkRelation_ = checkRelation;
    checkVoidDays_ = checkVoidDays;
    checkChange_ = checkChange;
    // With a threshold of 0, every pair of usable closes counts as a jump when the change check is
    // on.
    threshold_ = threshold.empty() ? 0 : leadingInt(threshold);
}

// The list stays owned by registered_, so the pointer is good only as long as its entry is there.
// Of several equal names the first one registered is found.
TErrList* TCheckData::FindErrList(std::string_view name) const {
    for (const Registered& each : registered_)
        if (equalNoCase(each.name, name))
            return each.list.get();
    return nullptr;
}

TErrList* TCheckData::FindErrListByCode(std::string_view code) const {
    for (const Registered& each : registered_)
        if (each.code == code)
            return each.list.get();
    return nullptr;
}

int TCheckData::lastDay() {
    if (!endDay_) {
        const tools::TUpdDate today = tools::TUpdDate::CreateToday();
        const tools::TUpdDate& stop = settings_->StopDate;
        // The earlier of today and the stop date, so days still to come are not reported as
        // missing.
        endDay_ = today.IsBefore(stop) ? serialDay(Time::date(today.Year, today.Month, today.Day))
                                       : serialDay(Time::date(stop.Year, stop.Month, stop.Day));
    }
    return *endDay_;
}

std::vector<TCheckData::Entry> TCheckData::entriesToCheck() {
    std::vector<Entry> entries;
    // The filter over all instruments gives its codes and names in one read, in the order of a walk over
    // it, which would ask the library for its order again at every step.
    if (allObjects_) {
        const std::unique_ptr<DB::DBTable> table(KessaDBFilterGetAllNames(db_->handle()));
        if (table) {
            entries.reserve(static_cast<std::size_t>(table->rowCount()));
            for (const DB::DBRow& row : *table)
                entries.push_back({row[1].text(), row[0].text()});
            return entries;
        }
    }
    tools::TAllObject everything(*db_);
    // Without the table, a request for all objects falls back to the slower walk.
    tools::TObjectList* walked = allObjects_ ? &everything : list_;
    if (!walked)
        return entries;
    for (bool more = walked->Count() > 0 && walked->First(); more; more = walked->Next()) {
        Entry& entry = entries.emplace_back();
        walked->GetCode(entry.code);
        walked->GetName(entry.name);
    }
    return entries;
}

int TCheckData::Run() {
    if (!db_ || !rawData_)
        return 0;
    const std::vector<Entry> entries = entriesToCheck();
    // The choice of all objects holds for one run; the next one takes list_ unless SetOptions asks
    // again.
    allObjects_ = false;
    // Today and the stop date are read once a run.
    endDay_.reset();
    const QXTime from = settings_->StartDate.AsQXTime();
    const QXTime to = settings_->StopDate.AsQXTime();
    GaugeSum gauge(static_cast<int>(entries.size()));
    int checked = 0;
    for (const auto& [code, name] : entries) {
        if (host_)
            host_->showName(name.empty() ? codePrefix() + code : name);
        // Skipped options and objects that fail to load still move the gauge, but are not counted
        // in the result.
        if ((includeOptions_ || !IsOptionCode(name)) &&
            rawData_->LoadData(code, from, to, QXKindDay, false)) {
            CheckObject(name, code);
            ++checked;
        }
        if (host_) {
            host_->letEventsThrough();
            host_->setProgress(gauge.advance());
            // Asked after the object is done and events were let through, so a cancelled run still
            // counts the object just checked.
            if (host_->cancelled())
                break;
        }
    }
    return checked;
}

void TCheckData::CheckObject(const std::string& name, const std::string& code) {
    auto fresh = std::make_unique<TErrList>();
    // The shared list is cleared for each object, so after a run over several it holds only the
    // findings of the last one checked.
    TErrList* list = perObject_ ? fresh.get() : current_;
    if (!list)
        return;
    list->Clear();
    const tools::TRawData& raw = *rawData_;
    list->SetDayCounts(raw.Count, raw.ClosedCount);
    if (raw.Count <= 0)
        return;

    const int firstDay = serialDay(raw.Dates[0]);
    // The walk starts at the earlier of the first record and the first closed day, so nothing
    // before the object's own data is called missing.
    int day = raw.ClosedCount > 0 ? std::min(firstDay, serialDay(raw.ClosedDays[0])) : firstDay;
    const int endDay = lastDay();

    int record = 0;
    int closed = 0;
    int nextRecord = serialDay(raw.Dates[0]);
    int nextClosed = raw.ClosedCount > 0 ? serialDay(raw.ClosedDays[0]) : 0;
    int runStart = 0;
    int runLength = 0;
    // Closes the open run of missing days as a single finding, dated at its first day; does
    // nothing when no run is open.
    const auto endRun = [&] {
        if (runLength > 0)
            list->Add(dateOfSerial(runStart), VoidDaysFinding, runLength);
        runLength = 0;
    };
    // The walk goes on to the end day even after the data run out, so missing days at the end are
    // found. Data later than the end day are still worked through.
    for (; record < raw.Count || closed < raw.ClosedCount || day <= endDay; ++day) {
        // Each record covers its own date only: a second record of a date is checked, but does not stand
        // in for a missing day after it.
        bool covered = false;
        while (record < raw.Count && nextRecord <= day) {
            if (nextRecord == day) {
                covered = true;
                // The run is closed before this record is judged, which keeps the findings in date
                // order.
                endRun();
            }
            int percent = 0;
            if (checkChange_ && IsPriceJump(record, percent))
                list->Add(raw.Dates[record], PriceChangeFinding, percent);
            if (checkRelation_ && IsWrongRelation(record))
                list->Add(raw.Dates[record], WrongRelationFinding, 0);
            if (++record < raw.Count)
                nextRecord = serialDay(raw.Dates[record]);
        }
        while (closed < raw.ClosedCount && nextClosed <= day) {
            if (nextClosed == day) {
                covered = true;
                endRun();
            }
            if (++closed < raw.ClosedCount)
                nextClosed = serialDay(raw.ClosedDays[closed]);
        }
        // A weekend neither lengthens nor ends a run: with records on Thursday and the next
        // Tuesday only, Friday and Monday make one finding, dated Friday, of length 2.
        if (checkVoidDays_ && !covered && isWeekday(day)) {
            if (runLength == 0)
                runStart = day;
            ++runLength;
        }
    }
    endRun();

    if (!perObject_ || list->Count() == 0)
        return;
    const std::string line = formatText("%s: %s", list->KindText(), name);
    // A list is registered only if the host took its line; a refused one is freed on return.
    if (host_ && !host_->addLine(line, code)) {
        ShowMsg(tools::GetDbText(Text::NoMoreErrors), tools::GetDbText(Text::CheckCaption), InformationOk);
        return;
    }
    registered_.push_back({name, code, std::move(fresh)});
}

bool TCheckData::IsPriceJump(int index, int& percent) const {
    if (index <= 0 || index >= rawData_->Count)
        return false;
    const float previous = rawData_->Close[index - 1];
    const float close = rawData_->Close[index];
    // A ratio to a missing or zero close means nothing.
    if (!isDefinedPrice(previous) || !isDefinedPrice(close) || previous == 0)
        return false;
    const double change = static_cast<double>(close) / static_cast<double>(previous) * 100.0 - 100.0;
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    // Rounded before it is compared, so a rise from 100 to 114.6 counts as 15 and meets a
    // threshold of 15. The clamp keeps a huge ratio within what an int can hold. The caller gets
    // percent even when the answer is false.
    percent = static_cast<int>(std::clamp(std::nearbyint(change), -limit, limit));
    return std::abs(static_cast<double>(percent)) >= threshold_;
}

bool TCheckData::IsWrongRelation(int index) const {
    const tools::TRawData& raw = *rawData_;
    const float high = raw.High[index];
    const float low = raw.Low[index];
    const float open = raw.Open[index];
    const float close = raw.Close[index];
    const bool hasLow = isDefinedPrice(low);
    const bool hasOpen = isDefinedPrice(open);
    const bool hasClose = isDefinedPrice(close);
    // An undefined price drops out of its comparisons, and equal prices are allowed. With high 10,
    // low 9, open 10 and close 8.5 the tests against the high pass, and the close below the low is
    // caught by the last line.
    if (isDefinedPrice(high) &&
        ((hasLow && high < low) || (hasClose && close > high) || (hasOpen && open > high)))
        return true;
    return hasLow && ((hasClose && close < low) || (hasOpen && open < low));
}

}  // namespace morvalen::kasdb
