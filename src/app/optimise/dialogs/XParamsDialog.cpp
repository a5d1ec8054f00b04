/*
 * Edits the ranges over which a job's parameters are optimised, in a grid with a fixed number of
 * rows that scrolls over a longer list. The rows show a window of ranges_, the dialog's working
 * copy, starting at firstVisible_. An edit is written to ranges_ first, and showRows then redraws
 * the row from it and recomputes the total, which enables or disables OK and Save. The job
 * receives the edited ranges on OK or Save.
 */
#include "app/optimise/dialogs/XParamsDialog.h"

#include <algorithm>
#include <cmath>

#include "app/host/Messages.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/dialogs/OptDialogTexts.h"
#include "app/optimise/dialogs/XParOptDialog.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/search/ParameterIterator.h"
#include "foundation/ui/window/Keys.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using Id = XParamsDialog::Id;
using Part = XParamsDialog::Column;
using colours::Black;
using colours::Red;

/// The bounds of a single-precision number, which the store keeps.
constexpr float largest = 3.37e38F;
// A smaller step gives no value count. It is shown in red, and it blocks OK and Save when the
// parameter is optimised and not kept.
constexpr double smallestWalkedStep = 0.0001;

// The number of rows is that of the visible controls, not of the parameters. The ids come from
// idOf, which the constructor also uses to attach its controls, so both must cover the same rows.
DialogTemplate paramsTemplate(int rows, bool scrolls) {
    using namespace dlg;
    Item grid = Grid{Row{label("Parameter"), label("Start"), label("Behåll"_1252), label("Min"), label("Max"),
                         label("Steg"), label("Kombinationer").right()}};
    for (int r = 0; r < rows; ++r) {
        const auto id = [r](Part column) { return XParamsDialog::idOf(r, column); };
        grid.add(Row{checkBox(id(Part::Optimise), "").literal().chars(20), editLine(id(Part::Start)).chars(9),
                     checkBox(id(Part::Keep), " ").centred(), editLine(id(Part::Min)).chars(9),
                     editLine(id(Part::Max)).chars(9), editLine(id(Part::Step)).chars(9),
                     textBox(id(Part::Count)).literal().right().chars(10)});
    }
    Item table = Row{grid.grow()};
    if (scrolls)
        table.add(scrollBar(Id::ScrollBar, true));
    return {"", Column{Group{"", {table}}, Row{stretch(), textBox(Id::Total).literal().right().chars(14)},
                       buttonRow({okButton().asDefault(), pushButton(Id::Default, "&Default"),
                                  pushButton(Id::Mean, "&Medel"), pushButton(Id::Save, "&Spara"),
                                  cancelButton(), helpButton()})}};
}

}  // namespace

/// A number field of a row, whose paging keys scroll the rows; Up and Down step it.
class XParamsDialog::Field : public FloatLine {
public:
    // The format here is only a start: showRows sets it for each parameter, as a row shows another
    // one after scrolling.
    Field(ControlId id, XParamsDialog& dialog)
        : FloatLine(id, &dialog, "%.0f", {-largest, largest}, 0, 1), dialog_(dialog) {}

    // Passing false makes scrollByKey refuse Up and Down, which then reach FloatLine. When there
    // is a scroll bar, Home and End move the rows and not the caret.
    bool keyDown(KeyCode key, char character) override {
        return dialog_.scrollByKey(key, false) || FloatLine::keyDown(key, character);
    }

private:
    XParamsDialog& dialog_;
};

int runParamsDialog(VWindow* owner, XOptPresentation& job) {
    int result = 0;
    XParamsDialog dialog(owner, job, result);
    return result;
}

// An empty result means that the step is too small to count with, which differs from a count of
// zero. The count can be negative, so callers raise it to 0.
std::optional<double> XParamsDialog::valueCount(const StdParameter& parameter) {
    if (parameter.step < smallestWalkedStep)
        return std::nullopt;
    return signedValueCountOf({parameter.start, parameter.lower, parameter.upper, parameter.step, 0});
}

