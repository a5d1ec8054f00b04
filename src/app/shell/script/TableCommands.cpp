// The script commands that open table windows and sort, delete, save and lock them.
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/keyfigures/KeyFigureTexts.h"
#include "app/matrices/keyfigures/KeyLists.h"
#include "app/matrices/options/OptionTexts.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/store/OptStore.h"
#include "app/shell/documents/OptimiseTables.h"
#include "app/shell/documents/Tables.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/ScriptCommands.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen::script {
namespace {

MatrixMdiView* activeTable(const Run& run) {
    return dynamic_cast<MatrixMdiView*>(run.frame().activeDocument());
}

/// The table that a command works on; without one the user hears of it.
MatrixMdiView* tableOrReport(const Run& run) {
    MatrixMdiView* table = activeTable(run);
    if (!table || !table->view())
        showMessage(Text::NoTable);
    return table && table->view() ? table : nullptr;
}

/// "2" is the second column; a text that reads as no number is the start of a title.
int columnOf(const MatrixTableModel& model, std::string_view field) {
    const int number = leadingInt(field);
    if (number == 0 && !field.empty())
        return model.findColumnByTitle(field);
    return number - 1;
}

/// The table stays on the screen, or is printed and closed, or is written to a file and, with
/// `closesWhenWritten`, closed.
void sendToOutput(MatrixMdiView* table, std::string_view output, bool closesWhenWritten) {
    if (!table || !table->view() || equalNoCase(output, "scr"))
        return;
    const bool printed = equalNoCase(output, "prn");
    if (printed) {
        // A script asks nothing: the table goes whole to the program's printer.
        table->model()->print(*table->view(), table->getTitle(), false, true);
        VNotifier::instance().processPending();
    } else {
        table->view()->markAllRows();
        table->saveTable(output, true);
    }
    if (printed || closesWhenWritten)
        VView::closeView(table);
}

void modelTable(Run& run, const Line& line) {
    DocumentWindow* opened = presBag().openModel(modelNamed(line.field(0)), {.asTable = true});
    auto* table = dynamic_cast<MatrixMdiView*>(opened);
    sendToOutput(table ? table : activeTable(run), line.field(1, "scr"), false);
}

void modelTableOverList(Run& run, const ModelName& model, std::string_view output) {
    presBag().openModel(model, {.mode = OpenMode::OneTable});
    sendToOutput(activeTable(run), output, true);
}

void modelTableByGroup(Run& run, const Line& line) {
    modelTableOverList(run, ModelName{std::string(line.field(1)), std::string(line.field(0))},
                       line.field(2, "scr"));
}

/// The last field of the line, which says where the table goes.
std::string_view lastField(const Line& line, std::size_t first) {
    std::string_view last = line.field(first, "scr");
    for (std::size_t index = first + 1; !line.field(index, "\x01").starts_with('\x01'); ++index)
        last = line.field(index);
    return last;
}

/// The first of I, M and W after "BESTCOLLECT" names the period; without one it is the day.
int collectionInterval(std::string_view kind) {
    for (const char letter : kind.substr(std::min<std::size_t>(kind.size(), 11))) {
        switch (toUpper(letter)) {
        case 'I': return optIntradayScale;
        case 'M': return 2;
        case 'W': return 1;
        default: break;
        }
    }
    return 0;
}

/// Of TABLES.PB: the option table of that label, or the default one for an empty label; null for none.
const ParameterBlock* optionTableLabelled(std::string_view label) {
    for (const auto& node : appContext().tablesBlock()) {
        const ParameterBlock* entry = node.asBlock();
        if (!entry || entry->intOr("TYPE") != OptionTable)
            continue;
        const int labelId = entry->intOr("LABELID");
        const char* named = findText(labelId);
        const bool matches = entry->contains("LABEL")
                                 ? equalNoCase(entry->textOr("LABEL"), label)
                                 : (named && equalNoCase(named, label)) ||
                                       (label.empty() && labelId == Text::DefaultOptionTable.id);
        if (matches)
            return entry;
    }
    return nullptr;
}

void tableOverList(Run& run, const Line& line) {
    const std::string_view kind = line.field(0);
    if (equalNoCase(kind, "OPTIONTABLE")) {
        // Without a label nothing opens; an empty one is the default table's.
        constexpr std::string_view absent = "\x01";
        const std::string_view label = line.field(1, absent);
        if (const ParameterBlock* table = label != absent ? optionTableLabelled(label) : nullptr) {
            presBag().openWindowFromBlock(*table);
            sendToOutput(activeTable(run), lastField(line, 2), true);
        }
        return;
    }
    const std::string_view output = lastField(line, 1);
    if (equalNoCase(kind, "PAROPTTABLE"))
        return sendToOutput(openOptimalParameters(run.frame()), output, true);
    if (equalNoCase(kind, "BESTTABLE"))
        return sendToOutput(openBestModelTable(run.frame()), output, true);
    if (startsWithNoCase(kind, "BESTCOLLECT"))
        return sendToOutput(
            openBestCollectionTable(run.frame(), collectionInterval(kind), run.frame().objectList()), output,
            true);
    if (equalNoCase(kind, "FUNDTABLE")) {
        if (!run.frame().objectList().isEmpty())
            sendToOutput(openKeyFigureTable(run.frame(), userKeyList, Text::OwnFiguresList.id), output, true);
        return;
    }
    if (equalNoCase(kind, "INTRADAYTABLE")) {
        run.frame().commands().run(CommandId::IntradayTable);
        MatrixMdiView* table = activeTable(run);
        // Written to a file, the table stays open and writes itself there again at every update.
        if (table && table->kind() == RealTimeTable && !equalNoCase(output, "scr") &&
            !equalNoCase(output, "prn"))
            table->model()->setExportFile(output);
        return sendToOutput(table, output, false);
    }
    if (equalNoCase(kind, "STOCKLISTTABLE")) {
        run.frame().commands().run(CommandId::StockListTable);
        return sendToOutput(activeTable(run), output, true);
    }
    modelTableOverList(run, modelNamed(kind), output);
}

void lockTable(Run& run, bool locked) {
    if (MatrixMdiView* table = activeTable(run); table && table->isLocked() != locked)
        table->toggleLocked();
}

void sortTable(Run& run, const Line& line) {
    MatrixMdiView* table = tableOrReport(run);
    if (!table)
        return;
    MatrixTableModel& model = *table->model();
    const std::string_view order = line.field(1, "INC");
    model.sortByColumn(columnOf(model, line.field(0)), !equalNoCase(order, "INC"));
    table->view()->resetLayout();
}

/// The rows that "TableDel" and "TableSave" take; `file` is the field of the file name.
RowCriterion rowsOf(const MatrixTableModel& model, const Line& line, std::size_t& file) {
    if (!equalNoCase(line.field(0), "COL")) {
        file = 3;
        const int first = std::max(leadingInt(line.field(1)), 1) - 1;
        const std::string_view last = line.field(2);
        return {nullptr, RowCriterion::Range, first,
                last.empty() ? -1.0f : static_cast<float>(leadingDouble(last)) - 1};
    }
    file = 4;
    const std::string_view comparison = line.field(2, "=");
    const int mode = comparison == ">"    ? RowCriterion::Greater
                     : comparison == "="  ? RowCriterion::Equal
                     : comparison == "<>" ? RowCriterion::Different
                                          : RowCriterion::Less;
    return {nullptr, mode, columnOf(model, line.field(1)), static_cast<float>(leadingDouble(line.field(3)))};
}

void deleteRows(Run& run, const Line& line) {
    MatrixMdiView* table = tableOrReport(run);
    if (!table)
        return;
    std::size_t file = 0;
    table->model()->deleteRows(rowsOf(*table->model(), line, file));
    table->rebuildView();
}

void deleteUndefinedRows(Run& run, const Line& line) {
    MatrixMdiView* table = tableOrReport(run);
    if (!table)
        return;
    if (equalNoCase(line.field(0), "COL"))
        table->model()->deleteRows(
            {nullptr, RowCriterion::Undefined, columnOf(*table->model(), line.field(1)), 0});
    table->rebuildView();
}

void saveRows(Run& run, const Line& line) {
    MatrixMdiView* table = tableOrReport(run);
    if (!table)
        return;
    std::size_t file = 0;
    const RowCriterion rows = rowsOf(*table->model(), line, file);
    std::string_view name = line.field(file);
    if (name.empty() && file == 4)
        name = "table.txt";
    // The row range has no default file, and a script never asks for one.
    if (name.empty())
        return showMessageText("TableSave utan filnamn: inga rader skrevs.");
    table->model()->saveToFile(name, table->view()->cornerTitle(), rows);
    table->view()->resetLayout();
}

void saveRowsAsList(Run& run, const Line& line) {
    if (MatrixMdiView* table = activeTable(run); table && table->view())
        table->view()->saveRowsAsObjectList(line.argument);
}

constexpr CommandRow rows[] = {
    {"TableInstr", modelTable},
    {"TableObject", modelTable},
    {"TableLock", [](Run& run, const Line&) { lockTable(run, true); }},
    {"TableUnlock", [](Run& run, const Line&) { lockTable(run, false); }},
    {"TableSet", tableOverList},
    {"TableSetModel", modelTableByGroup},
    {"TableSort", sortTable},
    {"TableDel", deleteRows},
    {"TableDelUndef", deleteUndefinedRows},
    {"TableCreateSet", saveRowsAsList},
    {"TableSave", saveRows},
};

}  // namespace

std::span<const CommandRow> tableCommands() {
    return rows;
}

}  // namespace morvalen::script
