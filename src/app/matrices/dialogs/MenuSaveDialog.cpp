// The name and comment under which a table window is saved.
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

namespace {

// The ids tie each line of the template to the control object built on it, so both sides must use
// the same ones.
enum Id : int { Title = 101, Comment, StartWithList };

DialogTemplate saveTemplate() {
    using namespace dlg;
    return {Text::SaveTableItem,
            Column{Form{{Text::SaveTableTitle, editLine(Title).chars(40)},
                        {Text::SaveTableComment, editLine(Comment).chars(40)}},
                   checkBox(StartWithList, Text::StartWithCurrentList), okCancelButtons()}};
}

}  // namespace

// In startWithCurrentList, -1 means the choice does not apply, and 0 and 1 are the box off and on.
std::optional<SavedTableName> runMenuSaveDialog(VWindow* owner, const SavedTableName& present) {
    VDialog dialog(saveTemplate(), owner);
    VEditLine title(Title, &dialog);
    VEditLine comment(Comment, &dialog);
    VCheckBox startWithList(StartWithList, &dialog);
    title.setText(present.title);
    comment.setText(present.comment);
    // A -1 gives an unchecked, disabled box; 0 gives an unchecked one that the user can set.
    startWithList.setChecked(present.startWithCurrentList == 1);
    startWithList.enable(present.startWithCurrentList >= 0);
    dialog.setFocusChild(title);
    if (!dialog.runModal())
        return std::nullopt;
    // A -1 comes back as -1 whatever the disabled box shows, so the caller never mistakes it for a
    // 0.
    return SavedTableName{title.getText(), comment.getText(),
                          present.startWithCurrentList < 0 ? -1
                          : startWithList.isChecked()      ? 1
                                                           : 0};
}

}  // namespace morvalen
