/*
 * Runs a modal dialog that builds a simple user model from an operation and two objects. A panel
 * for each object writes straight into the dialog's model by reference, and a change of operation,
 * field, shift, indicator or parameter has the formula text rebuilt from that model. Acceptance is
 * refused while a needed object lacks an item. Afterwards the item codes go to the ini settings,
 * from which the panels of the next dialog start.
 */
#include "app/workspace/simplemodel/SimpleModelEditor.h"

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/workspace/simplemodel/SimpleModelTexts.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using Id = SimpleModelEditor::Id;
using Control = SimpleModelEditor::ObjectControl;

constexpr const char* lastItemKeys[] = {"SUMItem1", "SUMItem2"};

// The ids come from `idOf`, so one layout serves both objects: the name box is 201 for object 0
// and 301 for object 1.
dlg::Item objectGroup(int object) {
    using namespace dlg;
    const auto id = [object](Control control) { return SimpleModelEditor::idOf(object, control); };
    return Group{id(Control::Group),
                 formatText("Objekt %d", object + 1),
                 {Row{textBox(id(Control::Name)).literal().chars(24).grow(),
                      pushButton(id(Control::Choose), formatText("Byt Objekt %d...", object + 1))},
                  Row{dropDownList(id(Control::Field)).chars(8), dropDownList(id(Control::Indicator)).grow()},
                  listBox(id(Control::Parameters)).lines(4),
                  Row{label("Shift"), editLine(id(Control::Shift)).chars(6).fixedWidth(), stretch()}}};
}

DialogTemplate editorTemplate() {
    using namespace dlg;
    return {"Enkel användarmodell"_1252,
            Column{Row{label("Operation"), dropDownList(Id::Operation).chars(18).fixedWidth()},
                   Row{objectGroup(0), objectGroup(1)},
                   textBox(Id::Formula).literal().centred().wrapped().chars(60).lines(2), okCancelButtons()}};
}

void fill(VComboBox& list, std::initializer_list<std::string_view> choices, std::string_view selected) {
    for (const std::string_view choice : choices)
        list.addText(choice);
    list.selectIndex(list.findExact(selected));
}

/// A click on a line, also on the one that is selected, asks for it to be edited, and so does the space bar.
class ParameterList : public VListBox {
public:
    ParameterList(ControlId id, VWindow* dialog, std::function<void()> edit)
        : VListBox(id, dialog), edit_(std::move(edit)) {}

    // A further click while an edit is waiting or its dialog is open finds `editPending_` set and
    // posts nothing, so clicks do not pile up dialogs. The flag is cleared after `edit_` returns,
    // not before.
    bool leftButtonUp(int /*x*/, int /*y*/) override {
        // The list must see the button come up before a dialog opens over it.
        if (!std::exchange(editPending_, true))
            VNotifier::post(handle(), [this] {
                edit_();
                editPending_ = false;
            });
        return false;
    }

    bool keyDown(KeyCode key, char character) override {
        if (shortcutOf(key) != Key::Space)
            return VListBox::keyDown(key, character);
        edit_();
        return true;
    }

private:
    std::function<void()> edit_;
    bool editPending_ = false;
};

// An empty `value` leaves the parameter as it was and gives false. `Stored` is named by the caller
// so that the parameter keeps its own type.
template <class Stored, class Value>
bool assign(ParameterBlock::Node& parameter, const std::optional<Value>& value) {
    if (value)
        parameter.value = Stored(*value);
    return value.has_value();
}

}  // namespace

/// The controls of one object.
class SimpleModelEditor::ObjectPanel {
public:
    ObjectPanel(SimpleModelEditor& editor, int index)
        : editor_(editor),
          object_(editor.model_.objects[index]),
          name_(idOf(index, Control::Name), &editor),
          choose_(idOf(index, Control::Choose), &editor, [this] { chooseObject(); }),
          field_(idOf(index, Control::Field), &editor),
          indicator_(idOf(index, Control::Indicator), &editor),
          parameters_(idOf(index, Control::Parameters), &editor, [this] { editParameter(); }),
          shift_(idOf(index, Control::Shift), &editor) {
        // The controls get their contents before the callbacks are attached, so filling them does
        // not run a handler while the dialog is still being built. The editor shows the formula
        // once both panels exist.
        fill(field_, {"High", "Low", "Close", "Open", "Vol"}, object_.field);
        fill(indicator_,
             {"RAW", "RSI", "Momentum", "MAV", "Oscillator", "Standard deviation", "Pronto", "Smooth"},
             object_.indicator.name);
        shift_.setText("0");
        field_.setCallbacks([this] { selectionChanged(); });
        shift_.setChangeCallback([this] { selectionChanged(); });
        indicator_.setCallbacks([this] { indicatorChanged(); });
        setItem(appContext().ini().getString(lastStatusSection, lastItemKeys[index]));
    }

private:
    void setItem(const std::string& code) {
        object_.item = code;
        name_.setText(code.empty() ? Label(Text::NoObjectChosen) : getObjectNameOrCode(code));
    }

