// What binds an entry of the parameter form to its row.
#pragma once

#include <optional>
#include <string>

#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/controls/VButton.h"

namespace morvalen {

class PBlockForm;

[[nodiscard]] bool hasCheckBox(const ParameterBlock& row);

/// It keeps the value as text. A plain one has no control but the row's check box.
class ZEntryHandler {
public:
    enum class ValueType { None, Int, Float, Time, String };

    /// `index` counts the rows that are shown.
    ZEntryHandler(ParameterBlock& row, int index, PBlockForm& form);
    ZEntryHandler(const ZEntryHandler&) = delete;
    ZEntryHandler& operator=(const ZEntryHandler&) = delete;
    virtual ~ZEntryHandler() = default;

    /// Shows the value, and enables the control by the check box.
    void refresh();
    /// Changes only what is shown.
    void restoreDefaults();
    /// Tells the user, and answers false, when what was entered is no value for the row.
    virtual bool check() { return true; }
    /// Into the row, and by its tags into the model.
    void write(ParameterBlock& model);
    /// The date that goes into the model's nodes with that tag; none when this row writes no date there.
    [[nodiscard]] std::optional<Time> dateFor(int tag) const;
    [[nodiscard]] std::string name() const { return row_.textOr("Name"); }
    /// Puts the focus on the control, for the user to mend its value.
    virtual void takeFocus() {}

protected:
    virtual void showValue() {}
    void setValue(std::string_view value);
    [[nodiscard]] bool isOn() const { return !checkBox_ || checkBox_->isChecked(); }

    ParameterBlock& row_;
    PBlockForm& form_;
    const ValueType type_;
    std::string value_;

private:
    void enableControls();
    void writeValue(ParameterBlock& model, int tag) const;

    const int index_;
    std::optional<VCheckBox> checkBox_;
};

}  // namespace morvalen
