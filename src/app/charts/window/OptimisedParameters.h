// Which optimised parameters a chart runs its model with.
#pragma once

#include <string_view>

#include "app/models/store/OptApply.h"

namespace morvalen {

struct OptimisedParameters {
    static constexpr int noType = -1;
    /// Asked for instead of a type: the model's own values, none stored.
    static constexpr int ownValues = -2;

    OptStatus status = OptStatus::NotOptimisable;
    int type = noType;           ///< of the stored parameters that are in use
    int preferredType = noType;  ///< the one that the user asks for
    Time start;                  ///< the period that they were optimised over
    Time stop;

    /// Writes the item's stored parameters into the specification of a new chart, and into that of a restored
    /// one whose `user` block asks for it. A new chart tries `askedType` first when it is a type, and the
    /// user's preferred types after it. False, with the reason in the context, when there can be no chart.
    [[nodiscard]] bool apply(ParameterBlock& spec, const ParameterBlock* user, std::string_view item,
                             int timeScale, int askedType = noType);
    void save(ParameterBlock& block) const;

private:
    void load(const ParameterBlock& block);
    void applyDefaults(ParameterBlock& spec);
};

}  // namespace morvalen