// The template is built before rows_ exists, so the row count is worked out here and again below;
// the two must agree.
XParamsDialog::XParamsDialog(VWindow* owner, XOptPresentation& job, int& result)
    : VDialog(paramsTemplate(std::min(job.parameterCount(), visibleRows), job.parameterCount() > visibleRows),
              owner),
      job_(job),
      ranges_(job.getRanges()) {
    setHelpId(helpContext);
    setTitle(text(Text::ParameterSettings) + ":  " + job.displayName());
    for (const OptimisableParameter& parameter : job.presentation().getOptParams())
        names_.push_back(parameter.name);
    // Gives names_ the length of ranges_, so that an index valid for one is valid for the other; a
    // parameter without a name gets a blank one.
    names_.resize(ranges_.size());

    const int shown = std::min(job.parameterCount(), visibleRows);
    for (int r = 0; r < shown; ++r) {
        Row& row = rows_.emplace_back();
        row.optimise = std::make_unique<VCheckBox>(idOf(r, Column::Optimise), this);
        row.start = std::make_unique<Field>(idOf(r, Column::Start), *this);
        row.minimum = std::make_unique<Field>(idOf(r, Column::Min), *this);
        row.maximum = std::make_unique<Field>(idOf(r, Column::Max), *this);
        row.step = std::make_unique<Field>(idOf(r, Column::Step), *this);
        row.count = std::make_unique<VTextBox>(idOf(r, Column::Count), this);
        row.keep = std::make_unique<VCheckBox>(idOf(r, Column::Keep), this);
        // The callbacks capture the row and not the parameter. parameterOf adds the scroll
        // position at the time of the click, so they stay right after scrolling.
        row.optimise->setCallback([this, r](VButton& box) {
            parameterOf(r).optimise = static_cast<VCheckBox&>(box).isChecked();
            showRows(r, r);
        });
        row.keep->setCallback([this, r](VButton& box) {
            parameterOf(r).keep = static_cast<VCheckBox&>(box).isChecked();
            showRows(r, r);
        });
        for (const auto& [field, column] : {std::pair{row.start.get(), Column::Start},
                                            {row.minimum.get(), Column::Min},
                                            {row.maximum.get(), Column::Max},
                                            {row.step.get(), Column::Step}})
            field->setChangeCallback([this, r, column](VEditBox&) { valueChanged(r, column); });
    }
    if (job.parameterCount() > visibleRows) {
        scrollBar_ = std::make_unique<VScrollBar>(Id::ScrollBar, this);
        // The highest position puts the last parameter in the last row. If visibleRows were 10, 14
        // parameters would give positions 0 to 4, and position 4 would show parameters 4 to 13.
        scrollBar_->setRange(job.parameterCount() - visibleRows, 0, 1, visibleRows);
        scrollBar_->setCallback([this](int position) { scrolled(position); });
        scrollBar_->setNotifyOnSet(true);
    }
    defaultButton_.setCallback([this](VButton&) { defaultClicked(); });
    meanButton_.setCallback([this](VButton&) { meanClicked(); });
    saveButton_.setCallback([this](VButton&) { saveClicked(); });
    showAllRows();

    // Cancel drops the working copy, but not what Save or Default has already done to the job.
    result = runModal() ? 1 : 0;
    if (result == 1)
        job_.setRanges(ranges_);
}

// Defined here because destroying the rows needs the full definition of Field, which only this
// file has.
XParamsDialog::~XParamsDialog() = default;

// With firstVisible_ 4, row 2 is ranges_[6]. The index is not checked, so the row must be one of
// rows_.
StdParameter& XParamsDialog::parameterOf(int row) {
    return ranges_[static_cast<std::size_t>(firstVisible_ + row)];
}

void XParamsDialog::showAllRows() {
    showRows(0, static_cast<int>(rows_.size()) - 1);
}

