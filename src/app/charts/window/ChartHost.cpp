/*
 * Makes the chart window that a specification asks for and tells the user when that fails. A
 * failure travels in two parts: a number in the result, and words in the context's chartErrorText.
 */
#include "app/charts/window/ChartHost.h"

#include "app/charts/figures/MultiChartPF.h"
#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/charts/window/MultiChart.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"

namespace morvalen {

NewChart makeChartWindow(ChartHost& host, ParameterBlock spec, const ChartOptions& options) {
    if (!chartBlockOf(spec))
        return {nullptr, MultiChartGeneral::notBuilt};

    std::unique_ptr<MultiChartGeneral> window;
    if (spec.block("multiChartSpec")->intOr("multiChartPaf") != 0)
        window = std::make_unique<MultiChartPF>(host, std::move(spec), options);
    else
        window = std::make_unique<MultiChart>(host, std::move(spec), options);
    // A constructor cannot return a failure, so the window is asked afterwards; a failed one is
    // destroyed on return.
    if (const int failure = window->constructionCode(); failure != 0)
        return {nullptr, failure};
    return {window.release()};
}

void reportChartFailure() {
    // Taking the text also clears it, so it cannot turn up with a later failure.
    const std::string reason = std::exchange(appContext().chartErrorText, {});
    if (reason != errorAlreadyShown)
        showMessageText(text(Text::ChartNotCreated) + "\n" +
                        (reason.empty() ? text(Text::TooFewData) : reason));
}

}  // namespace morvalen
