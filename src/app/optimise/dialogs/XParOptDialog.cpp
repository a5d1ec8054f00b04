/*
 * Shows the optimisation dialog and carries its controls to and from an XParOpt settings object.
 * The constructor makes the settings, fills the controls, runs the dialog modally and deals with
 * the outcome, so the object has done its work by the time construction ends. While it is open,
 * updateControls rebuilds the chosen jobs from the selected models, and run copies the remaining
 * controls into the settings before it starts the optimisation. Only a run that succeeds sets
 * runFinished_, which decides whether the settings are saved and perhaps handed on to a result
 * table.
 */
#include "app/optimise/dialogs/XParOptDialog.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/optimise/dialogs/OptDialogTexts.h"
#include "app/optimise/dialogs/XOptProfitTestDialog.h"
#include "app/optimise/dialogs/XParamsDialog.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/run/Runs.h"
#include "app/optimise/settings/XParOpt.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using Id = XParOptDialog::Id;
using Common = XParOptBaseDialog::Id;

// The index of the intraday unit in the time unit box; it must match the order in which the
// constructor adds day, week, month and intraday, 0 to 3.
constexpr int intraday = 3;

DialogTemplate parOptTemplate() {
    using namespace dlg;
    using Side = XParOptBaseDialog::Side;
    return {
        "Parameteroptimering",
        Column{
            Row{Column{
                    Group{"T&idsintervall",
                          {Form{{"Typ:", dropDownList(Id::TimeUnit).chars(10)}},
                           Row{label("Start:"), editLine(Id::Start).chars(10), label("_"), label("Slut:"),
                               editLine(Id::Stop).chars(10)},
                           Row{textBox(Id::MinutesLabel, "Intervall minuter:").literal(),
                               editLine(Id::Minutes).chars(5).fixedWidth()}}},
                    Form{{"Typ av vinsttest", dropDownList(Id::ProfitType).chars(10)}},
                    Row{textBox(Id::TypeLabel, "Typ:").collapsible(),
                        dropDownList(Id::ParameterType).chars(10).collapsible()},
                    Group{"Resultathantering",
                          {radioButton(Id::SaveOnly, "&Spara automatiskt"),
                           Row{radioButton(Id::ToTable, "Ta&bell"),
                               editLine(Id::NumberInTable).chars(6).fixedWidth()},
                           checkBox(Id::Mean, "&Medelvärde"_1252), checkBox(Id::RemoveFailed, "Radera")}},
                    Row{label("Antal kombinationer:"), textBox(Id::Combinations).literal().chars(12)},
                    Row{pushButton(Id::Parameters, "&Parametrar"), pushButton(Id::ProfitTest, "&Vinsttest")},
                    stretch()},
                Column{checkBox(Common::ObjectKind, " &Objekt / Listor").chars(28),
                       XParOptBaseDialog::chosenList(Side::Objects),
                       XParOptBaseDialog::listButtons(Side::Objects),
                       textBox(Common::ModelsLabel, "Modeller:").literal(),
                       XParOptBaseDialog::chosenList(Side::Models),
                       XParOptBaseDialog::listButtons(Side::Models)}
                    .grow()},
            buttonRow({pushButton(okId, "&Kör"_1252).asDefault(), pushButton(cancelId, "Avbryt"),
                       pushButton(helpId, "&Hjälp"_1252)})}};
}

}  // namespace

// The constructor returns only after the dialog has closed, and by then it has written result.
int runParOptDialog(VWindow* owner, OptimiseHost& host, const ResultTableOpener& openTable) {
    int result = 0;
    XParOptDialog dialog(owner, host, openTable, result);
    return result;
}

std::string XParOptDialog::formatCount(double count) {
    return formatText("%G", count);
}