    void chooseObject() {
        const auto code = GetVpr::chooseObject(&editor_, {.initial = object_.item});
        // A cancelled or empty choice keeps the earlier item. The formula names no items, so it
        // needs no update here.
        if (code && !code->empty())
            setItem(*code);
    }

    void selectionChanged() {
        object_.field = field_.selectedText();
        object_.shift = leadingInt(shift_.getText());
        editor_.showFormula();
    }

    void indicatorChanged() {
        // Choosing the current indicator again must not load it anew, as that would replace the
        // parameter values the user has edited.
        if (indicator_.selectedText() == object_.indicator.name)
            return;
        if (auto loaded = SimpleIndicator::load(indicator_.selectedText())) {
            object_.indicator = std::move(*loaded);
            showParameters(0);
        } else {
            // The object still has its old indicator, so the list goes back to it; otherwise the
            // list would name one indicator and the formula another.
            indicator_.selectIndex(indicator_.findExact(object_.indicator.name));
            showErrorText("Problem med databasen kontakta morvalen support.", "Database problem");
        }
    }

    // Refills the list in the order of the parameter block, which lets `editParameter` use the
    // line number as the node's index. The values are part of the formula, hence its update here
    // too.
    void showParameters(int selected) {
        parameters_.clear();
        for (const ParameterBlock::Node& parameter : object_.indicator.parameters)
            parameters_.addText(parameter.name + '=' + parameterText(parameter));
        parameters_.selectIndex(selected);
        editor_.showFormula();
    }

    void editParameter() {
        const int selected = parameters_.selectedIndex();
        ParameterBlock::Node* parameter = object_.indicator.parameters.nodeAt(selected);
        if (parameter && runSimpleOperParmBox(*parameter, &editor_))
            showParameters(selected);
    }

    SimpleModelEditor& editor_;
    // Refers into the editor's `model_`, which is declared before `panels_` and so outlives the
    // panels.
    SimpleModel::Object& object_;
    VTextBox name_;
    VPushButton choose_;
    VComboBox field_;
    VComboBox indicator_;
    ParameterList parameters_;
    VEditLine shift_;
};

SimpleModelEditor::SimpleModelEditor(VWindow* owner) : XDialog(editorTemplate(), owner) {
    fill(operation_, {"DIFF", "SUM", "PROD", "DIV", "REL", SimpleModel::noOperation}, model_.operation);
    operation_.setCallbacks([this] { operationChanged(); });
    for (int index = 0; auto& panel : panels_)
        panel = std::make_unique<ObjectPanel>(*this, index++);
    showFormula();
}

// Defined here because destroying `panels_` needs the complete `ObjectPanel`, which the header
// just declares.
SimpleModelEditor::~SimpleModelEditor() = default;

// With NO OPERATION the second group is disabled, but its object keeps its settings in the model
// and is back in use when another operation is chosen.
void SimpleModelEditor::operationChanged() {
    model_.operation = operation_.selectedText();
    enableItem(idOf(1, Control::Group), model_.usesSecondObject());
    showFormula();
}

void SimpleModelEditor::showFormula() {
    setItemText(Id::Formula, model_.formula());
}

void SimpleModelEditor::endModal() {
    const bool lacksFirst = model_.objects[0].item.empty();
    // An empty second object counts when the operation uses it: with NO OPERATION, the first
    // object alone is enough. The refusing branches do not call the base class, so the dialog
    // stays open.
    const bool lacksSecond = model_.usesSecondObject() && model_.objects[1].item.empty();
    if (lacksFirst && lacksSecond)
        showMessage(Text::MustChooseObjects, Text::NeitherObjectChosen);
    else if (lacksFirst)
        showMessage(Text::MustChooseObject1, Text::Object1NotChosen);
    else if (lacksSecond)
        showMessage(Text::MustChooseObject2, Text::Object2NotChosen);
    else
        XDialog::endModal();
}

std::optional<SimpleModel> runSimpleModelEditor(VWindow* owner) {
    SimpleModelEditor editor(owner);
    if (!editor.runModal())
        return std::nullopt;
    for (int index = 0; const SimpleModel::Object& object : editor.model().objects) {
        if (!object.item.empty())
            appContext().ini().setString(lastStatusSection, lastItemKeys[index], object.item);
        ++index;
    }
    return editor.model();
}

// The switch settles the type before the value is read. Types without a box of their own, like a
// cancelled box, leave the parameter unchanged and give false.
bool runSimpleOperParmBox(ParameterBlock::Node& parameter, VWindow* owner) {
    switch (parameter.type()) {
    case ParameterBlock::Type::Int:
        return assign<std::int32_t>(parameter,
                                    XGetValueDialog::askLong(owner, parameter.name, *parameter.asInt()));
    case ParameterBlock::Type::Float:
        return assign<float>(parameter,
                             XGetValueDialog::askFloat(owner, parameter.name, *parameter.asFloat()));
    case ParameterBlock::Type::String:
        return assign<VString>(parameter,
                               XGetValueDialog::askText(owner, parameter.name, *parameter.asText()));
    default: return false;
    }
}

}  // namespace morvalen
