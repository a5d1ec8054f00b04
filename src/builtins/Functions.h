// The C++ interface of the standard function library. builtins/Kalfun.h describes how values are passed.
#pragma once

#include <span>
#include <string_view>

#include "builtins/Kalfun.h"
#include "builtins/Status.h"

namespace morvalen::builtins {

class Call;

/// What a function touches beside its arguments and its result.
enum class Effect {
    None,    ///< calls may run on any number of threads at once, in any order
    Output,  ///< writes a file or asks the user, so the order of calls shows
    Bridge,  ///< uses the process's one bridge session: run models that call it one at a time
};

/// One function of the catalogue. It is immutable and lives as long as the process, so a compiled model can
/// keep a pointer to it.
struct Function {
    using Body = Status (*)(Call&);
    using LookBackRule = int (*)(void* const* args);

    FunctionHeader header{};
    Body body = nullptr;
    LookBackRule lookBack = nullptr;  ///< the number of leading elements that the function consumes
    Effect effect = Effect::None;

    /// Runs the function over start..end, with one pointer in `args` for each parameter of the header.
    /// Elements that the function has no value for may be left as they are, so the caller fills the result
    /// first. Many functions move `start` to their first defined result.
    [[nodiscard]] Status run(int& start, int end, void* const* args, void* result) const noexcept;

    /// Whether it is one of the twelve that stand for operators and are not offered to the user.
    [[nodiscard]] bool isOperator() const noexcept;
};

/// Null when there is no such function. The case of a name is ignored.
[[nodiscard]] const Function* findFunction(int id) noexcept;
[[nodiscard]] const Function* findFunction(std::string_view name) noexcept;

/// All functions, the operators too, in name order.
[[nodiscard]] std::span<const Function* const> functionsByName() noexcept;

}  // namespace morvalen::builtins

namespace morvalen {

/// Copy a function's header and return its id, or return -1 and leave `out` alone.
int GetFunction(int id, FunctionHeader& out);
int GetFunction(const char* name, FunctionHeader& out);

/// Check a call against the function's header and run it; the result is the number of a builtins::Status.
/// With a `usage` pointer only the look-back is reported.
int ExecuteFunction(int id, int& start, int& end, void** args, int numArgs, void** results, int numResults,
                    int* usage);
int ExecuteFunction(const char* name, int& start, int& end, void** args, int numArgs, void** results,
                    int numResults);

/// Writes the text of an error code and returns `buffer`.
char* ErrorString(int errorId, char* buffer, int bufferSize);

}  // namespace morvalen
