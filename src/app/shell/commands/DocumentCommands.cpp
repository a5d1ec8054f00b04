// The commands that make, open, save, edit and delete the user's documents.
#include "app/charts/window/MultiChartGeneral.h"
#include "app/dialogs/FileChoice.h"
#include "app/dialogs/documents/SetEdit.h"
#include "app/host/Messages.h"
#include "app/indicators/operators/OperatorTexts.h"
#include "app/shell/bars/BarTexts.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/documents/DocumentCommandTexts.h"
#include "app/shell/documents/ModelEditor.h"
#include "app/shell/documents/Notes.h"
#include "app/shell/documents/Tables.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/AutoPilot.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "app/workspace/panel/PanelTexts.h"
#include "app/workspace/presedit/PresEditors.h"
#include "foundation/core/VPathString.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using enum DocumentKind;
using Mode = CFileSelect::Mode;

// One kind of document that a chooser may show. The default name can be left out, so a list such
// as {{Workspace}, {Chart}} is enough when there is nothing to suggest.
struct Offer {
    DocumentKind kind;
    std::string defaultName{};
};

// Carries the kind along with the chosen path, so that callers branch on the kind and not on a
// position, which means something different in each caller's list.
struct Choice : ChosenDocument {
    DocumentKind kind;
};

// Builds one chooser type for each offer, in the same order, and turns the chosen position back
// into a kind. With the offers {AutoPilot, ObjectList}, a chosen type of 1 gives ObjectList. Empty
// when the user cancels.
std::optional<Choice> chooseDocument(KelmarView& frame, Mode mode, const Label& title,
                                     const std::vector<Offer>& offers) {
    std::vector<DocumentType> types;
    for (const auto& [kind, defaultName] : offers) {
        types.push_back(documentType(kind, defaultName));
        // Only opening changes the button, because opening a list makes it the current one. In the
        // other modes a list keeps the text that documentType gave it.
        if (mode == Mode::Open && kind == ObjectList)
            types.back().buttonText = Text::PanelActivate;
    }
    const auto chosen = CFileSelect::runWithMode(&frame, mode, title, types);
    if (!chosen)
        return std::nullopt;
    // The index is valid only because the loop above adds exactly one type per offer. Skipping or
    // reordering a type there would return the wrong kind.
    return Choice{*chosen, offers[chosen->type].kind};
}

/// An empty path means a new script.
void editAutoPilot(KelmarView& frame, const std::string& path) {
    if (path.empty())
        new ModelEditor(frame);
    else
        new ModelEditor(frame, path, ModelEditor::Kind::AutoPilot);
}

// Hands the chosen path to whichever part of the program opens that kind. Only scripts and object
// lists are entered in a history here, each under its own section.
void openDocument(KelmarView& frame) {
    const auto choice = chooseDocument(frame, Mode::Open, Text::DocumentToOpen,
                                       {{Workspace}, {Chart}, {AutoPilot}, {ObjectList}});
    if (!choice)
        return;
    const IniFile& ini = frame.context().ini();
    if (choice->kind == Workspace) {
        frame.windowBag().loadWorkspace(choice->path);
    } else if (choice->kind == Chart) {
        frame.windowBag().openChartFile(choice->path);
    } else if (choice->kind == AutoPilot) {
        runAutoPilot(frame, choice->path);
        addHistoryEntry(ini, "Autopilot", choice->path);
    } else {
        frame.openObjectList(choice->path);
        addHistoryEntry(ini, recentListsSection, choice->path);
    }
    // Written after every kind, not just after a list. What is stored is the name of the list that
    // is current by then, relative to the folder of sets, and not the path just chosen.
    ini.setString(lastStatusSection, "LastDoc",
                  relativePath(frame.objectList().getName(), frame.context().folders().sets));
}

// Offers the workspace in every case, and the active window's own document as well if that is a
// model editor or a chart. An editable function editor is dealt with first and never reaches the
// chooser.
void saveDocument(KelmarView& frame) {
    // A function's own text goes where the user says, in the model language's libraries.
    if (auto* functionEditor = dynamic_cast<XModLangEditor*>(frame.activeDocument());
        functionEditor && functionEditor->isFunctionEditor() && !functionEditor->isReadOnly()) {
        functionEditor->saveAs();
        return;
    }
    // Both pointers are tested again after the chooser has closed, so one that is null by then
    // leads to no save.
    const WindowPointer editor = dynamic_cast<ModelEditor*>(frame.activeDocument());
    const WindowPointer chart = dynamic_cast<MultiChartGeneral*>(frame.activeDocument());
    std::vector<Offer> offers;
    if (editor)
        offers.push_back({editor->documentKind(), editor->fileName()});
    // The position of the workspace varies: it is 1 after an editor's document but 0 when a chart
    // or nothing else is offered. The code below therefore has to go by the kind.
    offers.push_back({Workspace, frame.windowBag().getName()});
    if (chart)
        offers.push_back({Chart, chart->getFileName()});

    const auto choice = chooseDocument(frame, Mode::Save, Text::SaveTip, offers);
    if (!choice)
        return;
    // Each of these reports its own failure.
    if (choice->kind == Workspace)
        std::ignore = frame.windowBag().saveWorkspace(choice->path);
    else if (chart)
        chart->saveAs(choice->path);
    else if (editor)
        editor->saveAs(choice->path);
    // Runs after a failed save too, since no result is looked at. A cancelled chooser has already
    // returned.
    frame.analystPanel().fillList();
}

