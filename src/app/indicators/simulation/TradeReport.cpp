/*
 * Writes the profit-test report to a text file, as padded labels with figures and as tab-separated
 * event lines. Nothing is collected, so the order of the calls is the order of the text, and cash,
 * value and period are read from the account as they stand at the call. A transaction must
 * therefore be written before the account moves on, and the summary when trading has ended.
 */
#include "app/indicators/simulation/TradeReport.h"

#include <algorithm>
#include <cmath>

#include "app/indicators/simulation/ReportTexts.h"
#include "database/api/FileApi.h"
#include "platform/Numbers.h"

namespace morvalen::simulation {
namespace {

constexpr std::size_t numberWidth = 16;
constexpr std::size_t labelWidth = 60;
constexpr double lowestYearlyPercent = -99.99;

/// Results are shown less the value that the account starts with.
double baseOf(const TradeAccount& account) {
    return account.tradesShares() ? startingCash : 0;
}

bool isLong(const TradeAccount& account, const Position& side) {
    // Compares addresses, so `side` must be the account's own position; a copy would pass for the
    // short side.
    return &side == &account.longSide();
}

/// Nothing where the figure has no meaning or would be astronomical.
std::optional<double> annualised(double growth, double days, bool clamped) {
    constexpr double shortestYears = 0.000001;
    constexpr double largestExponent = 80;
    const double years = days / daysPerYear;
    // Years are tested before they divide. A doubling in 3 days has the exponent 0.693 / 0.00821 =
    // 84 and is left out; a growth of 0 passes and gives -100, or -99.99 when clamped.
    if (growth < 0 || years <= shortestYears || std::log(growth) / years >= largestExponent)
        return std::nullopt;
    const double percent = yearlyPercent(growth, days);
    return clamped ? std::max(percent, lowestYearlyPercent) : percent;
}

}  // namespace

std::string formatReportNumber(double value) {
    constexpr double shownAsZero = 0.00005;
    // Tiny values become a plain zero, since -0.00004 would otherwise end up as -0.
    std::string field = formatText("%16.4f", std::abs(value) < shownAsZero ? 0.0 : value);
    // More than eleven characters before the point overflow the column, and the exponent form
    // takes over.
    if (field.size() > numberWidth)
        return formatText("%16.9e", value);
    // The point stops the search, so 100.0000 becomes 100 and not 1. Blanks then take the place of
    // the zeros, which keeps the points in line.
    field.erase(field.find_last_not_of('0') + 1);
    if (field.ends_with('.'))
        field.pop_back();
    field.resize(numberWidth, ' ');
    return field;
}

std::string padReportLabel(std::string_view label) {
    std::string padded(label);
    // A longer label is cut at this width, so the figures start in one column.
    padded.resize(labelWidth, '.');
    return padded;
}

void TradeReport::writeSettings(const TradeSettings& settings) const {
    writeGap();
    writeFigure(Text::ReportCourtageBuy, settings.courtageBuy);
    writeFigure(Text::ReportCourtageSell, settings.courtageSell);
    writeFigure(Text::ReportInterest, settings.interest);
    writeFigure(Text::ReportSpread, settings.spread);
    writeFigure(Text::ReportBuyPrice, settings.buyPrice);
    writeFigure(Text::ReportSellPrice, settings.sellPrice);
    writeFigure(Text::ReportMode, settings.mode);
    writeFigure(Text::ReportShortAmount, settings.shortAmount);
    writeFigure(Text::ReportUseStopLoss, settings.useStopLoss ? 1 : 0);
    writeFigure(Text::ReportStopLevel, settings.stopLevel);
    writeFigure(Text::ReportLossLevel, settings.lossLevel);
    writeFigure(Text::ReportMaxSignalAge, settings.maxSignalAge);
    writeGap();
}

// Shows the cash as it is at the call, so it belongs before the trading.
void TradeReport::writeStartLine(const TradeAccount& account, const TradeInputs& inputs) const {
    const float price = FilledSeries(inputs.close, inputs.close).at(inputs.startIndex);
    writeGap();
    writeEventLine(inputs.startIndex,
                   formatText("%s\t%s\t%s", text(Text::ReportStart), formatReportNumber(price),
                              account.tradesShares() ? formatReportNumber(account.cash()) : ""));
}

void TradeReport::writeTransaction(const TradeAccount& account, const Position& side,
                                   const Transaction& transaction) const {
    const TextId& entry = isLong(account, side) ? Text::ReportBuy : Text::ReportShort;
    const TextId& exit = isLong(account, side) ? Text::ReportSell : Text::ReportCover;
    // A result marks the transaction as an exit. An entry has none and writes a tab in its place.
    std::string line = formatText("%s\t%s\t%s", text(transaction.result ? exit : entry),
                                  formatReportNumber(transaction.price),
                                  transaction.result ? formatReportNumber(*transaction.result) : "\t");
    if (account.tradesShares())
        line += formatText("%s\t%s\t%s", formatReportNumber(account.cash()), formatReportNumber(side.units),
                           formatReportNumber(transaction.courtage));
    writeEventLine(account.period(), line + formatReportNumber(account.portfolioValue() - baseOf(account)));
}

void TradeReport::writeSummary(const TradeAccount& account, const TradeInputs& inputs) const {
    writeGap();
    writeOutcome(account, inputs);
    writeDeals(account, account.longSide());
    // The long side is written even without deals, the short side only once a short sale has been
    // covered.
    if (account.shortSide().deals > 0)
        writeDeals(account, account.shortSide());
    writeGap();
}

void TradeReport::writeOutcome(const TradeAccount& account, const TradeInputs& inputs) const {
    const FilledSeries close(inputs.close, inputs.close);
    const double startPrice = close.at(inputs.startIndex);
    const double endPrice = close.at(inputs.lastIndex);
    const double value = account.portfolioValue();
    writeFigure(Text::ReportStartPrice, startPrice);
    writeFigure(Text::ReportEndPrice, endPrice);
    writeFigure(Text::ReportFinalResult, value - baseOf(account));
    if (account.tradesShares() && value > negligible) {
        const double days = account.daysSince(inputs.startIndex);
        std::optional<double> holding;
        // Guards the division and the power: a negative end price or a span of 0.001 years or
        // less, about nine hours, leaves `holding` empty, and a dash is written.
        if (startPrice > negligible && endPrice >= 0 && days / daysPerYear > negligible)
            holding = yearlyPercent(endPrice / startPrice, days);
        writeFigure(Text::ReportYearlyGrowth, annualised(value / startingCash, days, true), "-");
        writeFigure(Text::ReportHoldingGrowth, holding, "-");
    }
    // Without `keepsExtremes` the account leaves both at the starting value, and they show as 0.
    writeFigure(Text::ReportBestResult, account.bestValue() - baseOf(account));
    writeFigure(Text::ReportWorstResult, account.worstValue() - baseOf(account));
    writeFigure(Text::ReportInterestIncome, account.interestIncome());
    writeFigure(Text::ReportTotalCourtage, account.totalCourtage());
}

void TradeReport::writeDeals(const TradeAccount& account, const Position& side) const {
    constexpr double totalShortLoss = -99;
    const bool longSide = isLong(account, side);
    writeGap();
    writeFigure(longSide ? Text::ReportLongDeals : Text::ReportShortDeals, side.deals);
    writeFigure(Text::ReportProfitableDeals, side.profitableDeals);
    writeFigure(Text::ReportTimeInMarket, account.timeInMarket(side));

    writeDeal(longSide ? Text::ReportBestLongDeal : Text::ReportBestShortDeal, Text::ReportBestDealTime,
              side.best.value_or(Deal{}));
    if (account.tradesShares() && side.best)
        writeAnnualised(*side.best, false);

    writeDeal(longSide ? Text::ReportWorstLongDeal : Text::ReportWorstShortDeal, Text::ReportWorstDealTime,
              side.worst.value_or(Deal{}));
    // A short sale can lose its whole price or more, which leaves no growth to annualise: from -99
    // percent down the line is omitted.
    if (account.tradesShares() && side.worst && (longSide || side.worst->figure > totalShortLoss))
        writeAnnualised(*side.worst, true);

    if (side.isOpen)
        writeOpenDeal(account, side);
}

void TradeReport::writeOpenDeal(const TradeAccount& account, const Position& side) const {
    const bool longSide = isLong(account, side);
    Deal deal{longSide ? account.longResult() : account.shortResult(), account.daysSince(side.entryPeriod)};
    if (account.tradesShares())
        deal.figure *= 100 / std::max(side.entryPrice, negligible);
    writeDeal(Text::ReportOpenDeal, Text::ReportOpenDealTime, deal);
    // Only the annualised line is capped; the loss itself has been written in full. A figure of
    // -150 becomes -99.999, a growth of 0.00001 that is still positive.
    if (!longSide)  // which can lose more than everything
        deal.figure = std::max(deal.figure, negligible - 100);
    if (account.tradesShares())
        writeAnnualised(deal, true);
}

void TradeReport::writeDeal(const TextId& label, const TextId& timeLabel, const Deal& deal) const {
    writeFigure(label, deal.figure);
    writeFigure(timeLabel, deal.days);
}

void TradeReport::writeAnnualised(const Deal& deal, bool clamped) const {
    // A gain of 10 percent in 182.625 days is a growth of 1.1 and gives 21 percent a year.
    writeFigure(Text::ReportAnnualised, annualised(1 + deal.figure / 100, deal.days, clamped), "    -");
}

void TradeReport::writeFigure(const TextId& label, double value) const {
    writeReportLine(padReportLabel(label.text) + formatReportNumber(value));
}

void TradeReport::writeFigure(const TextId& label, std::optional<double> value,
                              std::string_view otherwise) const {
    if (value)
        writeFigure(label, *value);
    else
        writeReportLine(padReportLabel(label.text).append(otherwise));
}

void TradeReport::writeEventLine(int period, std::string_view text) const {
    writeReportLine(formatText("%4d %s", period, text));
}

void TradeReport::writeReportLine(std::string_view text) const {
    // The joined string lives until the call returns, which keeps the pointer valid that long.
    TextFileWriteLine(&file_, std::string(" ").append(text).c_str());
}

void TradeReport::writeGap() const {
    // Bypasses `writeReportLine`, whose leading blank would keep these lines from being empty.
    TextFileWriteLine(&file_, "");
    TextFileWriteLine(&file_, "");
}

}  // namespace morvalen::simulation
