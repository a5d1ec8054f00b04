// The parameter form: a dialog that is built from the rows of a parameter block.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/XDialog.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/controls/VButton.h"

namespace morvalen {

class ZEntryHandler;

struct FormOptions {
    /// Nothing means the model's own "title".
    std::optional<std::string> title{};
    /// What Spara does for the model of a presentation; it reports its own failures. Without it such a model
    /// cannot be saved. `runModelForm` of "app/models/dialogs/ModelForm.h" supplies it.
    std::function<void(const ParameterBlock& model)> savePresentation{};
};

/// OK and Spara write each value into its row, and into the nodes of the model that have the row's tag.
/// Nothing else changes either block.
class PBlockForm : public XDialog {
public:
    V_CLASS(PBlockForm, XDialog);

    enum class Id { Defaults = 100, Save, FirstRow = 200 };

    // The controls of a row, counted among those that are shown
    [[nodiscard]] static constexpr ControlId checkId(int row) { return ControlId(Id::FirstRow) + 3 * row; }
    [[nodiscard]] static constexpr ControlId entryId(int row) { return checkId(row) + 1; }
    [[nodiscard]] static constexpr ControlId browseId(int row) { return checkId(row) + 2; }

    /// True when the user closed it with OK. `form` may be a part of `model`.
    static bool run(ParameterBlock& form, VWindow* owner, ParameterBlock& model, FormOptions options = {});

    ~PBlockForm() override;

    /// Runs a form over this one, for the same model.
    void runNested(ParameterBlock& form, std::string_view title);

    void endModal() override { okPressed(); }

private:
    PBlockForm(const std::vector<ParameterBlock*>& rows, VWindow* owner, ParameterBlock& model,
               FormOptions options);

    void okPressed();
    void defaultPressed();
    void savePressed();
    [[nodiscard]] bool canSave() const;
    /// False, with nothing written, when an entry is at fault.
    /// Tells the user, and answers false, when the analysis period ends before it begins.
    [[nodiscard]] bool checkPeriod() const;
    bool writeEntries();

    ParameterBlock& model_;
    FormOptions options_;
    VPushButton ok_{okId, this};
    VPushButton defaults_{Id::Defaults, this, [this] { defaultPressed(); }};
    VPushButton save_{Id::Save, this, [this] { savePressed(); }};
    std::vector<std::unique_ptr<ZEntryHandler>> entries_;
};

/// The help context for a model's "HelpCode".
[[nodiscard]] int formHelpContext(const ParameterBlock& model);

}  // namespace morvalen
