/*
 * Decides which optimised parameters go into a chart's specification and records the outcome in
 * status, type and period. `apply` drives it: a restored chart first loads its state from the
 * `user` block and goes on only if that asks for an update, while a new chart sets its preference
 * from the program's order and the asked type. Both then try the stored parameters, but only a
 * restored chart falls back on `applyDefaults`.
 */
#include "app/charts/window/OptimisedParameters.h"

#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/host/AppContext.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/OptBlock.h"

namespace morvalen {
namespace {

// The constant false lets `apply` leave the reason in the context and refuse the chart in one
// expression.
bool refuseChart(const TextId& reason) {
    appContext().chartErrorText = text(reason);
    return false;
}

}  // namespace

bool OptimisedParameters::apply(ParameterBlock& spec, const ParameterBlock* user, std::string_view item,
                                int timeScale, int askedType) {
    // A specification without this block has nothing to choose, so the chart goes ahead and the
    // status stays as it was.
    if (!spec.block("Opt"))
        return true;
    OptStore store = programOptStore();
    if (user) {
        load(*user);
        if (status == OptStatus::NotOptimisable || user->intOr("UpdOpt") == 0)
            return true;
    } else {
        // Only this chart's copy of the order changes; the program's own order stays as the user set it.
        if (askedType == ownValues)
            store.preferredTypes.front() = noType;
        else if (askedType != noType)
            store.preferredTypes.front() = askedType;
        // With `ownValues` asked, the front entry becomes -1, the range test below fails, and the
        // chart keeps its specification with status Applied.
        preferredType = store.preferredTypes.front();
        status = OptStatus::Applied;
    }

    if (preferredType >= 0 && preferredType < std::ssize(store.preferredTypes)) {
        const auto [outcome, stored] =
            optApplyStoredParams(store, item, timeScale, preferredType, spec, true);
        status = outcome;
        // Incomplete refuses a new and a restored chart alike, before any defaults are tried.
        if (status == OptStatus::Incomplete)
            return refuseChart(Text::NoOptimalParameters);
        if (status == OptStatus::Applied) {
            type = stored.parameterType;
            start = stored.startDate;
            stop = stored.stopDate;
            return true;
        }
    }

    // The specification of a replaced chart may still hold the parameters of its earlier item.
    if (user && status != OptStatus::NotOptimisable)
        applyDefaults(spec);
    // The right side runs only for NoDefaults, so the error text is left alone when the chart can
    // be made.
    return status != OptStatus::NoDefaults || refuseChart(Text::NoDefaultParameters);
}

// Tries the values within the specification first, then those of the presentation it names. If
// that has no name or category, or cannot be loaded, NoDefaults stays and `apply` refuses the
// chart.
void OptimisedParameters::applyDefaults(ParameterBlock& spec) {
    type = noType;
    status = applyOptValues(spec) ? OptStatus::Applied : OptStatus::NoDefaults;
    const auto source = getPresentationName(spec);
    if (status == OptStatus::Applied || !source || source->name.empty() || source->category.empty())
        return;
    if (const auto presentation =
            XPresentationFile::instance().loadPresentation(source->category, source->name))
        status = static_cast<OptStatus>(presentation->copyOptValuesToSpec(spec));
}

// Each field is its own fallback, so a key that is absent leaves the present value. The keys must
// match those in `save`.
void OptimisedParameters::load(const ParameterBlock& block) {
    status = static_cast<OptStatus>(block.intOr("OptStatus", static_cast<int>(status)));
    type = block.intOr("OptType", type);
    preferredType = block.intOr("PrefOptType", preferredType);
    start = block.timeOr("OptStart", start);
    stop = block.timeOr("OptStop", stop);
}

void OptimisedParameters::save(ParameterBlock& block) const {
    block.setInt("OptStatus", static_cast<int>(status));
    block.setInt("OptType", type);
    block.setInt("PrefOptType", preferredType);
    block.setTime("OptStart", start);
    block.setTime("OptStop", stop);
}

}  // namespace morvalen
