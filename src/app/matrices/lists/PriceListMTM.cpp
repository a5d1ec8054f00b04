/*
 * Fills and recomputes a table of daily prices, with one row for each object of a list. The
 * constructor settles the list, the title and the start date and then calls createMatrix, which
 * runs setupColumns and fill; fill shows the last record of each object. Later changes go through
 * computeAt, which rewrites the existing rows for another date: step, setPeriod and setStartDate
 * all end there. referenceDate_ is the date these calls start from, and startDate_ feeds the
 * column of changes since then. setShownDate joins the base title and a date, and a restored table
 * has to cut that date off again.
 */
#include "app/matrices/lists/PriceListMTM.h"

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/lists/ListTexts.h"
#include "database/prices/PriceCalls.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"

namespace morvalen {

namespace {

constexpr const char* objectInfoSection = "ObjInfo";
// Names the entry both in the ini file and in a table's saved block.
constexpr const char* startDateKey = "StartDate";
constexpr const char* defaultStartDate = "2012-01-02";

// Gives ten characters for a year of four digits, such as 2012-01-02. The length matters: fill
// cuts a saved title by it.
std::string dateText(Time date) {
    return formatText("%4u-%02u-%02u", date.getYear(), date.getMonth(), date.getDay());
}

// A day, and also a value outside the enumeration, ends in the last return as days.
TimeUnit unitOf(PriceListMTM::Period period) {
    switch (period) {
    case PriceListMTM::Week: return TimeUnit::Weeks;
    case PriceListMTM::Month: return TimeUnit::Months;
    case PriceListMTM::Day: break;
    }
    return TimeUnit::Days;
}

// The date in the record is the question and the filled record the answer. The answer may carry
// another date than the one asked for, so callers read the date from the result.
std::optional<QXRec> recordAt(const std::string& code, Time date) {
    QXRec record{};
    record.date = date;
    if (KessaDBGetRec(appContext().session(), code.c_str(), &record, nullptr) == 0)
        return std::nullopt;
    return record;
}

/// (last / start - 1) x 100 since the start date's record; 0 when that price is 0.
float changeSinceStart(const std::string& code, const QXRec& last, Time start) {
    // Days are compared without their time. A last record from before the start date has no change
    // since then, and its cell stays empty.
    if (last.date.dateOnly().word() < start.dateOnly().word() || !isDefined(last.close))
        return undefinedFloat;
    // The record found for the start date must not be later than the last one. With 50 at the
    // start and 55 now, the result is (55 / 50 - 1) x 100 = 10.
    const std::optional<QXRec> first = recordAt(code, start);
    if (!first || first->date.dateOnly().word() > last.date.dateOnly().word() || !isDefined(first->close))
        return undefinedFloat;
    if (first->close == 0)
        return 0;
    return last.close == 0 ? undefinedFloat : (last.close / first->close - 1) * 100;
}

}  // namespace

PriceListMTM::PriceListMTM(const Portfolio& list, const ParameterBlock* saved, std::string title,
                           ParameterBlock* defaults)
    : MatrixTableModel(defaults), baseTitle_(std::move(title)) {
    startDate_ = Time::parse(
        appContext().ini().getString(objectInfoSection, startDateKey, defaultStartDate).substr(0, 13));
    // A missing entry already reads as the default; this catches an entry that is there but is no
    // date.
    if (!startDate_.isValid())
        startDate_ = Time::parse(defaultStartDate);
    objects_ = list;
    if (saved) {
        baseTitle_ = saved->textOr(text(Text::TitleKey), baseTitle_);
        // An empty name keeps the list passed in. A list that fails to load is replaced by an
        // empty one, so nothing half read is shown.
        if (std::string file = saved->textOr(text(Text::PortfolioKey)); !file.empty()) {
            applyDefaultDirectory(file, appContext().folders().sets);
            if (!objects_.load(file))
                objects_ = Portfolio();
        }
        // The date saved with the table wins over the one in the ini file; a missing or invalid
        // one changes nothing.
        if (const ParameterBlock::Node* node = saved->findNode(startDateKey); node && node->asText())
            if (const Time date = Time::parse(*node->asText()); date.isValid())
                startDate_ = date;
        restored_ = true;
    }
    // Has to come last, because it runs fill, which reads the list, the title, the start date and
    // restored_. The virtual calls reach this class's own methods since its constructor is already
    // running.
    createMatrix(objects_.count(), columnCount);
}

std::string PriceListMTM::startColumnTitle() const {
    return text(Text::DiffTitle) + "(%) " + text(Text::FromDate) + "\n" + dateText(startDate_);
}

void PriceListMTM::setupColumns() {
    // This column has no cells of its own: it shows row attribute 1, which fill and computeAt set
    // to the record's date.
    matrix_->setColumnTitle(Date, text(Text::TimeCorner), AttributeStampColumn);
    matrix_->setColumnTitle(Diff, text(Text::DiffTitle), NumberColumn);
    matrix_->setColumnTitle(DiffPercent, text(Text::DiffTitle) + " (%)", NumberColumn);
    matrix_->setColumnTitle(SinceStart, startColumnTitle(), NumberColumn);
    matrix_->setColumnTitle(Last, text(Text::LastTitle), NumberColumn);
    matrix_->setColumnTitle(High, text(Text::BarHigh), NumberColumn);
    matrix_->setColumnTitle(Low, text(Text::BarLow), NumberColumn);
    matrix_->setColumnTitle(First, text(Text::BarFirst), NumberColumn);
    matrix_->setColumnTitle(Volume, text(Text::VolumeLegend), NumberColumn);
    matrix_->setColumnTitle(SecondVolume, text(Text::VolumeLegend) + " 2", NumberColumn);
}

// Attribute 1 carries the date shown in the first column, so the cells are cleared only from Diff
// on.
void PriceListMTM::clearRow(int row) {
    matrix_->setRowAttribute(row, 1, 0);
    for (int column = Diff; column < columnCount; ++column)
        matrix_->setCellAt(row, column, undefinedCell);
}

void PriceListMTM::fill() {
    // A restored title still ends in the date it was saved with.
    constexpr std::size_t datedEnd = 12;
    // The size test keeps the subtractions in range. "Prices  2024-05-17" has 18 characters with
    // hyphens at 12 and 15; cutting 12, the two spaces and the date, leaves "Prices".
    if (restored_ && baseTitle_.size() > 11 && baseTitle_[baseTitle_.size() - 6] == '-' &&
        baseTitle_[baseTitle_.size() - 3] == '-')
        baseTitle_.resize(baseTitle_.size() - datedEnd);
    FrameHost& frame = appContext().frame();
    const std::vector<std::string>& items = objects_.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (frame.userBreakRequested())
            break;
        if (i % 30 == 0)
            frame.setProgress(static_cast<float>(i) / static_cast<float>(items.size()));
        const std::string& code = items[i];
        // The row is added before the prices are read, so an object without any still appears by
        // its name.
        const int row = matrix_->appendRow(getObjectNameOrCode(code), code);
        QXRec difference{}, last{};
        if (KessaDBGetLastDiff(appContext().session(), code.c_str(), &difference, &last) == 0)
            continue;
        matrix_->setRowAttribute(row, 1, timeCell(last.date));
        // The newest date among the last records becomes the reference date, from which step moves
        // on.
        if (last.date.word() > referenceDate_.word())
            referenceDate_ = last.date;
        if (isDefined(difference.close) && isDefined(last.close)) {
            // The database gives the difference, so the earlier price is worked back: last 102 and
            // difference 2 give 100, and 2 / 100 x 100 = 2 percent. A difference of 0 is tested
            // first and gives 0 percent whatever the price.
            const float earlier = last.close - difference.close;
            matrix_->setCellAt(row, Diff, floatCell(difference.close));
            // A last price of 0 is no trade, whose change in percent is unknown.
            const float percent = difference.close == 0             ? 0
                                  : earlier == 0 || last.close == 0 ? undefinedFloat
                                                                    : difference.close / earlier * 100;
            matrix_->setCellAt(row, DiffPercent, floatCell(percent));
        }
        matrix_->setCellAt(row, SinceStart, floatCell(changeSinceStart(code, last, startDate_)));
        // The order must follow the columns from Last to SecondVolume, since column - Last is the
        // index.
        const float values[] = {last.close, last.high, last.low, last.open, last.volume, last.quantity2};
        for (int column = Last; column < columnCount; ++column)
            matrix_->setCellAt(row, column, floatCell(values[column - Last]));
    }
    frame.setProgress(0);
    setShownDate(Time::now());
}

