#include "dbmanager/core/checks/CheckData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/common/session/DbText.h"
#include "dbmanager/core/Global.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen::kasdb {

int gaugePercent(float sum) {
    return static_cast<int>(std::nearbyint(std::clamp(sum, 0.0F, 100.0F)));
}

bool isDefinedPrice(float value) {
    return !std::isnan(value) && !tools::TRawData::IsUndefined(value);
}

void TCheckData::SetOptions(bool allObjects, bool includeOptions, bool checkRelation, bool checkVoidDays,
                            std::string_view threshold, bool checkChange) {
    allObjects_ = allObjects;
    includeOptions_ = includeOptions;
    checkRelation_ = checkRelation;
    checkVoidDays_ = checkVoidDays;
    checkChange_ = checkChange;
    threshold_ = threshold.empty() ? 0 : leadingInt(threshold);
}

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

int TCheckData::Run() {
    if (!db_ || !rawData_)
        return 0;
    tools::TAllObject everything(*db_);
    tools::TObjectList* walked = allObjects_ ? &everything : list_;
    allObjects_ = false;
    if (!walked)
        return 0;
    const QXTime from = settings_->StartDate.AsQXTime();
    const QXTime to = settings_->StopDate.AsQXTime();
    GaugeSum gauge(walked->Count());
    int checked = 0;
    for (bool more = walked->Count() > 0 && walked->First(); more; more = walked->Next()) {
        std::string code;
        std::string name;
        walked->GetCode(code);
        walked->GetName(name);
        if (host_)
            host_->showName(name.empty() ? codePrefix() + code : name);
        if ((includeOptions_ || !IsOptionCode(name)) &&
            rawData_->LoadData(code, from, to, QXKindDay, false)) {
            CheckObject(name, code);
            ++checked;
        }
        if (host_) {
            host_->letEventsThrough();
            host_->setProgress(gauge.advance());
            if (host_->cancelled())
                break;
        }
    }
    return checked;
}

void TCheckData::CheckObject(const std::string& name, const std::string& code) {
    auto fresh = std::make_unique<TErrList>();
    TErrList* list = perObject_ ? fresh.get() : current_;
    if (!list)
        return;
    list->Clear();
    const tools::TRawData& raw = *rawData_;
    list->SetDayCounts(raw.Count, raw.ClosedCount);
    if (raw.Count <= 0)
        return;

    tools::TUpdDate day(raw.Dates[0].getYear(), raw.Dates[0].getMonth(), raw.Dates[0].getDay());
    if (raw.ClosedCount > 0 && raw.ClosedDays[0].toYyyymmdd() < day.AsNumber())
        day = tools::TUpdDate(raw.ClosedDays[0].getYear(), raw.ClosedDays[0].getMonth(),
                              raw.ClosedDays[0].getDay());
    const tools::TUpdDate today = tools::TUpdDate::CreateToday();
    const int endDay =
        today.IsBefore(settings_->StopDate) ? today.AsNumber() : settings_->StopDate.AsNumber();

    int weekday = day.DayOfWeek();
    int record = 0;
    int closed = 0;
    QXTime runStart;
    int runLength = 0;
    const auto endRun = [&] {
        if (runLength > 0)
            list->Add(runStart, VoidDaysFinding, runLength);
        runLength = 0;
    };
    while (record < raw.Count || closed < raw.ClosedCount || day.AsNumber() <= endDay) {
        const int current = day.AsNumber();
        bool covered = false;
        if (record < raw.Count && raw.Dates[record].toYyyymmdd() <= current) {
            covered = true;
            endRun();
            int percent = 0;
            if (checkChange_ && IsPriceJump(record, percent))
                list->Add(raw.Dates[record], PriceChangeFinding, percent);
            if (checkRelation_ && IsWrongRelation(record))
                list->Add(raw.Dates[record], WrongRelationFinding, 0);
            ++record;
        }
        if (closed < raw.ClosedCount && raw.ClosedDays[closed].toYyyymmdd() <= current) {
            covered = true;
            endRun();
            ++closed;
        }
        if (checkVoidDays_ && !covered && weekday < 5) {
            if (runLength == 0)
                runStart = Time::date(day.Year, day.Month, day.Day);
            ++runLength;
        }
        weekday = (weekday + 1) % 7;
        day.NextDay();
    }
    endRun();

    if (!perObject_ || list->Count() == 0)
        return;
    const std::string line = formatText("%s: %s", list->KindText(), name);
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
    const double change =
        std::nearbyint(static_cast<double>(close) / static_cast<double>(previous) * 100.0 - 100.0);
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    percent = static_cast<int>(std::clamp(change, -limit, limit));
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
    if (isDefinedPrice(high) &&
        ((hasLow && high < low) || (hasClose && close > high) || (hasOpen && open > high)))
        return true;
    return hasLow && ((hasClose && close < low) || (hasOpen && open < low));
}

}  // namespace morvalen::kasdb