XParOptDialog::XParOptDialog(VWindow* owner, OptimiseHost& host, const ResultTableOpener& openTable,
                             int& result)
    : XParOptBaseDialog(parOptTemplate(), owner), tableAvailable_(static_cast<bool>(openTable)) {
    {
        // The block ends the busy scope before the modal loop starts.
        const BusyScope busy;
        // This must come before anything that calls parOpt(), which dereferences settings_.
        settings_ = std::make_unique<XParOpt>(appContext(), host);
    }
    XParOpt& settings = parOpt();
    setHelpId(helpContext);
    // The profit type box has no callback of its own, so its choice is read here before the test
    // dialog opens on the settings.
    profitTest_.setCallback([this](VButton&) {
        readProfitType();
        runOptProfitTestDialog(this, parOpt().profitTest);
    });
    parameters_.setCallback([this](VButton&) { openParameters(); });

    // The box is the inverse of useSet: checked means that useSet is false.
    objectKind_.setChecked(!settings.useSet);
    for (const TextId unit : {Text::UnitDay, Text::UnitWeek, Text::UnitMonth, Text::UnitIntraday})
        timeUnit_.addText(text(unit));
    timeUnit_.selectIndex(std::clamp(settings.timeUnit, 0, intraday));
    timeUnit_.setCallbacks([this](int unit) { timeUnitChanged(unit); });
    start_.setTime(settings.start);
    stop_.setTime(settings.stop);
    minutes_.setValue(settings.minutes);
    // As if the unit had changed to the stored one.
    const int stored = settings.timeUnit;
    // timeUnitChanged ignores an unchanged unit and touches the minutes controls only when
    // intraday is entered or left. The setting is therefore put on the other side first: a stored
    // 1 becomes 3 for a moment, and the call then hides the minutes line and restores 1.
    settings.timeUnit = stored == intraday ? 0 : intraday;
    timeUnitChanged(stored);

    profitType_.addText(text(Text::ProfitNormal));
    profitType_.addText(text(Text::ProfitYield));
    profitType_.selectIndex(settings.typeOfProfit == ProfitMode::Yield ? 1 : 0);

    // Without an opener the table choice is off and disabled, whatever the settings say.
    const bool toTable = settings.toTable && tableAvailable_;
    saveOnly_.setChecked(!toTable);
    toTable_.setChecked(toTable);
    toTable_.enable(tableAvailable_);
    saveOnly_.setCallback([this](VButton&) { resultKindClicked(); });
    toTable_.setCallback([this](VButton&) { resultKindClicked(); });
    numberInTable_.setValue(std::clamp(settings.numberInTable, 1, 10000));
    mean_.setChecked(settings.mean);
    mean_.setCallback([this](VButton&) { resultKindClicked(); });
    removeFailed_.setChecked(settings.remNotOptable);

    // The parameter type row appears only when this entry is non-zero; a missing entry counts as
    // 0. The type is stored as soon as it is picked, so run() does not read it.
    const bool hasTypes = appContext().ini().getInt("OPT", "OPTSU", 0) != 0;
    showItem(Id::TypeLabel, hasTypes);
    showItem(Id::ParameterType, hasTypes);
    if (hasTypes) {
        for (const TextId type : {Text::OwnParameterType, Text::ShortParameterType, Text::LongParameterType})
            parameterType_.addText(text(type));
        parameterType_.selectIndex(std::clamp(settings.type, 0, 2));
        parameterType_.setCallbacks([this](int type) { parOpt().type = std::max(type, 0); });
    }
    models_.setCallbacks([this](int) { updateControls(); }, [this](int) { openParameters(); });
    resultKindClicked();
    refreshLists();

    VDialog::runModal();
    // A completed run leaves the status line's bar full.
    appContext().frame().setProgress(0);
    // runFinished_ tells a completed run from a cancelled dialog; the return value of runModal is
    // not used.
    result = runFinished_ ? 1 : 0;
    if (result != 1)
        return;
    settings.save();
    // The opener becomes the owner and settings_ is left null, so nothing after this may call
    // parOpt(). Saving has to come first.
    if (settings.toTable && openTable && settings.runFinished)
        openTable(std::unique_ptr<XParOpt>(static_cast<XParOpt*>(settings_.release())));
}

