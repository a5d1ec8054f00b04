/*
 * Shows a modal dialog that lists the presentations of one category and answers a name with its
 * category. Picking a category refills the list, and clicking a presentation copies its name to
 * the edit line, whose text is what choice reads. selectPresentation runs the dialog and checks
 * the name after it has closed.
 */
#include "app/models/dialogs/SelectPres.h"

#include "app/host/Messages.h"
#include "app/models/library/XPresentationFile.h"

namespace morvalen {
namespace {

DialogTemplate selectTemplate() {
    using namespace dlg;
    using Id = SelectPres::Id;
    return {
        "Presentationskontroll",
        Column{
            Form{
                {"&Kategori:", dropDownList(Id::Category).sorted()},
                {"&Presentationer:",
                 multiListBox(Id::Presentations).sorted().with(Style::ExtendedSelection).chars(40).lines(10)},
                {"&Namn:", editLine(Id::Name)}}
                .grow(),
            okCancelButtons()},
        DialogTemplate::Resizable};
}

}  // namespace

SelectPres::SelectPres(VWindow* owner, std::string_view name) : XDialog(selectTemplate(), owner) {
    name_.setText(name);
    category_.setCallbacks([this] { fillPresentations(); });
    presentations_.setCallbacks([this] { onPresentationChosen(); });
    fillCategories();
}

void SelectPres::fillCategories() {
    category_.setItems(XPresentationFile::instance().getCategoryNames());
    category_.selectIndex(0);
    // Called directly, so the first filling does not depend on selectIndex running the callback.
    fillPresentations();
}

void SelectPres::fillPresentations() {
    presentations_.setItems(XPresentationFile::instance().getPresentationNames(category_.selectedText()));
}

// A click that deselects a line leaves the name as it was, as does a list without a caret line.
void SelectPres::onPresentationChosen() {
    // With several lines selected, the one just clicked names the presentation.
    if (const int chosen = presentations_.caretIndex(); chosen >= 0 && presentations_.isSelected(chosen))
        name_.setText(presentations_.itemText(chosen));
}

std::optional<PresentationName> selectPresentation(VWindow* owner, std::string_view name) {
    SelectPres dialog(owner, name);
    if (!dialog.runModal())
        return std::nullopt;
    // The dialog is not opened again for a name that fails; the caller gets nothing.
    if (isValidPresentationName(dialog.choice().name, Feedback::Messages))
        return dialog.choice();
    showMessageText("Ogiltigt presentationsnamn.");
    return std::nullopt;
}

}  // namespace morvalen
