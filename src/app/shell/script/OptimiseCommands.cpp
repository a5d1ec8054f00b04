// The script statements "PAROPT" and "MSIG": words for the settings that the application keeps, and runs.
#include "app/matrices/window/MatrixMdiView.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/optimise/tables/XMSigMTM.h"
#include "app/optimise/tables/XParOptMTM.h"
#include "app/shell/Kelmar.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/Optimisation.h"
#include "app/shell/script/ScriptCommands.h"

namespace morvalen::script {
namespace {

/// The table of that kind in the active window, or null.
template <class Table>
Table* activeTable(const Run& run, int kind) {
    // The cast gives null both when no document is active and when the active one is no table
    // window. The kind is compared before the model is cast, so a table of another kind is turned
    // down even if its model has the wanted type.
    auto* window = dynamic_cast<MatrixMdiView*>(run.frame().activeDocument());
    return window && window->kind() == kind ? dynamic_cast<Table*>(window->model()) : nullptr;
}

XParOptMTM* activeOptimisationTable(const Run& run) {
    return activeTable<XParOptMTM>(run, OptimisationTable);
}

// Each statement works on the same kept settings, so words given on earlier lines still hold when
// a later one asks for the table. The settings interpret the word themselves; this function
// carries out what needs the frame or the active table.
void parOpt(Run& run, const Line& line) {
    ShellOptimisation& optimisation = run.frame().application().optimisation();
    switch (optimisation.parOpt().runAutopilotCommand(line.argument)) {
    case CommandResult::UnknownWord: return run.reportSyntaxError(line);
    // The table becomes the owner of the settings. The next PAROPT statement therefore begins with
    // new ones and cannot alter those of the open table.
    case CommandResult::TableWanted: openOptimisationTable(run.frame(), optimisation.takeParOpt()); return;
    case CommandResult::End: return optimisation.forgetParOpt();
    case CommandResult::SaveAll:
        // Saving works on the table in the active window, not on the kept settings. If another
        // window is active, nothing is saved and no message appears.
        if (XParOptMTM* table = activeOptimisationTable(run))
            table->saveBest();
        return;
    case CommandResult::SaveChosen:
        if (XParOptMTM* table = activeOptimisationTable(run))
            table->saveSelected();
        return;
    case CommandResult::Done: return;
    }
}

// Follows the same course as parOpt, with the signal settings and the signal scan table. The two
// sets are independent: ending one leaves the other as it is.
void mSig(Run& run, const Line& line) {
    ShellOptimisation& optimisation = run.frame().application().optimisation();
    switch (optimisation.mSig().runAutopilotCommand(line.argument)) {
    case CommandResult::UnknownWord: return run.reportSyntaxError(line);
    case CommandResult::TableWanted: openSignalTable(run.frame(), optimisation.takeMSig()); return;
    case CommandResult::End: return optimisation.forgetMSig();
    case CommandResult::SaveAll:
        // As with the optimisation, the scan table must be in the active window, or the statement
        // does nothing.
        if (XMSigMTM* table = activeTable<XMSigMTM>(run, SignalScanTable))
            table->saveAllAlarms();
        return;
    case CommandResult::SaveChosen:
        if (XMSigMTM* table = activeTable<XMSigMTM>(run, SignalScanTable))
            table->saveSelectedAlarms();
        return;
    case CommandResult::Done: return;
    }
}

constexpr CommandRow rows[] = {
    {"PAROPT", parOpt},
    {"MSIG", mSig},
};

}  // namespace

std::span<const CommandRow> optimiseCommands() {
    return rows;
}

}  // namespace morvalen::script
