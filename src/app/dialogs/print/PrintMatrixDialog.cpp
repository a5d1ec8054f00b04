/*
 * Edits the fonts, margins, grid and comment for printed tables. The template and the constructor
 * both get the control ids from `fontControl`, which ties each row of the form to its entry in
 * `fonts_`. `run` shows the settings, and only after the print button does it pass what `read`
 * collects to the printer. The font rows, their names and the stored settings share one index, the
 * value of `TableFont`.
 */
#include "app/dialogs/print/PrintMatrixDialog.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using Id = PrintMatrixDialog::Id;
using Field = PrintMatrixDialog::FontField;

// Indexed by `TableFont`, so a change in the order of that enum must be followed here.
constexpr std::string_view fontNames[] = {"Kolumnrubriker", "Radrubriker", "Sidhuvud och sidfot", "Celler"};

DialogTemplate tablePrintTemplate() {
    using namespace dlg;
    Grid fonts{Row{nothing(), label("Typsnitt"), label("Storlek"), nothing(), nothing(), nothing()}};
    for (int index = 0; index < 4; ++index) {
        const auto font = static_cast<TableFont>(index);
        // The constructor must bind with the same pairs of font and field, or a control would have
        // no counterpart in the template.
        const auto id = [font](Field field) { return PrintMatrixDialog::fontControl(font, field); };
        Row row{label(fontNames[index]),
                editLine(id(Field::Face)).chars(16),
                editLine(id(Field::Size)).chars(3).fixedWidth(),
                checkBox(id(Field::Bold), "Fet"),
                checkBox(id(Field::Italic), "Kursiv"),
                font == TableFont::Cells ? nothing() : checkBox(id(Field::Usage), "Används"_1252)};
        fonts.add(row);
    }
    return {"Skriv ut tabell",
            Column{Row{label("Skrivare:"), textBox(Id::Printer).literal().chars(30).grow(),
                       pushButton(Id::Setup, "Se&tup...")},
                   Group{"Teckensnitt", {fonts}},
                   Row{checkBox(Id::Margins, "&Marginaler"), checkBox(Id::Grid, "&Rutnät"_1252), stretch()},
                   Form{{"&Kommentar", editLine(Id::Comment).chars(40)}},
                   buttonRow({pushButton(Id::Print, "&Skriv").asDefault(), cancelButton()})}};
}

}  // namespace

PrintMatrixDialog::PrintMatrixDialog(VWindow* parent, WinPrinter& printer)
    : VDialog(tablePrintTemplate(), parent), printer_(printer), settings_(printer.tableSettings()) {
    for (int index = 0; index < 4; ++index) {
        const auto font = static_cast<TableFont>(index);
        FontRow& row = fonts_[static_cast<std::size_t>(index)];
        row.face.bindDialogItem(fontControl(font, Face), this);
        row.size.bindDialogItem(fontControl(font, Size), this);
        row.bold.bindDialogItem(fontControl(font, Bold), this);
        row.italic.bindDialogItem(fontControl(font, Italic), this);
        // The template has no usage box for the cells, so that member stays unbound and must not
        // be used; `show` and `read` leave it out too.
        if (font != TableFont::Cells)
            row.usage.bindDialogItem(fontControl(font, Usage), this);
    }
}

void PrintMatrixDialog::show(const TablePrintSettings& settings) {
    printerName_.setText(printer_.getDeviceName());
    for (std::size_t index = 0; index < fonts_.size(); ++index) {
        const TableFontSetting& font = settings.fonts[index];
        FontRow& row = fonts_[index];
        row.face.setText(font.face);
        row.size.setText(std::to_string(font.size));
        row.bold.setChecked((font.flags & TableFontSetting::boldBit) != 0);
        row.italic.setChecked((font.flags & TableFontSetting::italicBit) != 0);
        if (static_cast<TableFont>(index) != TableFont::Cells)
            row.usage.setChecked((font.flags & TableFontSetting::usageBit) != 0);
    }
    margins_.setChecked(settings.marginsOn);
    grid_.setChecked(settings.gridOn);
    comment_.setText(settings.comment);
}

TablePrintSettings PrintMatrixDialog::read() const {
    // Starts from the former settings, so a field with unusable input keeps its old value.
    TablePrintSettings settings = settings_;
    for (std::size_t index = 0; index < fonts_.size(); ++index) {
        TableFontSetting& font = settings.fonts[index];
        const FontRow& row = fonts_[index];
        // An empty name keeps the former typeface.
        if (const std::string face = row.face.getText(); !face.empty())
            font.face = face;
        // Text that is no number keeps the former size, while a number out of range is moved to
        // the nearest limit.
        if (const std::optional<std::int32_t> size = parseInt(row.size.getText()))
            font.size = std::clamp<int>(*size, TableFontSetting::smallest, TableFontSetting::largest);
        // Cells count as always used. The test for them comes first, so the unbound box is not
        // asked.
        const bool used = static_cast<TableFont>(index) == TableFont::Cells || row.usage.isChecked();
        // Built anew from the three boxes, so a cleared box clears its bit; bold and usage ticked
        // without italic give `boldBit | usageBit`.
        font.flags = (row.bold.isChecked() ? TableFontSetting::boldBit : 0) |
                     (row.italic.isChecked() ? TableFontSetting::italicBit : 0) |
                     (used ? TableFontSetting::usageBit : 0);
    }
    settings.marginsOn = margins_.isChecked();
    settings.gridOn = grid_.isChecked();
    settings.comment = comment_.getText();
    return settings;
}

int PrintMatrixDialog::run() {
    show(settings_);
    setDefaultButton(&print_);
    // Acts on the printer at once, apart from the settings that `read` collects, so cancelling
    // this dialog afterwards does not undo it here.
    setup_.setCallback([this](VButton&) {
        printer_.chooseDefaultPrinter(this);
        printerName_.setText(printer_.getDeviceName());
    });
    print_.setCallback([this](VButton&) { endModal(); });
    // A cancel leaves before `read`, so the edits in the form are dropped.
    if (!runModal())
        return 0;
    printer_.setTableSettings(read());
    return 1;
}

// Answers 1 when the settings were handed to the printer, and 0 after a cancel; the printing
// itself is left to the caller.
int runPrintMatrixDialog(VWindow* parent, WinPrinter& printer) {
    PrintMatrixDialog dialog(parent, printer);
    return dialog.run();
}

}  // namespace morvalen
