/*
 * Shows one section of the latest update as a table, with one row for each line. shown_ selects
 * the section for both title and fill, and selectSection changes it and builds the matrix anew. An
 * index past the end, as with no sections at all, gives an empty title and no rows.
 */
#include "app/matrices/lists/StockListMTM.h"

#include "app/host/Instruments.h"
#include "app/matrices/lists/ListTexts.h"

namespace morvalen {

StockListMTM::StockListMTM(std::vector<UpdateSection> sections, ParameterBlock* defaults)
    : MatrixTableModel(defaults), sections_(std::move(sections)) {
    createMatrix(0, 4);
}

std::string StockListMTM::title() const {
    return shown_ < static_cast<int>(sections_.size()) ? sections_[static_cast<std::size_t>(shown_)].key
                                                       : std::string();
}

void StockListMTM::setupColumns() {
    // In the order of UpdateLine::values, which fill copies by column number.
    static constexpr const TextId* titles[] = {&Text::ListHigh, &Text::ListLow, &Text::ListLast,
                                               &Text::ListVolume};
    for (int column = 0; column < 4; ++column)
        matrix_->setColumnTitle(column, text(*titles[column]), NumberColumn);
}

void StockListMTM::fill() {
    if (shown_ >= static_cast<int>(sections_.size()))
        return;
    for (const UpdateLine& line : sections_[static_cast<std::size_t>(shown_)].lines) {
        const int row = matrix_->appendRow(getObjectNameOrCode(line.code), line.code);
        for (int column = 0; column < 4; ++column)
            matrix_->setCellAt(row, column, floatCell(line.values[static_cast<std::size_t>(column)]));
    }
}

// In the order of sections_, so a place in this list is a valid index for selectSection.
std::vector<std::string> StockListMTM::keys() const {
    std::vector<std::string> result;
    for (const UpdateSection& section : sections_)
        result.push_back(section.key);
    return result;
}

void StockListMTM::selectSection(int index) {
    if (index < 0 || index >= static_cast<int>(sections_.size()))
        return;
    shown_ = index;
    // Resets the sort keys, since the new rows come in the section's own order. shown_ must
    // already be set, because createMatrix runs fill.
    sortIndex_ = secondSortIndex_ = noColumn;
    createMatrix(0, 4);
}

}  // namespace morvalen
