/*
 * Opens the parameter form of a specification and gives PBlockForm a callback for saving, which
 * finds the presentation by "PresCat" and "PresName" and applies the "pblockForm" block to it.
 */
#include "app/models/dialogs/ModelForm.h"

#include "app/dialogs/form/FormTexts.h"
#include "app/dialogs/form/PBlockForm.h"
#include "app/host/Messages.h"
#include "app/models/library/XPresentationFile.h"

namespace morvalen {
namespace {

void savePresentation(const ParameterBlock& spec) {
    const std::string name = spec.textOr("PresName");
    const std::string category = spec.textOr("PresCat");
    const auto presentation = XPresentationFile::instance().loadPresentation(category, name);
    const ParameterBlock* form = spec.block("pblockForm");
    // Tested from left to right, so applyForm runs only when both exist. The message shows a title
    // when there is no presentation to take a path from.
    if (!presentation || !form || !presentation->applyForm(*form))
        showMessageText(text(Text::FormCouldNotSave) +
                        (presentation ? presentation->filePath : formatPresentationTitle(name, category)));
}

}  // namespace

bool runModelForm(ParameterBlock& form, VWindow* owner, ParameterBlock& spec) {
    return PBlockForm::run(form, owner, spec, {.savePresentation = savePresentation});
}

}  // namespace morvalen
