/*
 * Edits the range, step, decimals, margins and grid of a value axis. The constructor fills the
 * controls from the axis, and settings() reads them back into one ValueAxisSettings. That same
 * reading drives enableFields, which runs again after each click on a flag box, and the checks in
 * endModal, so the controls are the only state between opening and closing.
 */
#include "app/charts/dialogs/PropYScale.h"

#include "app/charts/dialogs/ChartDialogTexts.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/Messages.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using enum ValueAxisSettings::Flag;
using Id = PropYScale::Id;

constexpr int helpTopic = contextNumber(HelpContext::ValueAxis);

// The place in this list is the bit number in the stored flags: AutoMax is bit 0 and Centred bit
// 6. The order must therefore follow ValueAxisSettings::Flag.
constexpr Id flagIds[] = {Id::AutoMax,    Id::AutoMin,     Id::AutoStep, Id::AutoDecimals,
                          Id::PlusMargin, Id::MinusMargin, Id::Centred};

}  // namespace

// Static, since it is called for the base class's argument, before the dialog itself exists.
DialogTemplate PropYScale::layout() {
    using namespace dlg;
    const auto field = [](Id id) { return editLine(id).chars(10); };
    return {Text::ValueAxisCaption,
            Column{Grid{{label("Ma&x"), field(Id::Max), checkBox(Id::AutoMax, "Auto"),
                         checkBox(Id::PlusMargin, "+ (%)"), field(Id::Plus)},
                        {label("Mi&n"), field(Id::Min), checkBox(Id::AutoMin, "Auto"),
                         checkBox(Id::MinusMargin, "- (%)"), field(Id::Minus)},
                        {label("&Steg"), field(Id::Step), checkBox(Id::AutoStep, "Auto"),
                         checkBox(Id::Centred, "&Centrera (%)"), field(Id::Span)},
                        {label("&Decimaler"), field(Id::Decimals), checkBox(Id::AutoDecimals, "Auto"),
                         checkBox(Id::Grid, "Stöd&linjer"_1252)}},
                   buttonRow({okButton(), cancelButton(), fontButton(Id::Font), helpButton()})}};
}

PropYScale::PropYScale(VWindow* owner, const YScale& axis)
    : FontDialog(layout(), owner, helpTopic, Id::Font, axis.font()) {
    const ValueAxisSettings& shown = axis.settings();
    // A step below 1 needs more decimals: 0.0025 would read 0.00 with two of them, but reads
    // 0.0025 with four.
    const bool fine = shown.step < 1;
    for (FloatLine* line : {&max_, &min_, &step_}) {
        line->setFormat(fine ? "%7.4f" : "%7.2f");
        line->setStep(fine ? 0.1F : 10);
    }
    max_.setValue(shown.max);
    min_.setValue(shown.min);
    step_.setValue(shown.step);
    decimals_.setValue(shown.decimals);
    plus_.setValue(shown.plus);
    minus_.setValue(shown.minus);
    span_.setValue(shown.diff);
    grid_.setChecked(shown.grid);
    for (const Id id : flagIds) {
        // The number of boxes made so far is the bit of the next one, so this must be read before
        // emplace_back. The deque leaves earlier boxes where they are as it grows.
        const bool on = (shown.flags >> flagBoxes_.size() & 1) != 0;
        flagBoxes_.emplace_back(id, this, [this] { enableFields(); }).setChecked(on);
    }
    enableFields();
}

// Packs the boxes by position: with only the first and third checked, the flags are 1 | 4 = 5,
// which is AutoMax with AutoStep.
ValueAxisSettings PropYScale::settings() const {
    int flags = 0;
    for (std::size_t bit = 0; bit < flagBoxes_.size(); ++bit)
        flags |= flagBoxes_[bit].isChecked() << bit;
    return {.min = min_.value(),
            .max = max_.value(),
            .step = step_.value(),
            .decimals = decimals_.value(),
            .flags = flags,
            .grid = grid_.isChecked(),
            .plus = plus_.value(),
            .minus = minus_.value(),
            .diff = span_.value()};
}

// Centred rules out everything about the two ends and opens the span instead. Otherwise an end is
// typed by hand or automatic, and its margin box opens only when automatic. The percentage needs
// that box checked as well. Step and decimals depend on their own Auto box alone.
void PropYScale::enableFields() {
    const ValueAxisSettings now = settings();
    const bool hasEnds = !now.has(Centred);
    enableItem(Id::Max, hasEnds && !now.has(AutoMax));
    enableItem(Id::Min, hasEnds && !now.has(AutoMin));
    enableItem(Id::AutoMax, hasEnds);
    enableItem(Id::AutoMin, hasEnds);
    enableItem(Id::PlusMargin, hasEnds && now.has(AutoMax));
    enableItem(Id::MinusMargin, hasEnds && now.has(AutoMin));
    enableItem(Id::Plus, hasEnds && now.has(AutoMax) && now.has(PlusMargin));
    enableItem(Id::Minus, hasEnds && now.has(AutoMin) && now.has(MinusMargin));
    enableItem(Id::Step, !now.has(AutoStep));
    enableItem(Id::Decimals, !now.has(AutoDecimals));
    enableItem(Id::Span, now.has(Centred));
}

// A failed check shows a message and skips the base class's endModal. Equal ends are refused, and
// so is a step as large as the range: from 10 to 20, a step of 10 fails and 9 passes. An automatic
// step is not compared.
void PropYScale::endModal() {
    const ValueAxisSettings now = settings();
    if (now.min >= now.max)
        showMessage(Text::MaxNotAboveMin, Text::ValueAxisCaption);
    else if (!now.has(AutoStep) && now.step >= now.max - now.min)
        showMessage(Text::StepTooLarge, Text::ValueAxisCaption);
    else
        FontDialog::endModal();
}

}  // namespace morvalen