// The cast holds because the constructor puts nothing but an XParOpt into settings_.
XParOpt& XParOptDialog::parOpt() const {
    return static_cast<XParOpt&>(*settings_);
}

void XParOptDialog::timeUnitChanged(int unit) {
    XParOpt& settings = parOpt();
    if (unit < 0 || unit == settings.timeUnit)
        return;
    // A change between day, week and month only stores the unit. The label is blanked, whereas the
    // edit line is hidden.
    if (unit == intraday || settings.timeUnit == intraday) {
        minutesLabel_.setText(unit == intraday ? text(Text::IntervalMinutes) : std::string());
        minutes_.show(unit == intraday);
    }
    settings.timeUnit = unit;
}

void XParOptDialog::resultKindClicked() {
    numberInTable_.enable(toTable_.isChecked());
    removeFailed_.enable(!mean_.isChecked());
}

// Any text other than the normal one, compared without case, counts as yield.
void XParOptDialog::readProfitType() {
    XParOpt& settings = parOpt();
    const ProfitMode mode =
        equalNoCase(profitType_.getText(), text(Text::ProfitNormal)) ? ProfitMode::Normal : ProfitMode::Yield;
    settings.setTypeOfProfit(mode);
}

void XParOptDialog::openParameters() {
    if (models_.selectedCount() > 0) {
        // The lookup goes through the chosen jobs, which updateControls keeps equal to the
        // selection; if no job is found, no dialog opens.
        if (XOptPresBase* job = settings_->findChosenJob(models_.selectedText(0)))
            runParamsDialog(this, static_cast<XOptPresentation&>(*job));
    }
    // The count may have changed.
    updateControls();
}

void XParOptDialog::updateControls() {
    XParOptBaseDialog::updateControls();
    parameters_.enable(models_.count() > 0);
    // The models that a run uses are the selected ones.
    settings_->clearChosen();
    for (const int index : models_.selectedIndexes())
        settings_->chooseJob(models_.itemText(index));
    // The models' combinations are added, then multiplied by the number of objects: models with
    // 100 and 20 combinations on 50 objects give 6000.
    double perObject = 0;
    for (int n = 0; n < settings_->countChosen(); ++n)
        perObject += static_cast<const XOptPresentation*>(settings_->getChosen(n))->GetCombinations();
    const double count = settings_->objectCount() * perObject;
    combinations_.setText(formatCount(count));
    // The count is a floating-point number, so 0.5 separates none from at least one. No objects or
    // no selected model disables the run button.
    runButton_.enable(count > 0.5);
}

void XParOptDialog::run() {
    XParOpt& settings = parOpt();
    settings.toTable = toTable_.isChecked();
    settings.numberInTable = numberInTable_.value();
    settings.mean = mean_.isChecked();
    settings.minutes = minutes_.value();
    settings.remNotOptable = removeFailed_.isChecked();
    readProfitType();

    // The period is stored only once both times have passed the checks; a refusal leaves the
    // dialog open.
    const Time start = start_.getTime();
    const Time stop = stop_.getTime();
    // When both times are invalid, the message is about the stop time.
    if (!start.isValid() || !stop.isValid())
        return showMessage(stop.isValid() ? Text::BadStartTime : Text::BadStopTime);
    // Equal times are refused too, as is a period over midnight such as 22:00 to 06:00.
    if (!(start < stop))
        return showMessage(Text::StartAfterStop);
    settings.start = start;
    settings.stop = stop;
    // If this returns false the dialog stays open, and the user can change something and run
    // again.
    if (runOptimisation(settings)) {
        runFinished_ = true;
        endModal();
    }
}

}  // namespace morvalen
