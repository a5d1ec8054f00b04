/*
 * Lets the user choose charts and their layout on paper, and hands both over only when the dialog
 * ends with its print button. `run` fills the controls from the printer's layout, connects the
 * callbacks and calls `apply` after the modal loop. `switchMode` moves between screen layout and
 * grid, refills the list and has `updateCounts` work out the pages. Column and row choices are
 * kept as indexes, one less than the count, and survive in `savedColumnIndex_` and
 * `savedRowIndex_` while the boxes are empty.
 */
#include "app/dialogs/print/PrintDialog.h"

#include <array>
#include <string>

#include "app/dialogs/print/WinPrinter.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/window/VView.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Id = PrintDialog::Id;

constexpr int previewWidth = 120;
constexpr int previewHeight = 96;

DialogTemplate printTemplate() {
    using namespace dlg;
    const Item windows = Group{Id::Charts,
                               "&Diagram",
                               {multiListBox(Id::Windows).chars(30).lines(10).grow(),
                                Row{label("Valda:"), textBox(Id::Selected, "9").right().chars(3)}}}
                             .grow();
    const Item page = Group{
        Id::Page,
        "Sida",
        {radioButton(Id::Screen, "Skärm la&yout"_1252), radioButton(Id::Tile, "Samla dia&gram"),
         Form{{"Ko&lumner", dropDownList(Id::Columns).chars(4)}, {"&Rader", dropDownList(Id::Rows).chars(4)}},
         checkBox(Id::Margins, "&Marginaler"), checkBox(Id::Wysiwyg, "Aktuellt &intervall"),
         checkBox(Id::Border, "&Kantlinje"),
         Row{drawnButton(Id::Preview, previewWidth, previewHeight), stretch()},
         Row{label("Sidor:"), textBox(Id::Pages, "1").right().chars(3)}}};
    return {"Utskrift", Column{Row{label("Skrivare:"), textBox(Id::Printer).literal().chars(30).grow()},
                               Row{windows, page}, Form{{"Ko&mmentar", editLine(Id::Comment).chars(40)}},
                               buttonRow({pushButton(Id::Print, "&Skriv").asDefault(), cancelButton(),
                                          pushButton(Id::Setup, "Se&tup..."), helpButton()})}};
}

// Index 0 holds "1", which is why a selected index always gets one added before it is used as a
// count.
std::vector<std::string> gridChoices() {
    std::vector<std::string> choices;
    for (int count = 1; count <= 9; ++count)
        choices.push_back(std::to_string(count));
    return choices;
}

}  // namespace

// The share places the far edge and the near edge mirrors it, so the page is centred. A client of
// 120 by 96 gives 12, 24, 108, 72 for landscape and 30, 10, 90, 86 for portrait, as left, top,
// right, bottom.
VRectangle previewPage(VSize client, int orientation) {
    const auto span = [](int whole, double share) {
        const int far = static_cast<int>(share * whole);
        return std::array{whole - far, far};
    };
    const bool landscape = orientation == 2;
    const auto [left, right] = span(client.width, landscape ? 0.9 : 0.75);
    const auto [top, bottom] = span(client.height, landscape ? 0.75 : 0.9);
    return {left, top, right, bottom};
}

int chartPageCount(int selected, int columns, int rows, bool tile) {
    // Rounds up: with 2 columns and 3 rows, 6 charts give 5 / 6 + 1 = 1 page, and 7 give 6 / 6 + 1
    // = 2. Without `tile` the division is not reached, so columns and rows may then be zero.
    return tile ? (selected - 1) / (columns * rows) + 1 : 1;
}

// The preview

void PageLayout::setTile(bool on) {
    tile_ = on;
    changed();
}

void PageLayout::setBorder(bool on) {
    border_ = on;
    changed();
}

void PageLayout::setOrientation(int orientation) {
    orientation_ = orientation;
    changed();
}

void PageLayout::setRows(int rows) {
    // `paint` divides by the stored count, so it must never be zero.
    rows_ = gridCount(rows);
    changed();
}

