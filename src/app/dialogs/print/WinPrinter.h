// The program's printer: the chosen printer, its page setup and device settings, the layout of printed charts
// and the fonts of printed tables, all kept in the program's settings file. Print jobs run through it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/print/PrinterRecords.h"
#include "platform/IniFile.h"

namespace morvalen {

class VPort;
class VPrinter;
class VPrintAbort;
class VView;
class VWindow;

/// How charts are laid out on the pages.
struct ChartLayout {
    int columns = 1;  ///< 1 to 9
    int rows = 1;     ///< 1 to 9
    bool border = true;
    bool tile = true;  ///< in a grid, else as they stand on the screen
    bool wysiwyg = false;
    std::string headerText;  ///< the user's comment
};

/// The fonts of a printed table, in this order.
enum class TablePrintFont { ColumnHeaders = 0, RowHeaders = 1, PageHeader = 2, Cells = 3 };

struct TableFontSetting {
    static constexpr int boldBit = 0x1, italicBit = 0x2, usageBit = 0x4;
    static constexpr int smallest = 4, largest = 72;

    std::string face;
    int size = 8;
    int flags = 0;

    bool operator==(const TableFontSetting&) const = default;
};

/// What the table print dialog edits.
struct TablePrintSettings {
    bool marginsOn = true;
    std::array<TableFontSetting, 4> fonts;
    std::string comment;
    bool gridOn = true;
    bool dottedInnerLines = true;  ///< not stored
    bool repeatHeaders = true;     ///< not stored

    /// The font that prints a part of the table: its own when its usage bit is set, else the cells' font.
    [[nodiscard]] const TableFontSetting& fontFor(TablePrintFont part) const;

    bool operator==(const TablePrintSettings&) const = default;
};

/// Grid counts are held to what the print dialog offers.
[[nodiscard]] int gridCount(int count);

/// Made once, by the frame; `programPrinter` reaches it from below the shell.
class WinPrinter {
public:
    /// Reads the settings, and takes the default printer when no stored one is ready.
    explicit WinPrinter(IniFile ini);
    WinPrinter(const WinPrinter&) = delete;
    ~WinPrinter();

    // The settings file. Part 0 is the chart layout, part 1 the table settings.

    void readMatrixPrintSettings(int part);
    void writeMatrixPrintSettings(int part) const;
    /// False when no device is stored, or the stored one is not ready.
    bool loadDevice();
    void saveDevice() const;
    void loadPageSetup();
    void savePageSetup() const;
    void loadDevMode();
    void saveDevMode() const;
    void loadDevNames();
    void saveDevNames() const;

    // The choice of printer

    [[nodiscard]] static bool hasDefaultPrinter();
    [[nodiscard]] bool isReady() const;
    void setPrinter(std::string_view name);
    /// As the user's choice: the page setup's printer names go, and the change is to be saved.
    void selectPrinter(std::string_view name);
    void resetDevMode();
    void useSystemDefault();
    /// The printer part of construction again. False without a default printer.
    bool reload();
    /// The printer chooser; what changed is saved. Without any printer the user is told so instead.
    void chooseDefaultPrinter(VWindow* parent);
    /// The desktop's page setup. Cancelling changes nothing.
    void pageSetupDialog();
    [[nodiscard]] const std::string& getDeviceName() const { return deviceName_; }
    [[nodiscard]] const std::string& getDriverName() const { return driverName_; }

    // Page layout

    /// The chart print dialog on the windows, which come back as those chosen. 1 when the user chose to
    /// print.
    int runPrintDialog(std::vector<VView*>& windows);
    /// The table print dialog, with the title as its comment. Non-zero when the user confirmed; without a
    /// printer the user is told so, and it does not open.
    int showPrintMatrixDialog(std::string_view title);

    void getMargins(int& left, int& right, int& top, int& bottom) const;
    [[nodiscard]] const ChartLayout& layout() const { return layout_; }
    [[nodiscard]] const std::string& getHeaderText() const { return layout_.headerText; }
    [[nodiscard]] int getColumns() const { return layout_.columns; }
    [[nodiscard]] int getRows() const { return layout_.rows; }
    [[nodiscard]] bool getBorder() const { return layout_.border; }
    [[nodiscard]] bool getTile() const { return layout_.tile; }
    [[nodiscard]] bool getWysiwyg() const { return layout_.wysiwyg; }
    [[nodiscard]] int getOrientation() const { return devMode_.orientation; }
    [[nodiscard]] bool explicitMargins() const { return pageSetup_.explicitMargins(); }
    [[nodiscard]] bool isChanged() const { return changed_; }
    void clearChanged() { changed_ = false; }
    void setExplicitMargins(bool on);

    [[nodiscard]] const TablePrintSettings& tableSettings() const { return table_; }
    /// As the table print dialog confirmed them.
    void setTableSettings(const TablePrintSettings& settings) { table_ = settings; }
    int setFontBold(int index, bool on);
    int setFontItalic(int index, bool on);
    int setFontUsage(int index, bool on);

    // The setters of scripts; each marks a change when the value differs.

    void setColumns(int count);
    void setRows(int count);
    /// Zero `left` chooses the minimum margins and keeps the explicit ones.
    void setMargins(int left, int right, int top, int bottom);
    void setWysiwyg(bool on);
    void setBorder(bool on);
    void setTile(bool on);
    /// Until the program ends; never stored, and no job reads it.
    void setColor(bool on);
    void setHeaderText(std::string_view text);

    [[nodiscard]] const DevMode& devMode() const { return devMode_; }
    [[nodiscard]] const std::optional<DevNames>& devNames() const { return devNames_; }
    [[nodiscard]] const PageSetupRecord& pageSetup() const { return pageSetup_; }

    // Print jobs

    /// Null, and the user told why, when no job can start; also while one runs. The job carries the
    /// document name given, or else the program's name.
    [[nodiscard]] VPort* beginPrinting(std::string_view documentName = {});
    void endPrinting();
    /// In the abort box, when there is one.
    void setStatusText(std::string_view text);
    [[nodiscard]] VPrintAbort* abortBox() const { return abortBox_.get(); }
    [[nodiscard]] VPrinter* device() const { return device_.get(); }
    /// The device size of the running job's pages.
    [[nodiscard]] VSize pageSize() const;
    /// Ends the page of the running job.
    void newPage();
    /// The desktop's form of the device settings.
    [[nodiscard]] PrinterSetup jobSetup() const;
    /// The name that jobs carry.
    [[nodiscard]] const std::string& documentName() const { return documentName_; }

    static void showNoPrinterMessage();

private:
    template <class Value>
    void change(Value& field, const Value& value);
    void takePrinterPart();

    IniFile ini_;
    std::unique_ptr<VPrintAbort> abortBox_;
    std::unique_ptr<VPort> port_;
    std::string documentName_;
    std::unique_ptr<VPrinter> device_;
    std::string deviceName_;
    std::string driverName_;
    PageSetupRecord pageSetup_;
    DevMode devMode_;
    std::optional<DevNames> devNames_;
    bool changed_ = false;
    ChartLayout layout_;
    bool printWithColor_ = false;
    TablePrintSettings table_;
};

}  // namespace morvalen
