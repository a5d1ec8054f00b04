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

/// A profit report split into the text that the report browser shows and the trade lines of its table.
struct ProfitReport {
    std::string text;  ///< lines ended by CR LF
    std::vector<std::string> trades;
};

/// Two empty lines in a row separate the report's sections; the lines between the third and the fourth
/// separator are the trades. The first three separators and every single empty line are dropped, and a
/// later separator leaves one empty line in the text.
[[nodiscard]] ProfitReport splitProfitReport(std::string_view report);

}  // namespace morvalen
