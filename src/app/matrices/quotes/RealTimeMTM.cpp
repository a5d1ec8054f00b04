/*
 * Gives each object of a list a row with its latest quote and rewrites that row when the feed
 * reports a change. An object's position in codes_ is at once its registration number and the
 * index of its stamp token. Sorting moves rows but not codes_, so a notification is followed from
 * number to code and from code to the present row. The rows must be filled before they are
 * subscribed, because subscribeRows registers what fill left in codes_.
 */
#include "app/matrices/quotes/RealTimeMTM.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/quotes/QuoteTexts.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/core/VPathString.h"

namespace morvalen {

namespace {

float countValue(int count) {
    return count == LatestQuote::noCount ? undefinedFloat : static_cast<float>(count);
}

/// (last / (last - change) - 1) x 100, where both are known and the earlier price is not 0. Worked in
/// double precision, so that a whole percentage such as 105 against 100 comes out whole and shows as "5".
float changeInPercent(float last, float change) {
    // A last price of 50 with a change of 50 means an earlier price of 0, which would be the
    // divisor below.
    if (!isDefined(last) || !isDefined(change) || last - change == 0)
        return undefinedFloat;
    const double earlier = static_cast<double>(last) - static_cast<double>(change);
    return static_cast<float>((static_cast<double>(last) / earlier - 1) * 100);
}

}  // namespace

RealTimeMTM::RealTimeMTM(const Portfolio& list, ParameterBlock* defaults) : IDBTableModel(defaults) {
    setExportCornerTitle(text(Text::Object));
    // fill reads the portfolio, so the list is set before the matrix is made. The owner window is
    // still 0 here, so createMatrix subscribes nothing yet.
    setPortfolio(list);
    createMatrix(list.count(), columnCount);
}

void RealTimeMTM::setupColumns() {
    // The titles follow the order of Column, and so do the values in writeQuote; a column that
    // moves in one must move in all three.
    static constexpr const TextId* titles[] = {
        &Text::DiffTitle, &Text::DiffPercentTitle, &Text::Buy,       &Text::Sell,
        &Text::LastTitle, &Text::VolumeLegend,     &Text::BarHigh,   &Text::BarLow,
        &Text::BarFirst,  &Text::SheetTime,        &Text::DateTitle,
    };
    for (int column = 0; column < columnCount; ++column) {
        const int kind = column == TimeOfQuote   ? AttributeTimeColumn
                         : column == DateOfQuote ? AttributeDateColumn
                                                 : NumberColumn;
        matrix_->setColumnTitle(column, text(*titles[column]), static_cast<std::uint32_t>(kind));
    }
}

void RealTimeMTM::fill() {
    codes_.clear();
    if (!portfolio())
        return;
    const std::vector<std::string>& items = portfolio()->items();
    // A token left from an earlier fill would be taken for that of whichever object now has its
    // position.
    resetStampTokens(static_cast<int>(items.size()), 0);
    FrameHost& frame = appContext().frame();
    IntradayFeed& feed = appContext().feed();
    const float count = static_cast<float>(std::max<std::size_t>(items.size(), 1));
    for (std::size_t i = 0; i < items.size(); ++i) {
        frame.setProgress(static_cast<float>(i + 1) / count);
        const std::string& code = items[i];
        const int row = matrix_->appendRow(getObjectNameOrCode(code), code);
        LatestQuote quote;
        if (feed.getLatestQuote(code, quote, stampToken(static_cast<int>(i))) == FeedStatus::Ok)
            writeQuote(row, quote);
        // Added even when no quote came, or all later codes would shift against their tokens and
        // registration numbers.
        codes_.push_back(code);
    }
    frame.setProgress(0);
}

void RealTimeMTM::writeQuote(int row, const LatestQuote& quote) {
    const float values[] = {quote.change, changeInPercent(quote.last, quote.change),
                            quote.buy,    quote.sell,
                            quote.last,   countValue(quote.volume),
                            quote.high,   quote.low,
                            quote.first};
    // The nine values fill columns 0 to 8, Diff to First. The time and date columns get no cell
    // here; the quote's time goes into row attribute 1.
    for (int column = 0; column < static_cast<int>(std::size(values)); ++column)
        matrix_->setCellAt(row, column, floatCell(values[column]));
    matrix_->setRowAttribute(row, 1, timeCell(quote.time));
}

void RealTimeMTM::saveSettings(ParameterBlock& block) const {
    if (portfolio())
        block.setText(text(Text::PortfolioKey),
                      relativePath(portfolio()->getName(), appContext().folders().sets));
    IDBTableModel::saveSettings(block);
}

void RealTimeMTM::subscribeRows() {
    // Earlier registrations go first, or a position could be registered twice or still stand for a
    // former object.
    stopAllRegistrations();
    if (!appContext().feed().isActive() || !matrix_)
        return;
    for (std::size_t position = 0; position < codes_.size(); ++position)
        registerCode(codes_[position], static_cast<int>(position));
}

int RealTimeMTM::recordArrived(int registration, int& otherEnd) {
    // Taken before the highlight moves, because the row that loses it must be repainted too. With
    // row 7 highlighted and a record for row 2, the answer is 2 and otherEnd is 7.
    otherEnd = highlightedRow();
    if (registration < 0 || registration >= static_cast<int>(codes_.size()))
        return noRow;
    const std::string& code = codes_[static_cast<std::size_t>(registration)];
    int row = rowOfCode(code);
    if (row == noRow)
        return noRow;
    LatestQuote quote;
    if (appContext().feed().getLatestIfChanged(code, quote, stampToken(registration)) == FeedStatus::Ok)
        writeQuote(row, quote);
    // The row is highlighted even when the feed had no changed quote to write.
    setHighlightedRow(row);
    if (afterUpdate()) {
        // A sort may move any row, so the span to repaint becomes the whole table.
        otherEnd = 0;
        row = matrix_->rowCount() - 1;
    }
    return row;
}

}  // namespace morvalen
