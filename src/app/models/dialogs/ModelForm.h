// The parameter form of a model's specification.
#pragma once

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class VWindow;

/// Runs `PBlockForm` on `form`, which as a rule is the specification's "pblockForm", with a Spara that can
/// also save a presentation. True when the user closed it with OK.
bool runModelForm(ParameterBlock& form, VWindow* owner, ParameterBlock& spec);

}  // namespace morvalen
