#include "dbmanager/core/prices/CloseDay.h"

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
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

std::vector<std::string> closeTradingDay(tools::TObjectList& objects, const tools::TUpdDate& date,
                                         const std::function<void(int)>& progress) {
    const QXRec record{Time::date(date.Year, date.Month, date.Day, QXKindEvent),
                       undefinedFloat,
                       undefinedFloat,
                       undefinedFloat,
                       undefinedFloat,
                       undefinedFloat,
                       undefinedFloat};
    std::vector<std::string> failed;
    GaugeSum gauge(objects.Count());
    if (progress)
        progress(0);
    for (bool more = objects.Count() > 0 && objects.First(); more; more = objects.Next()) {
        std::string code;
        if (objects.GetCode(code) && !code.empty() && !objects.DB().CorrectRec(code, record, false)) {
            std::string name;
            objects.GetName(name);
            failed.push_back(name.empty() ? code : name);
        }
        if (progress)
            progress(gauge.advance());
    }
    return failed;
}

std::string closeDayTarget(tools::TObjectList& list) {
    if (list.IsFile())
        return GetDbText(Text::TheList) + " " + bareName(list.GetFileName());
    if (list.Count() == 1) {
        std::string name;
        list.First();
        list.GetName(name);
        return GetDbText(Text::TheObject) + " " + name;
    }
    return GetDbText(Text::TheStandardList);
}

bool askAndCloseDay(tools::TKessaDB& db, tools::TObjectList* list, const std::string& dateText,
                    const std::function<void(int)>& progress) {
    const std::string caption = GetDbText(Text::CloseTradingDay);
    const std::string question =
        list ? formatText(GetDbText(Text::CloseDayFor), dateText, closeDayTarget(*list))
             : formatText(GetDbText(Text::CloseDayAll), dateText);
    const int answer = ShowMsg(question, caption, YesNoCancel, list != nullptr);
    if (answer == ResultCancel)
        return false;
    if (answer != ResultYes)
        return true;
    tools::TAllObject everything(db);
    const std::vector<std::string> failed =
        closeTradingDay(list ? *list : everything, tools::TUpdDate(dateText), list ? nullptr : progress);
    if (!failed.empty()) {
        std::string names;
        for (const std::string& name : failed)
            names += (names.empty() ? "" : ", ") + name;
        ShowMsg(formatText(GetDbText(Text::DayNotClosed), names), caption, WarningOk);
    }
    return true;
}

}  // namespace morvalen::kasdb