void PageLayout::setColumns(int columns) {
    columns_ = gridCount(columns);
    changed();
}

void PageLayout::changed() {
    invalidate();
}

bool PageLayout::paint() {
    VPort port(*this);
    if (!port.open())
        return true;
    port.fill(VRectangle(getSize()), backgroundColour());
    const VRectangle page = previewPage(getSize(), orientation_);
    const int left = page.left, top = page.top, width = page.width(), height = page.height();
    // Set before either picture is drawn, so the dots show in the grid as well as in the screen
    // layout.
    if (!border_)
        port.usePen({0, PenStyle::Dot, colours::Black});
    if (tile_) {
        // Cells are whole pixels, and the outer lines follow the cells, not the page edge, so that
        // the lines meet. A page 60 wide with 9 columns has cells of 6 and a grid 54 wide.
        const int cellWidth = width / columns_, cellHeight = height / rows_;
        for (int i = 0; i <= columns_; ++i)
            port.line(left + i * cellWidth, top + rows_ * cellHeight, left + i * cellWidth, top);
        for (int j = 0; j <= rows_; ++j)
            port.line(left + columns_ * cellWidth, top + j * cellHeight, left, top + j * cellHeight);
        return true;
    }
    port.rectangle(page, ShapeParts::Outline);
    // Corners as shares of the page's width and height, so they follow its orientation.
    constexpr struct {
        double x1, y1, x2, y2;
    } windows[] = {{0.2, 0.2, 0.6, 0.25}, {0.4, 0.4, 0.8, 0.8}, {0.2, 0.5, 0.5, 0.9}};
    for (const auto& [x1, y1, x2, y2] : windows) {
        const auto at = [&](double x, double y) {
            return VLocation{static_cast<int>(left + x * width), static_cast<int>(top + y * height)};
        };
        // The first corner is repeated to close the outline.
        const VLocation corners[] = {at(x1, y1), at(x2, y1), at(x2, y2), at(x1, y2), at(x1, y1)};
        port.polyline(corners);
    }
    return true;
}

// The dialog

PrintDialog::PrintDialog(VWindow* parent, std::vector<VView*>& windows, WinPrinter& printer)
    : VDialog(printTemplate(), parent), windows_(windows), allWindows_(windows), printer_(printer) {
    setHelpId(helpContext);
}

int PrintDialog::run() {
    // Answers 0 just as a cancel does, so the caller cannot tell the two apart.
    if (!WinPrinter::hasDefaultPrinter()) {
        WinPrinter::showNoPrinterMessage();
        return 0;
    }
    setDefaultButton(&print_);
    columns_.setItems(gridChoices());
    rows_.setItems(gridChoices());
    columns_.selectIndex(0);
    rows_.selectIndex(0);
    const ChartLayout& layout = printer_.layout();
    fillList(layout.tile);
    if (!printer_.isReady())
        printer_.reload();
    screen_.setChecked(!layout.tile);
    tile_.setChecked(layout.tile);
    preview_.setOrientation(printer_.getOrientation());
    printerName_.setText(printer_.getDeviceName());
    wysiwyg_.setChecked(layout.wysiwyg);
    border_.setChecked(layout.border);
    preview_.setBorder(layout.border);
    margins_.setChecked(printer_.explicitMargins());
    savedColumnIndex_ = layout.columns - 1;
    savedRowIndex_ = layout.rows - 1;
    columns_.selectIndex(savedColumnIndex_);
    rows_.selectIndex(savedRowIndex_);
    preview_.setColumns(layout.columns);
    preview_.setRows(layout.rows);
    comment_.setText(layout.headerText);
    preview_.setTile(layout.tile);
    columns_.enable(layout.tile);
    rows_.enable(layout.tile);
    // Must follow the settings above: it reads `tile_` for the page count, the saved indexes when
    // it enters the grid, and the boxes when it enters the screen layout.
    switchMode(layout.tile);

    screen_.setCallback([this](VButton&) {
        columns_.enable(false);
        rows_.enable(false);
        switchMode(false);
    });
    tile_.setCallback([this](VButton&) {
        columns_.enable(true);
        rows_.enable(true);
        switchMode(true);
    });
    columns_.setCallbacks([this](int index) {
        preview_.setColumns(index + 1);
        updateCounts();
    });
    rows_.setCallbacks([this](int index) {
        preview_.setRows(index + 1);
        updateCounts();
    });
    list_.setCallbacks([this](int) { updateCounts(); });
    border_.setCallback([this](VButton&) { preview_.setBorder(border_.isChecked()); });
    margins_.setCallback([this](VButton&) { preview_.invalidate(); });
    // Works on the printer itself, outside `apply`, so the name and orientation shown must be read
    // again afterwards.
    setup_.setCallback([this](VButton&) {
        printer_.chooseDefaultPrinter(this);
        preview_.setOrientation(printer_.getOrientation());
        printerName_.setText(printer_.getDeviceName());
    });
    print_.setCallback([this](VButton&) { endModal(); });

    if (!runModal())
        return 0;
    apply();
    return 1;
}

