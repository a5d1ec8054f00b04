/*
 * Edits one script or model sheet as plain text. kind_ decides the folder, the help page and
 * whether loaded bytes are decoded, so the constructors set it before the text control is made and
 * the file is loaded. Saving goes from save through saveAs, which may ask for a name, to
 * writeFile, which writes the text and then renames the window. fileName_, unreadable_ and the
 * control's modified mark decide between them whether save asks and whether the window may close.
 */
#include "app/shell/documents/ModelEditor.h"

#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/frame/ModelIcon.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/TextPrint.h"
#include "app/dialogs/print/VPrintAbort.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/host/settings/ProgramIni.h"
#include "app/models/PresentationTexts.h"
#include "app/shell/documents/DocumentCommandTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "platform/File.h"
#include "platform/Handwritten.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using Kind = ModelEditor::Kind;

// These two names mean that the text has no name yet: save compares fileName_ with them and asks
// instead of writing.
constexpr std::string_view unnamedScript = "noname.qxp";
constexpr std::string_view unnamedModel = "noname.qxm";
constexpr std::string_view scriptTemplate = "commands.dat";
constexpr std::string_view modelTemplate = "template.dat";
/// A copy that is written only to be run; the editor stays with its own file.
constexpr std::string_view runCopy = "model.run";
constexpr std::string_view lineEnd = "\r\n";

constexpr int modelHelpContext = contextNumber(HelpContext::ModelDocument);
constexpr int autoPilotHelpContext = contextNumber(HelpContext::AutoPilot);

// The number comes from a workspace file and may be out of range: 7, for instance, becomes
// Unknown, for which pathOf adds no folder and load leaves the bytes undecoded.
Kind storedKind(const ParameterBlock& block) {
    const auto kind = static_cast<Kind>(block.intOr("c"));
    return kind == Kind::AutoPilot || kind == Kind::Model ? kind : Kind::Unknown;
}

}  // namespace

ModelEditor::ModelEditor(VMdiAppView& frame, std::string_view fileName, Kind kind) : kind_(kind) {
    createTextControl(frame, newDocumentStyle());
    setFileName(fileName);
    load(fileName);
}

// The script folder may already hold text under the unnamed name, which is then kept. Otherwise
// the template fills the window, marked as modified so that closing asks. The template does not
// become fileName_, so save still asks for a name.
ModelEditor::ModelEditor(VMdiAppView& frame) : ModelEditor(frame, unnamedScript, Kind::AutoPilot) {
    if (textControl_.textLength() == 0) {
        load(scriptTemplate);
        textControl_.setModified(true);
    }
}

// A block without "fn" counts as an unnamed model and gets the template. The placement comes last,
// since it needs a window that exists.
ModelEditor::ModelEditor(VMdiAppView& frame, const ParameterBlock& block) : kind_(storedKind(block)) {
    createTextControl(frame, 0);
    setFileName(block.textOr("fn", unnamedModel));
    load(fileName_ == unnamedModel ? modelTemplate : fileName_);
    restorePlacement(block);
}

ModelEditor::~ModelEditor() {
    teardown();
    if (PresBag* bag = PresBag::running())
        bag->windowClosed();
}

void ModelEditor::createTextControl(VMdiAppView& frame, StyleWord style) {
    createIn({}, frame, style, "Model Editor");
    setIcon(modelIcon());
    setHelpId(kind_ == Kind::AutoPilot ? autoPilotHelpContext : modelHelpContext);

    textControl_.create({}, this, Style::HScroll | Style::VScroll);
    textControl_.setFont(VFont("Courier New", 8));
    for (const Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right})
        attach(textControl_, edge, AttachTo::Parent);
    layoutChildren();
    textControl_.takeFocus();
}

// The file

DocumentKind ModelEditor::documentKind() const {
    // Unknown counts as a script here, which gives the save dialog a document type; pathOf tests
    // for Unknown itself.
    return kind_ == Kind::Model ? DocumentKind::ModelSheet : DocumentKind::AutoPilot;
}

void ModelEditor::setFileName(std::string_view name) {
    fileName_ = name;
    setTitle(fileName_);
}

// save hands writeFile a path that has already been through here, so names that carry their folder
// arrive as well as bare ones.
std::string ModelEditor::pathOf(std::string_view name) const {
    return path::join(kind_ == Kind::Unknown ? "" : documentType(documentKind()).folder, name);
}

bool ModelEditor::load(std::string_view name) {
    const std::string file = pathOf(name);
    // No bytes come from a missing file, from a folder of that name or from a failed read. In the
    // last two cases something exists at the path, so unreadable_ is set and save will ask for a
    // name; a missing file does not set it.
    const auto bytes = files::isFile(file) ? files::read(file) : std::nullopt;
    unreadable_ = !bytes && files::exists(file);
    if (!bytes || bytes->empty())
        return false;

    // Scripts and model sheets are read as the program reads them to run them.
    const std::string source = kind_ != Kind::Unknown ? decodeHandwritten(*bytes) : *bytes;
    std::string contents;
    for (const std::string_view line : splitLines(source))
        contents.append(line).append(lineEnd);
    textControl_.setText(contents);
    return true;
}

bool ModelEditor::save() {
    const bool unnamed = fileName_ == unnamedScript || fileName_ == unnamedModel;
    // Without the scripts' folder the editor asks, for models too.
    const bool folderMissing = !files::isFolder(documentType(DocumentKind::AutoPilot).folder) ||
                               !files::isFolder(documentType(documentKind()).folder);
    return saveAs(unnamed || unreadable_ || folderMissing ? "" : filePath());
}

