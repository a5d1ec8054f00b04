// The blocks that a presentation makes: the operator that runs its function, and the whole window.
#include "app/host/Instruments.h"
#include "app/indicators/operators/Specification.h"
#include "app/models/PresentationTexts.h"
#include "app/models/presentation/OptBlock.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// The key names the direction and its number the variable's type. A result that is no set stops
// there, with no value to hand in. A set result goes on and carries its value like an input.
ParameterBlock argumentBlock(const XFunctionCall::Argument& argument) {
    const XVariable& variable = *argument.variable;
    const FXParKind kind = argument.parameter.kind;
    ParameterBlock block;
    block.setInt(kind == FX_PAR_RESULT ? "RET" : kind == FX_PAR_VAR ? "VAR" : "IN", variable.type());
    if (kind == FX_PAR_RESULT && variable.type() != FX_VARTYPE_SET)
        return block;

    // A price series is given by the code of its instrument, under the number of the series.
    const XVariable* instrument = variable.getLinkedParent();
    // Both conditions count: a real vector without a linked parent has no instrument to name, and
    // goes through addToBlock like other variables.
    if (instrument && variable.type() == FX_VARTYPE_REALVECTOR)
        block.setText(std::to_string(static_cast<int>(variable.linked().memberIndex())),
                      instrument->getValueString(), instrument->getParamIndex());
    else
        variable.addToBlock(block, "Value");
    return block;
}

// Maps the names of an argument's series to its position. An instrument adds one name for each
// series it has, all with the same number: as argument 2 with two series, it gives two names that
// both hold 2. Time vectors and single values add nothing.
void addOutputNames(ParameterBlock& names, const XVariable& variable, int position) {
    if (variable.type() == FX_VARTYPE_INSTRUMENT) {
        for (const MemberIndex series : instrumentSeries)
            if (const XVariable* member = variable.findMember(series))
                names.setInt(member->name(), position);
    } else if (variable.isVector() && variable.type() != FX_VARTYPE_TIMEVECTOR) {
        names.setInt(variable.name(), position);
    }
}

// "Parameters" and "VNames" are filled in one loop, so that the number beside an output name is
// also that of its "P" key: a vector listed with 3 is described in "P3".
ParameterBlock operatorSpecOf(const XPresentation& presentation) {
    const auto& arguments = presentation.call.arguments();
    ParameterBlock spec;
    spec.setText("OprName", "NEWEXEC");
    ParameterBlock& block = spec.addBlock("OprPB");
    block.setInt("ID", 0, specTag::operatorId);
    block.setInt("Handle", 0, specTag::functionHandle);
    block.setInt("INTRADAY", presentation.periodType == ChartPeriod::Intraday, specTag::intraday);
    block.setInt("Upd", presentation.update);
    block.setInt("NumPar", static_cast<int>(arguments.size()));

    ParameterBlock& parameters = block.addBlock("Parameters");
    ParameterBlock& outputs = block.addBlock("VNames");
    for (int i = 0; i < std::ssize(arguments); ++i) {
        parameters.setBlock(formatText("P%d", i), argumentBlock(arguments[i]));
        if (arguments[i].parameter.kind != FX_PAR_INPUT)
            addOutputNames(outputs, *arguments[i].variable, i);
    }
    presentation.period.addPeriodKeys(block, specTag::itemCode, presentation.period.itemCode);
    return spec;
}

// "Pars" holds the tags and "Vals" the texts, under the same keys. The node's type in "Pars" tells
// integers from other numbers, and optParametersOf reads it back. An integer variable with index
// 1005 and a real one with 1006 give "1" as the integer 1005 and "2" as the float 1006.
ParameterBlock optBlockOf(const XPresentation& presentation) {
    ParameterBlock opt;
    ParameterBlock& tags = opt.addBlock("Pars");
    opt.setInt("Count", presentation.countOptParams());
    opt.setText("Name", presentation.getOptName());
    ParameterBlock& values = opt.addBlock("Vals");
    for (const XVariable* variable : presentation.optVariables()) {
        // Taken before the tag is added, which raises the count; the keys therefore start at "1",
        // and "Vals" gets the same one.
        const std::string key = std::to_string(tags.count() + 1);
        if (variable->type() == FX_VARTYPE_INTEGER)
            tags.setInt(key, variable->getParamIndex());
        else
            tags.setFloat(key, static_cast<float>(variable->getParamIndex()));
        values.setText(key, variable->getValueString());
    }
    return opt;
}

// The title of the intraday chart wins over any active choice. Otherwise the choice applies,
// except that with useModelStandard a period other than Day stays: Week with a choice of Month
// remains Week, whereas Day becomes Month.
ChartPeriod chosenPeriod(ChartPeriod own, std::string_view title, const ChartPeriodOverride& choice) {
    if (!choice.active)
        return own;
    if (equalNoCase(title, text(Text::IntradayChart)))
        return ChartPeriod::Intraday;
    return !choice.useModelStandard || own == ChartPeriod::Day ? choice.period : own;
}

