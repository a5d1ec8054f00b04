/*
 * Moves values between the dialog's controls and one XMSig, which is held in the base class's
 * settings_. The constructor spans the dialog's whole life: it creates the settings, fills the
 * controls, runs the modal loop and, after a finished scan, saves the settings and may hand them
 * on. While the loop runs, run() copies the controls back and starts the scan, and only a scan
 * that succeeds sets runFinished_ and closes the dialog. The time unit decides which of two stored
 * start times and lengths the shared time and length fields stand for.
 */
#include "app/optimise/dialogs/XMSigDialog.h"

#include <algorithm>

#include "app/charts/alarms/Guard.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/optimise/dialogs/OptDialogTexts.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/run/Runs.h"
#include "app/optimise/settings/XMSig.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Id = XMSigDialog::Id;
using Common = XParOptBaseDialog::Id;

// What XMSig::timeUnit holds for intraday; 0 stands for days. The combo box knows only the indexes
// 0 and 1, so timeUnitChanged() turns index 1 into this value.
constexpr int intradayUnit = 3;

dlg::Item numberField(Id id) {
    return dlg::editLine(id).right().chars(9).fixedWidth();
}

DialogTemplate mSigTemplate() {
    using namespace dlg;
    using Side = XParOptBaseDialog::Side;
    // The step kinds are marked as a radio set of their own because the dialog has a second pair
    // of radio buttons, saving or table, further down.
    const Item signals =
        dlg::Group{"Signaler",
                   {Grid{Row{nothing(), label("Intervall (%)")},
                         Row{checkBox(Id::Buy, "Köp"_1252), numberField(Id::BuyInterval)},
                         Row{checkBox(Id::Sell, "Sälj"_1252), numberField(Id::SellInterval)}},
                    label("Steglängd:"_1252),
                    Grid{Row{radioButton(Id::PercentStepKind, "%"), numberField(Id::PercentStep)},
                         Row{radioButton(Id::AbsoluteStepKind, "Absolut"), numberField(Id::Step)}}
                        .ownRadioSet()}};
    const Item watch =
        dlg::Group{"Bevakningstid",
                   {Form{{"Signaltid:", editLine(Id::SignalTime).chars(16)},
                         {"", Row{numberField(Id::Length), textBox(Id::LengthUnit).literal().chars(9)}}}}};
    const Item timeUnit = Form{{"Tidsintervall:", dropDownList(Id::TimeUnit).chars(10)},
                               {"Längd:"_1252, numberField(Id::Minutes)}};
    const Item results =
        dlg::Group{"Resultathantering",
                   {radioButton(Id::SaveOnly, "&Spara automatiskt"), radioButton(Id::ToTable, "Ta&bell"),
                    Form{{"Kommentar:", editLine(Id::Comment).chars(20)}},
                    checkBox(Id::NameInComment, "Modellnamn"), checkBox(Id::TypeInComment, "Signaltyp")}};
    return {
        "Morgondagens Signaler",
        Column{Row{Column{signals, watch, timeUnit, results, stretch()},
                   Column{checkBox(Common::ObjectKind, " &Objekt / Listor").chars(28),
                          XParOptBaseDialog::chosenList(Side::Objects),
                          XParOptBaseDialog::listButtons(Side::Objects),
                          Row{textBox(Common::ModelsLabel, "Modeller:").literal(), stretch(),
                              checkBox(Id::Best, "B&ästa modell"_1252)},
                          XParOptBaseDialog::chosenList(Side::Models),
                          XParOptBaseDialog::listButtons(Side::Models)}
                       .grow()},
               buttonRow({pushButton(Id::RemoveOld, "Radera"), pushButton(okId, "Beräkna"_1252).asDefault(),
                          pushButton(cancelId, "Avbryt"), pushButton(helpId, "&Hjälp"_1252)})}};
}

}  // namespace

// The constructor runs the whole dialog and writes the result before it returns, so the object is
// finished with once it has been built.
int runMSigDialog(VWindow* owner, OptimiseHost& host, const SignalTableOpener& openTable) {
    int result = 0;
    XMSigDialog dialog(owner, host, openTable, result);
    return result;
}

