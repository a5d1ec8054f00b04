// The text of the profit-test report: the settings, a line for each transaction, and a summary.
#pragma once

#include <string>
#include <string_view>

#include "app/indicators/simulation/TradeAccount.h"
#include "base/Texts.h"

struct QXFile;

namespace morvalen::simulation {

/// Sixteen columns with four decimals, of which trailing zeros are blank.
[[nodiscard]] std::string formatReportNumber(double value);
/// Sixty columns, filled with dots.
[[nodiscard]] std::string padReportLabel(std::string_view label);

class TradeReport {
public:
    explicit TradeReport(QXFile& file) : file_(file) {}

    void writeSettings(const TradeSettings& settings) const;
    void writeStartLine(const TradeAccount& account, const TradeInputs& inputs) const;
    /// After the transaction, which was made on that side of the account.
    void writeTransaction(const TradeAccount& account, const Position& side,
                          const Transaction& transaction) const;
    void writeSummary(const TradeAccount& account, const TradeInputs& inputs) const;

private:
    void writeOutcome(const TradeAccount& account, const TradeInputs& inputs) const;
    void writeDeals(const TradeAccount& account, const Position& side) const;
    void writeOpenDeal(const TradeAccount& account, const Position& side) const;
    void writeDeal(const TextId& label, const TextId& timeLabel, const Deal& deal) const;
    void writeAnnualised(const Deal& deal, bool clamped) const;

    void writeFigure(const TextId& label, double value) const;
    void writeFigure(const TextId& label, std::optional<double> value, std::string_view otherwise) const;
    void writeEventLine(int period, std::string_view text) const;
    void writeReportLine(std::string_view text) const;
    void writeGap() const;

    QXFile& file_;
};

}  // namespace morvalen::simulation