/// For its lifetime, the set variables that are empty name the current object list.
class BorrowedObjectList {
public:
    // Keeps pointers to the variables it fills, so these must neither move nor go away before the
    // destructor runs.
    BorrowedObjectList(const XVariableList& variables, std::string_view list) {
        for (XVariable& variable : variables) {
            // Only variables that were empty are remembered, which is why the destructor can
            // restore them all by setting an empty text.
            if (!list.empty() && variable.type() == FX_VARTYPE_SET && variable.getValueString().empty()) {
                variable.setValueText(list, true);
                borrowers_.push_back(&variable);
            }
        }
    }
    // A copy would empty the same variables when it ends, perhaps while the first is still in use.
    BorrowedObjectList(const BorrowedObjectList&) = delete;
    ~BorrowedObjectList() {
        for (XVariable* variable : borrowers_)
            variable->setValueText("", true);
    }

private:
    std::vector<XVariable*> borrowers_;
};

}  // namespace

// Built on the first call and then shared by each block that asks. Later changes to the arguments
// or the period don't show in it until createModelSpec drops it.
void XPresentation::addOprSpec(ParameterBlock& block) {
    if (!operatorSpec_)
        operatorSpec_ = std::make_shared<ParameterBlock>(operatorSpecOf(*this));
    block.setBlockShared("OprSpec", operatorSpec_);
}

// One counter runs through all three lists. The variables come first, so their numbers don't
// depend on how many columns or panes there are, and copyOptValuesToSpec can compare them with the
// tags of an earlier specification.
void XPresentation::renumber() {
    columns.clearIdentifiers();
    panes.clearIdentifiers();
    variables.clearIdentifiers();
    IdentifierCounter counter{specTag::firstIdentifier};
    variables.renumber(counter);
    columns.renumber(counter);
    panes.renumber(counter);
}

// With `tableItems` only the table is described, without form or charts. The call also changes the
// presentation: its identifiers, and possibly its period type and the defaults of its profit test.
ParameterBlock XPresentation::createModelSpec(bool followTimeScale, std::optional<TableItems> tableItems) {
    // The shared block holds values and the period type from the last call, so it must go before
    // any part asks for it again.
    operatorSpec_.reset();
    renumber();
    const std::string& windowTitle = name.empty() ? call.functionName : name;
    AppContext* const context = AppContext::running();
    // The choice is stored in the presentation itself, where operatorSpecOf later reads it for
    // "INTRADAY".
    if (context && followTimeScale)
        periodType = chosenPeriod(periodType, windowTitle, context->chartPeriodOverride());
    if (context && profitTest_)
        setProfitTestDefaults(*profitTest_, context->economicSettings().courtage, getInterestRate(*context));
    // Must live until the last part is built, since the parts read the variables' values.
    const BorrowedObjectList objectList(variables, context ? context->frame().objectList().getName() : "");

    ParameterBlock spec;
    spec.setText("title", windowTitle);
    spec.setText("PresName", name);
    spec.setText("PresCat", category);
    spec.setInt("HelpCode", helpCode);
    spec.setInt("NewModLang", 1);
    spec.setText("FuncName0", call.functionName);
    spec.setText("LibName0", call.libraryName);
    if (isOptimisable())
        spec.setBlock("Opt", optBlockOf(*this));
    if (!tableItems)
        spec.setBlock("pblockForm", propertyLines.makeFormBlock(*this));
    if (auto table = columns.makeTableSpec(tableItems))
        spec.setBlock("modelSheetSpec", std::move(*table));
    if (!tableItems)
        spec.setBlock("multiChartSpec", panes.buildMultiChartSpec());
    spec.setInt("itemConnected", 0);
    spec.setText("mainItem", period.itemCode, specTag::itemCode);
    return spec;
}

OptCopyResult XPresentation::copyOptValuesToSpec(ParameterBlock& spec) {
    // A list also proves that "Opt" exists, so the block can be used below without another check.
    const auto listed = optParametersOf(spec);
    if (!listed || !spec.block("Opt")->contains("Count"))
        return OptCopyResult::NoOptBlock;
    if (!isOptimisable())
        return OptCopyResult::NotMatching;

    // The tags in `spec` are compared with the variables' numbers, which have to be fresh.
    renumber();
    const std::vector<XVariable*> own = optVariables();
    const auto isSame = [](const XVariable* variable, const OptParameter& parameter) {
        return parameter.tag == variable->getParamIndex() &&
               parameter.isInteger == (variable->type() == FX_VARTYPE_INTEGER);
    };
    // All entries must agree in number, order, tag and type before the first value is written, so
    // a mismatch leaves `spec` untouched.
    if (spec.block("Opt")->intOr("Count") != std::ssize(own) || !std::ranges::equal(own, *listed, isSame))
        return OptCopyResult::NotMatching;

    for (std::size_t i = 0; i < own.size(); ++i)
        (*listed)[i].setValue(spec, own[i]->getValueString());
    return OptCopyResult::Done;
}

}  // namespace morvalen
