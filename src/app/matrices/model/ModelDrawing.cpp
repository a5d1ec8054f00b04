// How a table measures and draws its cells and headers.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "app/matrices/MatrixTexts.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "foundation/ui/grid/TableHeader.h"
#include "platform/Numbers.h"

namespace morvalen {

namespace {

/// The widest line of a text and the number of its lines.
struct TextSize {
    int lines = 1;
    int width = 0;
    // Height of the tallest single line, not of the whole text; a caller that needs the full
    // height multiplies it by `lines`.
    int height = 0;
};

// Walks the text break by break, so "ab\ncd" gives two lines and the width of the wider one. The
// counters start at zero because the loop counts each line itself, and an empty text still comes
// out as one line.
TextSize measure(const VFont& font, std::string_view text) {
    TextSize size{0, 0, 0};
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const VSize extent = font.textExtent(text.substr(start, end - start));
        ++size.lines;
        size.width = std::max(size.width, extent.width);
        size.height = std::max(size.height, extent.height);
        // `end` equals the size only when no further break was found. A break as the last
        // character leaves `end` one short of it, so the empty line behind it is counted too.
        if (end >= text.size())
            break;
        start = end + 1;
    }
    return size;
}

/// What a column of each kind must find room for besides its title.
std::string_view sampleOf(int kind) {
    // Text and picture columns fall to the empty default on purpose of width: `measureColumns`
    // derives theirs from the title instead.
    switch (kind) {
    case NumberColumn:
    case IntegerColumn: return "8888888.88";
    case AttributeTimeColumn:
    case SecondDateColumn:
    case ThirdDateColumn: return "88.88.88";
    case AttributeDateColumn:
    case TimeOfDayColumn:
    case DateColumn:
    case TodayTimeColumn: return "8888-88-88";
    case AttributeStampColumn: return "8888-88-88 88.88.88";
    case StringIdColumn: return "XXXXXXXXXX";
    default: return {};
    }
}

// Added to a title's width by both `measureColumns` and `shrinkColumns`, so a shrunk column never
// gets narrower than its measured title would need.
constexpr int columnMargin = 35;

}  // namespace

VFont MatrixTableModel::cellFont() const {
    // The size is held in tenths of a point and divided as an integer: 100 gives 10, 105 also
    // gives 10, and anything below 10 is raised to 1. Only a weight of exactly 700 counts as bold.
    return VFont(font_.faceName, std::max(fontSize_ / 10, 1), font_.weight == 700, font_.italic,
                 font_.underline, font_.strikeOut);
}

void MatrixTableModel::applyFont(VPort& port) const {
    port.useFont(cellFont());
}

// Measures only columns whose stored width is -1 and keeps the other widths, but works out the
// header height afresh from every title. The font must be settled before the call.
void MatrixTableModel::measureColumns() {
    if (!matrix_)
        return;
    // Entries that exist keep their widths; added columns start at -1 and so are measured below.
    columnWidths_.resize(static_cast<std::size_t>(matrix_->columnCount()), -1);
    const VFont font = cellFont();
    int height = 0;
    for (int position = 0; position < matrix_->columnCount(); ++position) {
        std::string title(matrix_->getColumnTitle(position));
        if (title.empty())
            title = matrix_->getRowCode(matrix_->storageIndex(position));
        const TextSize size = measure(font, title);
        // This stands before the skip below, because a column with a kept width must still count
        // towards the header height.
        height = std::max(height, size.lines * size.height);
        // Stored by storage index, so a width stays with its column when the display order
        // changes.
        int& width = columnWidths_[matrix_->storageIndex(position)];
        if (width != -1)
            continue;
        const int kind = matrix_->getColumnKind(position);
        int sample = font.textExtent(sampleOf(kind)).width;
        if (kind == TextColumn)
            sample = std::max(4 * size.width, font.textExtent("XXXXXXXXXX").width);
        else if (kind == PictureColumn)
            sample = std::max(size.width, size.height);
        // For a text column whose title is 40 pixels wide, with ten X's taking 80, the sample is
        // max(160, 80) = 160 and the width 195.
        width = std::max(size.width, sample) + columnMargin;
    }
    // Here the default row height serves as the height of the column headers, which `headerHeight`
    // answers; the rows have their own list.
    defaultRowHeight_ = height + 2;
}

