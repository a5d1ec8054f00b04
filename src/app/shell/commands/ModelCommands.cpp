// The commands that run the user's own models and scripts, and that move models between installations.
#include "app/charts/window/ChartSpec.h"
#include "app/host/Messages.h"
#include "app/optimise/dialogs/XBestOptParDialog.h"
#include "app/optimise/dialogs/XMSigDialog.h"
#include "app/optimise/dialogs/XParOptDialog.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/optimise/tables/XMSigMTM.h"
#include "app/optimise/tables/XParOptMTM.h"
#include "app/shell/Kelmar.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/documents/DocumentCommandTexts.h"
#include "app/shell/documents/ModelEditor.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/packages/ModelPackage.h"
#include "app/shell/script/AutoPilot.h"
#include "app/shell/script/Optimisation.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/WorkspaceTexts.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/panel/PanelTexts.h"
#include "app/workspace/simplemodel/SimpleModelEditor.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using Kind = ModelEditor::Kind;

/// More charts than these take a second question.
constexpr int manyCharts = 20;

// Null both when no window is active and when the active one is of another type, since
// dynamic_cast passes a null pointer through.
ModelEditor* activeEditor(const KelmarView& frame) {
    return dynamic_cast<ModelEditor*>(frame.activeDocument());
}

// Lets the conditions below compare kinds without a null test: no model editor counts as Unknown.
Kind activeKind(const KelmarView& frame) {
    const ModelEditor* editor = activeEditor(frame);
    return editor ? editor->kind() : Kind::Unknown;
}

XModLangEditor* activeFunctionEditor(const KelmarView& frame) {
    return dynamic_cast<XModLangEditor*>(frame.activeDocument());
}

// Runs what the active window holds. A function editor runs its function itself, while a model or
// script is saved and then run from its file. The mode has no effect on a script.
void runActiveEditor(KelmarView& frame, OpenMode mode) {
    if (XModLangEditor* functionEditor = activeFunctionEditor(frame)) {
        functionEditor->runFunction(mode);
        return;
    }
    ModelEditor* editor = activeEditor(frame);
    // The run reads the file and not the editor's text, so a save that fails or is declined must
    // stop it; otherwise an older text could run.
    if (!editor || !editor->save())
        return;
    // Asked for only after saving, so that a path settled by the save is the one used.
    const std::string file = editor->filePath();
    if (editor->kind() == Kind::AutoPilot)
        runAutoPilot(frame, file);
    else
        frame.windowBag().openModel(ModelName{file, text(Text::UserModelsCategory), true}, {.mode = mode});
}

// Asks whether the results should be collected in one table; Yes does so, No gives a chart per
// item, and Cancel does nothing. With 20 items, No opens the charts at once; with 21 it takes a
// Yes to the second question as well.
void runOnObjectList(KelmarView& frame) {
    // Read once, so that both questions and the limit use the same number.
    const int count = frame.objectList().count();
    const auto ask = [count](const TextId& question, MessageButtons buttons) {
        return showMessage(formatText(text(question), count), text(Text::ActivateOnList),
                           {MessageIcon::Information, buttons});
    };
    const Answer inTable = ask(Text::AskCollectInTable, MessageButtons::YesNoCancel);
    if (inTable == Answer::Yes)
        runActiveEditor(frame, OpenMode::OneTable);
    else if (inTable == Answer::No &&
             (count <= manyCharts || ask(Text::AskManyCharts, MessageButtons::YesNo) == Answer::Yes))
        runActiveEditor(frame, OpenMode::ChartPerItem);
}

void runSimpleModel(KelmarView& frame) {
    const auto model = runSimpleModelEditor(&frame);
    if (!model)
        return;
    const BusyScope busy;
    // The forced period has to be applied to this block before it is moved into the call below,
    // after which it must not be used.
    ParameterBlock spec = model->chartSpec();
    applyForcedPeriod(spec);
    // Takes the item of the first object, so the model must hold at least one.
    frame.windowBag().openModelChart(std::move(spec), {.item = model->objects[0].item});
}

}  // namespace

void addModelCommands(KelmarView& frame) {
    using enum CommandId;
    CommandTable& commands = frame.commands();
    commands.handle(Run, [&frame] { runActiveEditor(frame, OpenMode::OneChart); });
    // A function editor is not a ModelEditor and so has the kind Unknown, which is why it needs a
    // test of its own.
    commands.enableWhen(
        Run, [&frame] { return activeKind(frame) != Kind::Unknown || activeFunctionEditor(frame); });
    commands.handle(RunOnObjectList, [&frame] { runOnObjectList(frame); });
    // Scripts are left out, as runActiveEditor would run them just once whatever the mode. The
    // test for an empty list means that runOnObjectList counts at least one item when started
    // through the table.
    commands.enableWhen(RunOnObjectList, [&frame] {
        return (activeKind(frame) == Kind::Model || activeFunctionEditor(frame)) &&
               !frame.objectList().isEmpty();
    });
    commands.handle(FunctionControl, [&frame] { showFunctionDialog(frame); });
    commands.checkWhen(FunctionControl, isFunctionDialogShown);
    commands.handle(PresentationControl, [&frame] { showPresentationDialog(frame); });
    commands.checkWhen(PresentationControl, isPresentationDialogShown);
    commands.handle(CommandId::SimpleModel, [&frame] { runSimpleModel(frame); });
    commands.handle(ExportModel, [&frame] { exportModel(frame); });
    commands.handle(ImportModel, [&frame] { importModel(frame); });
    // The dialog hands its settings over as a unique_ptr, and the callback moves them on to the
    // table, which then owns them. The signals command below works in the same way.
    commands.handle(Optimise, [&frame] {
        runParOptDialog(&frame, frame.application().optimisation(),
                        [&frame](std::unique_ptr<XParOpt> settings) {
                            openOptimisationTable(frame, std::move(settings));
                        });
    });
    commands.handle(TomorrowsSignals, [&frame] {
        runMSigDialog(&frame, frame.application().optimisation(), [&frame](std::unique_ptr<XMSig> settings) {
            openSignalTable(frame, std::move(settings));
        });
    });
    // The item is copied and tested when the command runs, so the dialog never gets an empty one,
    // even if the handler is reached without the condition below.
    commands.handle(BestModelInfo, [&frame] {
        const std::string item = frame.getCurrentItem();
        if (!item.empty())
            runBestOptParDialog(&frame, item, programOptStore().preferredTypes);
    });
    commands.enableWhen(BestModelInfo, [&frame] { return !frame.getCurrentItem().empty(); });
}

}  // namespace morvalen