bool ModelEditor::saveAs(std::string_view name) {
    if (!name.empty())
        return writeFile(name);
    // The editor names its files in small letters, as the examples are named, where the document
    // commands use the capitals of the extension codes.
    DocumentType type = documentType(documentKind(), getTitle());
    type.extension = toLower(type.extension);
    // The editor may be closed while the dialog is up, so alive is tested before writeFile touches
    // a member. A cancelled dialog leaves chosen empty and gives false.
    const WindowPointer alive(this);
    const auto chosen =
        CFileSelect::choosePath(&documentFrame(), CFileSelect::Mode::Save,
                                kind_ == Kind::Model ? Text::DocumentToSave : Text::AutoPilotToSave, type);
    return alive && chosen && writeFile(*chosen);
}

bool ModelEditor::writeFile(std::string_view name) {
    std::string contents = textControl_.getText();
    // A last line without an end gets one in the file, while the control keeps its text. An empty
    // text stays empty.
    if (!contents.empty() && !contents.ends_with(lineEnd))
        contents += lineEnd;
    if (const std::string file = pathOf(name); !files::save(file, contents)) {
        showErrorText(formatText(text(Text::CouldNotSaveNamed), file));
        return false;
    }
    // Writing the run copy leaves the name, the modified mark and unreadable_ alone, so changes
    // not yet in the user's own file still count as unsaved.
    if (name != runCopy) {
        textControl_.clearModified();
        unreadable_ = false;
        setFileName(name);
        // The editor is no dialog that the panel waits for: it is told of a new script as it is written.
        if (auto* frame = dynamic_cast<KelmarView*>(&documentFrame()))
            frame->documentFileSaved();
    }
    return true;
}

bool ModelEditor::mayQuit() {
    if (!textControl_.isModified())
        return true;
    const WindowPointer alive(this);
    const Answer answer =
        askYesNoText(text(Text::AskSaveChanges), applicationTitle + (" - " + getTitle()), true);
    // No lets the changes go. Yes needs the editor to have outlived the question and save to
    // succeed, so a cancelled file dialog or a failed write keeps the window open.
    return answer == Answer::No || (answer == Answer::Yes && alive && save());
}

bool ModelEditor::refuseClose() {
    return printingActive() || !mayQuit();
}

void ModelEditor::print() {
    constexpr std::size_t longestFace = 255;
    const IniFile& ini = appContext().ini();
    std::string face = ini.getString(lastStatusSection, "ModelTypeFace", "Courier New");
    // Cuts but never pads: a name of 300 characters becomes 255, one of 11 stays as it is.
    face.resize(std::min(face.size(), longestFace));
    printText(programPrinter(), textControl_, getTitle(), face,
              ini.getInt(lastStatusSection, "ModelPointSize", 8), false, false);
}

// Workspaces

WindowStorage ModelEditor::storage() {
    const auto save = [](DocumentWindow& window) {
        std::optional<ParameterBlock> block;
        if (const auto* editor = dynamic_cast<const ModelEditor*>(&window))
            editor->saveState(block.emplace());
        return block;
    };
    return {save, [](const ParameterBlock& block) { new ModelEditor(documentFrame(), block); }};
}

void ModelEditor::saveState(ParameterBlock& block) const {
    // These are the normal bounds, even while the window is minimized or maximized; the state is
    // stored beside them.
    const auto [bounds, state] = placement();
    block.setInt("x", bounds.left);
    block.setInt("y", bounds.top);
    block.setInt("w", bounds.width());
    block.setInt("h", bounds.height());
    block.setInt("winState", static_cast<int>(state));
    block.setText("fn", fileName_);
    block.setInt("c", static_cast<int>(kind_));
    block.setInt("Decorations", hasCaption());
}

// A missing width or height keeps the present one. The bounds are set before the state, so that a
// minimized or maximized window has its normal place to return to.
void ModelEditor::restorePlacement(const ParameterBlock& block) {
    const VRectangle now = placement().normal;
    setStoredBounds({block.intOr("x"), block.intOr("y")},
                    {block.intOr("w", now.width()), block.intOr("h", now.height())});
    showCaption(block.intOr("Decorations", 1) == 1);
    const auto state = static_cast<WindowState>(block.intOr("winState"));
    if (state == WindowState::Minimized)
        minimize();
    else if (state == WindowState::Maximized)
        documentFrame().setWindowToMaximize(this);
}

// Commands and keys

bool ModelEditor::canEdit(EditCommand command) const {
    return !(command == EditCommand::Paste ? clipboard::text() : textControl_.selectedText()).empty();
}

void ModelEditor::edit(EditCommand command) {
    switch (command) {
    case EditCommand::Cut: textControl_.cut(); break;
    case EditCommand::Copy: textControl_.copy(); break;
    case EditCommand::Paste: textControl_.paste(); break;
    case EditCommand::Delete: textControl_.clear(); break;
    }
}

bool ModelEditor::keyDown(KeyCode key, char character) {
    if (key != Key::PadDivide && key != Key::PadMultiply)
        return DocumentWindow::keyDown(key, character);
    showCaption(key == Key::PadDivide);
    return true;
}

// With the caption missing, the first keypad divide brings it back and is not typed; the next one
// is. Multiply is passed to the text control whether or not there is a caption.
bool ModelEditor::TextControl::keyDown(KeyCode key, char character) {
    // Models divide and multiply, so the keypad types as usual, except to bring back a missing caption.
    if (key == Key::PadDivide && !editor_.hasCaption())
        return editor_.keyDown(key, character);
    return VTextEditor::keyDown(key, character);
}

}  // namespace morvalen
