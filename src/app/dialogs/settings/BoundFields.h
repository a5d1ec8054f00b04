// The fields of a dialog, each tied to a variable, so that a setting is named only once.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/controls/NumberLine.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

/// Each call answers a piece of the template. The variables change as the user works, so pass copies if a
/// cancel is to leave them alone. A value that the user does not touch stays, even if it is out of range.
class BoundFields {
public:
    using Line = dlg::Form::Line;
    using Choices = std::vector<std::pair<Label, int>>;

    /// Fields are numbered from here, in the order of the calls.
    static constexpr ControlId firstId = 100;

    [[nodiscard]] dlg::Item checkBox(const Label& text, bool& value) { return flag(text, value); }
    [[nodiscard]] dlg::Item checkBox(const Label& text, int& value) { return flag(text, value); }
    [[nodiscard]] Line number(const Label& label, int& value, IntLine::Range range);
    /// With two decimals.
    [[nodiscard]] Line number(const Label& label, float& value, FloatLine::Range range);
    [[nodiscard]] Line choice(const Label& label, int& value, Choices choices);
    [[nodiscard]] Line date(const Label& label, std::string& value);
    /// The code of a known instrument, or none.
    [[nodiscard]] Line instrument(const Label& label, std::string& code);

    /// Greys the field of that variable unless the condition holds; it is tested when a box is clicked.
    template <class Value>
    void enableWhen(const Value& variable, std::function<bool()> condition) {
        fieldOf(&variable).isEnabled = std::move(condition);
    }

    /// True after OK, which is refused while a field holds no valid value.
    bool run(const DialogTemplate& layout);

private:
    class Dialog;

    struct Field {
        const void* variable = nullptr;
        ControlId id;
        /// Makes the control, which the dialog then owns.
        std::function<void(VDialog& dialog, Field& field)> bind;
        std::function<bool()> isEnabled{};
        // For a field that is typed in
        VEditLine* line = nullptr;
        std::function<bool()> takeTyped{};
        std::string complaint{};
    };

    ControlId add(const void* variable, std::function<void(VDialog&, Field&)> bind);
    [[nodiscard]] Field& fieldOf(const void* variable);
    template <class Flag>
    dlg::Item flag(const Label& text, Flag& value);
    template <class Number>
    Line numberLine(const Label& label, Number& value, typename NumberLineOf<Number>::Range range,
                    const char* format);
    void enableFields(VDialog& dialog) const;
    [[nodiscard]] bool takeTyped() const;

    std::vector<Field> fields_;
};

extern template dlg::Item BoundFields::flag(const Label&, bool&);
extern template dlg::Item BoundFields::flag(const Label&, int&);

}  // namespace morvalen
