/*
 * Builds a modal dialog around one instrument list; Pick opens it at a given name and hands back
 * the choice, or no value when the dialog is not accepted.
 */
#include "portfolio/program/ui/ObjectPicker.h"

#include <QVBoxLayout>

#include "portfolio/program/ui/Forms.h"
#include "tools/common/Forms.h"

namespace morvalen::morport {

ObjectPicker::ObjectPicker(QWidget* owner) : QDialog(owner, tools::dialogBorder), list_(new InstrumentList) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Ok, Text::Cancel);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(Text::ChooseObject));
}

std::optional<std::string> ObjectPicker::Pick(const std::string& defaultName) {
    SetDefaultName(defaultName);
    list_->OpenAtDefault(default_);
    list_->FocusSearch();
    // The text is selected once the search field has the focus, so the first key typed replaces
    // it.
    list_->searchEdit().selectAll();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return GetObjectName();
}

}  // namespace morvalen::morport
