/*
 * Keeps the printer's settings in memory and turns them into print jobs. Construction reads the
 * stored settings and falls back on the system's default printer when the stored one cannot be
 * loaded. Edits that must be saved are noted in changed_, which the dialog calls read to decide
 * what to write. For a job, jobSetup() lays the device settings over the printer's own defaults
 * and beginPrinting() gives the result to a new device. The job lasts until endPrinting(), and no
 * other can start meanwhile.
 */
#include "app/dialogs/print/WinPrinter.h"

#include <algorithm>

#include "app/dialogs/print/DefPrnDlg.h"
#include "app/dialogs/print/PrintDialog.h"
#include "app/dialogs/print/PrintMatrixDialog.h"
#include "app/dialogs/print/PrintTexts.h"
#include "app/dialogs/print/VPrintAbort.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/draw/VPrinter.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

// The duplex numbers of the device settings: 1 one-sided, 2 turned at the long edge, 3 at the short one.
constexpr Duplex duplexOf(int code) {
    // Any other number, 0 included, counts as one-sided.
    return code == 2 ? Duplex::LongSide : code == 3 ? Duplex::ShortSide : Duplex::None;
}

constexpr int duplexCode(Duplex duplex) {
    return duplex == Duplex::LongSide ? 2 : duplex == Duplex::ShortSide ? 3 : 1;
}

VWindow* mainFrame() {
    return VNotifier::instance().mainWindow();
}

}  // namespace

int gridCount(int count) {
    return std::clamp(count, 1, 9);
}

const TableFontSetting& TablePrintSettings::fontFor(TablePrintFont part) const {
    const TableFontSetting& own = fonts[static_cast<int>(part)];
    return (own.flags & TableFontSetting::usageBit) != 0 ? own
                                                         : fonts[static_cast<int>(TablePrintFont::Cells)];
}

// Packs two 16-bit fields into one word, scale low and copies high: scale 100 with 2 copies gives
// 2 * 65536 + 100 = 131172. The casts to unsigned keep a negative scale from spreading its sign
// bits over the copies.
std::int32_t DevMode::displayOrientation() const {
    return static_cast<std::int32_t>(static_cast<std::uint16_t>(scale) |
                                     static_cast<std::uint32_t>(static_cast<std::uint16_t>(copies)) << 16);
}

// The reverse of displayOrientation(): 131172 gives scale 100 and 2 copies.
void DevMode::setDisplayOrientation(std::int32_t word) {
    scale = static_cast<std::int16_t>(word & 0xFFFF);
    copies = static_cast<std::int16_t>((static_cast<std::uint32_t>(word) >> 16) & 0xFFFF);
}

bool PageSetupRecord::setExplicitMargins(bool on) {
    // Must be read before the flags change, since the result tells whether the choice was
    // switched.
    const bool flipped = on != explicitMargins();
    // Both bits are cleared before one is set, so exactly one of them is on afterwards.
    flags = (flags & ~(minMarginsFlag | marginsFlag)) | (on ? marginsFlag : minMarginsFlag);
    return flipped;
}

// Turns thousandths of an inch into hundredths of a millimetre, cutting off fractions: 8500
// becomes 8500 * 254 / 100 = 21590. The flag is swapped at the end, so a second call finds nothing
// to convert.
void PageSetupRecord::toMillimetres() {
    if ((flags & thousandthsOfInchFlag) == 0)
        return;
    const auto convert = [](int& value) { value = static_cast<int>(value * 254LL / 100); };
    convert(paperSize.width);
    convert(paperSize.height);
    for (PageMargins* margins : {&minimumMargins, &this->margins})
        for (int* value : {&margins->left, &margins->top, &margins->right, &margins->bottom})
            convert(*value);
    flags = (flags & ~thousandthsOfInchFlag) | hundredthsOfMillimetreFlag;
}