void PrintDialog::fillList(bool tileMode) {
    listedWindows_.clear();
    std::vector<std::string> titles;
    for (VView* window : allWindows_) {
        // Minimised windows are offered for the grid only.
        if (!tileMode && window->isIconic())
            continue;
        // Row n of the list must stay entry n here, because `apply` turns selected rows into
        // windows by index.
        listedWindows_.push_back(window);
        titles.push_back(window->getTitle());
    }
    list_.setItems(titles);
    // Each refill selects everything, so a change of mode drops the user's own selection.
    list_.selectAll();
}

void PrintDialog::switchMode(bool tileMode) {
    if (tileMode) {
        fillList(true);
        columns_.setItems(gridChoices());
        rows_.setItems(gridChoices());
        columns_.selectIndex(savedColumnIndex_);
        rows_.selectIndex(savedRowIndex_);
    } else {
        // Empty boxes mean that the screen layout was already on; reading them again would
        // overwrite the saved choice.
        if (columns_.count() > 0) {
            savedColumnIndex_ = std::max(0, columns_.selectedIndex());
            savedRowIndex_ = std::max(0, rows_.selectedIndex());
        }
        fillList(false);
        columns_.clear();
        rows_.clear();
    }
    updateCounts();
    preview_.setTile(tileMode);
}

void PrintDialog::updateCounts() {
    const int selected = list_.selectedCount();
    selected_.setText(std::to_string(selected));
    const int pages =
        chartPageCount(selected, columns_.selectedIndex() + 1, rows_.selectedIndex() + 1, tile_.isChecked());
    pages_.setText(std::to_string(pages));
    // With nothing selected the dialog cannot be ended by this button, so `apply` is not reached
    // with an empty choice that way.
    print_.enable(selected > 0);
}

void PrintDialog::apply() {
    const bool tiled = tile_.isChecked();
    // In screen layout the boxes are empty, so the saved grid is passed on instead and is there
    // for the next time.
    printer_.setColumns(tiled ? columns_.selectedIndex() + 1 : savedColumnIndex_ + 1);
    printer_.setRows(tiled ? rows_.selectedIndex() + 1 : savedRowIndex_ + 1);
    printer_.setBorder(border_.isChecked());
    printer_.setTile(tiled);
    printer_.setHeaderText(comment_.getText());
    printer_.setWysiwyg(wysiwyg_.isChecked());
    printer_.setExplicitMargins(margins_.isChecked());
    // This is the caller's own vector. Emptying it loses nothing, since `listedWindows_` was
    // filled from the copy in `allWindows_`.
    windows_.clear();
    for (const int index : list_.selectedIndexes())
        windows_.push_back(listedWindows_[static_cast<std::size_t>(index)]);
    // Asked after the setters, so that it can take their changes into account.
    if (printer_.isChanged()) {
        printer_.saveDevice();
        printer_.savePageSetup();
    }
}

int runChartPrintDialog(VWindow* parent, std::vector<VView*>& windows, WinPrinter& printer) {
    PrintDialog dialog(parent, windows, printer);
    return dialog.run();
}

}  // namespace morvalen
