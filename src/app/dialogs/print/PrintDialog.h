// "Utskrift": which charts to print, and how they lie on the pages, with a preview of the page.
#pragma once

#include <vector>

#include "app/dialogs/documents/HelpContexts.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class VView;
class WinPrinter;

/// The page in a preview of that size: wide for landscape (orientation 2), else tall.
[[nodiscard]] VRectangle previewPage(VSize client, int orientation);
/// Pages for so many charts; a screen layout is always one page.
[[nodiscard]] int chartPageCount(int selected, int columns, int rows, bool tile);

/// The preview: the page, and either the grid or three windows standing for the screen. Dotted without
/// a frame round each chart.
class PageLayout : public VButton {
public:
    V_CLASS(PageLayout, VButton);

    PageLayout(ControlId id, VWindow* parent) : VButton(id, parent) {}

    void setTile(bool on);
    void setBorder(bool on);
    void setOrientation(int orientation);
    void setRows(int rows);
    void setColumns(int columns);

    bool paint() override;

private:
    void changed();

    bool tile_ = false;
    bool border_ = true;
    int orientation_ = 2;
    int rows_ = 1;
    int columns_ = 1;
};

class PrintDialog : public VDialog {
public:
    V_CLASS(PrintDialog, VDialog);

    // clang-format off
    enum class Id {
        Printer = 90, Charts = 100, Windows = 101, Selected = 102, Page = 210, Screen = 211, Tile = 212,
        Columns = 202, Rows = 201, Margins = 209, Wysiwyg = 208, Border = 203, Preview = 207, Pages = 205,
        Comment = 206, Print = 301, Setup = 303, Help = 304,
    };
    // clang-format on

    static constexpr int helpContext = contextNumber(HelpContext::Print);

    /// On "&Skriv" the windows are those chosen, in list order; otherwise they stay as they were.
    PrintDialog(VWindow* parent, std::vector<VView*>& windows, WinPrinter& printer);

    /// Runs it; 1 after "&Skriv". Without a printer the user is told so, and it is not shown.
    int run();

private:
    void fillList(bool tileMode);
    void switchMode(bool tileMode);
    void updateCounts();
    void apply();

    std::vector<VView*>& windows_;
    std::vector<VView*> listedWindows_;
    std::vector<VView*> allWindows_;
    int savedColumnIndex_ = 0;
    int savedRowIndex_ = 0;
    WinPrinter& printer_;

    VTextBox printerName_{Id::Printer, this};
    VMultiListBox list_{Id::Windows, this};
    VTextBox selected_{Id::Selected, this};
    VRadioButton screen_{Id::Screen, this};
    VRadioButton tile_{Id::Tile, this};
    VComboBox columns_{Id::Columns, this};
    VComboBox rows_{Id::Rows, this};
    VCheckBox margins_{Id::Margins, this};
    VCheckBox wysiwyg_{Id::Wysiwyg, this};
    VCheckBox border_{Id::Border, this};
    PageLayout preview_{Id::Preview, this};
    VTextBox pages_{Id::Pages, this};
    VEditLine comment_{Id::Comment, this};
    VPushButton print_{Id::Print, this};
    VPushButton setup_{Id::Setup, this};
};

/// The chart print dialog over `parent`.
int runChartPrintDialog(VWindow* parent, std::vector<VView*>& windows, WinPrinter& printer);

}  // namespace morvalen
