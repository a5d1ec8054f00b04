/*
 * Writes the same closed-day record into the price file of each object in a list and collects
 * those that refuse it. The callers' steps are separate: ask the user, close the day, then report
 * the failures. A refusal does not stop the walk, so the remaining objects still get their record.
 */
#include "dbmanager/core/prices/CloseDay.h"

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/WriteFailure.h"
#include "dbmanager/core/checks/CheckHost.h"
#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

std::string bareName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

ClosedDayFailures closeTradingDay(tools::TObjectList& objects, const tools::TUpdDate& date,
                                  const std::function<void(int)>& progress) {
    // The event kind marks the day as closed, and the prices and volumes are all undefined. The
    // record holds nothing of the object, so one serves for the whole walk.
    const QXRec record{Time::date(date.Year, date.Month, date.Day, QXKindEvent),
                       undefinedFloat,
                       undefinedFloat,
                       undefinedFloat,
                       undefinedFloat,
                       undefinedFloat,
                       undefinedFloat};
    ClosedDayFailures failed;
    GaugeSum gauge(objects.Count());
    if (progress)
        progress(0);
    for (bool more = objects.Count() > 0 && objects.First(); more; more = objects.Next()) {
        std::string code;
        // An entry without a code has no price file to write; it is passed over without being
        // reported, but still moves the gauge.
        if (!objects.GetCode(code) || code.empty()) {
            if (progress)
                progress(gauge.advance());
            continue;
        }
        // Drops what an earlier write left behind, so that a reason taken below belongs to this
        // object.
        forgetWriteFailure(objects.DB());
        if (!objects.DB().CorrectRec(code, record, false)) {
            std::string name;
            objects.GetName(name);
            failed.names.push_back(name.empty() ? code : name);
            // The reason is taken at each failure, but only the first one that is not empty is
            // kept for the report.
            if (const std::string why = takeWriteFailure(objects.DB(), code); failed.why.empty())
                failed.why = why;
        }
        if (progress)
            progress(gauge.advance());
    }
    return failed;
}

std::string closedDayReport(const ClosedDayFailures& failures) {
    constexpr std::size_t namesShown = 10;
    std::string names;
    for (std::size_t index = 0; index < failures.names.size() && index < namesShown; ++index)
        names += (index == 0 ? "" : ", ") + failures.names[index];
    // With 13 failures the first ten are named and the closing words get the number 3.
    if (failures.names.size() > namesShown)
        names +=
            " " + formatText(GetDbText(Text::AndMore), static_cast<int>(failures.names.size() - namesShown));
    return formatText(GetDbText(Text::DaysNotClosed), static_cast<int>(failures.names.size()), names) +
           failures.why;
}

std::string closeDayTarget(tools::TObjectList& list) {
    if (list.Count() == 1) {
        std::string name;
        // The name is read at the list's cursor, so the cursor must be put on the single object
        // first.
        list.First();
        list.GetName(name);
        return GetDbText(Text::TheObject) + " " + name;
    }
    if (list.IsFile())
        return GetDbText(Text::TheList) + " " + bareName(list.GetFileName());
    return GetDbText(Text::TheStandardList);
}

int askCloseDay(tools::TObjectList* list, const std::string& dateText) {
    const std::string question =
        list ? formatText(GetDbText(Text::CloseDayFor), dateText, closeDayTarget(*list))
             : formatText(GetDbText(Text::CloseDayAll), dateText);
    return ShowMsg(question, GetDbText(Text::CloseTradingDay), YesNoCancel, list != nullptr);
}

ClosedDayFailures closeDayFor(tools::TKessaDB& db, tools::TObjectList* list, const std::string& dateText,
                              const std::function<void(int)>& progress) {
    tools::TAllObject everything(db);
    // Only the walk over all objects reports progress; for a given list the callback is replaced
    // by none.
    return closeTradingDay(list ? *list : everything, tools::TUpdDate(dateText), list ? nullptr : progress);
}

void reportClosedDay(const ClosedDayFailures& failures) {
    if (!failures.names.empty())
        ShowMsg(closedDayReport(failures), GetDbText(Text::CloseTradingDay), WarningOk);
}

}  // namespace morvalen::kasdb
