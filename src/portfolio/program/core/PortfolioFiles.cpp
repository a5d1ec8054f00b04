/*
 * Loads a portfolio from its cash and trade files, writes them back, and creates the folder and
 * first files of a new one. Loading fills a local portfolio line by line through the record
 * readers and hands it over only when both files have been read without a fault. Saving rewrites a
 * whole file from memory. For a new portfolio, `CreatePortFolder` must come first, as it picks the
 * folder name that the two file writers take. Object lists live apart in the sets folder and are
 * only checked for and written here.
 */
#include "portfolio/program/core/PortfolioFiles.h"

#include <algorithm>

#include "platform/File.h"
#include "platform/TextCase.h"
#include "portfolio/program/core/Global.h"

namespace morvalen::morport {
namespace {

// A line of nothing but TABs counts as blank too, so it is skipped and not reported as a bad
// record.
bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool saveLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return files::save(path, bytes);
}

}  // namespace

// The views point into `bytes`, which must outlive them. Empty lines are kept, so that index + 1
// stays the line number in a fault; a line end at the very end of the file adds no further line.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        lines.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // CR LF is taken as one end; counted as two, it would add an empty line after each line
        // and double the line numbers in faults.
        bytes.remove_prefix(end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

TLoadResult LoadPortfolio(const TPortfolioPlaces& places, std::string_view folder, char separator,
                          const IniFile& settings) {
    TLoadResult result;
    TPortfolio portfolio;
    portfolio.Folder = folder;

    const std::string cashFile = places.CashFile(folder);
    const std::optional<std::string> cash = files::read(cashFile);
    if (!cash) {
        result.Fault = {cashFile, 0};
        return result;
    }
    const std::vector<std::string_view> cashLines = SplitLines(*cash);
    if (cashLines.empty()) {
        result.Fault = {cashFile, 1};
        return result;
    }
    for (std::size_t i = 0; i < cashLines.size(); ++i) {
        const std::string_view line = cashLines[i];
        if (i == 0) {
            std::string rest(line);
            portfolio.Name = CutField(rest, '\t');
            portfolio.StartDate = rest;
            // The TAB is tested separately because `CutField` leaves a line without one untouched:
            // a line holding only a date would otherwise pass as a start date with an empty name.
            if (line.find('\t') == std::string_view::npos || !IsValidDateText(portfolio.StartDate)) {
                result.Fault = {cashFile, 1};
                return result;
            }
            continue;
        }
        // The object list is looked for only on the second line. If that line is something else,
        // it is read as a cash record like the ones after it.
        if (i == 1 && line.find("Objektlista") != std::string_view::npos) {
            const std::size_t tab = line.find('\t');
            const std::string_view name =
                tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
            // A name that is refused leaves ObjList empty and the load goes on; this is no fault.
            if (IsPlainFileName(name))
                portfolio.ObjList = name;
            continue;
        }
        if (isBlank(line))
            continue;
        std::optional<TCashRec> record = ReadCashLine(line, separator);
        if (!record) {
            result.Fault = {cashFile, static_cast<int>(i + 1)};
            return result;
        }
        portfolio.Cash.push_back(std::move(*record));
    }

    const std::string transFile = places.TransFile(folder);
    const std::optional<std::string> trans = files::read(transFile);
    if (!trans) {
        result.Fault = {transFile, 0};
        return result;
    }
    const std::vector<std::string_view> transLines = SplitLines(*trans);
    for (std::size_t i = 0; i < transLines.size(); ++i) {
        if (isBlank(transLines[i]))
            continue;
        std::optional<TTransRec> record = ReadTransLine(transLines[i], separator, settings);
        if (!record) {
            result.Fault = {transFile, static_cast<int>(i + 1)};
            return result;
        }
        portfolio.Trans.push_back(std::move(*record));
    }
    // Reached only without a fault, so a result holds either a portfolio or a fault, never half a
    // portfolio.
    result.Portfolio = std::move(portfolio);
    return result;
}

bool SaveCash(const TPortfolioPlaces& places, const TPortfolio& portfolio, char separator) {
    std::vector<std::string> lines{portfolio.Name + '\t' + portfolio.StartDate};
    // Without an object list the line is left out, and the cash records then begin on the second
    // line, which `LoadPortfolio` accepts.
    if (!portfolio.ObjList.empty())
        lines.push_back("Objektlista\t" + portfolio.ObjList);
    for (const TCashRec& cash : portfolio.Cash)
        lines.push_back(WriteCashLine(cash, separator));
    return saveLines(places.CashFile(portfolio.Folder), lines);
}

bool SaveTrans(const TPortfolioPlaces& places, const TPortfolio& portfolio, char separator) {
    std::vector<std::string> lines;
    for (const TTransRec& trans : portfolio.Trans)
        lines.push_back(WriteTransLine(trans, separator));
    return saveLines(places.TransFile(portfolio.Folder), lines);
}

// "Min Portfolio" gives "MinPortf". If that is taken, "mp000000", "mp000001" and so on are tried.
// A folder counts as taken only when it holds a trans.txt, so the name stays free until that file
// is written.
std::string CreatePortFolder(const TPortfolioPlaces& places, std::string_view name) {
    std::string folder;
    for (const char c : name)
        if (folder.size() < 8 && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            folder += c;
    if (folder.empty())
        folder = "mp000000";
    for (int counter = 0; files::exists(places.TransFile(folder)) && counter <= 999999; ++counter) {
        // Zeros fill the counter to six digits: 12 gives "mp000012". The counter never passes
        // 999999, so the name keeps to eight characters.
        folder = "mp" + std::string(6 - std::min<std::size_t>(6, std::to_string(counter).size()), '0') +
                 std::to_string(counter);
    }
    // Checked again because the loop also ends when the counter runs out, with the last name tried
    // perhaps taken.
    if (files::exists(places.TransFile(folder)) || !files::createFolders(places.FolderOf(folder)))
        return {};
    return folder;
}

bool WriteNewCashFile(const TPortfolioPlaces& places, std::string_view folder, std::string_view name,
                      std::string_view startDate, float amount, float parts, std::string_view objList,
                      char separator) {
    const std::string start(startDate);
    // The third line is the opening cash record, with direction 1, in the form that `ReadCashLine`
    // reads. The object list line is written even when the name is empty, and loads as no list.
    return saveLines(
        places.CashFile(folder),
        {std::string(name) + '\t' + start, "Objektlista\t" + std::string(objList),
         start + "\t1\t" + FormatNumber(amount, 2, separator) + '\t' + FormatNumber(parts, 2, separator)});
}

bool WriteEmptyTransFile(const TPortfolioPlaces& places, std::string_view folder) {
    return files::save(places.TransFile(folder), "");
}

bool ObjListExists(std::string_view setsFolder, std::string_view name) {
    if (setsFolder.empty())
        return false;
    std::string file(name);
    if (file.find('.') == std::string::npos)
        file += ".qxs";
    const std::vector<std::string> lists = files::list(setsFolder);
    // Names are compared without case against the folder's listing, so the answer doesn't depend
    // on whether the file system tells case apart.
    return std::any_of(lists.begin(), lists.end(),
                       [&](const std::string& found) { return equalNoCase(found, file); });
}

bool SaveObjList(std::string_view setsFolder, std::string_view objList,
                 const std::vector<std::pair<std::string, std::string>>& namesAndCodes) {
    // The empty name needs its own test, as `IsPlainFileName` lets it through.
    if (objList.empty() || !IsPlainFileName(objList))
        return false;
    // Each holding writes its own code: two instruments may share a name.
    std::vector<std::pair<std::string, std::string>> sorted;
    for (const auto& item : namesAndCodes)
        if (!item.first.empty())
            sorted.push_back(item);
    // The names serve only to order the lines. The stable sort keeps holdings with equal names in
    // the order they came in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return compareNoCase(a.first, b.first) < 0; });
    std::vector<std::string> lines;
    for (const auto& [name, code] : sorted)
        lines.push_back("+" + code);
    std::string folder(setsFolder);
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return saveLines(folder + std::string(objList), lines);
}

}  // namespace morvalen::morport
