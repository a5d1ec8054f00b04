// The script commands that open charts and workspaces, write pictures and go between the windows.
#include "app/charts/window/MultiChartGeneral.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/host/Messages.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/PresentationTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/ScriptCommands.h"
#include "app/shell/script/ScriptTexts.h"
#include "app/workspace/PresBag.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::script {
namespace {

// The keys that say where picture mode writes, and whether it numbers the files
constexpr std::string_view pictureFolderKey = "PicPath";
constexpr std::string_view numberedPicturesKey = "BmpSetOrder";

MultiChartGeneral* activeChart(const Run& run) {
    return dynamic_cast<MultiChartGeneral*>(run.frame().activeDocument());
}

bool hasDot(std::string_view name) {
    return name.find('.') != name.npos;
}

/// One chart a page, framed, with margins.
void printOnOnePage(const Run& run) {
    WinPrinter& printer = run.frame().getPrinter();
    printer.setColumns(1);
    printer.setRows(1);
    printer.setMargins(1, 1, 1, 1);
    printer.setWysiwyg(false);
    printer.setBorder(true);
    printer.setTile(true);
    printer.setColor(true);
    run.frame().printActiveWindow();
}

/// "Print columns,rows,margin,wysiwyg,border,tile,colour,comment": the fields given change the layout, and
/// the active window is printed.
void printWindow(Run& run, const Line& line) {
    WinPrinter& printer = run.frame().getPrinter();
    const std::size_t given = split(line.argument, ',').size();
    const auto number = [&line](std::size_t index) { return leadingInt(line.field(index)); };
    printer.setColumns(number(0));
    if (given > 1)
        printer.setRows(number(1));
    if (given > 2)
        printer.setMargins(number(2), number(2), number(2), number(2));
    if (given > 3)
        printer.setWysiwyg(number(3) != 0);
    if (given > 4)
        printer.setBorder(number(4) != 0);
    if (given > 5)
        printer.setTile(number(5) != 0);
    if (given > 6)
        printer.setColor(number(6) != 0);
    if (given > 7)
        printer.setHeaderText(line.field(7));
    run.frame().printActiveWindow();
}

/// The active table, with the stored settings: its marked rows, or all.
void printTable(Run& run, const Line&) {
    MatrixMdiView* table = dynamic_cast<MatrixMdiView*>(run.frame().activeDocument());
    if (!table || !table->view()) {
        showMessageText(text(Text::NoTable));
        return;
    }
    table->model()->print(*table->view(), table->getTitle(), false, false);
    table->view()->invalidate();
}

/// The second field sends the chart to the screen, the printer or a picture file.
void sendToOutput(const Run& run, const Line& line, DocumentWindow* window) {
    auto* chart = dynamic_cast<MultiChartGeneral*>(window);
    const std::string_view output = line.field(1, "scr");
    if (!chart || equalNoCase(output, "scr"))
        return;
    if (equalNoCase(output, "prn"))
        return printOnOnePage(run);
    chart->setPictureName(output);
    chart->repaintAll();
}

void priceChart(Run& run, const Line& line) {
    sendToOutput(run, line, presBag().openModel(ModelName(), {.item = std::string(line.field(0))}));
}

void modelChart(Run& run, const Line& line) {
    sendToOutput(run, line, presBag().openModel(modelNamed(line.field(0))));
}

void chartPerItem(Run&, const Line& line) {
    presBag().openModel(modelNamed(line.field(0)), {.mode = OpenMode::ChartPerItem});
}

void loadChart(Run& run, const Line& line) {
    if (!hasDot(line.argument))
        return;
    if (const std::string file = run.documentPath(line.argument, "ChartDir"); files::isFile(file))
        presBag().openChartFile(file);
    else
        showMessageText(text(Text::CouldNotOpenFile) + file);
}

void loadWorkspace(Run& run, const Line& line) {
    std::string path = run.documentPath(line.argument, "WorkspaceDir");
    // A workspace may be named as the status line and ACTIVATE name it, without its extension.
    if (!files::exists(path) && path::extension(line.argument).empty())
        if (std::string named = run.documentPath(std::string(line.argument) + ".qxw", "WorkspaceDir");
            files::exists(named))
            path = std::move(named);
    presBag().loadWorkspace(path);
}

std::optional<ChartPeriod> periodOf(const Line& line) {
    switch (line.firstLetter()) {
    case 'D': return ChartPeriod::Day;
    case 'W': return ChartPeriod::Week;
    case 'M': return ChartPeriod::Month;
    case 'I': return ChartPeriod::Intraday;
    default: return std::nullopt;
    }
}

void bestModel(Run& run, const Line& line) {
    if (const auto period = periodOf(line))
        run.frame().runBestModel(*period);
}

void saveChart(Run& run, const Line& line) {
    MultiChartGeneral* chart = activeChart(run);
    if (!chart)
        return;
    chart->setPictureName({});
    chart->invalidate();
    chart->saveAsPicture(PictureKind::Bitmap, line.argument.empty() ? "noname.bmp" : line.argument);
}

void chartsToDisk(Run& run, const Line& line) {
    run.context().pictureMode = true;
    if (!line.argument.empty())
        run.context().ini().setString(lastStatusSection, pictureFolderKey, line.argument);
}

void numberedChartsToDisk(Run& run, const Line& line) {
    chartsToDisk(run, line);
    if (!line.argument.empty())
        run.context().ini().setString(lastStatusSection, numberedPicturesKey, "1");
}

void chartsToScreen(Run& run, const Line&) {
    run.context().pictureMode = false;
    for (const std::string_view key : {pictureFolderKey, numberedPicturesKey})
        run.context().ini().setString(lastStatusSection, key, "");
    // They have been showing the names of their files.
    for (const auto& window : run.frame().documents())
        window->invalidate();
}

void lockChart(Run& run, const Line&) {
    if (MultiChartGeneral* chart = activeChart(run))
        chart->setItemConnected(false);
}

void unlockChart(Run& run, const Line&) {
    if (MultiChartGeneral* chart = activeChart(run); chart && !chart->isItemConnected())
        chart->toggleLock();
}

void walkWindows(Run& run, const Line& line) {
    while (run.pause(leadingInt(line.argument)))
        run.frame().nextWindow();
}

constexpr CommandRow rows[] = {
    {"Chart", priceChart},
    {"ChartObject", modelChart},
    {"ChartInstr", modelChart},
    {"ChartSet", chartPerItem},
    {"BestModel", bestModel},
    {"LoadChart", loadChart},
    {"LoadWorkspace", loadWorkspace},
    {"SetScale", [](Run& run, const Line& line) { run.forceChartPeriod(periodOf(line)); }},
    {"ChartSave", saveChart},
    {"ChartsToDisk", chartsToDisk},
    {"ChartsToDisk2", numberedChartsToDisk},
    {"ChartsToScreen", chartsToScreen},
    {"ChartLock", lockChart},
    {"ChartUnlock", unlockChart},
    {"NextWindow", [](Run& run, const Line&) { run.frame().nextWindow(); }},
    {"PrevWindow", [](Run& run, const Line&) { run.frame().previousWindow(); }},
    {"WalkWindows", walkWindows},
    {"CloseWindows", [](Run& run, const Line&) { run.frame().closeAllWindows(false); }},
    {"Print", printWindow},
    {"TablePrint", printTable},
};

}  // namespace

ModelName modelNamed(std::string_view field) {
    if (hasDot(field))
        return {std::string(field), text(Text::Models), true};
    const auto [name, group] = splitAtFirst(field, '*');
    return {std::string(name), group.empty() ? text(Text::Models) : std::string(group)};
}

std::span<const CommandRow> chartCommands() {
    return rows;
}

}  // namespace morvalen::script
