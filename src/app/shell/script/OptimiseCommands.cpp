// The script statements "PAROPT" and "MSIG": words for the settings that the application keeps, and runs.
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/shell/Kelmar.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/Optimisation.h"
#include "app/shell/script/ScriptCommands.h"

namespace morvalen::script {
namespace {

/// `End` forgets the settings, so that the next statement reads them anew.
void finish(Run& run, const Line& line, CommandResult result, const TextId& resultTable,
            void (ShellOptimisation::*forget)()) {
    switch (result) {
    case CommandResult::UnknownWord: return run.reportSyntaxError(line);
    // The result tables stand on the table windows, which this program does not have yet.
    case CommandResult::TableWanted: return run.reportUnavailable(text(resultTable));
    case CommandResult::End: return (run.frame().application().optimisation().*forget)();
    case CommandResult::Done: return;
    }
}

void parOpt(Run& run, const Line& line) {
    XParOpt& settings = run.frame().application().optimisation().parOpt();
    finish(run, line, settings.runAutopilotCommand(line.argument), Text::OptimisationResults,
           &ShellOptimisation::forgetParOpt);
}

void mSig(Run& run, const Line& line) {
    XMSig& settings = run.frame().application().optimisation().mSig();
    finish(run, line, settings.runAutopilotCommand(line.argument), Text::SignalResults,
           &ShellOptimisation::forgetMSig);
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
