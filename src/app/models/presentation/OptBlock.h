// The "Opt" block of a model specification, which lists the optimisable parameters by their tags.
#pragma once

#include <optional>
#include <vector>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

/// An entry of "Pars".
struct OptParameter {
    std::string key;  ///< its name in "Pars" and "Vals"
    int tag = 0;
    bool isInteger = false;

    // These set the parameter's nodes anywhere in `spec`: its numbers, its texts in the form, or both.
    void setNumber(ParameterBlock& spec, std::string_view value) const;
    void setText(ParameterBlock& spec, std::string_view value) const;
    void setValue(ParameterBlock& spec, std::string_view value) const;
};

/// The entries up to the first node that is no number; nothing when `spec` has no "Opt" with "Pars".
[[nodiscard]] std::optional<std::vector<OptParameter>> optParametersOf(const ParameterBlock& spec);

/// Sets the parameters of `spec` to the texts of its own "Vals". False without a complete "Opt" block.
bool applyOptValues(ParameterBlock& spec);

/// Sets the "Vals" of `chartSpec` to the parameters' texts in the form of `newSpec`.
void optRefreshSpecVals(const ParameterBlock& newSpec, ParameterBlock& chartSpec);

}  // namespace morvalen
