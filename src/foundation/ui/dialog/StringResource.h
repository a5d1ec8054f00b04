// A numbered text as a string object.
#pragma once

#include "foundation/core/VString.h"

namespace morvalen {

class StringResource : public VString {
public:
    V_COPYABLE_CLASS(StringResource, VString);

    StringResource() = default;
    /// Empty when there is no text of that number.
    explicit StringResource(int id) { loadResource(id); }
};

}  // namespace morvalen
