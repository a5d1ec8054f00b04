// A presentation's parts and its function. Its specifications are in ModelSpec.cpp, and its file in
// PresentationFormat.cpp.
#include "app/models/presentation/XPresentation.h"

#include "app/models/PresentationTexts.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/store/OptStore.h"
#include "modellang/api/Formix.h"
#include "modellang/api/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view titleSeparator = " - ";

}  // namespace

// Appends only after both calls have succeeded, so a failure leaves `parameters` as it was and the
// same vector can be used for another try. A negative count is a failure, while 0 is a function
// without parameters and gives Ok.
BindResult readFunctionParameters(int handle, std::vector<FunctionParameter>& parameters, FXError& error) {
    const int count = FXGetParameterListLength(handle, &error);
    if (count < 0)
        return BindResult::NoParameterCount;
    // One record more than the count gives data() real storage even when the count is 0. The loop
    // leaves the spare record out.
    std::vector<FXParameterInfo> records(count + 1);
    if (!FXGetParameterList(handle, records.data(), &error))
        return BindResult::NoParameters;
    for (const FXParameterInfo& record : std::span(records).first(count))
        parameters.push_back(
            {static_cast<FXVarType>(record._iType), static_cast<FXParKind>(record._iKind), record._szName});
    return BindResult::Ok;
}

// The main object has to be the first variable, since mainObject() takes position 0.
XPresentation::XPresentation() {
    variables.add(text(Text::MainObject), FX_VARTYPE_INSTRUMENT, MemberIndex::MainObject);
}

std::string XPresentation::title() const {
    return formatPresentationTitle(name, category);
}

std::string_view XPresentation::periodTypeName() const {
    switch (periodType) {
    case ChartPeriod::Week: return "Week";
    case ChartPeriod::Month: return "Month";
    case ChartPeriod::Intraday: return "INTRADAY";
    default: return "Day";
    }
}

// The stronger kind is tested first, because an optimisable presentation also has signals in its
// panes. Signals without an integer or real input give WithSignals.
PresentationKind XPresentation::kind() const {
    if (isOptimisable())
        return PresentationKind::Optimisable;
    return panes.findSignals() ? PresentationKind::WithSignals : PresentationKind::Plain;
}

// The element must still be alive, for its address and dynamic type are examined on the way. A
// graph or column must already be out of its list, because the row for the profit test asks
// showsProfitTest() whether another one is left.
void XPresentation::forget(const XElement& element) {
    propertyLines.removeLinesOf(element, *this);
    columns.removeColumnsOf(element);
    panes.removeObject(element);
    variables.clearLinksTo(element);
    call.forget(element);
    if (profitTest_)
        profitTest_->forget(element);
}

// The profit test

bool XPresentation::showsProfitTest() const {
    return columns.findProfitTestColumn() || panes.findProfitTestGraph();
}

XProfitTest& XPresentation::ensureProfitTest() {
    if (!profitTest_)
        profitTest_ = std::make_unique<XProfitTest>(*this);
    return *profitTest_;
}

void XPresentation::removeProfitTest() {
    if (!profitTest_)
        return;
    // The test must exist until the reset, since its form row recognises it by comparison with
    // profitTest(). The settings are elements of their own, which the test's address does not
    // match, so each is forgotten separately.
    forget(*profitTest_);
    for (const XVariable& setting : profitTest_->settings())
        forget(setting);
    profitTest_.reset();
}

void XPresentation::addProfitTestForSignals() {
    // An existing test keeps its settings and its short and cover signals; only the object and the
    // buy and sell signals are set anew. Without signals in the call, no test is created.
    if (const auto signals = call.findSignals()) {
        XProfitTest& test = ensureProfitTest();
        test.object = mainObject();
        test.buySignal = signals->buy;
        test.sellSignal = signals->sell;
    }
}

// The function

BindResult XPresentation::setFunction(std::string_view function, std::string_view library,
                                      Feedback feedback) {
    call.functionName = function;
    call.libraryName = library;

    const FunctionUse use(call.libraryName, call.functionName, feedback);
    if (!use)
        return BindResult::NoFunction;

    FXError error{};
    std::vector<FunctionParameter> parameters;
    BindResult result = readFunctionParameters(use.handle(), parameters, error);
    // Only a function that is not compiled gets a second try, and only one. The failed first read
    // added nothing to `parameters`, so the second cannot double them. If compiling fails, `error`
    // still holds the message of the first read.
    const bool isUncompiled = result == BindResult::NoParameterCount &&
                              error._iMessageId == static_cast<int>(modellang::Message::NotCompiled);
    if (isUncompiled && presentationHost().compileFunction(use.handle()))
        result = readFunctionParameters(use.handle(), parameters, error);

    if (result == BindResult::Ok)
        bindParameters(parameters);
    else
        refuse(feedback, error._szText);
    return result;
}

