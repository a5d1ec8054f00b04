// The box that a print job shows while it runs, with the flags that the rest of the program reads.
#pragma once

#include <string_view>

#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class VPrinter;

/// The user asked to cancel the running job, or no abort box is up.
[[nodiscard]] bool printAborted();
/// A job is running: charts, tables and editors refuse to close meanwhile.
[[nodiscard]] bool printingActive();

/// Modeless. While it lives the job's page ends handle the waiting events, so the program stays alive and
/// "Avbryt" can be clicked; the box itself stays until the job ends.
class VPrintAbort : public VDialog {
public:
    V_CLASS(VPrintAbort, VDialog);

    enum class Id { Text = 100 };

    /// Becomes the abort check of the device's job.
    VPrintAbort(std::string_view title, VPrinter& device, VWindow* parent);
    ~VPrintAbort() override;

    void setText(std::string_view text);

    /// Whether the job goes on: false once cancelled, with no events handled.
    [[nodiscard]] static bool abortProc();

    void cancelModal() override { cancelClicked(); }
    bool closeRequested() override;

private:
    void cancelClicked();

    VTextBox text_{Id::Text, this};
    VPushButton cancel_{cancelId, this, [this](VButton&) { cancelClicked(); }};
};

}  // namespace morvalen