// Both ends are included. With no rows, last is -1 and only the total is updated.
void XParamsDialog::showRows(int first, int last) {
    // While this is set, valueChanged ignores changes, so the values put into the fields below are
    // not taken for edits and do not call this method again.
    filling_ = true;
    for (int r = first; r <= last; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        StdParameter& parameter = parameterOf(r);
        row.optimise->setText(names_[static_cast<std::size_t>(firstVisible_ + r)]);
        const std::string_view format = parameter.isInteger ? "%.0f" : "%.3f";
        // The rounding changes ranges_ itself and not just the display, so the counts below use
        // the rounded values.
        if (parameter.isInteger) {
            // Half away from zero: 2.5 is 3 and -2.5 is -3.
            parameter.start = std::round(parameter.start);
            parameter.upper = std::round(parameter.upper);
            parameter.lower = std::round(parameter.lower);
        }
        for (Field* field : {row.start.get(), row.minimum.get(), row.maximum.get(), row.step.get()})
            field->setFormat(format);
        row.start->setValue(static_cast<float>(parameter.start));
        row.maximum->setValue(static_cast<float>(parameter.upper));
        row.minimum->setValue(static_cast<float>(parameter.lower));
        // The limits depend on the parameter's kind and are set before the value, as the row may
        // have shown another kind until now.
        row.step->setRange(parameter.isInteger ? 1.0F : 0.0F, largest);
        row.step->setValue(static_cast<float>(parameter.step));

        const std::optional<double> count = valueCount(parameter);
        row.count->setText(count ? formatText("%d", static_cast<int>(std::max(*count, 0.0))) : std::string());
        row.optimise->setChecked(parameter.optimise);
        row.keep->setChecked(parameter.keep);
        row.keep->enable(parameter.optimise);
        // Only a parameter that is optimised and not kept runs through its range, so only then can
        // its bounds and step be edited. The start value stays open in every case.
        const bool walked = parameter.optimise && !parameter.keep;
        for (Field* field : {row.minimum.get(), row.maximum.get(), row.step.get()})
            field->enable(walked);

        // With start 5, minimum 10 and maximum 20, the start and the minimum turn red and the
        // maximum stays black. A kept parameter's start is not marked.
        const bool startOutside = parameter.start < parameter.lower || parameter.start > parameter.upper;
        row.start->setTextColor(startOutside && !parameter.keep ? Red : Black);
        row.maximum->setTextColor(
            parameter.upper < parameter.lower || parameter.upper < parameter.start ? Red : Black);
        row.minimum->setTextColor(
            parameter.lower > parameter.upper || parameter.lower > parameter.start ? Red : Black);
        row.step->setTextColor(parameter.step < smallestWalkedStep ? Red : Black);
        row.count->enable(walked && count && !startOutside);
    }
    filling_ = false;
    // The total covers all parameters, including those scrolled out of view.
    showTotal();
}

// Multiplies the value counts of the optimised parameters: 5 values and 4 values make 20. A kept
// parameter leaves the product as it is, so if all the optimised ones are kept the total is 1 and
// OK is enabled.
void XParamsDialog::showTotal() {
    double total = 1;
    bool valid = true;
    bool anyOptimised = false;
    for (const StdParameter& parameter : ranges_) {
        if (!parameter.optimise)
            continue;
        anyOptimised = true;
        if (parameter.keep)
            continue;
        const std::optional<double> count = valueCount(parameter);
        if (!count)
            valid = false;
        if (parameter.start < parameter.lower || parameter.start > parameter.upper)
            valid = false;
        // A missing count enters as 0, which blanks the total as well as making the ranges
        // invalid.
        total *= std::max(count.value_or(0), 0.0);
    }
    total_.setText(anyOptimised && total > 0 ? XParOptDialog::formatCount(total) : std::string());
    // A start outside its bounds blocks OK and Save even when a total is shown.
    const bool usable = valid && total >= 1 && anyOptimised;
    okButton_.enable(usable);
    saveButton_.enable(usable);
}

