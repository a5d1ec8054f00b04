// The dialog "Vinsttest för optimering": the conditions that an optimisation's results must meet and, for the
// normal profit test, the trade simulation's parameters.
#pragma once

#include "app/dialogs/controls/NumberLine.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class ProfitTestSettings;

/// 1 when closed with OK; the settings then hold the new values, which are saved.
int runOptProfitTestDialog(VWindow* owner, ProfitTestSettings& settings);

class XOptProfitTestDialog : public VDialog {
public:
    static constexpr int helpContext = contextNumber(HelpContext::ProfitTestLimits);
    enum class Id {
        MinYield = 100,
        MinDeals = 101,
        MaxDeals = 102,
        ProfDeals = 103,
        MinIn = 104,
        StartOffset = 105,
        Parameters = 200,
        GlobalHeading = 201,
        GlobCourtageBuy = 300,
        CostAtBuy = 301,
        GlobCourtageSell = 302,
        CostAtSell = 303,
        GlobInterest = 304,
        Interest = 305,
        SpreadSB = 307,
        BuyPriceAlt = 309,
        SellPriceAlt = 311,
        RunWhat = 313,
        ShortSum = 315,
        UseStopLoss = 317,
        StopLevelLabel = 318,
        StopLevel = 319,
        LossLevelLabel = 320,
        LossLevel = 321,
        OldSignalLen = 323,
    };

    XOptProfitTestDialog(VWindow* owner, ProfitTestSettings& settings, int& result);
    ~XOptProfitTestDialog() override;

    /// Keeps the dialog open while the maximum of deals is below the minimum.
    void endModal() override;

private:
    struct Parameters;

    void linkedBoxClicked(Id box);
    void takeValues();

    ProfitTestSettings& settings_;
    FloatLine minYield_{Id::MinYield, this, "%.2f", {-10000, 10000}};
    IntLine minDeals_{Id::MinDeals, this, "%d", {1, 10000}};
    IntLine maxDeals_{Id::MaxDeals, this, "%d", {1, 10000}};
    FloatLine profDeals_{Id::ProfDeals, this, "%.2f", {0, 100}};
    FloatLine minIn_{Id::MinIn, this, "%.2f", {0, 100}};
    IntLine startOffset_{Id::StartOffset, this, "%d", {0, 10000}};
    /// Only in the normal run mode.
    std::unique_ptr<Parameters> parameters_;
};

}  // namespace morvalen
