// The dialog "Parameteroptimering": the period and bar length, the profit test, what becomes of the results,
// and the objects and models to optimise. A completed run saves the settings and may open the results.
#pragma once

#include <functional>

#include "app/dialogs/controls/NumberLine.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/optimise/dialogs/XParOptBaseDialog.h"
#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

class OptimiseHost;
class XParOpt;

/// Takes over the settings of a completed run that asks for a table.
using ResultTableOpener = std::function<void(std::unique_ptr<XParOpt>)>;

/// 1 when a run completed, 0 when cancelled. Without an opener the results are only stored.
int runParOptDialog(VWindow* owner, OptimiseHost& host, const ResultTableOpener& openTable = {});

class XParOptDialog : public XParOptBaseDialog {
public:
    enum class Id {
        TimeUnit = 100,
        Start = 101,
        Stop = 102,
        MinutesLabel = 106,
        Minutes = 1010,
        ProfitType = 200,
        SaveOnly = 300,
        ToTable = 301,
        Mean = 303,
        RemoveFailed = 304,
        NumberInTable = 302,
        Combinations = 600,
        Parameters = 500,
        ProfitTest = 501,
        TypeLabel = 701,
        ParameterType = 700,
    };
    static constexpr int helpContext = contextNumber(HelpContext::Optimisation);

    /// Runs the dialog; `result` is 1 after a completed run.
    XParOptDialog(VWindow* owner, OptimiseHost& host, const ResultTableOpener& openTable, int& result);

    /// The count as "%G" shows it: 1.2E+06 for 1200000.
    [[nodiscard]] static std::string formatCount(double count);

protected:
    void run() override;
    void updateControls() override;

private:
    [[nodiscard]] XParOpt& parOpt() const;
    void timeUnitChanged(int unit);
    void resultKindClicked();
    void readProfitType();
    /// The parameter settings of the first selected model.
    void openParameters();

    IntLine minutes_{Id::Minutes, this, "%d", {0, 254}};
    IntLine numberInTable_{Id::NumberInTable, this, "%d", {1, 10000}, 5};
    VCheckBox removeFailed_{Id::RemoveFailed, this};
    VCheckBox mean_{Id::Mean, this};
    VComboBox timeUnit_{Id::TimeUnit, this};
    VComboBox profitType_{Id::ProfitType, this};
    VComboBox parameterType_{Id::ParameterType, this};
    VPushButton parameters_{Id::Parameters, this};
    VPushButton profitTest_{Id::ProfitTest, this};
    VRadioButton saveOnly_{Id::SaveOnly, this};
    VRadioButton toTable_{Id::ToTable, this};
    XTimeLine start_{Id::Start, this};
    XTimeLine stop_{Id::Stop, this};
    VTextBox minutesLabel_{Id::MinutesLabel, this};
    VTextBox combinations_{Id::Combinations, this};
    bool tableAvailable_ = false;
    bool runFinished_ = false;
};

}  // namespace morvalen
