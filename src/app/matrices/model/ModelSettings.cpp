// A table's settings in its window's block, and the user's defaults in the block "MTM" of DEFAULTS.PB.
#include <algorithm>

#include "app/matrices/model/MatrixTableModel.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/Numbers.h"

namespace morvalen {

namespace {

/// Sets `field` when the block has the key as a number.
template <class Field>
bool read(const ParameterBlock& block, std::string_view key, Field& field) {
    // A missing key or one that is no number leaves `field` untouched, so callers fill it with the
    // present value beforehand. For a bool field any number but 0 means true.
    const auto* node = block.findNode(key);
    if (!node || !node->asInt())
        return false;
    field = static_cast<Field>(*node->asInt());
    return true;
}

std::string widthKey(int position) {
    // The number is the display position, "CW3" for position 3, so a stored width fits its column
    // only under the layout saved with it.
    return formatText("CW%d", position);
}

/// The face names of stored blocks are kept as the Parts' LOGFONT held them.
constexpr std::size_t faceNameLength = 31;

}  // namespace

void MatrixTableModel::setDecimals(int decimals, bool storeAsDefault) {
    decimals_ = std::clamp(decimals, 0, 9);
    // Passes false so that only "Decimals" is written and the stored font stays as it is.
    if (storeAsDefault)
        saveDefaults(false);
}

void MatrixTableModel::setTableFont(const TableFont& font, int tenthsOfPoint, Colour colour) {
    font_ = font;
    font_.faceName = font_.faceName.substr(0, faceNameLength);
    // One to 100 points. `loadFont` applies the same limits to stored sizes.
    fontSize_ = std::clamp(tenthsOfPoint, 10, 1000);
    fontColour_ = colour;
    // Every kind of drawing must take the new font at its next draw. Nothing is measured again
    // here; the widths and heights stay until the measuring methods run.
    refreshFlags_ = refreshAll;
}

// Without a matrix the sort keys, font and current cell are still written, but no layout or
// widths. Widths are kept for visible columns only.
void MatrixTableModel::saveSettings(ParameterBlock& block) const {
    block.setInt("SortOrder", sortOrder_);
    block.setInt("SecondSortOrder", secondSortOrder_);
    block.setInt("Decimals", decimals_);
    block.setInt("SortIndex", sortIndex_);
    block.setInt("SecondSortIndex", secondSortIndex_);
    block.setInt("Column", currentColumn_);
    block.setInt("Row", currentRow_);
    block.setInt("FontColour", static_cast<int>(fontColour_));
    block.setInt("FontSize", fontSize_);
    block.setInt("lfWeight", font_.weight);
    block.setText("lfFaceName", font_.faceName);
    block.setInt("lfItalic", font_.italic ? 1 : 0);
    block.setInt("lfStrikeOut", font_.strikeOut ? 1 : 0);
    block.setInt("lfUnderline", font_.underline ? 1 : 0);
    if (!matrix_)
        return;
    matrix_->saveLayout(block);
    for (int position = 0; position < matrix_->visibleColumnCount(); ++position)
        block.setInt(widthKey(position), columnWidth(position));
}

// The order matters: the font comes before the measuring that uses it, the layout before the sort,
// and the stored widths last. Keys that the block lacks leave the present settings alone.
void MatrixTableModel::loadSettings(const ParameterBlock& block) {
    read(block, "SortOrder", sortOrder_);
    read(block, "SecondSortOrder", secondSortOrder_);
    sortOrder_ = sortOrder_ != 0 ? 1 : 0;
    secondSortOrder_ = secondSortOrder_ != 0 ? 1 : 0;
    // Read into a copy so that `setDecimals` can clamp it; a stored 12 becomes 9. False keeps
    // loading from writing to the user's defaults.
    if (int decimals = decimals_; read(block, "Decimals", decimals))
        setDecimals(decimals, false);
    // Held in locals because only a matrix can tell whether the positions are in range;
    // `setSortKeys` checks them below.
    int first = sortIndex_;
    int second = secondSortIndex_;
    read(block, "SortIndex", first);
    read(block, "SecondSortIndex", second);
    read(block, "Column", currentColumn_);
    read(block, "Row", currentRow_);
    loadFont(block);
    if (matrix_) {
        // The sort keys are display positions, so the columns must be in place before the sort.
        matrix_->loadLayout(block);
        setSortKeys(first, sortOrder_ != 0, second, secondSortOrder_ != 0);
        // Asks the member, not `first`, since `setSortKeys` may have turned down the stored
        // position.
        if (sortIndex_ != noColumn)
            matrix_->sort(sortIndex_, sortOrder_ != 0, secondSortIndex_, secondSortOrder_ != 0);
        // Measuring gives every column an entry first; the stored widths then replace the measured
        // ones where the block has a key.
        measureColumns();
        measureRows();
        for (int position = 0; position < matrix_->visibleColumnCount(); ++position)
            if (int width = 0; read(block, widthKey(position), width))
                setColumnWidth(position, width);
        // The stored cell may lie outside this matrix. `nameColumn` is let through although the
        // matrix does not count it as a column.
        if (!matrix_->isRow(currentRow_))
            currentRow_ = noRow;
        if (!matrix_->isColumn(currentColumn_) && currentColumn_ != nameColumn)
            currentColumn_ = noColumn;
    } else {
        // There is nothing to check the positions against yet, so they are kept as read.
        sortIndex_ = first;
        secondSortIndex_ = second;
    }
}

void MatrixTableModel::loadFont(const ParameterBlock& block) {
    int colour = static_cast<int>(fontColour_);
    if (read(block, "FontColour", colour))
        fontColour_ = static_cast<Colour>(colour) & 0xFFFFFF;
    if (int size = fontSize_; read(block, "FontSize", size))
        fontSize_ = std::clamp(size, 10, 1000);
    if (read(block, "lfWeight", font_.weight)) {
        // A face name counts only beside a weight, as it always has.
        if (std::string face; block.getText("lfFaceName", face) == 0 && !face.empty())
            font_.faceName = face.substr(0, faceNameLength);
    }
    read(block, "lfItalic", font_.italic);
    read(block, "lfStrikeOut", font_.strikeOut);
    read(block, "lfUnderline", font_.underline);
    refreshFlags_ = refreshAll;
}

void MatrixTableModel::loadDefaults(const ParameterBlock& block) {
    if (int decimals = decimals_; read(block, "Decimals", decimals))
        setDecimals(decimals, false);
    // "FontColour" stands for the whole font group: without it no other font key is read.
    // `saveDefaults` writes the group together, so its own blocks meet this.
    if (block.contains("FontColour"))
        loadFont(block);
}

void MatrixTableModel::saveDefaults(bool fontKeys) {
    if (!defaults_)
        return;
    ParameterBlock* block = defaults_->block("MTM");
    if (!block)
        block = &defaults_->addBlock("MTM");
    // The two groups are stored apart: saving the decimals leaves the font keys alone, and saving
    // the font leaves "Decimals" alone.
    if (!fontKeys) {
        block->setInt("Decimals", decimals_);
        return;
    }
    block->setInt("FontColour", static_cast<int>(fontColour_));
    block->setInt("FontSize", fontSize_);
    block->setInt("lfWeight", font_.weight);
    block->setText("lfFaceName", font_.faceName);
    block->setInt("lfItalic", font_.italic ? 1 : 0);
    block->setInt("lfStrikeOut", font_.strikeOut ? 1 : 0);
    block->setInt("lfUnderline", font_.underline ? 1 : 0);
}

}  // namespace morvalen
