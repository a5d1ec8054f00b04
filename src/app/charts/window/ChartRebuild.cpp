// Replacing a chart window by one with another item, period, model or set of parameters.
#include <random>

#include "app/charts/axes/XScale.h"
#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/charts/window/MultiChartGeneral.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/models/dialogs/ModelForm.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/OptBlock.h"
#include "app/models/store/OptApply.h"
#include "foundation/ui/window/VNotifier.h"
#include "modellang/api/Formix.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

/// Makes the specification differ from those of the operators that ran the function's earlier version.
void raiseFunctionVersion(ParameterBlock& spec) {
    constexpr unsigned leastStep = 10000;
    int version = 0;
    // A specification without this number counts from 0.
    spec.getIntByTag(specTag::operatorId, version);
    const unsigned step = leastStep + std::random_device()() % leastStep;
    // The step lies between 10000 and 19999. The sum is made unsigned because it may then wrap
    // round, where a signed overflow would be undefined.
    spec.setIntByTag(specTag::operatorId, static_cast<int>(static_cast<unsigned>(version) + step));
}

}  // namespace

// What a plan function decides and replaceWith() carries out. The plans build no window; an empty
// one means that the chart stays.
struct MultiChartGeneral::Replacement {
    ParameterBlock spec;
    // Hands "UpdOpt" to the successor. Plans that keep the present parameters turn it off.
    bool renewOptimised = true;
    bool dropDrawings = false;
    bool endBestModel = false;
    /// Set when `spec` is that of a best model: the type of the parameters that made it the best.
    std::optional<int> bestParameterType = {};
};

// After true this window has been deleted, so a caller may not touch a member any more. False
// means that there was no plan or that no successor could be built.
bool MultiChartGeneral::rebuild(RebuildKind kind, std::intptr_t argument) {
    std::optional<Replacement> replacement = planRebuild(kind, argument);
    return replacement && replaceWith(std::move(*replacement));
}

auto MultiChartGeneral::planRebuild(RebuildKind kind, std::intptr_t argument) -> std::optional<Replacement> {
    switch (kind) {
    case RebuildKind::CurrentItem: return planItemSwitch();
    case RebuildKind::Parameters: return planParameters();
    case RebuildKind::Period: return planPeriod();
    case RebuildKind::Function: return planFunctionChange(static_cast<int>(argument));
    case RebuildKind::Optimisation: return Replacement{.spec = getSpec(), .endBestModel = true};
    case RebuildKind::Refresh: return Replacement{.spec = getSpec(), .renewOptimised = false};
    case RebuildKind::BestModel: return planBestModel(mainItem_, shownPeriod());
    }
    return std::nullopt;
}

// Gives no plan while the chart is locked or the frame has no current item.
auto MultiChartGeneral::planItemSwitch() -> std::optional<Replacement> {
    const std::string item = appContext().frame().getCurrentItem();
    if (!itemConnected_ || item.empty())
        return std::nullopt;

    const bool hasDrawings = hasDrawingObjects();
    if (hasDrawings) {
        const WindowPointer alive(this);
        const Answer lock = askYesNoText(formatText(text(Text::KeepDrawingsQuestion), getTitle()));
        if (alive && lock == Answer::Yes)
            itemConnected_ = false;
        // "Yes" keeps the drawings by locking the chart to its item, which ends the switch. If the
        // window was closed during the question, only the local pointer is read.
        if (!alive || lock == Answer::Yes)
            return std::nullopt;
    }

    // The best model belongs to an item, so another item may need another model; without
    // best-model mode only the item in the specification changes.
    auto replacement = bestModel_ ? planBestModel(item, shownPeriod()) : Replacement{getSpec()};
    if (!replacement) {
        showMessageText(formatText(text(Text::NoBestModel), getObjectNameOrCode(item)));
        return std::nullopt;
    }
    setChartItem(replacement->spec, item);
    replacement->dropDrawings = hasDrawings;
    return replacement;
}

auto MultiChartGeneral::planParameters() -> std::optional<Replacement> {
    const WindowPointer alive(this);
    ParameterBlock edited = getSpec();
    ParameterBlock* form = edited.block("pblockForm");
    // The form lies inside the copy, so a cancelled dialog leaves the window's own specification
    // untouched.
    if (!form || !runModelForm(*form, &documentFrame(), edited) || !alive)
        return std::nullopt;
    optRefreshSpecVals(edited, edited);
    return Replacement{.spec = std::move(edited), .renewOptimised = false};
}

auto MultiChartGeneral::planPeriod() const -> std::optional<Replacement> {
    if (bestModel_) {
        // setPeriod() has already written the wanted period into spec_, while shownPeriod() still
        // reads the chart's axis. If both agree there is nothing to do.
        const ChartPeriod wanted = chartPeriodOf(spec_);
        if (wanted == shownPeriod())
            return std::nullopt;
        if (auto best = planBestModel(mainItem_, wanted))
            return best;
    }
    // Also reached when the wanted period has no best model: the present model then stays and
    // best-model mode ends.
    return Replacement{.spec = getSpec(), .endBestModel = true};
}