WinPrinter::WinPrinter(IniFile ini) : ini_(std::move(ini)), documentName_(applicationTitle) {
    printWithColor_ = ini_.getInt("quexal", "PrintWithColor", 0) != 0;
    readMatrixPrintSettings(0);
    readMatrixPrintSettings(1);
    if (hasDefaultPrinter())
        takePrinterPart();
    // Cleared last, so that nothing set while loading counts as a change to be saved.
    changed_ = false;
}

WinPrinter::~WinPrinter() {
    endPrinting();
}

// The stored page setup and device settings are read only when the stored device loads. Otherwise
// the system default replaces all of them, so they are not applied to another printer.
void WinPrinter::takePrinterPart() {
    if (loadDevice()) {
        loadPageSetup();
        loadDevMode();
    } else {
        useSystemDefault();
    }
}

bool WinPrinter::reload() {
    if (!hasDefaultPrinter())
        return false;
    takePrinterPart();
    return true;
}

bool WinPrinter::hasDefaultPrinter() {
    return !defaultPrinterName().empty();
}

bool WinPrinter::isReady() const {
    return !deviceName_.empty() && !driverName_.empty() && isPrinterReady(deviceName_);
}

// Replaces the device settings with the new printer's defaults, but leaves devNames_ and changed_
// alone. useSystemDefault() relies on this, as it fills devNames_ before calling here.
void WinPrinter::setPrinter(std::string_view name) {
    deviceName_ = name;
    driverName_ = printerDriverName(name);
    resetDevMode();
}

void WinPrinter::selectPrinter(std::string_view name) {
    setPrinter(name);
    devNames_.reset();
    changed_ = true;
}

void WinPrinter::resetDevMode() {
    const PrinterSetup setup = defaultPrinterSetup(deviceName_);
    devMode_ = DevMode{};
    devMode_.deviceName = deviceName_.substr(0, DevMode::textLimit);
    devMode_.fields = DevMode::hasOrientation | DevMode::hasPaperSize | DevMode::hasCopies |
                      DevMode::hasColor | DevMode::hasDuplex;
    devMode_.orientation = setup.landscape ? DevMode::landscape : DevMode::portrait;
    devMode_.paperSize = static_cast<std::int16_t>(paperCode(setup.paperSize));
    // Code 0 means that the size has no paper code, so the measures themselves are kept. A width
    // of 21000 hundredths of a millimetre is stored as 2100, and jobSetup() multiplies by ten
    // again.
    if (devMode_.paperSize == 0) {
        // In tenths of a millimetre.
        devMode_.paperWidth = static_cast<std::int16_t>(setup.paperSize.width / 10);
        devMode_.paperLength = static_cast<std::int16_t>(setup.paperSize.height / 10);
    }
    devMode_.copies = static_cast<std::int16_t>(std::max(1, setup.copies));
    devMode_.color = setup.colour ? DevMode::colour : DevMode::monochrome;
    devMode_.duplex = static_cast<std::int16_t>(duplexCode(setup.duplex));
}

void WinPrinter::useSystemDefault() {
    const std::string name = defaultPrinterName();
    const PrinterSetup setup = defaultPrinterSetup(name);
    pageSetup_ = PageSetupRecord{};
    pageSetup_.paperSize = setup.paperSize;
    pageSetup_.minimumMargins = setup.minimumMargins;
    pageSetup_.margins = setup.margins;
    devNames_ = DevNames{printerDriverName(name), name, {}};
    setPrinter(name);
}

void WinPrinter::chooseDefaultPrinter(VWindow* parent) {
    // An empty list to choose from would only leave the user to find out after printing.
    std::vector<std::string> printers = installedPrinters();
    if (printers.empty()) {
        showNoPrinterMessage();
        return;
    }
    runDefPrnDlg(parent, std::move(printers), *this);
    if (changed_) {
        saveDevice();
        savePageSetup();
    }
}

