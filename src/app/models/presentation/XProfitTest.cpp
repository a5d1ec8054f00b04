/*
 * Keeps the settings of a trading simulation as variables and turns them, with an instrument and
 * four optional signals, into the operator block "VTST". One table fixes the order of the
 * settings, and a setting's position there is also its position in the variable list, among the
 * form rows and in the file. The list is brought to the table's length both on construction and
 * after reading. The instrument and the signals belong to the presentation, so they are held as
 * plain pointers, cleared when a variable goes, and stored in the file as positions.
 */
#include "app/models/presentation/XProfitTest.h"

#include "app/indicators/operators/Specification.h"
#include "app/models/PresentationTexts.h"
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

const TextId priceChoices[] = {Text::ChoiceNextClose, Text::ChoiceNextLow, Text::ChoiceNextMean,
                               Text::ChoiceClose,     Text::ChoiceLow,     Text::ChoiceMean};
const TextId assetChoices[] = {Text::ChoiceStocks, Text::ChoiceBonds};

// A row of the table below, found by its position, so a new setting needs the same place here and
// in `ProfitSetting`. Settings without `choices` get a form row without alternatives.
struct Setting {
    TextId name;
    FXVarType type = FX_VARTYPE_REAL;
    std::string_view initialValue;
    std::string_view key;  ///< among the operator's parameters
    std::span<const TextId> choices = {};
};

/// By `ProfitSetting`.
const Setting settingTable[] = {
    {Text::SettingStartOffset, FX_VARTYPE_INTEGER, "50", "Start Offset"},
    {Text::SettingBuyCourtage, FX_VARTYPE_REAL, "0", "CostAtBuy"},
    {Text::SettingSellCourtage, FX_VARTYPE_REAL, "0", "CostAtSell"},
    {Text::SettingInterest, FX_VARTYPE_REAL, "8", "Interest"},
    {Text::SettingSpread, FX_VARTYPE_REAL, "0", "SpreadSB"},
    {Text::SettingBuyPrice, FX_VARTYPE_STRING, Text::ChoiceClose.text, "BuyPriceAlt", priceChoices},
    {Text::SettingSellPrice, FX_VARTYPE_STRING, Text::ChoiceClose.text, "SellPriceAlt", priceChoices},
    {Text::SettingStocksOrBonds, FX_VARTYPE_STRING, Text::ChoiceStocks.text, "RunWhat", assetChoices},
    {Text::SettingShortSum, FX_VARTYPE_REAL, "0", "ShortSum"},
    {Text::SettingUseStopLoss, FX_VARTYPE_BOOLEAN, "0", "UseStopLoss"},
    {Text::SettingStopLevel, FX_VARTYPE_REAL, "5", "StopLevel"},
    {Text::SettingLossLevel, FX_VARTYPE_REAL, "4", "LossLevel"},
    {Text::SettingOldSignal, FX_VARTYPE_INTEGER, "10", "OldSignalLen"},
};
constexpr int settingCount = std::size(settingTable);

constexpr int reservedBytes = 4;

/// A signal that never fires, over the dates of `instrument`.
void addSilentSignal(ParameterBlock& input, const XVariable& instrument, const XAnalysisPeriod& period) {
    ParameterBlock& spec = input.addBlock("OprSpec");
    spec.setText("OprName", "BOOLCONST");
    ParameterBlock& parameters = spec.addBlock("OprPB");
    parameters.setText("BoolVal", "FALSE");
    // The constant gets its dates from an input of its own, the closing prices of the instrument.
    ParameterBlock& dates = parameters.addBlock(inputKey(1));
    period.addRawSpec(dates, instrument.getParamIndex(), instrument.itemCode());
    dates.setText("vecName", seriesKey(MemberIndex::Close));
    input.setText("vecName", "Output");
}

}  // namespace

XProfitTest::XProfitTest(XPresentation& owner) : owner_(owner) {
    createVariables();
}

void XProfitTest::createVariables() {
    // The form rows point at the settings, so they go before any setting is removed;
    // getPropertyLines() makes them again on demand.
    propertyLines_.clear();
    while (settings_.count() > settingCount)
        settings_.removeAt(-1);
    // Keeps the settings that are there and adds the rest with their initial values. A list of 11
    // gets the last two of the 13, LossLevel "4" and OldSignalLen "10". The trimming above must
    // come first, since subspan() may not start beyond the table's end.
    for (const Setting& missing : std::span(settingTable).subspan(settings_.count()))
        settings_.add(text(missing.name), missing.type).setValueText(missing.initialValue, true);
    IdentifierCounter counter{specTag::firstProfitSetting};
    settings_.renumber(counter);
}

