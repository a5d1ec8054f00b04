/*
 * Grows the run's storage and reuses it: blocks and sets beyond the counts in use are kept for the
 * next request.
 */
#include "modellang/interpreter/Arena.h"

#include <algorithm>

namespace morvalen::modellang {

CodeSet& Arena::emptySet() {
    if (top_.setsInUse == sets_.size())
        sets_.push_back(std::make_unique<CodeSet>());
    CodeSet& set = *sets_[top_.setsInUse++];
    set.clear();
    return set;
}

void Arena::openBlock(std::size_t atLeast) {
    if (top_.blocksInUse == blocks_.size())
        blocks_.emplace_back();
    Block& block = blocks_[top_.blocksInUse];
    // This block lies past those in use, so a larger one can replace it.
    if (block.size < atLeast) {
        const std::size_t size = std::max(atLeast, blockSize_);
        block = {std::make_unique_for_overwrite<std::byte[]>(size), size};
    }
    top_.next = block.memory.get();
    top_.room = block.size;
    ++top_.blocksInUse;
}

}  // namespace morvalen::modellang
