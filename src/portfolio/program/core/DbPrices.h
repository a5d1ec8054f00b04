// The valuation's prices and names from the market database, through the program's session.
#pragma once

#include "portfolio/program/core/Export.h"
#include "portfolio/program/core/Valuation.h"
#include "tools/common/session/TRawData.h"

namespace morvalen::morport {

class TDbPrices : public TPriceSource, public TSeriesSource {
public:
    /// The buffer serves the percent stops; it is made once and kept.
    explicit TDbPrices(tools::TKessaDB& db);

    std::optional<float> CloseAt(std::string_view code, std::string_view date, bool raw) override;
    std::optional<float> HighestHigh(std::string_view code, std::string_view from,
                                     std::string_view to) override;
    std::string NameOf(std::string_view code) override;
    std::vector<std::pair<std::string, float>> RawCloses(std::string_view code, std::string_view from,
                                                         std::string_view to) override;

private:
    tools::TKessaDB& db_;
    bool failed_ = false;
    tools::TRawData raw_;
};

}  // namespace morvalen::morport