// Works from the present width, so a second call shrinks the columns again. With a width of 195, a
// divisor of 2, 10 extra pixels and a title of 40, the new width is max(97 + 10, 75) = 107.
void MatrixTableModel::shrinkColumns(int kind, int divisor, int extra) {
    if (!matrix_ || divisor == 0)
        return;
    const VFont font = cellFont();
    for (int position = 0; position < matrix_->columnCount(); ++position) {
        if (matrix_->getColumnKind(position) != kind)
            continue;
        // The title keeps its room beside the sort arrow.
        const int title = measure(font, matrix_->getColumnTitle(position)).width + columnMargin;
        setColumnWidth(position, std::max(columnWidth(position) / divisor + extra, title));
    }
}

void MatrixTableModel::forgetColumnWidths(int fromStorage) {
    // A negative start counts as 0, and a start past the end changes nothing.
    for (std::size_t index = static_cast<std::size_t>(std::max(fromStorage, 0)); index < columnWidths_.size();
         ++index)
        columnWidths_[index] = -1;
}

void MatrixTableModel::measureRows() {
    const VFont font = cellFont();
    // The corner's title keeps clear of the sort arrow, which takes its right-hand room when the rows are
    // sorted by their names, as a table that has no rows yet always is.
    int width = font.textExtent(text(Text::Object)).width + tableheader::ArrowRoom + 6;
    int height = font.textExtent("X").height;
    const int rows = matrix_ ? matrix_->rowCount() : 0;
    // A row header shows a blank, the name, and the row number with a blank after it.
    const int number = font.textExtent(formatText(" 00%d ", rows)).width;
    int widestName = 0;
    // Many rows share a name, as the rows of one object do; each is measured once, and a run of rows of one
    // name is passed without a look-up.
    std::unordered_set<std::string_view> measured;
    // This and the set hold views, not copies, so the matrix must not change its names while the
    // loop runs.
    std::string_view previous;
    for (int row = 0; row < rows; ++row) {
        std::string_view name = matrix_->getRowName(row);
        if (name.empty())
            name = matrix_->getRowCode(row);
        if (row > 0 && name == previous)
            continue;
        previous = name;
        if (measured.insert(name).second)
            widestName = std::max(widestName, font.textExtent(name).width);
    }
    // `drawRowHeader` takes four of these six pixels as its side margins.
    width = std::max(width, widestName + number + 6);
    defaultColumnWidth_ = width;
    // Replaces the whole list, so every row gets the same height again, whatever it had before.
    rowHeights_.assign(static_cast<std::size_t>(rows), height + 2);
}

// Each kind of drawing has its own bit, so setting the font for the cells leaves the headers still
// due: from 7 the flags go to 6, and the column headers find their bit set.
void MatrixTableModel::refreshFont(VPort& port, int kind) {
    if ((refreshFlags_ & kind) == 0)
        return;
    applyFont(port);
    refreshFlags_ &= ~kind;
}

