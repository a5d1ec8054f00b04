// The settings of a parameter optimisation, section "OPT", and its script words.
#pragma once

#include "app/optimise/profit/ProfitTestSettings.h"
#include "app/optimise/settings/XParOptBase.h"

namespace morvalen {

class OptimiseHost;

class XParOpt : public XParOptBase {
public:
    /// Reads the section and builds the jobs.
    XParOpt(AppContext& context, OptimiseHost& host);

    void load() override;
    bool save() override;

    void setTypeOfProfit(ProfitMode mode);
    /// One script statement's text; an empty one runs.
    CommandResult runAutopilotCommand(std::string_view text);

    [[nodiscard]] OptimiseHost& host() const { return host_; }
    [[nodiscard]] ProfitDefaults profitDefaults() const;

    bool remNotOptable = false;
    int numberInTable = 5;
    ProfitMode typeOfProfit = ProfitMode::Normal;
    bool mean = false;
    int type = 0;  ///< the stored-parameter type of the results: 0 "Egna", 1 "DUV Short", 2 "DUV Long"
    Time start = Time::date(1980, 1, 1);
    Time stop = Time::date(2099, 12, 31);
    int minutes = 5;
    ProfitTestSettings profitTest;

protected:
    std::unique_ptr<XOptPresBase> makeJob(std::unique_ptr<XPresentation> presentation,
                                          SignalPositions signals) override;

private:
    [[nodiscard]] int highestType() const;
    void runWord(std::string_view word, std::span<const std::string> arguments);

    OptimiseHost& host_;
};

}  // namespace morvalen
