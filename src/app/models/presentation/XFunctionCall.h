// The model-language function that a presentation shows, and the variables bound to its parameters.
#pragma once

#include <span>

#include "app/models/presentation/XVariable.h"

namespace morvalen {

/// A parameter, or the result, as the model language last described it.
struct FunctionParameter {
    FXVarType type = FX_VARTYPE_INTEGER;
    FXParKind kind = FX_PAR_INPUT;
    std::string name;
};

struct SignalPair {
    XVariable* buy = nullptr;
    XVariable* sell = nullptr;
};

class XFunctionCall {
public:
    struct Argument {
        FunctionParameter parameter;
        XVariable* variable = nullptr;  ///< one of the presentation's; never null
    };

    explicit XFunctionCall(XPresentation& owner) : owner_(owner) {}

    std::string functionName;
    std::string libraryName;

    /// In the function's order, the result first.
    [[nodiscard]] const std::vector<Argument>& arguments() const { return arguments_; }
    /// -1 for a variable that is no argument.
    [[nodiscard]] int positionOf(const XVariable* variable) const;
    /// A variable that is no argument counts as an input.
    [[nodiscard]] FXParKind getParamKind(const XVariable& variable) const;
    [[nodiscard]] bool usesVariable(const XVariable& variable) const;
    [[nodiscard]] std::string title() const;

    /// Creates a variable for each parameter and appends it as an argument.
    void addArguments(std::span<const FunctionParameter> parameters);
    /// Whether the call suits the function's present parameters; renamed ones are followed. With `adapt`,
    /// parameters that were only added, or only removed, are followed too.
    bool fitParameters(std::span<const FunctionParameter> parameters, bool adapt);

    /// The buy and sell signals among the function's VAR parameters, judged by their initials.
    [[nodiscard]] std::optional<SignalPair> findSignals() const;

    void forget(const XElement& element);

    void write(PresentationWriter& out) const;
    void read(PresentationReader& in);

private:
    void insertArgument(std::size_t position, const FunctionParameter& parameter);
    void removeArguments(const std::vector<bool>& stays);
    /// Whether the variable, or one of its series, is an argument.
    [[nodiscard]] bool isBoundWithin(const XVariable& variable) const;
    bool followRenames(std::span<const FunctionParameter> parameters);

    XPresentation& owner_;
    std::vector<Argument> arguments_;
};

}  // namespace morvalen
