// The dialog in which a simple user model is put together.
#pragma once

#include <memory>
#include <optional>

#include "app/dialogs/XDialog.h"
#include "app/workspace/simplemodel/SimpleModel.h"
#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

class SimpleModelEditor : public XDialog {
public:
    V_CLASS(SimpleModelEditor, XDialog);

    enum class Id { Operation = 101, Formula };
    /// Each object has one of each.
    enum class ObjectControl { Group, Name, Choose, Indicator, Field, Parameters, Shift };
    [[nodiscard]] static constexpr ControlId idOf(int object, ObjectControl control) {
        return 200 + 100 * object + static_cast<int>(control);
    }

    /// It starts with the objects that were last accepted.
    explicit SimpleModelEditor(VWindow* owner);
    ~SimpleModelEditor() override;

    [[nodiscard]] const SimpleModel& model() const { return model_; }

    /// Refused until the objects are chosen.
    void endModal() override;

private:
    class ObjectPanel;

    void operationChanged();
    void showFormula();

    SimpleModel model_;
    VComboBox operation_{Id::Operation, this};
    std::array<std::unique_ptr<ObjectPanel>, 2> panels_;
};

/// Nothing when the user cancels. Open `chartSpec()` as a chart of the first object's item.
[[nodiscard]] std::optional<SimpleModel> runSimpleModelEditor(VWindow* owner);

/// Asks for a new value of the parameter's own type; true when it got one.
bool runSimpleOperParmBox(ParameterBlock::Node& parameter, VWindow* owner);

}  // namespace morvalen
