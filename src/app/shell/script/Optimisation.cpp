/*
 * Keeps one set of optimisation settings and one of signal settings for the application, and
 * answers the optimisation's requests to its host by passing them on to the frame, the workspace
 * and the operator bag. Each set is built when first asked for, with this object as its host, and
 * then serves later calls until it is forgotten or taken. After either, the next call builds a new
 * one, so references got earlier must not be kept across them.
 */
#include "app/shell/script/Optimisation.h"

#include "app/charts/alarms/GuardWindow.h"
#include "app/charts/window/OptimisedParameters.h"
#include "app/matrices/info/InfoBrowser.h"
#include "app/models/presentation/XPresentation.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/shell/Kelmar.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"

namespace morvalen {

ShellOptimisation::ShellOptimisation(Kelmar& application) : application_(application) {}

// Defined here because the header only declares XParOpt and XMSig, and their owning pointers need
// the complete types to delete them.
ShellOptimisation::~ShellOptimisation() = default;

XParOpt& ShellOptimisation::parOpt() {
    if (!parOpt_)
        parOpt_ = std::make_unique<XParOpt>(application_.context(), *this);
    return *parOpt_;
}

XMSig& ShellOptimisation::mSig() {
    if (!mSig_)
        mSig_ = std::make_unique<XMSig>(application_.context(), *this);
    return *mSig_;
}

void ShellOptimisation::forgetParOpt() {
    parOpt_.reset();
}

std::unique_ptr<XParOpt> ShellOptimisation::takeParOpt() {
    // Builds the settings if there are none, so the caller never receives null. The move then
    // leaves parOpt_ empty, which makes the next parOpt() start afresh.
    static_cast<void>(parOpt());
    return std::move(parOpt_);
}

void ShellOptimisation::forgetMSig() {
    mSig_.reset();
}

std::unique_ptr<XMSig> ShellOptimisation::takeMSig() {
    static_cast<void>(mSig());
    return std::move(mSig_);
}

OperatorBag& ShellOptimisation::operatorBag() {
    return application_.operatorBag();
}

Guard* ShellOptimisation::guard() {
    return &application_.frame().alarms().guard();
}

VWindow* ShellOptimisation::dialogParent() {
    return &application_.frame();
}

// A script counts as running for as long as the application holds a non-empty autopilot file name.
bool ShellOptimisation::isScriptRunning() const {
    return !application_.autoPilotFile().empty();
}

void ShellOptimisation::suspendFeedTimer() {
    presBag().suspendFeedTimer();
}

void ShellOptimisation::resumeFeedTimer() {
    presBag().resumeFeedTimer();
}

// Without a parameter type the chart is opened with OptimisedParameters::ownValues.
void ShellOptimisation::openChart(XPresentation& presentation, std::string_view code,
                                  std::optional<int> parameterType, bool bestModel) {
    // A chart that a table opens is the user's like any other, and stays in the workspace.
    runPresentation(presentation,
                    {.item = std::string(code),
                     .bestModelMark = bestModel,
                     .storedParamType = parameterType.value_or(OptimisedParameters::ownValues)},
                    false, true);
}

void ShellOptimisation::showProfitReport(std::string_view path, std::string_view title,
                                         std::span<const Time> axis) {
    new InfoBrowser(application_.frame(), path, title, axis);
}

}  // namespace morvalen
