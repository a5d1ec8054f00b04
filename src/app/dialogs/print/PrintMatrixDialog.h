// The table print dialog: the printer, the four fonts of a printed table, margins, grid and the comment.
#pragma once

#include <array>

#include "app/dialogs/print/WinPrinter.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

/// It edits a copy of the printer's table settings, which only "&Skriv" hands back.
class PrintMatrixDialog : public VDialog {
public:
    V_CLASS(PrintMatrixDialog, VDialog);

    /// A font's row has the ids `Font + 10 × index` and the four after it: face, size, bold, italic, usage.
    enum class Id {
        Printer = 100,
        Setup = 101,
        Margins = 102,
        Grid = 103,
        Comment = 104,
        Print = 105,
        Font = 200
    };
    enum FontField { Face = 0, Size = 1, Bold = 2, Italic = 3, Usage = 4 };
    [[nodiscard]] static ControlId fontControl(TableFont font, FontField field) {
        return static_cast<int>(Id::Font) + 10 * static_cast<int>(font) + field;
    }

    PrintMatrixDialog(VWindow* parent, WinPrinter& printer);

    /// Non-zero when the user chose to print; the printer then has the settings.
    int run();

private:
    struct FontRow {
        VEditLine face;
        VEditLine size;
        VCheckBox bold;
        VCheckBox italic;
        VCheckBox usage;
    };

    void show(const TablePrintSettings& settings);
    [[nodiscard]] TablePrintSettings read() const;

    WinPrinter& printer_;
    TablePrintSettings settings_;
    VTextBox printerName_{Id::Printer, this};
    VPushButton setup_{Id::Setup, this};
    std::array<FontRow, 4> fonts_;
    VCheckBox margins_{Id::Margins, this};
    VCheckBox grid_{Id::Grid, this};
    VEditLine comment_{Id::Comment, this};
    VPushButton print_{Id::Print, this};
};

int runPrintMatrixDialog(VWindow* parent, WinPrinter& printer);

}  // namespace morvalen