void XPresentation::bindParameters(std::span<const FunctionParameter> parameters) {
    call.addArguments(parameters);
    addProfitTestForSignals();
}

// Nothing is compiled here, unlike in setFunction(). `feedback` covers only parameters that cannot
// be read; whether they fit is told by the returned value alone.
bool XPresentation::matchesFunction(int handle, bool adapt, Feedback feedback) {
    FXError error{};
    std::vector<FunctionParameter> parameters;
    if (readFunctionParameters(handle, parameters, error) != BindResult::Ok)
        return refuse(feedback, error._szText);
    return call.fitParameters(parameters, adapt);
}

void XPresentation::addVariableColumns(XColumnList& target) const {
    for (XVariable& variable : variables) {
        if (!variable.isColumnCandidate() || columns.showsObject(variable))
            continue;
        auto column = std::make_unique<XColumn>(&variable);
        // The name must be free in both lists. If a column starts as "RSI" while "RSI" and "RSI2"
        // are taken, the loop tries "RSI2" and ends with "RSI3". The number always follows the
        // variable's own name, not an earlier attempt.
        for (int number = 2; columns.findByName(column->name) || target.findByName(column->name); ++number)
            column->name = formatText("%s%d", variable.name(), number);
        target.insertAt(-1, std::move(column));
    }
    if (profitTest_ && !columns.findProfitTestColumn())
        target.add(nullptr, profitTest_.get());
}

// Optimisation

std::optional<SignalPositions> XPresentation::isOptimisable(bool needsParameter) const {
    const auto signals = panes.findSignals();
    if (!signals || (needsParameter && countOptParams() == 0))
        return std::nullopt;
    return SignalPositions{call.positionOf(signals->buy), call.positionOf(signals->sell)};
}

// The order is that of the arguments, and sameOptParams() compares by it.
std::vector<XVariable*> XPresentation::optVariables() const {
    std::vector<XVariable*> found;
    for (const XFunctionCall::Argument& argument : call.arguments()) {
        const FXVarType type = argument.variable->type();
        const bool isNumber = type == FX_VARTYPE_INTEGER || type == FX_VARTYPE_REAL;
        if (isNumber && argument.variable->getParamKind() == FX_PAR_INPUT)
            found.push_back(argument.variable);
    }
    return found;
}

std::vector<OptimisableParameter> XPresentation::getOptParams() const {
    std::vector<OptimisableParameter> parameters;
    for (const XVariable* variable : optVariables()) {
        const auto label = propertyLines.findLabelOf(*variable);
        // A form label is used only when no earlier parameter bears it, regardless of case. With
        // rows labelled "Length" and "length", the second parameter goes by its variable's name.
        const bool useLabel = label && std::ranges::none_of(parameters, [&](const auto& earlier) {
                                  return equalNoCase(earlier.name, *label);
                              });
        parameters.push_back({useLabel ? *label : variable->name(), leadingDouble(variable->getValueString()),
                              variable->type() == FX_VARTYPE_INTEGER});
    }
    return parameters;
}

bool XPresentation::sameOptParams(const XPresentation& other) const {
    // Compares the types in order, and so also the number of parameters; names and values do not
    // count. Integer then real differs from real then integer.
    return std::ranges::equal(optVariables(), other.optVariables(), {}, &XVariable::type, &XVariable::type);
}

std::string XPresentation::getOptName() const {
    // The default follows the present name and category, so without an `optName` a renamed
    // presentation goes by another name in the store.
    return optName.empty() ? defaultOptName(name, category) : optName;
}

bool XPresentation::deleteOptModel() const {
    return optDeleteModel(programOptStore(), getOptName());
}

bool XPresentation::applyForm(const ParameterBlock& form) {
    // A form that is turned down is not saved. If only the saving fails, the form's values stay in
    // the presentation.
    return propertyLines.applyBlock(form, *this) && save(filePath);
}

// Names

std::string formatPresentationTitle(std::string_view name, std::string_view category) {
    return std::string(name).append(titleSeparator).append(category);
}

std::optional<PresentationName> splitPresentationTitle(std::string_view title) {
    // The first separator counts: "A - B - C" gives the name "A" and the category "B - C".
    const std::size_t at = title.find(titleSeparator);
    if (at == title.npos)
        return std::nullopt;
    return PresentationName{std::string(title.substr(0, at)),
                            std::string(title.substr(at + titleSeparator.size()))};
}

std::string modelsTitle() {
    return text(Text::Models);
}

std::string defaultOptName(std::string_view name, std::string_view category) {
    return formatText("%s*%s", name, category);
}

}  // namespace morvalen
