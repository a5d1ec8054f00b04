/*
 * Tests objects for the findings switched on in the options and hands each object that has some to
 * the host as one result line. A run over all objects of the price database goes through the price
 * files in their folders; other runs walk an object list, or the whole register, entry by entry.
 * Both paths end in the same per-object check, which turns the findings into text such as "1,3". A
 * run stops early when the host takes no more lines or the user cancels.
 */
#include "dbmanager/core/checks/ObjectChecks.h"

#include "database/api/SessionCalls.h"
#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

tools::TUpdDate dateOf(QXTime word) {
    return {word.getYear(), word.getMonth(), word.getDay()};
}

tools::TUpdDate daysBefore(tools::TUpdDate date, int days) {
    for (int count = 0; count < days; ++count)
        date.PrevDay();
    return date;
}

}  // namespace

// Reads the two characters after the dash, which is only valid because IsOptionCode has accepted
// the form first.
bool IsOldOption(std::string_view name, const tools::TUpdDate& today) {
    if (!IsOptionCode(name))
        return false;
    const std::size_t dash = name.find('-');
    const int digit = name[dash + 1] - '0';
    const char letter = name[dash + 2];
    const int thisYear = today.Year % 10;
    if (digit == thisYear) {
        // The letters cover the twelve months twice, A to L and M to X, so C and O both give 3. An
        // option of the current month is not yet old.
        const int month = letter <= 'L' ? letter - 'A' + 1 : letter - 'M' + 1;
        return month < today.Month;
    }
    // One digit cannot tell decades apart, so the next three years count as future and the rest as
    // past. In 2028 the digits 9, 0 and 1 lie ahead, while 2 to 7 are old.
    for (int ahead = 1; ahead <= 3; ++ahead)
        if (digit == (thisYear + ahead) % 10)
            return false;
    return true;
}

bool IsOldOptName(std::string_view name, const tools::TUpdDate& today) {
    if (!IsOptText(name))
        return false;
    std::string rest(name);
    // Removing the first two blanks turns the third into the first one left: "OPT ABB C 2405 100"
    // becomes "OPTABBC 2405 100", and the text after its blank starts with 2405.
    for (int blank = 0; blank < 2; ++blank) {
        const std::size_t at = rest.find(' ');
        if (at != std::string::npos)
            rest.erase(at, 1);
    }
    const std::size_t third = rest.find(' ');
    rest = third == std::string::npos ? std::string() : rest.substr(third + 1);
    if (rest.empty() || !isDigit(rest[0]))
        return false;
    // Year and month are both padded to two digits, so comparing the texts gives the order in
    // time: "2405" is before "2406".
    const std::string now = formatText("%02d%02d", today.Year % 100, today.Month);
    return rest.substr(0, 4) < now;
}

bool IsDelisted(std::string_view name) {
    for (const std::string_view marker : {"(A9", "(A0", "(A1", "(AVNOT", "(AVREG"})
        if (name.find(marker) != std::string_view::npos)
            return true;
    return false;
}

// Size alone is not enough: a small file is reported only when its date lies before the day 30
// days back, so a recently written one passes.
bool HasFewData(std::int32_t size, const tools::TUpdDate& fileDate, const tools::TUpdDate& today) {
    return size < fewDataSize && fileDate.IsBefore(daysBefore(today, 30));
}

std::string sixMonthsBefore(const tools::TUpdDate& today) {
    int year = today.Year;
    int month = today.Month - 6;
    // March 2024 gives month -3, which becomes month 9 of 2023.
    if (month < 1) {
        month += 12;
        --year;
    }
    tools::TUpdDate date(year, month, today.Day);
    // The target month may be shorter: 31 August 2023 leads to 31 February, and the day is stepped
    // down to the 28th.
    for (int day = today.Day; !date.IsValid() && day > 1;)
        date = tools::TUpdDate(year, month, --day);
    return date.AsText();
}

ObjectCheckRun::ObjectCheckRun(tools::TKessaDB& db, const ObjectCheckOptions& options, CheckHost& host)
    : db_(&db),
      options_(options),
      host_(&host),
      today_(tools::TUpdDate::CreateToday()),
      oldDataDate_(options.oldDataDate) {}

