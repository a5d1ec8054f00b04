/*
 * Lets the user edit the help of a stored presentation in one text box that fills a document
 * window. The constructor loads the text from XPresentationFile and shows the help code as a
 * number when there is no text. On save, helpCodeOf decides whether the box holds a code, which
 * goes into the presentation, or a text, which goes to the help file. The modified flag of the box
 * ties the parts together: loading and saving clear it, and mayQuit asks about saving only when it
 * is set.
 */
#include "app/workspace/presedit/PresHelpEditor.h"

#include <cctype>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/Messages.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

/// A help code has at most so many characters.
constexpr std::size_t longestCode = 19;

}  // namespace

int helpCodeOf(std::string_view help) {
    // Longer input counts as a text even when it starts with a number.
    if (help.size() > longestCode)
        return -1;
    std::size_t at = 0;
    while (at < help.size() && std::isspace(static_cast<unsigned char>(help[at])))
        ++at;
    const std::int32_t code = leadingInt(help.substr(at));
    // Zero and negative numbers are no codes: "  42" gives 42, while "0" gives -1.
    return code >= 1 ? code : -1;
}

PresHelpEditor::PresHelpEditor(std::shared_ptr<XPresentation> presentation, bool maximized)
    : presentation_(std::move(presentation)) {
    // Created hidden, so that it appears only once the box is filled and laid out.
    createIn({}, documentFrame(), (maximized ? Style::Maximized : 0) | Style::Hidden, "");
    const PresentationHelp help =
        XPresentationFile::instance().loadHelpText(presentation_->category, presentation_->name);
    box_.create({}, this, Style::VScroll);
    box_.setFont(VFont("Courier New", 8));
    box_.setText(!help.text.empty() || presentation_->helpCode < 1 ? help.text
                                                                   : std::to_string(presentation_->helpCode));
    box_.setReadOnly(help.readOnly);
    // Without this, filling the box could count as an edit and mayQuit would ask about it.
    box_.clearModified();
    setTitle(text(Text::PeHelpEditorTitle) + ":  " +
             formatPresentationTitle(presentation_->name, presentation_->category) +
             text(Text::PeHelpFileMark) + (help.readOnly ? text(Text::PeReadOnlyMark) : std::string()));
    resized(getSize().width, getSize().height);
    show();
    box_.takeFocus();
}

PresHelpEditor::~PresHelpEditor() {
    teardown();
}

PresHelpEditor* PresHelpEditor::of(const XPresentation& presentation) {
    for (const WindowPointer<DocumentWindow>& window : documentFrame().documents()) {
        auto* editor = dynamic_cast<PresHelpEditor*>(window.get());
        // Compares addresses, so an editor on another object with the same name and category is
        // not found.
        if (editor && editor->presentation_.get() == &presentation)
            return editor;
    }
    return nullptr;
}

bool PresHelpEditor::save() {
    if (box_.isReadOnly())
        return false;
    XPresentation& presentation = *presentation_;
    const std::string help = box_.getText();
    const int code = helpCodeOf(help);
    const bool codeChanged = code != presentation.helpCode;
    presentation.helpCode = code;
    XPresentationFile& library = XPresentationFile::instance();
    // Only a text of its own reaches the help file; with a code that file is not written here.
    if (code == -1 &&
        !library.saveHelpText(presentation.category, presentation.name, help, Feedback::Messages))
        return false;
    // An open presentation editor stores the code with the rest of the presentation.
    if (codeChanged && !findPresEditorOf(presentation) &&
        !library.savePresentation(presentation, presentation.category, presentation.name))
        return false;
    box_.clearModified();
    return true;
}

bool PresHelpEditor::mayQuit() {
    if (!box_.isModified())
        return true;
    // The window can be destroyed while the question is open; after that no member may be touched.
    const WindowPointer alive(this);
    const Answer answer = askYesNoText(text(Text::PeAskSave), getTitle(), true);
    if (!alive)
        return false;
    // Any answer but Yes or No keeps the window open, and so does a Yes whose save fails.
    return answer == Answer::No || (answer == Answer::Yes && save());
}

bool PresHelpEditor::resized(int width, int height) {
    // A size can arrive before the box has a window of its own.
    if (box_.handle())
        box_.setGeometry(0, 0, width, height);
    return DocumentWindow::resized(width, height);
}

bool PresHelpEditor::Box::keyDown(KeyCode key, char character) {
    if (key == (Key::Ctrl | 'S')) {
        // The result is not needed here: after a failed save the box stays modified, so closing
        // still asks.
        editor_.save();
        return true;
    }
    return VTextEditor::keyDown(key, character);
}

}  // namespace morvalen