// Rewrites the rows in place and adds or removes none. referenceDate_ is set before the loop, so a
// break by the user does not undo the move.
void PriceListMTM::computeAt(Time date, TimeUnit unit) {
    const BusyScope busy;
    referenceDate_ = date;
    FrameHost& frame = appContext().frame();
    const int rows = matrix_->ordinaryRowCount();
    for (int row = 0; row < rows; ++row) {
        if (frame.userBreakRequested())
            break;
        if (row % 20 == 0)
            frame.setProgress(static_cast<float>(row) / static_cast<float>(rows));
        // The code comes from the row, not from objects_, because sorting changes the order of the
        // rows.
        const std::string code(matrix_->getRowCode(row));
        const std::optional<QXRec> record = recordAt(code, date);
        if (!record) {
            clearRow(row);
            continue;
        }
        matrix_->setRowAttribute(row, 1, timeCell(record->date));
        // What cannot be computed for this date is empty, never the value of the date shown before.
        float change = undefinedFloat, percent = undefinedFloat;
        // One unit is counted back from the date of the record found, not from the date asked. If
        // a Sunday yields Friday's record, a step of one day asks for Thursday; counting from the
        // Sunday would compare Friday with itself.
        const std::optional<QXRec> before = recordAt(code, record->date.dateOnly().subtract(unit, 1));
        if (before && isDefined(before->close) && isDefined(record->close)) {
            change = record->close - before->close;
            // With an earlier price of 0 the difference is still shown, but the percentage stays
            // empty instead of dividing by 0.
            if (before->close != 0)
                percent = change / before->close * 100;
        }
        matrix_->setCellAt(row, Diff, floatCell(change));
        matrix_->setCellAt(row, DiffPercent, floatCell(percent));
        matrix_->setCellAt(row, SinceStart, floatCell(changeSinceStart(code, *record, startDate_)));
        const float values[] = {record->close, record->high,   record->low,
                                record->open,  record->volume, record->quantity2};
        for (int column = Last; column < columnCount; ++column)
            matrix_->setCellAt(row, column, floatCell(values[column - Last]));
    }
    // The sum and average lines are derived from the cells just written.
    matrix_->recomputeSpecials();
    frame.setProgress(0);
    setShownDate(date);
}