// The price database and the register have separate sets of findings, so one line never mixes
// them. An object without findings answers true, since nothing had to be added.
bool ObjectCheckRun::CheckObject(const std::string& code, const std::string& name, bool hasPriceFile,
                                 const tools::TUpdDate& fileDate, std::int32_t fileSize) {
    std::string kinds;
    if (options_.priceDatabase) {
        if (options_.on(NoNameFinding) && name.empty())
            kinds += "4,";
        if (hasPriceFile) {
            if (options_.on(FewDataFinding) && HasFewData(fileSize, fileDate, today_))
                kinds += "5,";
            if (options_.on(OldDataFinding) && fileDate.IsBefore(oldDataDate_))
                kinds += "6";
        }
    } else {
        if (options_.on(OldOptionFinding) && (IsOldOption(name, today_) || IsOldOptName(name, today_)))
            kinds += "1,";
        if (options_.on(BadCodeFinding) && IsBadCode(code))
            kinds += "2,";
        if (options_.on(NoPriceFileFinding) && !hasPriceFile)
            kinds += "3,";
        if (options_.on(DelistedFinding) && IsDelisted(name))
            kinds += "7";
    }
    // Findings 6 and 7 come last and add no comma, so one is left over only when the text ends
    // with another kind.
    if (!kinds.empty() && kinds.back() == ',')
        kinds.pop_back();
    if (kinds.empty())
        return true;
    const std::string line = kinds + ": " + (name.empty() ? codePrefix() + code : name);
    if (host_->addLine(line, code))
        return true;
    // False makes the walks stop, so this message appears once in a run.
    ShowMsg(tools::GetDbText(Text::NoMoreErrors), tools::GetDbText(Text::CheckCaption), InformationOk);
    return false;
}

bool ObjectCheckRun::checkEntry(tools::TObjectList& list) {
    std::string code;
    std::string name;
    list.GetCode(code);
    if (options_.priceDatabase)
        db_->GetObjName(code, name);
    else
        list.GetName(name);
    host_->showName(name.empty() ? codePrefix() + code : name);
    std::string path;
    std::int32_t size = 0;
    QXTime date;
    const bool exists = db_->GetPriceInfo(code, path, size, date);
    // Without a price file the date and size stay empty; the check reads them only when the file
    // exists.
    return CheckObject(code, name, exists, exists ? dateOf(date) : tools::TUpdDate(), exists ? size : 0);
}

int ObjectCheckRun::walkPriceFiles() {
    const std::string prices = db_->GetPath(QXPathPrices);
    // The gauge's own step is not used here, because the walk advances it by folder and not by
    // object.
    GaugeSum gauge(0);
    int checked = 0;
    for (int first = 0; first < 16; ++first) {
        for (int second = 0; second < 2; ++second) {
            const std::string folder =
                path::join(path::join(prices, std::to_string(first)), std::to_string(second));
            for (const std::string& file : files::list(folder)) {
                const std::optional<files::Info> info = files::info(path::join(folder, file));
                if (!info || info->isFolder)
                    continue;
                std::string code = file;
                // The code is the file name without its first dot, so "12.34" stands for code
                // 1234.
                if (const std::size_t dot = code.find('.'); dot != std::string::npos)
                    code.erase(dot, 1);
                std::string name;
                if (db_->GetObjName(code, name) && !name.empty())
                    host_->showName(name);
                else
                    name.clear();
                const LocalTime written = toLocalTime(info->modifiedSeconds());
                const bool added =
                    CheckObject(code, name, true, {written.year, written.month, written.day},
                                static_cast<std::int32_t>(std::min<std::int64_t>(info->size, INT32_MAX)));
                // Counted before the stop test, so the object at which the run ends is included.
                ++checked;
                host_->letEventsThrough();
                if (!added || host_->cancelled())
                    return checked;
            }
            // There are 16 times 2 folders, and 32 steps of 3.125 make 100 percent.
            host_->setProgress(gauge.advanceBy(3.125F));
        }
    }
    return checked;
}

int ObjectCheckRun::Run(tools::TObjectList* list) {
    // Here the files themselves decide what is checked, and the list passed in is not used.
    if (options_.allObjects && options_.priceDatabase)
        return walkPriceFiles();
    tools::TAllObject everything(*db_);
    tools::TObjectList* walked = options_.allObjects ? &everything : list;
    if (!walked)
        return 0;
    GaugeSum gauge(walked->Count() > 0 ? walked->Count() : 1);
    int checked = 0;
    for (bool more = walked->Count() > 0 && walked->First(); more; more = walked->Next()) {
        const bool added = checkEntry(*walked);
        ++checked;
        host_->letEventsThrough();
        host_->setProgress(gauge.advance());
        if (!added || host_->cancelled())
            break;
    }
    return checked;
}

}  // namespace morvalen::kasdb
