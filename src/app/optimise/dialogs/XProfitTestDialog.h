// The dialog "Vinsttestinställningar": which of a presentation's variables its profit test trades: the
// object, and the buy, sell, short and cover signals.
#pragma once

#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class XPresentation;
class XProfitTest;

/// 1 when closed with OK; the profit test then refers to the chosen variables. Nothing is saved.
int runProfitTestDialog(XProfitTest& test, VWindow* owner, XPresentation& presentation);

class XProfitTestDialog : public VDialog {
public:
    enum class Id { Object = 100, Buy = 101, Sell = 102, Short = 103, Cover = 104 };

    XProfitTestDialog(XProfitTest& test, VWindow* owner, XPresentation& presentation, int& result);

private:
    void fillLists();
    void takeChoices();

    XProfitTest& test_;
    XPresentation& presentation_;
    VComboBox object_{Id::Object, this};
    VComboBox buy_{Id::Buy, this};
    VComboBox sell_{Id::Sell, this};
    VComboBox short_{Id::Short, this};
    VComboBox cover_{Id::Cover, this};
};

}  // namespace morvalen