// Only the changed field is read back, because the fields hold single-precision copies and reading
// them all could alter values nobody edited.
void XParamsDialog::valueChanged(int row, Column column) {
    if (filling_)
        return;
    Row& controls = rows_[static_cast<std::size_t>(row)];
    StdParameter& parameter = parameterOf(row);
    Field* field = nullptr;
    switch (column) {
    case Column::Start: field = controls.start.get(), parameter.start = field->value(); break;
    case Column::Min: field = controls.minimum.get(), parameter.lower = field->value(); break;
    case Column::Max: field = controls.maximum.get(), parameter.upper = field->value(); break;
    case Column::Step: field = controls.step.get(), parameter.step = field->value(); break;
    default: return;
    }
    // Each keystroke shows the value in its format at once, with the caret where it was.
    const int caret = field->selection().start;
    showRows(row, row);
    field->setSelection(caret, caret);
}

void XParamsDialog::scrolled(int position) {
    // The bar's callback and scrollByKey can both report the same move; the second report ends
    // here.
    if (position == firstVisible_)
        return;
    // This must change before the redraw, which finds parameters and names through it.
    firstVisible_ = position;
    showAllRows();
}

// Returns true when the key was used. Without a scroll bar it refuses every key, so they keep
// their usual meaning.
bool XParamsDialog::scrollByKey(KeyCode key, bool lines) {
    if (!scrollBar_ || scrollBar_->handle() == 0)
        return false;
    const int position = scrollBar_->getPosition();
    switch (plainKey(key)) {
    case Key::PageUp: scrollBar_->setPosition(position - visibleRows); break;
    case Key::PageDown: scrollBar_->setPosition(position + visibleRows); break;
    case Key::Home: scrollBar_->setPosition(0); break;
    case Key::End: scrollBar_->setPosition(scrollBar_->maximum()); break;
    case Key::Up:
        if (!lines)
            return false;
        scrollBar_->setPosition(position - 1);
        break;
    case Key::Down:
        if (!lines)
            return false;
        scrollBar_->setPosition(position + 1);
        break;
    default: return false;
    }
    // The position is read back from the bar, since the sum asked for can lie beyond either end of
    // the range.
    scrolled(scrollBar_->getPosition());
    return true;
}

// Here Up and Down also scroll, one row at a time; inside a number field they change the value
// instead.
bool XParamsDialog::keyDown(KeyCode key, char character) {
    return scrollByKey(key, true) || VDialog::keyDown(key, character);
}

void XParamsDialog::defaultClicked() {
    // This reloads the job's own ranges, so a later Cancel does not bring back the ones it had
    // before.
    job_.loadRanges();
    ranges_ = job_.getRanges();
    showAllRows();
}

void XParamsDialog::meanClicked() {
    std::optional<std::vector<double>> means;
    {
        // The busy scope ends with this block, before a message can be shown.
        const BusyScope busy;
        means = job_.meanStoredParameters();
    }
    if (!means)
        return showMessage(Text::NoneStored);
    // Stops at the shorter of the two lists. The bounds are widened to take in the new start: a
    // mean of 12 with bounds 5 and 10 gives 5 to 12. The step and the optimise and keep marks stay
    // as they are.
    for (std::size_t i = 0; i < ranges_.size() && i < means->size(); ++i) {
        StdParameter& parameter = ranges_[i];
        parameter.start = (*means)[i];
        parameter.upper = std::max(parameter.upper, parameter.start);
        parameter.lower = std::min(parameter.lower, parameter.start);
    }
    showAllRows();
}

void XParamsDialog::saveClicked() {
    // saveRanges takes no ranges and works on the job's own, so the working copy has to go to the
    // job first. The dialog stays open, and a later Cancel does not undo this.
    job_.setRanges(ranges_);
    if (!job_.saveRanges())
        showMessage(Text::CannotUpdateDatabase, Text::ErrorCaption);
}

}  // namespace morvalen
