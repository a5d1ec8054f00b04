// The checks of the objects themselves: expired options, bad codes, missing price files and delisted names
// in the object register; nameless, small and old price files in the price database.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dbmanager/core/checks/CheckHost.h"
#include "tools/common/dates/TUpdDate.h"
#include "tools/common/lists/ObjectList.h"

namespace morvalen::kasdb {

/// The numbered findings of an object check.
enum ObjectFinding {
    OldOptionFinding = 1,
    BadCodeFinding,
    NoPriceFileFinding,
    NoNameFinding,
    FewDataFinding,
    OldDataFinding,
    DelistedFinding,
};

struct ObjectCheckOptions {
    bool allObjects = false;
    /// The price database's files instead of the object register.
    bool priceDatabase = false;
    /// Indexed by the finding's number.
    std::array<bool, 8> findings{};
    std::string oldDataDate;

    [[nodiscard]] bool on(int finding) const { return findings[static_cast<std::size_t>(finding)]; }
};

/// A price file smaller than this is small.
inline constexpr std::int32_t fewDataSize = 324;

/// The option form "-", a year digit and a month letter A to X, whose month is past.
[[nodiscard]] bool IsOldOption(std::string_view name, const tools::TUpdDate& today);
/// "OPT ABB C 2405 100": the year and month after the third blank are before today's.
[[nodiscard]] bool IsOldOptName(std::string_view name, const tools::TUpdDate& today);
/// A delisting marker in capitals.
[[nodiscard]] bool IsDelisted(std::string_view name);
[[nodiscard]] bool HasFewData(std::int32_t size, const tools::TUpdDate& fileDate,
                              const tools::TUpdDate& today);
/// The default of the old-data date: six months before today, on a day that exists.
[[nodiscard]] std::string sixMonthsBefore(const tools::TUpdDate& today);

/// One run of the object checks, with its dates fixed when it starts.
class ObjectCheckRun {
public:
    ObjectCheckRun(tools::TKessaDB& db, const ObjectCheckOptions& options, CheckHost& host);

    /// Walks the list, the price files or the register, and answers how many objects were checked.
    int Run(tools::TObjectList* list);
    /// The findings of one object, as the line's kind text; false when the line could not be added.
    bool CheckObject(const std::string& code, const std::string& name, bool hasPriceFile,
                     const tools::TUpdDate& fileDate, std::int32_t fileSize);

private:
    bool checkEntry(tools::TObjectList& list);
    int walkPriceFiles();

    tools::TKessaDB* db_;
    ObjectCheckOptions options_;
    CheckHost* host_;
    tools::TUpdDate today_;
    tools::TUpdDate oldDataDate_;
};

}  // namespace morvalen::kasdb
