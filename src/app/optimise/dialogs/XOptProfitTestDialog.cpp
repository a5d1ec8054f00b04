/*
 * Edits a caller's ProfitTestSettings: the limits for an optimisation's results in every mode, and
 * the trade simulation's fields in the normal mode only. The constructor fills the controls, runs
 * the modal loop and, after OK, lets takeValues() write the settings before they are saved to the
 * ini. parameters_ also tells the mode: while it is null the group stays hidden and its settings
 * keep their values. The settings are held by reference but not written until the loop has ended
 * with OK.
 */
#include "app/optimise/dialogs/XOptProfitTestDialog.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/optimise/dialogs/OptDialogTexts.h"
#include "app/optimise/profit/ProfitTestSettings.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Id = XOptProfitTestDialog::Id;

// The order is tied to the stored number, which counts from 1: a setting of 4 selects
// Text::ChoiceClose. chosenNumber() reads the number back from the first character of the text, so
// order and texts have to agree.
constexpr TextId priceChoices[] = {Text::ChoiceNextClose, Text::ChoiceNextLow, Text::ChoiceNextMean,
                                   Text::ChoiceClose,     Text::ChoiceLow,     Text::ChoiceMean};
constexpr TextId runChoices[] = {Text::ChoiceStocks, Text::ChoiceBonds};

dlg::Item numberField(Id id) {
    return dlg::editLine(id).right().chars(10).fixedWidth();
}

DialogTemplate optProfitTestTemplate() {
    using namespace dlg;
    const Item conditions =
        Group{"Villkor",
              {Form{{"&Avkastning (%):", numberField(Id::MinYield)}},
               Group{"A&ntal affärer"_1252,
                     {Form{{"&Min:", numberField(Id::MinDeals)}, {"Ma&x:", numberField(Id::MaxDeals)}}}},
               Form{{"&Vinstaffärer (%):"_1252, numberField(Id::ProfDeals)},
                    {"&Innetid (%):", numberField(Id::MinIn)},
                    {"&Startförskjutning:"_1252, numberField(Id::StartOffset)}},
               stretch()}};
    // The group is part of the template in every mode; outside the normal one the constructor
    // hides it by its id.
    const Item parameters =
        Group{Id::Parameters,
              "Parametrar",
              {Grid{Row{textBox(Id::GlobalHeading, "Global").right(), nothing()},
                    Row{checkBox(Id::GlobCourtageBuy, "Courtage, köp (%):"_1252).with(Style::TextLeft),
                        numberField(Id::CostAtBuy)},
                    Row{checkBox(Id::GlobCourtageSell, "Courtage, sälj (%):"_1252).with(Style::TextLeft),
                        numberField(Id::CostAtSell)},
                    Row{checkBox(Id::GlobInterest, "Räntesats (%):"_1252).with(Style::TextLeft),
                        numberField(Id::Interest)},
                    Row{label("Spread, räntor:"_1252), numberField(Id::SpreadSB)}},
               Form{{"Köpprisalternativ:"_1252, dropDownList(Id::BuyPriceAlt).chars(28)},
                    {"Säljprisalternativ:"_1252, dropDownList(Id::SellPriceAlt).chars(28)},
                    {"Aktier eller Räntor:"_1252, dropDownList(Id::RunWhat).chars(28)},
                    {"Blankningsbelopp (%):", numberField(Id::ShortSum)}},
               checkBox(Id::UseStopLoss, "Använd stopplossvillkor:"_1252),
               Grid{Row{textBox(Id::StopLevelLabel, "- Stoppnivå från högsta kurs:"_1252),
                        numberField(Id::StopLevel)},
                    Row{textBox(Id::LossLevelLabel, "- Stoppnivå från köpkurs:"_1252),
                        numberField(Id::LossLevel)},
                    Row{label("Maxålder köpsignal vid start:"_1252), numberField(Id::OldSignalLen)}}}}
            .collapsible();
    return {"Vinsttest för optimering"_1252,
            Column{Row{conditions, parameters},
                   buttonRow({okButton().asDefault(), cancelButton(), helpButton()})}};
}

// Turns a stored number that counts from 1 into an index, after bringing it into range. With the
// two runChoices, 0 becomes 1 and selects index 0, while 7 becomes 2 and selects index 1. The
// choices must not be empty, as std::clamp needs a lower bound that is not above the upper.
void fillChoices(VComboBox& list, std::span<const TextId> choices, int value) {
    for (const TextId choice : choices)
        list.addText(text(choice));
    list.selectIndex(std::clamp(value, 1, static_cast<int>(choices.size())) - 1);
}

