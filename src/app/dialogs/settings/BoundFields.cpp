/*
 * Ties dialog fields to variables and carries values between them. Each builder registers a Field
 * with a bind function and returns the template piece that bears the same id; run then makes the
 * dialog from the finished template and lets the bind functions create the controls. Boxes and
 * lists write to their variable at once, typed lines only when takeTyped goes through them before
 * the dialog ends. The functions keep references, so the variables must outlive run, and fields
 * and conditions must be added before it.
 */
#include "app/dialogs/settings/BoundFields.h"

#include <algorithm>

#include "app/dialogs/choosers/GetVpr.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr int fieldCharacters = 11;
// The browse button of an instrument has the id of its field plus this offset: field 105 has
// button 1105. The ids stay distinct as long as there are at most 1000 fields.
constexpr int browseOffset = 1000;

dlg::Item field(ControlId id) {
    return dlg::editLine(id).chars(fieldCharacters);
}

}  // namespace

class BoundFields::Dialog : public XDialog {
public:
    Dialog(const DialogTemplate& layout, const BoundFields& fields) : XDialog(layout), fields_(fields) {}

    // When takeTyped refuses, the base class is not called, so the dialog stays open with the
    // complaint already shown.
    void endModal() override {
        if (fields_.takeTyped())
            XDialog::endModal();
    }

private:
    const BoundFields& fields_;
};

// The id follows from the position: the first field gets 100, the second 101. The vector may move
// its elements here, so a reference to a Field must not be kept across a call.
ControlId BoundFields::add(const void* variable, std::function<void(VDialog&, Field&)> bind) {
    fields_.push_back({variable, firstId + static_cast<int>(fields_.size()), std::move(bind)});
    return fields_.back().id;
}

// Fields are told apart by the address of their variable. It must have been added before, as the
// iterator is dereferenced without a test for the end.
BoundFields::Field& BoundFields::fieldOf(const void* variable) {
    return *std::ranges::find(fields_, variable, &Field::variable);
}

template <class Flag>
dlg::Item BoundFields::flag(const Label& text, Flag& value) {
    const auto bind = [this, &value](VDialog& dialog, Field& field) {
        auto& box = dialog.make<VCheckBox>(field.id, &dialog);
        // Any number but 0 ticks the box. An int of 5 stays 5 until the first click, which makes
        // it 0 or 1.
        box.setChecked(value != 0);
        // The variable is written before the conditions are tested, because they read it.
        box.setCallback([&] {
            value = box.isChecked();
            enableFields(dialog);
        });
    };
    return dlg::checkBox(add(&value, bind), text);
}

// The body of the template is visible only here, while the inline checkBox functions in the header
// call these two instances.
template dlg::Item BoundFields::flag(const Label&, bool&);
template dlg::Item BoundFields::flag(const Label&, int&);

template <class Number>
BoundFields::Line BoundFields::numberLine(const Label& label, Number& value,
                                          typename NumberLineOf<Number>::Range range, const char* format) {
    const auto bind = [=, &value](VDialog& dialog, Field& field) {
        auto& line = dialog.make<NumberLineOf<Number>>(field.id, &dialog, format, range, value);
        field.line = &line;
        field.complaint = formatText("%s Ange ett tal från %g till %g."_1252, label.str(),
                                     static_cast<double>(range.minimum), static_cast<double>(range.maximum));
        // The text may show less than the number holds: 0.256 appears as 0.26. If the text is as
        // it was at the start, the old number is put back, so OK does not round it. The copy in
        // before is needed because an earlier refused OK may already have written to the variable.
        field.takeTyped = [&, before = value, shown = line.getText()] {
            value = line.getText() == shown ? before : line.value();
            return line.validate();
        };
    };
    return {label, field(add(&value, bind))};
}

BoundFields::Line BoundFields::number(const Label& label, int& value, IntLine::Range range) {
    return numberLine(label, value, range, "%d");
}

