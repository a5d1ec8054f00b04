/*
 * Binds the parameters of a library function to variables of the presentation and keeps the two in
 * step when the function's declaration changes. The arguments stand in the order of the
 * parameters, and their variables belong to the owner's list, which must be filled before read is
 * called. fitParameters leads the way on a change: it follows renames, or inserts and removes
 * arguments when the count differs.
 */
#include "app/models/presentation/XFunctionCall.h"

#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// Names are left out on purpose of this comparison, so that followRenames can accept a parameter
// that differs in name alone.
bool isPassedAlike(const FunctionParameter& a, const FunctionParameter& b) {
    return a.type == b.type && a.kind == b.kind;
}

bool isInstrumentInput(const FunctionParameter& parameter) {
    return parameter.type == FX_VARTYPE_INSTRUMENT && parameter.kind == FX_PAR_INPUT;
}

/// For each of `all`, whether it is one of `some`; nothing unless all of `some` are there, in their order.
std::optional<std::vector<bool>> matchInOrder(std::span<const FunctionParameter> some,
                                              std::span<const FunctionParameter> all) {
    std::vector<bool> matched;
    for (const FunctionParameter& parameter : all) {
        // The test for empty must come first, as front() needs an element. With A and C sought in
        // A, B, C the result is true, false, true; with C and A sought, A is left over and nothing
        // is returned.
        matched.push_back(!some.empty() && isPassedAlike(some.front(), parameter) &&
                          equalNoCase(some.front().name, parameter.name));
        if (matched.back())
            some = some.subspan(1);
    }
    return some.empty() ? std::optional(matched) : std::nullopt;
}

}  // namespace

int XFunctionCall::positionOf(const XVariable* variable) const {
    const auto found = std::ranges::find(arguments_, variable, &Argument::variable);
    return found == arguments_.end() ? -1 : static_cast<int>(found - arguments_.begin());
}

// FX_PAR_VAR results only if all bindings of the variable are of that kind. A variable bound once
// as that and once as input counts as input, and so does one that is not bound at all.
FXParKind XFunctionCall::getParamKind(const XVariable& variable) const {
    FXParKind kind = FX_PAR_INPUT;
    for (const Argument& argument : arguments_) {
        if (argument.variable != &variable)
            continue;
        kind = argument.parameter.kind;
        if (kind != FX_PAR_VAR)
            break;
    }
    return kind;
}

// Price series of one instrument stand for each other here: a call bound to the close also uses
// the open of the same instrument, and the instrument itself. Other variables count only when
// bound directly.
bool XFunctionCall::usesVariable(const XVariable& variable) const {
    const XVariable* instrument = variable.isPriceSeries()                   ? variable.getLinkedParent()
                                  : variable.type() == FX_VARTYPE_INSTRUMENT ? &variable
                                                                             : nullptr;
    return std::ranges::any_of(arguments_, [&](const Argument& argument) {
        const XVariable* used = argument.variable;
        return used == &variable ||
               (instrument && (used == instrument || used->getLinkedParent() == instrument));
    });
}

std::string XFunctionCall::title() const {
    return formatPresentationTitle(functionName, libraryName);
}

void XFunctionCall::insertArgument(std::size_t position, const FunctionParameter& parameter) {
    // This is settled before the new argument goes in, so that it does not count itself. The first
    // instrument input is linked to the main object; later ones stay unlinked.
    const bool isFurtherInstrument = isInstrumentInput(parameter) &&
                                     std::ranges::any_of(arguments_, isInstrumentInput, &Argument::parameter);
    XVariable& variable =
        owner_.variables.add(parameter.kind == FX_PAR_RESULT ? functionName : parameter.name, parameter.type,
                             isFurtherInstrument ? MemberIndex::FurtherInstrument : MemberIndex::Argument);

    XVariable* mainObject = owner_.mainObject();
    if (isInstrumentInput(parameter) && !isFurtherInstrument)
        variable.setLink(mainObject);
    else if (parameter.type == FX_VARTYPE_REALVECTOR && parameter.kind == FX_PAR_INPUT)
        variable.setLink(mainObject->findMember(MemberIndex::Close));
    arguments_.insert(arguments_.begin() + static_cast<std::ptrdiff_t>(position), {parameter, &variable});
}

void XFunctionCall::addArguments(std::span<const FunctionParameter> parameters) {
    for (const FunctionParameter& parameter : parameters)
        insertArgument(arguments_.size(), parameter);
}

bool XFunctionCall::followRenames(std::span<const FunctionParameter> parameters) {
    if (!std::ranges::equal(arguments_, parameters, isPassedAlike, &Argument::parameter))
        return false;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        auto& [known, variable] = arguments_[i];
        const std::string& name = parameters[i].name;
        // The variable follows only if the new name is free and the variable still bears the old
        // one. When "Len" becomes "Period", a variable named "Len" is renamed, but one that has
        // been called "Days" keeps its name. The parameter's record takes the new name in both
        // cases.
        if (known.name != name && !owner_.variables.findByName(name) &&
            owner_.variables.findByName(known.name) == variable)
            variable->setName(name);
        known.name = name;
    }
    return true;
}