/// The digit that the chosen entry begins with.
int chosenNumber(const VComboBox& list, int fallback) {
    // A text that begins with '4' gives '4' - '0' = 4. An empty text, or one that begins with
    // anything but 1 to 9, gives the fallback.
    const std::string chosen = list.selectedText();
    return !chosen.empty() && chosen[0] >= '1' && chosen[0] <= '9' ? chosen[0] - '0' : fallback;
}

}  // namespace

/// The trade simulation's fields, made only for the normal run mode.
struct XOptProfitTestDialog::Parameters {
    explicit Parameters(XOptProfitTestDialog* dialog) : dialog(dialog) {}

    // Must stay the first member: members are initialised in the order of their declaration, and
    // each control below takes this pointer in its initialiser.
    XOptProfitTestDialog* dialog;
    VCheckBox globCourtageBuy{Id::GlobCourtageBuy, dialog};
    FloatLine costAtBuy{Id::CostAtBuy, dialog, "%.2f", {0, 1000}, 0, 0.1F};
    VCheckBox globCourtageSell{Id::GlobCourtageSell, dialog};
    FloatLine costAtSell{Id::CostAtSell, dialog, "%.2f", {0, 1000}, 0, 0.1F};
    VCheckBox globInterest{Id::GlobInterest, dialog};
    FloatLine interest{Id::Interest, dialog, "%.2f", {0, 10000}};
    FloatLine spreadSB{Id::SpreadSB, dialog, "%.2f", {0, 10000}};
    VComboBox buyPriceAlt{Id::BuyPriceAlt, dialog};
    VComboBox sellPriceAlt{Id::SellPriceAlt, dialog};
    VComboBox runWhat{Id::RunWhat, dialog};
    FloatLine shortSum{Id::ShortSum, dialog, "%.2f", {0, 1000000}};
    VCheckBox useStopLoss{Id::UseStopLoss, dialog};
    FloatLine stopLevel{Id::StopLevel, dialog, "%.2f", {0, 100}};
    FloatLine lossLevel{Id::LossLevel, dialog, "%.2f", {0, 100}};
    IntLine oldSignalLen{Id::OldSignalLen, dialog, "%d", {0, 10000}};
};

// The dialog runs inside the constructor, which has set the result by the time it returns.
int runOptProfitTestDialog(VWindow* owner, ProfitTestSettings& settings) {
    int result = 0;
    XOptProfitTestDialog dialog(owner, settings, result);
    return result;
}

XOptProfitTestDialog::XOptProfitTestDialog(VWindow* owner, ProfitTestSettings& settings, int& result)
    : VDialog(optProfitTestTemplate(), owner), settings_(settings) {
    setHelpId(helpContext);
    minYield_.setValue(settings.minYield);
    minDeals_.setValue(settings.minDeals);
    maxDeals_.setValue(settings.maxDeals);
    profDeals_.setValue(settings.profDeals);
    minIn_.setValue(settings.minIn);
    startOffset_.setValue(settings.startOffset);

    // linkedBoxClicked() dereferences parameters_, so its callbacks are connected only in this
    // branch, after the object has been made.
    if (settings.mode == ProfitMode::Normal) {
        parameters_ = std::make_unique<Parameters>(this);
        Parameters& p = *parameters_;
        p.globCourtageBuy.setChecked(settings.globCourtageBuy);
        p.costAtBuy.setValue(settings.costAtBuy);
        p.globCourtageSell.setChecked(settings.globCourtageSell);
        p.costAtSell.setValue(settings.costAtSell);
        p.globInterest.setChecked(settings.globInterest);
        p.interest.setValue(settings.interest);
        p.spreadSB.setValue(settings.spreadSB);
        fillChoices(p.buyPriceAlt, priceChoices, settings.buyPriceAlt);
        fillChoices(p.sellPriceAlt, priceChoices, settings.sellPriceAlt);
        fillChoices(p.runWhat, runChoices, settings.runWhat);
        p.shortSum.setValue(settings.shortSum);
        p.useStopLoss.setChecked(settings.useStopLoss);
        p.stopLevel.setValue(settings.stopLevel);
        p.lossLevel.setValue(settings.lossLevel);
        p.oldSignalLen.setValue(settings.oldSignalLen);
        for (const auto& [box, id] : {std::pair{&p.globCourtageBuy, Id::GlobCourtageBuy},
                                      {&p.globCourtageSell, Id::GlobCourtageSell},
                                      {&p.globInterest, Id::GlobInterest},
                                      {&p.useStopLoss, Id::UseStopLoss}}) {
            // The id is captured by value, since the pair it comes from is gone when the user
            // clicks.
            box->setCallback([this, id](VButton&) { linkedBoxClicked(id); });
            // The same handler gives the dependent fields their first state, from the box values
            // set above.
            linkedBoxClicked(id);
        }
    } else {
        hideItemKeepingCorner(Id::Parameters);
    }
    minYield_.setFocus();

    result = runModal() ? 1 : 0;
    if (result == 1) {
        // Has to come before save(), which would otherwise write the old values. After a cancel
        // neither is called, and the caller's settings stay as they were.
        takeValues();
        settings_.save(appContext().ini());
    }
}

