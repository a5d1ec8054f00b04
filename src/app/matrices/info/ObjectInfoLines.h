// What the object-information popup shows of an instrument: its figures, read from the database, and the
// lines of label and value that they make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/host/settings/QXSettings.h"
#include "database/prices/PriceTypes.h"
#include "foundation/core/Undefined.h"

namespace morvalen {

class FundReportSource;

struct ObjectInfoFigures {
    std::string name;
    QXRec period{};      ///< at or before the start of the period
    QXRec current{};     ///< at the reference date
    QXRec last{};        ///< the latest
    QXRec difference{};  ///< the latest less the one before
    std::int16_t type = 0;
    std::int16_t country = 0;
    std::int16_t sector = 0;
    std::int16_t market = -1;
    /// False when the database did not know the object: then no attribute is shown.
    bool attributesRead = false;
    float priceEarnings = undefinedFloat;
};

/// The field behind a change.
enum class ChangeField { None, Rising, Falling };

struct ObjectInfoLine {
    std::string label;  ///< empty for a line of text alone, and for an empty line
    std::string value;
    ChangeField field = ChangeField::None;
    bool isTitle = false;
};

/// Null options show everything, over the period from the start of the year to today.
[[nodiscard]] ObjectInfoFigures readObjectInfo(std::string_view code, const ObjectInfoOptions* options,
                                               FundReportSource& reports);

/// The price/earnings ratio of the report of the year of `last`, at its close; undefined without one.
[[nodiscard]] float popupPriceEarnings(FundReportSource& reports, std::string_view code, const QXRec& last);

[[nodiscard]] std::vector<ObjectInfoLine> objectInfoLines(const ObjectInfoFigures& figures,
                                                          const ObjectInfoOptions* options);

}  // namespace morvalen