BoundFields::Line BoundFields::number(const Label& label, float& value, FloatLine::Range range) {
    return numberLine(label, value, range, "%.2f");
}

BoundFields::Line BoundFields::choice(const Label& label, int& value, Choices choices) {
    const auto bind = [choices, &value](VDialog& dialog, Field& field) {
        auto& list = dialog.make<VComboBox>(field.id, &dialog);
        // If no pair has the current number, nothing is selected and the variable keeps its value
        // until the user picks an entry.
        for (const auto& [text, number] : choices)
            if (const int index = list.addText(text.str()); number == value)
                list.selectIndex(index);
        // The position in the list is used as the index into choices, so entries must stay in the
        // order in which they were added.
        list.setCallbacks([choices, &value](int index) { value = choices[index].second; });
    };
    return {label, dlg::dropDownList(add(&value, bind)).chars(fieldCharacters)};
}

BoundFields::Line BoundFields::date(const Label& label, std::string& value) {
    const auto bind = [label, &value](VDialog& dialog, Field& field) {
        auto& line = dialog.make<XTimeLine>(field.id, &dialog);
        line.setTime(Time::parse(normaliseDateText(value)));
        field.line = &line;
        field.complaint = formatText("%s Ange ett datum (åååå-mm-dd)."_1252, label.str());
        // A date that does not validate leaves the variable as it was.
        field.takeTyped = [&] {
            if (line.validate())
                value = line.getTime().formatDate();
            return line.validate();
        };
    };
    return {label, field(add(&value, bind)).tip(label)};
}

BoundFields::Line BoundFields::instrument(const Label& label, std::string& code) {
    const auto bind = [label, &code](VDialog& dialog, Field& field) {
        auto& line = dialog.make<VEditLine>(field.id, &dialog);
        line.setText(code);
        // The chooser only fills in the line, and a cancel leaves its text alone; the code reaches
        // the variable through takeTyped.
        dialog.make<VPushButton>(field.id + browseOffset, &dialog, [&] {
            if (const auto chosen = GetVpr::chooseObject(&dialog, {.initial = line.getText()}))
                line.setText(*chosen);
        });
        field.line = &line;
        field.complaint = formatText("%s Ange koden för ett objekt i databasen."_1252, label.str());
        // An untouched code passes without a lookup, even if the database does not know it. Other
        // text is trimmed and put in capitals, so " abc " becomes "ABC", and passes if it is empty
        // or has an object name.
        field.takeTyped = [&, before = code] {
            const bool untouched = line.getText() == before;
            code = untouched ? before : toUpper(trimmed(line.getText()));
            return untouched || code.empty() || !getObjectNameString(code).empty();
        };
    };
    const ControlId id = add(&code, bind);
    return {label, dlg::Row{field(id), dlg::pushButton(id + browseOffset, "...").chars(2).fixedWidth()}};
}

void BoundFields::enableFields(VDialog& dialog) const {
    for (const Field& field : fields_)
        if (field.isEnabled)
            dialog.enableItem(field.id, field.isEnabled());
}

bool BoundFields::takeTyped() const {
    for (const Field& field : fields_) {
        // The order of the tests matters: a greyed line is taken in too, but cannot hold up the
        // dialog, since the user could not correct it. At the first refusal the fields before it
        // have been written and those after it have not.
        if (field.line && !field.takeTyped() && field.line->isEnabled()) {
            showMessageText(field.complaint);
            field.line->takeFocus();
            return false;
        }
    }
    return true;
}

bool BoundFields::run(const DialogTemplate& layout) {
    Dialog dialog(layout, *this);
    // The controls keep references to the fields from here on, so fields_ must not grow while the
    // dialog is open. All controls must exist before enableFields reaches for them.
    for (Field& field : fields_)
        field.bind(dialog, field);
    enableFields(dialog);
    return dialog.runModal();
}

}  // namespace morvalen