// Defined here because Parameters is only declared in the header, and unique_ptr needs the
// complete type to delete it.
XOptProfitTestDialog::~XOptProfitTestDialog() = default;

// The boxes work in opposite directions: a ticked global box disables the number field beside it,
// while a ticked stop loss box enables the fields that belong to it. Requires parameters_.
void XOptProfitTestDialog::linkedBoxClicked(Id box) {
    Parameters& p = *parameters_;
    switch (box) {
    case Id::GlobCourtageBuy: p.costAtBuy.enable(!p.globCourtageBuy.isChecked()); break;
    case Id::GlobCourtageSell: p.costAtSell.enable(!p.globCourtageSell.isChecked()); break;
    case Id::GlobInterest: p.interest.enable(!p.globInterest.isChecked()); break;
    // Reached only for Id::UseStopLoss, the one other box that the constructor connects. The two
    // labels have no control object of their own, so they are switched by id together with their
    // fields.
    default: {
        const bool on = p.useStopLoss.isChecked();
        for (const Id id : {Id::StopLevelLabel, Id::StopLevel, Id::LossLevelLabel, Id::LossLevel})
            enableItem(id, on);
    }
    }
}

// Equal limits pass: 5 and 5 closes the dialog, while a minimum of 5 with a maximum of 4 shows the
// message and returns without reaching the base class, so the modal loop goes on.
void XOptProfitTestDialog::endModal() {
    if (maxDeals_.value() < minDeals_.value())
        return showMessage(Text::MinDealsAboveMax);
    VDialog::endModal();
}

// Copies without checking; the comparison of the two deal limits is left to endModal().
void XOptProfitTestDialog::takeValues() {
    ProfitTestSettings& s = settings_;
    s.minYield = minYield_.value();
    s.maxDeals = maxDeals_.value();
    s.minDeals = minDeals_.value();
    s.profDeals = profDeals_.value();
    s.minIn = minIn_.value();
    s.startOffset = startOffset_.value();
    // Outside the normal mode the fields below were never made, so their settings are left
    // untouched.
    if (!parameters_)
        return;
    const Parameters& p = *parameters_;
    // Disabled fields are read as well: a cost beside a ticked global box is stored together with
    // the box's state, and does not replace it.
    s.costAtBuy = p.costAtBuy.value();
    s.costAtSell = p.costAtSell.value();
    s.globCourtageBuy = p.globCourtageBuy.isChecked();
    s.globCourtageSell = p.globCourtageSell.isChecked();
    s.interest = p.interest.value();
    s.globInterest = p.globInterest.isChecked();
    s.spreadSB = p.spreadSB.value();
    // The present setting is the fallback, so a choice without a readable number changes nothing.
    s.buyPriceAlt = chosenNumber(p.buyPriceAlt, s.buyPriceAlt);
    s.sellPriceAlt = chosenNumber(p.sellPriceAlt, s.sellPriceAlt);
    s.runWhat = chosenNumber(p.runWhat, s.runWhat);
    s.shortSum = p.shortSum.value();
    s.useStopLoss = p.useStopLoss.isChecked();
    s.stopLevel = p.stopLevel.value();
    s.lossLevel = p.lossLevel.value();
    s.oldSignalLen = p.oldSignalLen.value();
}

}  // namespace morvalen
