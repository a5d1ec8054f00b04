// A parameter block that is kept in a file from one run to the next.
#pragma once

#include <functional>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class StoredBlock {
public:
    /// A missing or unreadable file gives an empty block. An unreadable one is set aside, or, if that fails,
    /// never saved over. A file that parses but fails `isWhole` counts as unreadable.
    void load(std::string_view path, const std::function<bool(const ParameterBlock&)>& isWhole = {});
    [[nodiscard]] bool save() const;

    [[nodiscard]] ParameterBlock& block() { return block_; }

private:
    ParameterBlock block_;
    std::string path_;
    bool mayWrite_ = false;
};

}  // namespace morvalen