XMSigDialog::XMSigDialog(VWindow* owner, OptimiseHost& host, const SignalTableOpener& openTable, int& result)
    : XParOptBaseDialog(mSigTemplate(), owner) {
    {
        // The inner block ends the busy state as soon as the settings exist, well before the modal
        // loop starts.
        const BusyScope busy;
        // mSig() and the base's list methods dereference settings_, so it has to be set before any
        // control is filled.
        settings_ = std::make_unique<XMSig>(appContext(), host);
    }
    XMSig& settings = mSig();
    setHelpId(helpContext);
    removeOld_.setCallback([this](VButton&) { removeOldLevels(); });
    objectKind_.setChecked(!settings.useSet);

    buy_.setChecked(settings.buy);
    buyInterval_.setValue(settings.buyInterval);
    sell_.setChecked(settings.sell);
    sellInterval_.setValue(settings.sellInterval);
    absoluteStepKind_.setChecked(settings.absStep);
    step_.setValue(settings.step);
    percentStepKind_.setChecked(!settings.absStep);
    percentStep_.setValue(settings.percentStep);
    // Each of these four buttons affects which number fields are enabled, and buy and sell also
    // decide whether a scan can start, so they share one handler.
    for (VButton* button :
         {static_cast<VButton*>(&buy_), static_cast<VButton*>(&sell_),
          static_cast<VButton*>(&absoluteStepKind_), static_cast<VButton*>(&percentStepKind_)})
        button->setCallback([this](VButton&) { updateControls(); });

    timeUnit_.addText(text(Text::UnitDay));
    timeUnit_.addText(text(Text::UnitIntraday));
    // Any stored unit but 0 counts as intraday. The call of timeUnitChanged() below then
    // normalises it: a stored 1 selects index 1 and becomes 3, which is what isIntraday() compares
    // with.
    const bool intraday = settings.timeUnit != 0;
    timeUnit_.selectIndex(intraday ? 1 : 0);
    timeUnit_.setCallbacks([this](int index) { timeUnitChanged(index); });
    minutes_.setValue(settings.minutes);
    timeUnitChanged(intraday ? 1 : 0);

    saveOnly_.setChecked(!settings.toTable);
    toTable_.setChecked(settings.toTable);
    comment_.setText(settings.comment);
    nameInComment_.setChecked(settings.nameInComment);
    typeInComment_.setChecked(settings.buySellInComment);
    best_.setChecked(settings.best);
    models_.enable(!settings.best);
    best_.setCallback([this](VButton&) { bestClicked(); });
    // It ends in the virtual updateControls(). Called from this constructor's body, that is
    // already this class's version, so the interval and step fields get their first state here.
    refreshLists();

    result = runModal() && runFinished_ ? 1 : 0;
    // The frame's progress is reset before the early return, so a cancelled dialog clears it too.
    appContext().frame().setProgress(0);
    if (result != 1)
        return;
    // Values that run() copied for a scan that did not finish are not saved here, since a
    // cancelled dialog has returned above.
    settings.save();
    // The settings' own runFinished is tested here, not the dialog's flag of nearly the same name.
    // release() hands ownership to the opener and leaves settings_ null, so nothing after this may
    // call mSig().
    if (settings.toTable && openTable && settings.runFinished)
        openTable(std::unique_ptr<XMSig>(static_cast<XMSig*>(settings_.release())));
}

// The cast holds because the constructor puts an XMSig into settings_.
XMSig& XMSigDialog::mSig() const {
    return static_cast<XMSig&>(*settings_);
}

bool XMSigDialog::isIntraday() const {
    return mSig().timeUnit == intradayUnit;
}

// Shows the stored start and length of the chosen unit: index 0 takes start and length, index 1
// startIntraday and lengthIntraday. Only run() writes these two fields back, and only for the unit
// that is current then.
void XMSigDialog::timeUnitChanged(int index) {
    if (index < 0)
        return;
    XMSig& settings = mSig();
    const bool intraday = index != 0;
    settings.timeUnit = intraday ? intradayUnit : 0;
    signalTime_.setKeepTime(intraday);
    signalTime_.setTime(intraday ? settings.startIntraday : settings.start);
    length_.setValue(intraday ? settings.lengthIntraday : settings.length);
    minutes_.enable(intraday);
    lengthUnit_.setText(text(intraday ? Text::UnitPeriods : Text::UnitDays));
}

void XMSigDialog::updateControls() {
    step_.enable(absoluteStepKind_.isChecked());
    percentStep_.enable(!absoluteStepKind_.isChecked());
    // The base version sets runButton_ by its own rule, which asks for a selected model. It must
    // run before the rule below, or it would overwrite it.
    XParOptBaseDialog::updateControls();
    buyInterval_.enable(buy_.isChecked());
    sellInterval_.enable(sell_.isChecked());
    // Unlike an optimisation, a scan runs every listed model, selected or not.
    runButton_.enable((models_.count() > 0 || mSig().best) && settings_->objectCount() > 0 &&
                      (buy_.isChecked() || sell_.isChecked()));
}

void XMSigDialog::bestClicked() {
    mSig().best = best_.isChecked();
    models_.enable(!mSig().best);
    updateControls();
}

// Works directly on the host's guard and leaves settings and lists alone; without a guard the
// click does nothing.
void XMSigDialog::removeOldLevels() {
    const BusyScope busy;
    if (Guard* guard = mSig().host().guard())
        guard->removeExpiredLevels(0);
}

void XMSigDialog::run() {
    XMSig& settings = mSig();
    // Read from the settings, not from the combo box. timeUnit and best are missing from the
    // copying below because their handlers have already stored them.
    const bool intraday = isIntraday();
    settings.toTable = toTable_.isChecked();
    settings.minutes = minutes_.value();
    settings.buy = buy_.isChecked();
    settings.buyInterval = buyInterval_.value();
    settings.sellInterval = sellInterval_.value();
    settings.sell = sell_.isChecked();
    (intraday ? settings.lengthIntraday : settings.length) = length_.value();
    settings.nameInComment = nameInComment_.isChecked();
    settings.buySellInComment = typeInComment_.isChecked();
    settings.absStep = absoluteStepKind_.isChecked();
    settings.step = step_.value();
    settings.percentStep = percentStep_.value();
    settings.comment = comment_.getText();

    // Checked before it is stored, so an invalid time leaves the stored start as it was. The
    // dialog stays open, with the values above already taken.
    const Time signalTime = signalTime_.getTime();
    if (!signalTime.isValid())
        return showMessage(Text::BadStartTime);
    (intraday ? settings.startIntraday : settings.start) = signalTime;
    if (runSignals(settings)) {
        // Set before the dialog ends, as the constructor tests it once runModal() has returned.
        runFinished_ = true;
        endModal();
    } else if (settings.best) {
        // The scan with the best models may have changed which jobs are chosen.
        fillModelList();
    }
}

}  // namespace morvalen
