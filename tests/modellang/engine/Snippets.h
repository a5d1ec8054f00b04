// Puts a few statements into a function that has variables of every type, and describes the outcome as text.
#pragma once

#include "modellang/engine/shelf/Shelf.h"

#include <gtest/gtest.h>

namespace morvalen::test {

/// "316 at TRUE": the message and the text that its position covers, or the line and column of any other
/// place.
[[nodiscard]] std::string describe(const FXError& error, std::string_view source);

/// Three bars, with these variables:
///
///     i, j : integer   x, y : real   b : boolean   iv : integervector   v, w : realvector
///     bv : booleanvector   t, u : time   s : string   m, n : instrument   codes, others : set
class Snippets : public testing::Test {
protected:
    /// Every compile error, separated by "; ".
    [[nodiscard]] std::string errorsOf(std::string_view statements) const;
    [[nodiscard]] std::string errorsOfFunction(std::string_view source) const;
    [[nodiscard]] std::vector<FXError> recordsOf(std::string_view statements) const;

    /// What the statements return, with "?" for an undefined number, or the error that ends the run.
    /// Before them `v` is set to 1, 2, 3.
    [[nodiscard]] std::string outcomeOf(std::string_view resultType, std::string_view statements);

    struct Case {
        const char* resultType;
        const char* statements;
        const char* outcome;
    };
    void expectOutcomes(std::initializer_list<Case> cases);

    Shelf shelf_;
    std::vector<std::uint32_t> times_ = dailyAxis(3);
    modellang::RunContext context_{.times = times_, .now = 2, .minutes = 15};
    modellang::RunResult latest_;
};

}  // namespace morvalen::test