XVariable& XProfitTest::setting(ProfitSetting which) const {
    return *settings_.at(static_cast<int>(which));
}

XPropertyLineList& XProfitTest::getPropertyLines() {
    // Starting from the present count makes a second call add nothing, while an emptied list is
    // built anew. Row i always belongs to setting i.
    for (int i = propertyLines_.count(); i < settingCount; ++i) {
        XPropertyLine& line = propertyLines_.add(PropertyKind::Parameter, settings_.at(i));
        for (const TextId& choice : settingTable[i].choices)
            line.addAlternative(text(choice));
    }
    return propertyLines_;
}

void XProfitTest::addOprSpec(ParameterBlock& block) const {
    ParameterBlock& spec = block.addBlock("OprSpec");
    spec.setText("OprName", "VTST");
    ParameterBlock& parameters = spec.addBlock("OprPB");
    for (int i = 0; i < settingCount; ++i)
        settings_.at(i)->addToBlock(parameters, settingTable[i].key);
    parameters.setText("Filename", "PROFIT.TXT", specTag::profitReport);

    // The operator tells its inputs apart by number: 1 to 4 are low, high, close and volume, 5 to
    // 8 the buy, sell, short and cover signals. A missing signal therefore still takes its number,
    // with a constant FALSE; without a short signal that is input 7.
    int inputs = 0;
    const auto addInput = [&]() -> ParameterBlock& { return parameters.addBlock(inputKey(++inputs)); };
    const XVariable& instrument = object ? *object : *owner_.mainObject();
    for (const auto series : {MemberIndex::Low, MemberIndex::High, MemberIndex::Close, MemberIndex::Volume})
        instrument.addVectorSpec(addInput(), series);
    for (const XVariable* signal : {buySignal, sellSignal, shortSignal, coverSignal}) {
        ParameterBlock& input = addInput();
        if (signal) {
            owner_.addOprSpec(input);
            input.setText("vecName", signal->name());
        } else {
            addSilentSignal(input, instrument, owner_.period);
        }
        input.setText("VecType", "Bool");
    }
}

std::unique_ptr<XLegendLine> XProfitTest::createLegendLine(XGraph* graph) const {
    const std::pair<TextId, ProfitSetting> parts[] = {
        {Text::LegendBuyCourtage, ProfitSetting::BuyCourtage},
        {Text::LegendSellCourtage, ProfitSetting::SellCourtage},
        {Text::LegendInterest, ProfitSetting::Interest},
        {Text::LegendStopLoss, ProfitSetting::UseStopLoss},
    };
    auto line = std::make_unique<XLegendLine>(graph);
    for (const auto& [words, which] : parts) {
        line->insertText(-1, text(words));
        line->insertVariable(-1, setting(which));
    }
    return line;
}

// A cleared pointer is a valid state: addOprSpec() then falls back on the main object or a silent
// signal.
void XProfitTest::forget(const XElement& element) {
    clearPointersTo(element, object, buySignal, sellSignal, shortSignal, coverSignal);
}

// Variables are stored as position plus one, which leaves 0 for none: position 3 is written as 4.
// The order of the five must be the same in read().
void XProfitTest::write(PresentationWriter& out) const {
    out.zeros(reservedBytes);
    settings_.write(out);
    for (const XVariable* variable : {object, buySignal, sellSignal, shortSignal, coverSignal})
        out.byte(owner_.variables.indexOf(variable) + 1);
}

// The presentation's variables must have been read already, because the stored numbers are looked
// up among them.
void XProfitTest::read(PresentationReader& in) {
    in.skip(reservedBytes);
    settings_.read(in);
    createVariables();
    for (XVariable** variable : {&object, &buySignal, &sellSignal, &shortSignal, &coverSignal}) {
        const int number = in.byte();
        *variable = number == 0 ? nullptr : owner_.variables.at(number - 1);
    }
}

std::string profitTestLabel() {
    return "<" + text(Text::ProfitTestTitle) + ">";
}

void setProfitTestDefaults(XProfitTest& test, float courtage, float interest) {
    // The rows are dropped so that the next getPropertyLines() builds them afresh from the table.
    // Settings other than the three below keep their values.
    test.getPropertyLines().clear();
    test.setting(ProfitSetting::BuyCourtage).setValueText(formatText("%f", courtage), true);
    test.setting(ProfitSetting::SellCourtage).setValueText(formatText("%f", courtage), true);
    test.setting(ProfitSetting::Interest).setValueText(formatText("%f", interest), true);
}

}  // namespace morvalen