// Settles background, frame and ink first and paints afterwards. The highlight beats the column's
// flags, and those beat the table's own cell background; marking inverts whatever was chosen.
void MatrixTableModel::drawCell(const CellContext& context, int row, int position) {
    VPort& port = context.port;
    refreshFont(port, refreshCells);
    const VRectangle& box = context.box;
    const bool highlighted = highlight_ && row == highlightedRow_;
    // Without a matrix the answer is -1, in which every bit is set; hence each flag test below
    // first asks for a value above zero.
    const std::int64_t flags = getColumnFlags(position);
    Colour background = row % 2 == 0 ? colours::White : colours::LightGrey;
    std::optional<Colour> frame;
    if (highlighted) {
        background = highlightColour_;
    } else if (flags > 0 && (flags & (greyColumnFlag | boldColumnFlag)) != 0) {
        background = colours::LightGrey;
        frame = colours::White;
    } else if (const std::optional<Colour> own = cellBackground(row, position)) {
        background = *own;
    }
    if (matrix_ && matrix_->specials() != 0 &&
        (matrix_->specialColumnFlag(position, true) != 0 || matrix_->specialLineFlag(row) != 0))
        frame = colours::Black;
    Colour ink = fontColour_;
    // A marked row shows in the inverse colours of its cells.
    const std::vector<bool>* marks = selection_ ? &selection_->markedRows() : nullptr;
    if (!highlighted && marks && row >= 0 && row < static_cast<int>(marks->size()) && (*marks)[row]) {
        // The mask keeps the 24 colour bits after the inversion: an ink of 0 becomes 0xFFFFFF. A
        // highlighted row is left out, so it keeps its highlight colour even when marked.
        background = ~background & 0xFFFFFF;
        ink = ~ink & 0xFFFFFF;
        if (frame)
            frame = ~*frame & 0xFFFFFF;
    }
    port.fill(box, background);
    if (frame) {
        VPort::Saved saved(port);
        port.usePen(VPen(*frame));
        port.rectangle(box, ShapeParts::Outline);
    }
    if (getColumnKind(position) == PictureColumn)
        return;
    const std::string cellText = getCellText(row, position);
    if (cellText.empty())
        return;
    // `refreshFont` sets the table's font only once for all cells, so the bold font below must not
    // stay on the port after this cell.
    VPort::Saved saved(port);
    if (flags > 0 && (flags & boldColumnFlag) != 0) {
        VFont bold = port.font();
        bold.setBold(true);
        port.useFont(bold);
    }
    port.pen().setColour(ink);
    VRectangle textBox = box;
    TextFormat format = TextFormat::Right;
    if (getColumnKind(position) == TextColumn && leftAlignText_) {
        format = TextFormat::Left;
        // Indents the text by one blank, unless the box is too narrow to spare it.
        const int blank = port.textExtent(" ").width;
        if (box.width() > blank)
            textBox.left += blank;
    } else {
        // Clear of the frame of the current cell, which is three pixels wide.
        textBox.right -= 4;
    }
    port.drawText(cellText, textBox, format | TextFormat::VCentre | TextFormat::SingleLine);
}

void MatrixTableModel::drawRowHeader(const CellContext& context, int row) {
    VPort& port = context.port;
    // Done before the row is checked, so the bit is cleared even when nothing is drawn.
    refreshFont(port, refreshRowHeaders);
    if (!matrix_ || !matrix_->isRow(row))
        return;
    std::string_view label = matrix_->getRowName(row);
    if (label.empty())
        label = matrix_->getRowCode(row);
    VRectangle box = context.box;
    box.left += 2;
    box.right -= 2;
    const TextFormat line = TextFormat::VCentre | TextFormat::SingleLine;
    const std::string number = std::to_string(row + 1) + ' ';
    VRectangle nameBox = box;
    // The number gets its room first and the name takes what is left, so a long name is cut with
    // an ellipsis and the number stays readable.
    nameBox.right -= port.textExtent(number).width;
    port.drawText(std::string(" ") + std::string(label), nameBox,
                  TextFormat::Left | line | TextFormat::Ellipsis);
    port.drawText(number, box, TextFormat::Right | line);
}

void MatrixTableModel::drawColumnHeader(const CellContext& context, int position) {
    VPort& port = context.port;
    refreshFont(port, refreshColumnHeaders);
    if (!matrix_)
        return;
    // `SingleLine` is not passed here, unlike for cells and row headers, since titles may hold
    // line breaks and `measureColumns` counts their lines.
    port.drawText(matrix_->getColumnTitle(position), context.box, TextFormat::Centre | TextFormat::VCentre);
}

}  // namespace morvalen