auto MultiChartGeneral::planFunctionChange(int function) -> std::optional<Replacement> {
    if (!modelFunction_)
        return std::nullopt;
    // Only a chart whose function is the changed one, or uses it, has to be rebuilt.
    if (const int own = modelFunction_->handle(); own != function && !FXFun1UsesFun2(own, function, nullptr))
        return std::nullopt;
    // Raises the number in the window's own specification and not just in the copy, so the next
    // change counts on from it even if this rebuild fails.
    raiseFunctionVersion(spec_);
    return Replacement{.spec = getSpec(), .renewOptimised = false};
}

auto MultiChartGeneral::planBestModel(std::string_view item, ChartPeriod period)
    -> std::optional<Replacement> {
    const OptStore store = programOptStore();
    const auto best = optGetBestParam(store, item, period);
    const auto name = best ? optModelName(store, best->modelNumber) : std::nullopt;
    // Each lookup needs the result of the one before, so a found presentation also proves that
    // `best` may be read below.
    const auto presentation = name ? XPresentationFile::instance().findByOptName(*name) : nullptr;
    if (!presentation)
        return std::nullopt;

    // Has to be set before the specification is created from the presentation.
    presentation->periodType = period;
    Replacement replacement{.spec = presentation->createModelSpec(),
                            .bestParameterType = best->parameterType};
    setChartItem(replacement.spec, item);
    return replacement;
}

// Builds the successor while the old window still exists, so a failure leaves the user with the
// old chart.
bool MultiChartGeneral::replaceWith(Replacement replacement) {
    // Has to come before save(), which writes the state that the successor starts from.
    if (replacement.dropDrawings && !replacement.bestParameterType)
        omitDrawingsOnce();
    ParameterBlock user;
    save(user, replacement.bestParameterType.has_value());
    // The link is the user's own choice and goes to the successor below; read back from the saved state it
    // would be checked as a stored file's link, and one outside the folders would be reported as dropped.
    const std::string link = linkFile_;
    user.remove("Link");
    if (replacement.renewOptimised)
        user.setInt("UpdOpt", 1);
    if (replacement.endBestModel)
        user.setInt("BestModel", 0);
    if (replacement.bestParameterType) {
        user.setInt("PrefOptType", *replacement.bestParameterType);
        user.setInt("OptStatus", static_cast<int>(OptStatus::Applied));
    }

    // Building a chart may close this window. From createChart() on, it is reached only through
    // `alive`, and the rest works with locals.
    const WindowPointer alive(this);
    // If another window is active it gets the activation back at the end, so a rebuild in the
    // background does not bring this chart forward.
    const WindowPointer<VMdiView> otherActive = isActive() ? nullptr : mdiActiveChild();
    appContext().chartErrorText.clear();
    MultiChartGeneral* successor = nullptr;
    {
        const BusyScope busy;
        offerPlaceToNext();
        successor = host_.createChart(std::move(replacement.spec), {.user = &user});
        // The offer is withdrawn after success and failure alike; otherwise a later window could
        // take this place.
        if (alive)
            alive->offerPlaceToNext(false);
    }
    if (!successor) {
        reportChartFailure();
        return false;
    }
    if (!link.empty())
        successor->setPictureName(link);
    // The successor needs the old window for this, so the deletion has to wait. Deleting null does
    // nothing if the window is already gone.
    if (alive)
        successor->takePlaceOf(*alive);
    delete alive.get();
    // A maximised window is restored when its successor opens, and has then written its old picture again.
    if (successor->drawsToPicture())
        successor->repaintAll();
    if (otherActive)
        otherActive->activate();
    return true;
}

// Reads the period from the time of the first bar and not from the specification, which may
// already hold a wish that has not been carried out. Without an axis only the specification is
// left.
ChartPeriod MultiChartGeneral::shownPeriod() const {
    const XScale* axis = getXScale();
    if (!axis)
        return chartPeriodOf(spec_);
    const int scale = optTimeScaleFromScale(static_cast<std::int32_t>(axis->timeAt(0).word()));
    // The intraday scale has a number of its own; the others are taken over as values of
    // ChartPeriod.
    return scale == optIntradayScale ? ChartPeriod::Intraday : static_cast<ChartPeriod>(scale);
}

void MultiChartGeneral::setPeriod(ChartPeriod period) {
    const WindowPointer alive(this);
    const ChartPeriod shown = shownPeriod();
    // The period is written first because planPeriod() reads it there, and put back if the rebuild
    // came to nothing. `alive` is tested last, since the window may vanish during the rebuild.
    if (applyChartPeriod(spec_, period) && !rebuild(RebuildKind::Period) && alive)
        applyChartPeriod(spec_, shown);
}

void MultiChartGeneral::toggleLock() {
    itemConnected_ = !itemConnected_;
    // After locking, planItemSwitch() refuses and nothing is rebuilt. After unlocking, the chart
    // goes over to the frame's current item.
    rebuild(RebuildKind::CurrentItem);
}

bool MultiChartGeneral::change(ChangeKind kind, std::intptr_t argument) {
    // The number is carried over unchanged, so the values of ChangeKind have to match those of
    // RebuildKind.
    return rebuild(static_cast<RebuildKind>(kind), argument);
}

void MultiChartGeneral::changePriceStyle(PriceStyle style) {
    if (setGraphType(style, true))
        rebuild(RebuildKind::Refresh);
}

}  // namespace morvalen
