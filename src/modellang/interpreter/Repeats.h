// Finds the operations on whole vectors that the statements of one block work out more than once from the
// same values, so that a run can compute each of them once and let the other places read its elements.
#pragma once

#include "modellang/Engine.h"
#include "modellang/language/Tree.h"

namespace morvalen::modellang {

/// Places of one operation that give the same elements: none of the variables that it reads can change from
/// the start of `firstStatement` until the last of these places has been evaluated, unless one of them shares
/// its storage with a variable that is written in between.
struct Repeat {
    std::size_t firstStatement = 0;
    Type type = Type::None;
    std::vector<const Expression*> places;
    /// Pairs of a variable that is read and one that is written, each a VAR parameter or the result, which
    /// the run must find apart for the places to share their elements.
    std::vector<std::pair<int, int>> mayShare;
};

/// Only operations that read variables and literals alone count, since they have no effects and cannot fail.
/// The places lie in the values of the block's assignments, returns and calls; nested blocks have their own.
[[nodiscard]] std::vector<Repeat> findRepeats(const Statements& block, std::span<const Symbol> symbols,
                                              std::span<const CallEntry> calls);

}  // namespace morvalen::modellang