void WinPrinter::pageSetupDialog() {
    PrinterSetup setup = jobSetup();
    // jobSetup() leaves the margins at the printer's defaults, so the ones kept here are put in
    // for the dialog to show.
    setup.margins = pageSetup_.margins;
    // Copies from before the edit, against which the changes are judged below.
    const DevMode before = devMode_;
    const PageMargins marginsBefore = pageSetup_.margins;
    if (!editPageSetup(setup))
        return;
    devMode_.orientation = setup.landscape ? DevMode::landscape : DevMode::portrait;
    devMode_.paperSize = static_cast<std::int16_t>(paperCode(setup.paperSize));
    pageSetup_.paperSize = setup.paperSize;
    pageSetup_.margins = setup.margins;
    pageSetup_.minimumMargins = setup.minimumMargins;
    changed_ = changed_ || devMode_.orientation != before.orientation ||
               devMode_.paperSize != before.paperSize || devMode_.defaultSource != before.defaultSource ||
               pageSetup_.margins != marginsBefore;
}

int WinPrinter::runPrintDialog(std::vector<VView*>& windows) {
    const int result = runChartPrintDialog(mainFrame(), windows, *this);
    // Does not depend on the result: a changed layout is stored even when the user chose not to
    // print.
    if (changed_) {
        writeMatrixPrintSettings(0);
        changed_ = false;
    }
    return result;
}

int WinPrinter::showPrintMatrixDialog(std::string_view title) {
    // Said before the dialog, which would otherwise show an empty printer and fail only at "Skriv".
    if (!hasDefaultPrinter()) {
        showNoPrinterMessage();
        return 0;
    }
    table_.comment = title;
    const int result = runPrintMatrixDialog(mainFrame(), *this);
    // Unlike the chart layout, the table settings are stored only when the dialog was confirmed.
    if (result != 0)
        writeMatrixPrintSettings(1);
    return result;
}

void WinPrinter::getMargins(int& left, int& right, int& top, int& bottom) const {
    const PageMargins& margins = explicitMargins() ? pageSetup_.margins : pageSetup_.minimumMargins;
    left = margins.left;
    right = margins.right;
    top = margins.top;
    bottom = margins.bottom;
}

void WinPrinter::setExplicitMargins(bool on) {
    // The call stands first because || skips its right side once the left is true: the other way
    // round, the margins would not be switched when changed_ was already set.
    changed_ = pageSetup_.setExplicitMargins(on) || changed_;
}

namespace {

// Sets or clears one bit and leaves the others: flags 5 with bit 4 turned off become 1. An index
// outside the fonts changes nothing, and the index comes back either way. changed_ is not touched.
int setFlag(TablePrintSettings& table, int index, int bit, bool on) {
    if (index >= 0 && index < static_cast<int>(table.fonts.size())) {
        int& flags = table.fonts[static_cast<std::size_t>(index)].flags;
        flags = on ? flags | bit : flags & ~bit;
    }
    return index;
}

}  // namespace

int WinPrinter::setFontBold(int index, bool on) {
    return setFlag(table_, index, TableFontSetting::boldBit, on);
}

int WinPrinter::setFontItalic(int index, bool on) {
    return setFlag(table_, index, TableFontSetting::italicBit, on);
}

int WinPrinter::setFontUsage(int index, bool on) {
    return setFlag(table_, index, TableFontSetting::usageBit, on);
}

// Raises changed_ only for a value that differs, so setting the same value again causes no saving.
// Both arguments must have the same type, which is why setHeaderText() builds a string first.
template <class Value>
void WinPrinter::change(Value& field, const Value& value) {
    if (field != value) {
        field = value;
        changed_ = true;
    }
}

void WinPrinter::setColumns(int count) {
    // Held to the range before the comparison: with 9 columns set, asking for 12 is no change.
    change(layout_.columns, gridCount(count));
}

void WinPrinter::setRows(int count) {
    change(layout_.rows, gridCount(count));
}

