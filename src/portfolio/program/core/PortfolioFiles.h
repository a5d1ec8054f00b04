// A portfolio's two files in its folder under "morport": trans.txt with its trades and cash.txt with its
// name, start date, object list and cash account, and the making of a new portfolio.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "portfolio/program/core/Records.h"

namespace morvalen {
class IniFile;
}

namespace morvalen::morport {

struct TPortfolio {
    std::string Folder;  ///< the portfolio folder's name, which identifies it
    std::string Name;
    std::string StartDate;
    std::string ObjList;         ///< the file name of its object list in the sets folder; may be empty
    std::vector<TCashRec> Cash;  ///< the first is the opening deposit
    std::vector<TTransRec> Trans;
};

/// The longest portfolio name that can be typed.
inline constexpr std::size_t MaxPortfolioName = 30;

/// A portfolio name as the program shows it: a longer name read from a file is cut to what can be typed.
/// The file keeps the whole name until the user changes it.
[[nodiscard]] inline std::string ShownPortfolioName(std::string_view name) {
    return std::string(name.substr(0, MaxPortfolioName));
}

/// The file and line that stopped a load.
struct TLoadFault {
    std::string File;
    int Line = 0;
};

struct TLoadResult {
    std::optional<TPortfolio> Portfolio;
    TLoadFault Fault;  ///< when there is no portfolio; line 0 when a file is missing or unreadable
};

/// The folders that the files lie in: "morport" under the data folder, and the sets folder.
struct TPortfolioPlaces {
    std::string Root;  ///< ends with a separator
    [[nodiscard]] std::string FolderOf(std::string_view folder) const { return Root + std::string(folder); }
    [[nodiscard]] std::string TransFile(std::string_view folder) const {
        return FolderOf(folder) + "/trans.txt";
    }
    [[nodiscard]] std::string CashFile(std::string_view folder) const {
        return FolderOf(folder) + "/cash.txt";
    }
};

/// Both files whole, or nothing: a bad line names its file and line and opens nothing. Blank lines are
/// skipped. An object-list name that would lead out of the sets folder is not used.
[[nodiscard]] TLoadResult LoadPortfolio(const TPortfolioPlaces& places, std::string_view folder,
                                        char separator, const IniFile& settings);

/// Each replaces its file; false when it could not be written.
bool SaveCash(const TPortfolioPlaces& places, const TPortfolio& portfolio, char separator);
bool SaveTrans(const TPortfolioPlaces& places, const TPortfolio& portfolio, char separator);

/// The folder name for a new portfolio: its first eight ASCII letters and digits, else "mp000000", and
/// "mp" with a counter while that folder holds a trans.txt. The folder is made; empty when it could not be.
[[nodiscard]] std::string CreatePortFolder(const TPortfolioPlaces& places, std::string_view name);

/// The three lines of a new cash.txt, and an empty trans.txt.
bool WriteNewCashFile(const TPortfolioPlaces& places, std::string_view folder, std::string_view name,
                      std::string_view startDate, float amount, float parts, std::string_view objList,
                      char separator);
bool WriteEmptyTransFile(const TPortfolioPlaces& places, std::string_view folder);

/// The sets folder holds an object list of that name, whatever its case; ".qxs" is added to a name without
/// a point.
[[nodiscard]] bool ObjListExists(std::string_view setsFolder, std::string_view name);

/// Writes the object list of the holdings: "+" and the code of each held instrument that has a name, in the
/// order of the names whatever their case. Nothing without a list name, or with one that leads elsewhere.
bool SaveObjList(std::string_view setsFolder, std::string_view objList,
                 const std::vector<std::pair<std::string, std::string>>& namesAndCodes);

/// The lines of a file with CR LF, CR or LF ends.
[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view bytes);

}  // namespace morvalen::morport
