// What a table window asks of the main frame beyond `FrameHost`: charts. The shell implements it.
#pragma once

#include <string_view>

namespace morvalen {

class TableHost {
public:
    virtual ~TableHost() = default;

    /// The item's price chart.
    virtual void openChart(std::string_view code, bool maximised) = 0;
    /// The item's intraday chart, or its price chart when `intraday` is false; a linked item, when given,
    /// becomes the presentation's first instrument input other than the main object.
    virtual void openChartForItem(std::string_view code, std::string_view linkedItem, bool intraday,
                                  bool maximised) = 0;
};

/// Null until the shell sets one.
[[nodiscard]] TableHost* tableHost();
void setTableHost(TableHost* host);

}  // namespace morvalen
