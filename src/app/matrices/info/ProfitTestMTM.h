// The table of a profit report's trades: one row per line of the trade simulation, named by the time of its
// bar, with its type, price, result, cash, holding, cost and accumulated result.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/matrices/model/MatrixTableModel.h"

namespace morvalen {

class ProfitTestMTM : public MatrixTableModel {
public:
    V_CLASS(ProfitTestMTM, MatrixTableModel);

    enum Column { Type, Price, Result, Cash, Holding, Cost, Total };

    /// Parses the lines at once; `axis` is the time axis of the tested series, which the lines index.
    ProfitTestMTM(std::span<const std::string> tradeLines, std::span<const Time> axis);
    ProfitTestMTM();

    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;

private:
    /// Kept, so that a refresh of the table builds the same rows.
    std::vector<std::string> lines_;
    std::vector<Time> axis_;
};

/// The lines of a report from its "START" line to the gap after the trades.
[[nodiscard]] std::vector<std::string> profitTradeLines(std::string_view report);

}  // namespace morvalen
