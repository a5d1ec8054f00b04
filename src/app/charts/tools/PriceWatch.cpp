/*
 * Collects instrument codes from a parameter block and the blocks nested in it, and compares each
 * price file's details with those last seen. The look in the constructor sets the starting point
 * for later ones.
 */
#include "app/charts/tools/PriceWatch.h"

#include "app/host/AppContext.h"
#include "database/Qxdll.h"

namespace morvalen {

PriceWatch::PriceWatch(const ParameterBlock& spec) {
    addItemsOf(spec);
    look();
}

void PriceWatch::addItemsOf(const ParameterBlock& spec) {
    if (const std::string code = spec.textOr("ItemCode"); !code.empty())
        files_.try_emplace(code);
    for (const auto& node : spec) {
        if (const ParameterBlock* inner = node.asBlock())
            addItemsOf(*inner);
    }
}

bool PriceWatch::look() {
    bool changed = false;
    for (auto& [code, seen] : files_) {
        char path[QXPricePathSize] = "";
        const bool exists =
            KessaDBGetPriceInfo(appContext().session(), code.c_str(), path, nullptr, nullptr) != 0;
        const auto now = exists ? files::info(path) : std::nullopt;
        // An empty value stands for no file, so one that appears or vanishes counts as a change.
        // The loop never stops early, which keeps every entry up to date.
        changed |= std::exchange(seen, now) != now;
    }
    return changed;
}

}  // namespace morvalen
