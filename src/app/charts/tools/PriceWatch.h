// Tells whether the stored prices behind a chart have changed, without reading them.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/core/ParameterBlock.h"
#include "platform/File.h"

namespace morvalen {

class PriceWatch {
public:
    /// Watches every instrument whose prices the presentation asks for.
    explicit PriceWatch(const ParameterBlock& spec);

    /// Whether a price file has changed since the last look.
    bool look();

private:
    void addItemsOf(const ParameterBlock& spec);

    std::map<std::string, std::optional<files::Info>> files_;  ///< by instrument code
};

}  // namespace morvalen
