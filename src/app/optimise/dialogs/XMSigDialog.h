// The dialog "Morgondagens Signaler": the search for the price at which each chosen model would signal in the
// next period, how long its alarm levels are watched, what becomes of the signals, and the objects and
// models. A completed scan saves the settings and may open the signals in a table.
#pragma once

#include <functional>

#include "app/dialogs/controls/NumberLine.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/optimise/dialogs/XParOptBaseDialog.h"
#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

class OptimiseHost;
class XMSig;

/// Takes over the settings of a completed scan that asks for a table.
using SignalTableOpener = std::function<void(std::unique_ptr<XMSig>)>;

/// 1 after a completed scan, 0 when cancelled. Without an opener the signals only become alarm levels.
int runMSigDialog(VWindow* owner, OptimiseHost& host, const SignalTableOpener& openTable = {});

class XMSigDialog : public XParOptBaseDialog {
public:
    enum class Id {
        Buy = 100,
        BuyInterval = 101,
        Sell = 102,
        SellInterval = 103,
        PercentStepKind = 104,
        PercentStep = 105,
        AbsoluteStepKind = 106,
        Step = 107,
        SignalTime = 200,
        LengthUnit = 201,
        Length = 202,
        SaveOnly = 300,
        ToTable = 301,
        Comment = 302,
        NameInComment = 303,
        TypeInComment = 304,
        Best = 305,
        RemoveOld = 500,
        TimeUnit = 701,
        Minutes = 703,
    };
    static constexpr int helpContext = contextNumber(HelpContext::Signals);

    /// Runs the dialog; `result` is 1 after a completed scan.
    XMSigDialog(VWindow* owner, OptimiseHost& host, const SignalTableOpener& openTable, int& result);

protected:
    void run() override;
    void updateControls() override;

private:
    [[nodiscard]] XMSig& mSig() const;
    [[nodiscard]] bool isIntraday() const;
    void timeUnitChanged(int index);
    void bestClicked();
    void removeOldLevels();

    VRadioButton saveOnly_{Id::SaveOnly, this};
    VRadioButton toTable_{Id::ToTable, this};
    IntLine minutes_{Id::Minutes, this, "%d", {0, 254}};
    VComboBox timeUnit_{Id::TimeUnit, this};
    VEditLine comment_{Id::Comment, this};
    VCheckBox nameInComment_{Id::NameInComment, this};
    VCheckBox typeInComment_{Id::TypeInComment, this};
    XTimeLine signalTime_{Id::SignalTime, this};
    IntLine length_{Id::Length, this, "%d", {1, 10000}, 1};
    VCheckBox buy_{Id::Buy, this};
    VCheckBox sell_{Id::Sell, this};
    FloatLine buyInterval_{Id::BuyInterval, this, "%.2f", {0.01F, 1000}, 5};
    FloatLine sellInterval_{Id::SellInterval, this, "%.2f", {0.01F, 1000}, 5};
    VRadioButton absoluteStepKind_{Id::AbsoluteStepKind, this};
    VRadioButton percentStepKind_{Id::PercentStepKind, this};
    FloatLine step_{Id::Step, this, "%.4f", {0.0001F, 1000}, 0.5F, 0.1F};
    FloatLine percentStep_{Id::PercentStep, this, "%.4f", {0.0001F, 1000}, 0.2F, 0.1F};
    VCheckBox best_{Id::Best, this};
    VPushButton removeOld_{Id::RemoveOld, this};
    VTextBox lengthUnit_{Id::LengthUnit, this};
    bool runFinished_ = false;
};

}  // namespace morvalen
