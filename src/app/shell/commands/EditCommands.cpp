// The commands that take contents out of the active window, or put them in: the Edit menu and the exports.
#include "app/host/TextTools.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/documents/DocumentCommandTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "foundation/ui/desktop/Choosers.h"

namespace morvalen {
namespace {

/// A table gives all its rows unless an ordinary row is marked, or, with `orCurrent`, is the current row.
void markAllRowsUnlessChosen(DocumentWindow* window, bool orCurrent) {
    if (auto* table = dynamic_cast<MatrixMdiView*>(window); table && table->view())
        if (!table->view()->hasDataRowSelected(orCurrent))
            table->view()->markAllRows();
}

void exportActiveWindow(KelmarView& frame) {
    const WindowPointer window = frame.activeDocument();
    std::string title = removeAmpersands(text(Text::SaveAsTitle));
    std::string filter = "*.TXT|*.txt|*.xls|*.xls";
    if (window->exportForm() == ExportForm::Picture) {
        const bool metaFile = frame.context().ini().getInt(programSection, "Metafile") != 0;
        const std::string pattern = metaFile ? "*.WMF" : "*.BMP";
        title += " (" + pattern + ")";
        filter = pattern + '|' + pattern;
    }
    if (const auto path = VFileSelect::run(FileSelectKind::Save, title, {}, filter, &frame); path && window) {
        markAllRowsUnlessChosen(window.get(), false);
        window->exportTo(*path);
    }
}

}  // namespace

// The conditions of all these see to it that there is an active window.
void addEditCommands(KelmarView& frame) {
    CommandTable& commands = frame.commands();
    const auto edit = [&frame](EditCommand command) {
        return [&frame, command] { frame.activeDocument()->edit(command); };
    };
    commands.handle(CommandId::Cut, edit(EditCommand::Cut));
    // A copy takes the marked rows, else the current one, and the whole table only when neither is ordinary.
    commands.handle(CommandId::Copy, [&frame] {
        markAllRowsUnlessChosen(frame.activeDocument(), true);
        frame.activeDocument()->edit(EditCommand::Copy);
    });
    commands.handle(CommandId::Paste, edit(EditCommand::Paste));
    commands.handle(CommandId::Delete, edit(EditCommand::Delete));
    for (const CommandId id : {CommandId::ExportPicture, CommandId::ExportTable})
        commands.handle(id, [&frame] { exportActiveWindow(frame); });
}

}  // namespace morvalen
