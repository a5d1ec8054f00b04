// The form "Parameterinställningar": for each optimisable parameter of a job, whether it is optimised, its
// start, range and step, and whether its start is kept. Six rows at a time, with a scroll bar for more.
#pragma once

#include <memory>
#include <vector>

#include "app/dialogs/controls/NumberLine.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/models/store/OptStore.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class XOptPresentation;

/// 1 when closed with OK, which writes the ranges back into the job.
int runParamsDialog(VWindow* owner, XOptPresentation& job);

class XParamsDialog : public VDialog {
public:
    static constexpr int visibleRows = 6;
    static constexpr int helpContext = contextNumber(HelpContext::OptimisationParameters);
    /// The columns of row r have the ids 100 (r + 1) + column.
    enum Column { Optimise = 0, Start = 1, Min = 2, Max = 3, Count = 4, Step = 5, Keep = 6 };
    enum class Id { Total = 700, ScrollBar = 800, Default = 702, Mean = 703, Save = 704 };
    [[nodiscard]] static ControlId idOf(int row, Column column) { return 100 * (row + 1) + column; }

    /// The values that a parameter takes; nothing when its step is too small to walk.
    [[nodiscard]] static std::optional<double> valueCount(const StdParameter& parameter);

    XParamsDialog(VWindow* owner, XOptPresentation& job, int& result);
    ~XParamsDialog() override;

    bool keyDown(KeyCode key, char character) override;
    /// Page Up, Page Down, Home and End scroll the rows, and so do Up and Down with `lines`; false for
    /// other keys. A number field keeps Up and Down for stepping its value.
    bool scrollByKey(KeyCode key, bool lines);

private:
    class Field;
    struct Row {
        std::unique_ptr<VCheckBox> optimise;
        std::unique_ptr<Field> start;
        std::unique_ptr<Field> minimum;
        std::unique_ptr<Field> maximum;
        std::unique_ptr<Field> step;
        std::unique_ptr<VTextBox> count;
        std::unique_ptr<VCheckBox> keep;
    };

    void showRows(int first, int last);
    void showAllRows();
    void showTotal();
    void valueChanged(int row, Column column);
    void scrolled(int position);
    void defaultClicked();
    void meanClicked();
    void saveClicked();
    [[nodiscard]] StdParameter& parameterOf(int row);

    XOptPresentation& job_;
    std::vector<StdParameter> ranges_;
    std::vector<std::string> names_;
    std::vector<Row> rows_;
    /// Only a model with more parameters than rows has one.
    std::unique_ptr<VScrollBar> scrollBar_;
    VTextBox total_{Id::Total, this};
    VPushButton okButton_{okId, this};
    VPushButton saveButton_{Id::Save, this};
    VPushButton defaultButton_{Id::Default, this};
    VPushButton meanButton_{Id::Mean, this};
    int firstVisible_ = 0;
    bool filling_ = false;
};

}  // namespace morvalen