bool XFunctionCall::fitParameters(std::span<const FunctionParameter> parameters, bool adapt) {
    if (parameters.size() == arguments_.size())
        return followRenames(parameters);
    if (!adapt)
        return false;

    std::vector<FunctionParameter> known;
    for (const Argument& argument : arguments_)
        known.push_back(argument.parameter);
    // The shorter list must be contained in the longer one, in order. Nothing has been changed
    // yet, so a failed match leaves the call as it was.
    const bool grows = parameters.size() > known.size();
    const auto stays = grows ? matchInOrder(known, parameters) : matchInOrder(parameters, known);
    if (!stays)
        return false;

    if (grows) {
        // Going forwards, the arguments before i already fit, so i is the right place in the
        // growing list. From A, C to A, B, C, B goes in at 1.
        for (std::size_t i = 0; i < parameters.size(); ++i)
            if (!(*stays)[i])
                insertArgument(i, parameters[i]);
    } else {
        removeArguments(*stays);
    }
    // Both lists now have the same length. The match ignored case, so the declarations are copied
    // to pick up the new spelling.
    for (std::size_t i = 0; i < arguments_.size(); ++i)
        arguments_[i].parameter = parameters[i];
    return true;
}

// All the arguments go first and the variables afterwards, so that isBoundWithin sees just the
// bindings that remain.
void XFunctionCall::removeArguments(const std::vector<bool>& stays) {
    std::vector<const XVariable*> unbound;
    for (int i = static_cast<int>(stays.size()) - 1; i >= 0; --i) {
        if (!stays[i]) {
            unbound.push_back(arguments_[i].variable);
            arguments_.erase(arguments_.begin() + i);
        }
    }
    // A file may bind one variable twice, or an instrument and one of its series.
    for (const XVariable* variable : unbound) {
        const int position = owner_.variables.indexOf(variable);
        // The position is tested before the variable is touched: one that was bound twice may
        // already be deleted on its second turn, and is then no longer found in the list.
        if (position >= 0 && !isBoundWithin(*variable))
            owner_.variables.removeAt(position);
    }
}

// An instrument also counts as bound while an argument uses one of its series, since the series
// has it as parent.
bool XFunctionCall::isBoundWithin(const XVariable& variable) const {
    return std::ranges::any_of(arguments_, [&](const Argument& argument) {
        return argument.variable == &variable || argument.variable->parent() == &variable;
    });
}

std::optional<SignalPair> XFunctionCall::findSignals() const {
    SignalPair signals;
    bool buyIsNamed = false;
    bool sellIsNamed = false;
    for (const auto& [parameter, variable] : arguments_) {
        if (variable->type() != FX_VARTYPE_BOOLEANVECTOR || parameter.kind != FX_PAR_VAR)
            continue;
        const char initial = toLower(variable->name()[0]);
        // Once a buy signal is known by its initial, the next vector is taken as the sell signal,
        // until one with "s" settles it. With b1, x, s1 the sell signal is first x, then s1.
        // Before that, only an initial "s" makes a sell signal, and other vectors are held as buy
        // for the time being.
        const bool isSell = buyIsNamed ? !sellIsNamed : initial == 's' && !signals.sell;
        if (isSell) {
            signals.sell = variable;
            sellIsNamed = initial == 's';
        } else if (!buyIsNamed) {
            signals.buy = variable;
            buyIsNamed = initial == 'k' || initial == 'b';  // "köp" or "buy"
        }
    }
    return signals.buy && signals.sell ? std::optional(signals) : std::nullopt;
}

void XFunctionCall::forget(const XElement& element) {
    std::erase_if(arguments_, [&](const Argument& argument) { return argument.variable == &element; });
}

void XFunctionCall::write(PresentationWriter& out) const {
    out.string(functionName);
    out.string(libraryName);
    out.byte(static_cast<int>(arguments_.size()));
    for (const Argument& argument : arguments_)
        out.position(owner_.variables.indexOf(argument.variable));
    for (const Argument& argument : arguments_) {
        out.byte(argument.parameter.type);
        out.byte(argument.parameter.kind);
        out.string(argument.parameter.name);
    }
}

void XFunctionCall::read(PresentationReader& in) {
    functionName = in.string();
    libraryName = in.string();
    arguments_.assign(in.byte(), {});
    for (Argument& argument : arguments_)
        argument.variable = owner_.variables.at(in.byte());
    // The declarations follow all the positions, so they are read for arguments without a variable
    // too. Dropping those earlier would pair the rest with the wrong declarations.
    for (Argument& argument : arguments_) {
        argument.parameter.type = in.variableType();
        argument.parameter.kind = static_cast<FXParKind>(std::min<int>(in.byte(), FX_PAR_INPUT));
        // The name is cut to what the fixed array of FXParameterInfo holds, less one character for
        // the terminating null.
        argument.parameter.name = in.string().substr(0, sizeof(FXParameterInfo::_szName) - 1);
    }
    // The other methods use an argument's variable without a null test and rely on this.
    std::erase_if(arguments_, [](const Argument& argument) { return !argument.variable; });
}

}  // namespace morvalen
