// The printer chooser, "Utskriftsalternativ": a choice in its list takes effect at once.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class WinPrinter;

class DefPrnDlg : public VDialog {
public:
    V_CLASS(DefPrnDlg, VDialog);

    enum class Id { Current = 101, Printers = 102, Setup = 103 };

    DefPrnDlg(VWindow* parent, std::vector<std::string> names, WinPrinter& printer);

    /// 1 once the list or the page setup has been used.
    [[nodiscard]] int result() const { return used_ ? 1 : 0; }

private:
    void markUsed();
    void choose(int index);

    WinPrinter& printer_;
    std::vector<std::string> names_;
    int currentIndex_ = -1;
    bool used_ = false;
    VTextBox current_{Id::Current, this};
    VListBox printers_{Id::Printers, this};
    VPushButton close_{cancelId, this};
    VPushButton setup_{Id::Setup, this};
};

/// Runs the chooser, and answers its result.
int runDefPrnDlg(VWindow* parent, std::vector<std::string> names, WinPrinter& printer);

}  // namespace morvalen
