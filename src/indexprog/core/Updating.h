// The recalculation of custom indices into their price files, one or all of them.
#pragma once

#include "indexprog/core/PortDLL.h"

#include <functional>
#include <optional>
#include <string>

namespace morvalen::indexprog {

/// What shows a recalculation while it runs. A run without a display has none.
class RecalcNotice {
public:
    virtual ~RecalcNotice() = default;
    virtual void begin(std::string_view indexName) = 0;
    virtual void end() = 0;
};

/// Recalculates the library's current portfolio from the date, or from its start; false after a message.
bool Recalculate(QXPortHandle handle, std::string_view name, bool fromStart, std::optional<TIndexDate> start,
                 RecalcNotice* notice);

inline constexpr std::string_view iniSection = "QXPORT";

/// The day of the index's last record, as the library noted it; today when there is none.
[[nodiscard]] std::string UpdateFromText(const std::string& iniPath, std::string_view code);

struct UpdateChoice {
    bool all = false;
    bool recalcAll = false;  ///< from each index's start
    std::string fromText;    ///< for the one index, unless from its start
};

enum class UpdateOutcome { BadDate, Updated, Failed };

/// Brings the index `own`, or every index from the last day written, up to today. `showing` hears the name
/// of each index in turn. The library's current portfolio is `own` afterwards.
UpdateOutcome UpdateIndices(QXPortHandle handle, const FondRec& own, const std::string& iniPath,
                            const UpdateChoice& choice, RecalcNotice* notice,
                            const std::function<void(const std::string&)>& showing = {});

/// Every portfolio of the library, in code order, up to `limit`.
[[nodiscard]] std::vector<FondRec> AllIndices(QXPortHandle handle, std::size_t limit = SIZE_MAX);

}  // namespace morvalen::indexprog
