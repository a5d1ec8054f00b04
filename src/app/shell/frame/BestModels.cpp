// The best models that the optimisation stored for an item, opened as charts.
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/OptStore.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"

namespace morvalen {

bool KelmarView::runBestModel(ChartPeriod interval) {
    if (currentItem_.empty())
        return false;
    // Each lookup feeds the next: the store gives a best model, its number a name, the name a
    // presentation. A miss leaves the following values empty, so the single test on the
    // presentation covers all three.
    const OptStore store = programOptStore();
    const std::optional<BestModel> best = optGetBestParam(store, currentItem_, interval);
    const std::optional<std::string> name = best ? optModelName(store, best->modelNumber) : std::nullopt;
    const std::unique_ptr<XPresentation> presentation =
        name ? XPresentationFile::instance().findByOptName(*name) : nullptr;
    if (!presentation)
        return false;
    // Set before the spec is created, so that the spec is made from a presentation on the
    // requested time scale.
    presentation->periodType = interval;
    ParameterBlock spec = presentation->createModelSpec();
    if (spec.isEmpty())
        return false;
    return windowBag_->openModel(std::move(spec), {.storedParamType = best->parameterType}) != nullptr;
}

void addBestModelCommands(KelmarView& frame) {
    using enum CommandId;
    static constexpr std::pair<CommandId, ChartPeriod> commands[] = {
        {BestModelDay, ChartPeriod::Day},
        {BestModelWeek, ChartPeriod::Week},
        {BestModelMonth, ChartPeriod::Month},
        {BestModelIntraday, ChartPeriod::Intraday},
    };
    for (const auto& [id, interval] : commands) {
        // The interval is captured by value because the handler outlives the loop. The frame can
        // be captured by reference, as the command table is its own member.
        frame.commands().handle(id, [&frame, interval] { frame.runBestModel(interval); });
        frame.commands().enableWhen(id, [&frame, interval] {
            const std::string item = frame.getCurrentItem();
            // The period's numeric value is the index into the result.
            return !item.empty() &&
                   optGetBestModels(programOptStore(), item)[static_cast<std::size_t>(interval)] != 0;
        });
    }
}

}  // namespace morvalen