bool PriceListMTM::step(KeyCode key) {
    if (key != Key::PadPlus && key != Key::PadMinus)
        return false;
    const TimeUnit unit = unitOf(period_);
    // Without a reference date, as in a table where no object had a record, stepping starts from
    // today. In weeks, plus takes 2024-05-17 to 2024-05-24.
    const Time from = referenceDate_.isUndefined() ? Time::today() : referenceDate_.dateOnly();
    computeAt(key == Key::PadPlus ? from.add(unit, 1) : from.subtract(unit, 1));
    return true;
}

void PriceListMTM::setPeriod(Period period) {
    // Choosing the current period again keeps the date that is shown.
    if (period == period_)
        return;
    period_ = period;
    computeAt(Time::now(), unitOf(period));
}

// startDate_ is set first because computeAt reads it for the column of changes. The ini entry is
// what the constructor of a later table reads.
void PriceListMTM::setStartDate(Time date) {
    startDate_ = date.dateOnly();
    computeAt(referenceDate_.isUndefined() ? Time::now() : referenceDate_);
    updateStartTitle();
    appContext().ini().setString(objectInfoSection, startDateKey, dateText(startDate_));
}

void PriceListMTM::updateStartTitle() {
    const std::string prefix = text(Text::DiffTitle) + "(%) ";
    // The column is searched by its title because the user may have moved it. Only the beginning
    // is compared, so the old date at the end plays no part.
    for (int position = 0; position < matrix_->columnCount(); ++position)
        if (matrix_->getColumnTitle(position).substr(0, 7) == std::string_view(prefix).substr(0, 7)) {
            matrix_->setColumnTitleText(position, startColumnTitle());
            return;
        }
}

void PriceListMTM::setShownDate(Time date) {
    shownTitle_ = baseTitle_ + "  " + dateText(date);
    // The constructor's own fill comes here before a callback can be set, and calling an empty
    // std::function throws.
    if (showTitle)
        showTitle(shownTitle_);
}

// The title is saved with its date, which fill removes on restoring. The list's name is stored
// relative to the folder that the constructor applies again.
void PriceListMTM::saveSettings(ParameterBlock& block) const {
    MatrixTableModel::saveSettings(block);
    block.setText(text(Text::TitleKey), shownTitle_);
    block.setText(text(Text::PortfolioKey), relativePath(objects_.getName(), appContext().folders().sets));
    block.setText(startDateKey, dateText(startDate_));
}

}  // namespace morvalen
