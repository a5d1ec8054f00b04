/*
 * Shows the value table of an index in a grid, with the full text of the current cell below it.
 * run stores the name, has fill build the table and load the grid, and then blocks in exec. Grid
 * row 0 holds the headings, so row n of table_ sits in grid row n + 1, and every conversion
 * between them must keep that offset. Saving and printing read name_ and table_, not the grid.
 */
#include "indexprog/ui/ValueWindow.h"

#include <QGridLayout>
#include <QHeaderView>

#include "indexprog/core/TextRoutines.h"
#include "indexprog/ui/Widgets.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {

ValueWindow::ValueWindow(QWidget* owner, QXPortHandle handle)
    : QDialog(owner, tools::dialogBorder),
      handle_(handle),
      printWindow_(this),
      grid_(new QTableWidget(2, static_cast<int>(valueColumns.size()))),
      cellText_(new QLabel),
      dateLine_(new QLabel),
      cellName_(new QLabel),
      total_(new QLabel),
      saveFile_(new QPushButton(qt("Spara på &fil"_1252))),
      print_(new QPushButton(qt("Skriv &ut..."))) {
    setCaption(*this, "Portföljvärde"_1252);
    auto* layout = new QGridLayout(this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(tools::gridRowHeight(grid_->font(), 15));
    grid_->setMinimumSize(560, 260);
    layout->addWidget(grid_, 0, 0, 1, 4);
    // Plain text keeps a name that contains markup characters from being read as rich text.
    for (QLabel* label : {cellText_, dateLine_, cellName_, total_})
        label->setTextFormat(Qt::PlainText);
    layout->addWidget(cellName_, 1, 0);
    layout->addWidget(cellText_, 1, 1);
    layout->addWidget(dateLine_, 2, 0);
    layout->addWidget(total_, 2, 1);
    auto* close = new QPushButton(qt("&Stäng"_1252));
    layout->addWidget(saveFile_, 1, 3);
    layout->addWidget(print_, 2, 3);
    layout->addWidget(close, 3, 3);
    layout->setColumnStretch(2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The headings are fixed cells: a key or a click that reaches them chooses the cell below, once the grid
    // has done with the selection of its own.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // A click on the heading of column 3 arrives as row 0, column 3 and queues a move to cell
        // (1, 3), which comes back here and reaches showCell. Without the queue, the grid's own
        // handling of the click could still override the move.
        if (row == 0 && grid_->rowCount() > 1 && column >= 0)
            QMetaObject::invokeMethod(
                this, [this, column] { grid_->setCurrentCell(1, column); }, Qt::QueuedConnection);
        else
            showCell(row, column);
    });
    connect(saveFile_, &QPushButton::clicked, this,
            [this] { SaveTextFile(ValueTableFileName(name_), ValueTableFileText(table_), false); });
    connect(print_, &QPushButton::clicked, this, [this] {
        printWindow_.print(ValueTableReport(name_, table_), "Skriver ut eget index",
                           "Skriver ut eget index \"" + name_ + "\" ...");
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

int ValueWindow::run(const std::string& indexName) {
    // Longer names are cut to 31 bytes, and the short form also goes into the file name, the
    // report and the print texts.
    name_ = indexName.substr(0, 31);
    setCaption(*this, "Indexvärde ("_1252 + name_ + ")");
    fill();
    return exec();
}

void ValueWindow::fill() {
    const BusyCursor busy;
    table_ = BuildValueTable(handle_);
    // An empty table still gets one blank row under the headings, so the grid has at least two
    // rows.
    const int rows = std::max<int>(1, static_cast<int>(table_.rows.size()));
    // Removes the old cells but keeps the grid's size; otherwise an empty table would leave the
    // previous run's first line in the blank row.
    grid_->clearContents();
    grid_->setRowCount(rows + 1);
    for (int column = 0; column < static_cast<int>(valueColumns.size()); ++column) {
        auto* heading = new QTableWidgetItem(qt(valueColumns[static_cast<std::size_t>(column)]));
        // Leaving out the selectable and editable flags keeps a heading from being selected like a
        // value.
        heading->setFlags(Qt::ItemIsEnabled);
        heading->setBackground(palette().button());
        grid_->setItem(0, column, heading);
        for (int row = 0; row < static_cast<int>(table_.rows.size()); ++row) {
            auto* cell = new QTableWidgetItem(
                qt(table_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
            if (column == 1 || column == 2 || column == 4)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(row + 1, column, cell);
        }
    }
    // With the minimum width of 560 this is 536. The first column takes a quarter, 134, and the
    // others share 402 in the proportions 5, 4, 6 and 5 of 20. Integer division rounds down, so
    // three of them get a pixel back: 101, 81, 121 and 100.
    const int width = grid_->minimumWidth() - 24;
    grid_->setColumnWidth(0, width / 4);
    grid_->setColumnWidth(1, width * 3 / 4 * 5 / 20 + 1);
    grid_->setColumnWidth(2, width * 3 / 4 * 4 / 20 + 1);
    grid_->setColumnWidth(3, width * 3 / 4 * 6 / 20 + 1);
    grid_->setColumnWidth(4, width * 3 / 4 * 5 / 20);
    dateLine_->setText(qt(table_.dateLine));
    total_->setText(qt(table_.total));
    const bool listed = !table_.rows.empty();
    grid_->setEnabled(listed);
    saveFile_->setEnabled(listed);
    print_->setEnabled(listed);
    // With no rows there is no cell to describe, so texts left from an earlier run are cleared
    // instead.
    if (listed) {
        grid_->setCurrentCell(1, 1);
        grid_->setFocus();
    } else {
        cellText_->clear();
        cellName_->clear();
    }
}

void ValueWindow::showCell(int row, int column) {
    // Turns away the heading row, the -1 of no current cell, and the blank row of an empty table,
    // where row 1 exceeds a size of 0.
    if (row < 1 || column < 0 || static_cast<std::size_t>(row) > table_.rows.size())
        return;
    const auto& cells = table_.rows[static_cast<std::size_t>(row - 1)];
    // The first column names the line, so its text is shown with the heading of the chosen column,
    // whichever cell is current.
    cellName_->setText(qt(cells[0] + " (" + valueColumns[static_cast<std::size_t>(column)] + ") :"));
    cellText_->setText(qt(cells[static_cast<std::size_t>(column)]));
}

}  // namespace morvalen::indexprog