// Only scripts and object lists can be chosen, so whatever is not a script is treated as a list.
void editDocument(KelmarView& frame) {
    const auto choice = chooseDocument(frame, Mode::Edit, Text::DocumentToOpen, {{AutoPilot}, {ObjectList}});
    if (!choice)
        return;
    if (choice->kind == AutoPilot)
        return editAutoPilot(frame, choice->path);
    // The list is loaded into a local object, so the frame's current list stays as it is unless
    // the dialog returns a saved path, which is then opened.
    if (Portfolio list; list.load(choice->path)) {
        if (const auto saved = SetEdit::run(&frame, nullptr, &list))
            frame.openObjectList(*saved);
    } else {
        showErrorText(formatText(text(Text::CannotOpenObjectList), choice->path));
    }
    addHistoryEntry(frame.context().ini(), recentListsSection, choice->path);
}

void deleteDocument(KelmarView& frame) {
    constexpr std::string_view caption = "Ta bort";
    const auto choice = chooseDocument(frame, Mode::Delete, "Välj ett objekt att ta bort"_1252,
                                       {{Workspace}, {Chart}, {AutoPilot}, {ObjectList}, {Note}});
    if (!choice)
        return;
    // A note's title may hold separators.
    const std::size_t nameStart =
        choice->kind == Note ? notesFolder.size() : path::folderOf(choice->path).size();
    // Takes the text between the folder and the last dot, so "a.b.qxw" gives "a.b". For a note the
    // folder is cut by its known length, since cutting at the last separator would lose part of
    // such a title. The name is only shown to the user; the deletion itself goes by the path or
    // the note.
    const std::string name = choice->path.substr(nameStart, choice->path.rfind('.') - nameStart);
    if (askYesNoText("Vill du ta bort " + name + "?", caption) != Answer::Yes)
        return;

    // Notes have their own way of deletion and are identified by choice->note. Other files go to
    // the trash, and the panel is refilled only if that succeeded.
    if (choice->kind == Note)
        deleteNote(frame, choice->note);
    else if (files::moveToTrash(choice->path))
        frame.analystPanel().fillList();
    else
        showErrorText("Kunde inte ta bort " + name + ".", caption);
}

void chooseWorkspace(KelmarView& frame) {
    PresBag& bag = frame.windowBag();
    const std::string& folder = frame.context().folders().workspace;
    if (const auto path = chooseFileByName(&frame, Text::WorkspaceTip, folder, "*.qxw", bag.getName()))
        bag.loadWorkspace(*path);
}

// The dialog gets the frame's own list, not a copy, and its result serves only as a sign of
// confirmation. The status line is set even after a cancel, whereas the first object is selected
// only if the user confirmed and showPortfolio returned true.
void editCurrentObjectList(KelmarView& frame) {
    const bool confirmed = SetEdit::run(&frame, nullptr, &frame.objectList()).has_value();
    frame.statusLine().setObjectListName(frame.objectList().getName());
    if (confirmed && frame.speedBar().showPortfolio(frame.objectList()))
        frame.selectObject(0);
}

// The current list goes in as the second argument here, and not as the third as when editing. The
// panel is refilled because the saved list may be a new file.
void createObjectList(KelmarView& frame) {
    if (const auto saved = SetEdit::run(&frame, &frame.objectList(), nullptr)) {
        frame.openObjectList(*saved);
        frame.analystPanel().fillList();
    }
}

}  // namespace

// The handlers and services keep a reference to the frame, so it must outlive them. No command
// here gets a condition, so having a handler is enough to enable it.
void addDocumentCommands(KelmarView& frame) {
    using enum CommandId;
    CommandTable& commands = frame.commands();
    commands.handle(OpenDocument, [&frame] { openDocument(frame); });
    commands.handle(SaveDocument, [&frame] { saveDocument(frame); });
    commands.handle(EditDocument, [&frame] { editDocument(frame); });
    commands.handle(DeleteDocument, [&frame] { deleteDocument(frame); });
    commands.handle(ChooseWorkspace, [&frame] { chooseWorkspace(frame); });
    commands.handle(EditObjectList, [&frame] { editCurrentObjectList(frame); });
    commands.handle(NewObjectList, [&frame] { createObjectList(frame); });
    // The empty path is what makes editAutoPilot start a new script.
    commands.handle(NewAutoPilot, [&frame] { editAutoPilot(frame, {}); });
    commands.handle(NewNote, [&frame] { createNote(frame); });

    frame.windowBag().windowKinds[WindowKind::ModelEditor] = ModelEditor::storage();
    addTableServices(frame);
    frame.windowBag().windowKinds[WindowKind::ModelLanguageEditor] = XModLangEditor::storage();
    // std::ref is needed because bind_front would otherwise store a copy of the frame. The panel
    // supplies the remaining argument, the path.
    frame.analystPanel().services.editAutoPilot = std::bind_front(editAutoPilot, std::ref(frame));
    frame.analystPanel().services.editPresentation = [&frame](const std::string& category,
                                                              const std::string& name) {
        openPresentationEditor(category, name, &frame);
    };
}

}  // namespace morvalen