void WinPrinter::setMargins(int left, int right, int top, int bottom) {
    setExplicitMargins(left != 0);
    if (left == 0)
        return;
    // PageMargins takes top before right, unlike the parameters.
    const PageMargins margins{left, top, right, bottom};
    // Compared before the assignment below, after which the two would be equal.
    changed_ = changed_ || (left > 0 && margins != pageSetup_.margins);
    pageSetup_.margins = margins;
}

void WinPrinter::setWysiwyg(bool on) {
    change(layout_.wysiwyg, on);
}

void WinPrinter::setBorder(bool on) {
    change(layout_.border, on);
}

void WinPrinter::setTile(bool on) {
    change(layout_.tile, on);
}

void WinPrinter::setColor(bool on) {
    change(printWithColor_, on);
}

void WinPrinter::setHeaderText(std::string_view text) {
    change(layout_.headerText, std::string(text));
}

// Starts from the printer's defaults and lays the device settings over them. The paper comes from
// its code if that is known, else from a stored width and length when both are positive, else it
// stays the printer's own.
PrinterSetup WinPrinter::jobSetup() const {
    PrinterSetup setup = defaultPrinterSetup(deviceName_);
    if (const std::optional<VSize> paper = paperOfCode(devMode_.paperSize))
        setup.paperSize = *paper;
    else if (devMode_.paperWidth > 0 && devMode_.paperLength > 0)
        setup.paperSize = {devMode_.paperWidth * 10, devMode_.paperLength * 10};
    setup.landscape = devMode_.orientation == DevMode::landscape;
    // Every value but monochrome counts as colour.
    setup.colour = devMode_.color != DevMode::monochrome;
    setup.copies = std::max<int>(1, devMode_.copies);
    setup.duplex = duplexOf(devMode_.duplex);
    return setup;
}

// Jobs

VPort* WinPrinter::beginPrinting(std::string_view documentName) {
    // Events are handled during a job, so a second print can arrive while one runs.
    if (port_ || device_)
        return nullptr;
    if (!isReady()) {
        showNoPrinterMessage();
        return nullptr;
    }
    // Device, port and abort box are made in this order, and a step that fails takes back the
    // earlier ones. Both pointers are then null again, which the check at the top needs to let a
    // later job start.
    device_ =
        std::make_unique<VPrinter>(documentName.empty() ? std::string_view(documentName_) : documentName);
    if (!device_->setDevice(jobSetup())) {
        device_.reset();
        showNoPrinterMessage();
        return nullptr;
    }
    port_ = std::make_unique<VPort>();
    if (!port_->attach(*device_)) {
        port_.reset();
        device_.reset();
        return nullptr;
    }
    // Without a main window the job runs with no box, and setStatusText() does nothing.
    if (VWindow* frame = mainFrame())
        abortBox_ = std::make_unique<VPrintAbort>(applicationTitle, *device_, frame);
    return port_.get();
}

// Each part is checked first, so this can be called with no job running, as the destructor may do.
// The port is closed while its device still exists.
void WinPrinter::endPrinting() {
    if (port_) {
        port_->close();
        port_.reset();
    }
    // The box's destructor resets the flags, so printingActive() is false from here on.
    abortBox_.reset();
    if (device_) {
        device_->releaseDevice();
        device_.reset();
    }
}

void WinPrinter::setStatusText(std::string_view text) {
    if (abortBox_)
        abortBox_->setText(text);
}

// Zero in both directions when no job is running, so it is of use only after beginPrinting().
VSize WinPrinter::pageSize() const {
    return device_ ? device_->getSize() : VSize{};
}

void WinPrinter::newPage() {
    if (device_)
        device_->newPage();
}

void WinPrinter::showNoPrinterMessage() {
    // A plain box with OK alone, without the icon of an information message.
    showFrameMessage(Text::NoPrinterFound.text, Text::PrinterError.text, {});
}

}  // namespace morvalen
