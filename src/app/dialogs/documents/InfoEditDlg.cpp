/*
 * Shows one information item in a form and, after OK, writes the fields back to the caller's
 * record and text. The options decide which fields are open to change, and endModal checks just
 * those before it lets the dialog close. Until then the edits live in the controls alone, so
 * cancelling needs no undoing.
 */
#include "app/dialogs/documents/InfoEditDlg.h"

#include "app/host/Messages.h"
#include "platform/CodePage.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

using Id = InfoEditDlg::Id;

DialogTemplate infoTemplate(const Label& title, std::string_view itemName) {
    using namespace dlg;
    return {title,
            Column{Form{{"Objekt:", label(itemName).literal()},
                        {"&Datum:", editLine(Id::Date).chars(11).fixedWidth()},
                        {"&Titel:", editLine(Id::Title)},
                        {"&Författare:"_1252, editLine(Id::Author)}},
                   editBox(Id::Body).wrapped().chars(64).lines(14).grow(), okCancelButtons()},
            DialogTemplate::Resizable};
}

}  // namespace

bool InfoEditDlg::edit(VWindow* owner, InfoDataRec& record, std::string_view itemName, std::string& text,
                       const InfoEditOptions& options) {
    InfoEditDlg dialog(owner, record, itemName, text, options);
    if (!dialog.runModal())
        return false;
    // A read-only item also returns true on OK, with the record and the text untouched.
    if (options.editable) {
        copyText(dialog.date_.getTime().formatDate(), record.date);
        // Without titles of its own, the item was shown under the service's name, which must not
        // end up in the record.
        if (options.ownTitles)
            copyText(trimmed(dialog.title_.getText()), record.title);
        copyText(dialog.author_.getText(), record.author);
        text = dialog.body_.getText();
    }
    return true;
}

InfoEditDlg::InfoEditDlg(VWindow* owner, const InfoDataRec& record, std::string_view itemName,
                         std::string_view text, const InfoEditOptions& options)
    : XDialog(infoTemplate(options.serviceName, itemName), owner) {
    date_.setTime(Time::parse(record.date));
    // The limit is one less than the array's size, which leaves room for the terminating zero.
    title_.setTextLimit(sizeof record.title - 1);
    title_.setText(options.ownTitles ? record.title : options.serviceName);
    author_.setTextLimit(sizeof record.author - 1);
    author_.setText(record.author);
    body_.setText(text);

    date_.enable(options.editable);
    title_.enable(options.editable && options.ownTitles);
    author_.enable(options.editable);
    // Read-only and not disabled, unlike the other fields, since it takes the focus when the title
    // can't.
    body_.setReadOnly(!options.editable);
    title_.selectAll();
    (title_.isEnabled() ? title_ : body_).setFocus();
}

/// Date and title are the item's key.
void InfoEditDlg::endModal() {
    // A disabled field is not checked: the user could not correct it and would be unable to close
    // with OK.
    if (date_.isEnabled() && !date_.validate()) {
        showMessageText("Ange ett datum (åååå-mm-dd)."_1252);
        date_.takeFocus();
    } else if (title_.isEnabled() && trimmed(title_.getText()).empty()) {
        showMessageText("Ange en titel.");
        title_.takeFocus();
    } else {
        XDialog::endModal();
    }
}

}  // namespace morvalen
