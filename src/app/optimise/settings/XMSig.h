// The settings of a scan for tomorrow's signals, section "MSIG", and its script words.
#pragma once

#include "app/optimise/settings/XParOptBase.h"

namespace morvalen {

class OptimiseHost;

class XMSig : public XParOptBase {
public:
    /// Reads the section and builds the jobs.
    XMSig(AppContext& context, OptimiseHost& host);

    void load() override;
    bool save() override;

    void setWatchLength(int length);
    [[nodiscard]] Time watchEnd() const;
    /// When the signal bar lies: `start` for daily data, else `startIntraday`.
    [[nodiscard]] Time signalTime() const { return timeUnit == 0 ? start : startIntraday; }
    CommandResult runAutopilotCommand(std::string_view text);

    [[nodiscard]] OptimiseHost& host() const { return host_; }

    Time start;
    Time startIntraday;
    int minutes = 5;
    int length = 1;
    int lengthIntraday = 1;
    bool buy = true;
    float buyInterval = 5;
    bool sell = true;
    float sellInterval = 5;
    bool absStep = true;
    float step = 0.5f;
    float percentStep = 0.2f;
    bool best = false;
    std::string comment;
    bool nameInComment = true;
    bool buySellInComment = true;

protected:
    std::unique_ptr<XOptPresBase> makeJob(std::unique_ptr<XPresentation> presentation,
                                          SignalPositions signals) override;

private:
    void runWord(std::string_view word, std::span<const std::string> arguments);

    OptimiseHost& host_;
};

}  // namespace morvalen
