// The language as the rest of the library sees it: compile a text, link it with its callees, run it.
#pragma once

#include "modellang/api/Run.h"
#include "modellang/language/Types.h"

#include <memory>
#include <optional>
#include <string_view>

namespace morvalen::builtins {
struct Function;
}

namespace morvalen::modellang {

class Routine;
struct LinkedUnit;

inline constexpr std::string_view standardLibraryName = "Std";

/// One of the functions that a compiled function calls.
struct CallEntry {
    std::string library;  ///< as written; empty when the call names none
    std::string name;     ///< as written
    std::string foundLibrary;
    Signature signature;  ///< what the calls were compiled against
};

/// A function ready to be linked. It is immutable, and refers to its callees by name only.
struct CompiledFunction {
    std::string library;
    std::string name;
    Signature signature;
    std::vector<CallEntry> calls;
    std::shared_ptr<const Routine> routine;
};

/// A function that a resolver has found.
struct Callee {
    std::string library;                               ///< in the library's own spelling
    std::shared_ptr<const CompiledFunction> compiled;  ///< null for a user function that is not compiled
};

/// Looks a function up in exactly this library, which may be the standard one, without regard to case.
using Resolver = std::function<std::optional<Callee>(std::string_view library, std::string_view name)>;

/// Finds the target of a call: in the library that it names, else in the caller's, then in the standard one.
[[nodiscard]] std::optional<Callee> resolveCall(const Resolver& resolver, std::string_view callerLibrary,
                                                std::string_view library, std::string_view name);

/// A function of the standard library, which links and runs like any other.
[[nodiscard]] std::shared_ptr<const CompiledFunction> standardFunction(const builtins::Function& function);

struct Source {
    std::string_view library;
    std::string_view name;
    std::string_view text;
};

/// Either a function or at least one error.
struct Compilation {
    std::shared_ptr<const CompiledFunction> function;
    std::vector<FXError> errors;
};

/// Compiles one function, stopping at `maxErrors` errors. A callee that is not compiled gives the error
/// `CalleeNotCompiled` under that callee's names. `language` is the `FXLanguage` of the messages.
[[nodiscard]] Compilation compile(const Source& source, const Resolver& resolver, std::size_t maxErrors,
                                  std::int32_t language);

/// A function together with all that it can reach. It is immutable, and any number of threads may run it.
class Program {
public:
    /// Resolves the calls anew; they may form circles. When a callee is missing, not compiled or changed,
    /// the result is null and `error` is `CalleeNotReady` or `CalleeChanged`, under the names of the direct
    /// callee that leads there. Otherwise the kind of `error` is cleared.
    [[nodiscard]] static std::shared_ptr<const Program> link(std::shared_ptr<const CompiledFunction> function,
                                                             const Resolver& resolver, std::int32_t language,
                                                             FXError& error);
    ~Program();

    [[nodiscard]] const CompiledFunction& function() const;
    [[nodiscard]] bool reachesOutsideProgram() const;

    /// The caller has checked the number and types of the values, that their vectors, strings and writable
    /// columns are there, that their texts end within their limits, and that the time axis is valid.
    [[nodiscard]] RunResult run(std::span<FXParValue> values, const RunContext& context) const;

private:
    class Linker;
    explicit Program(std::int32_t language);

    std::int32_t language_ = FX_LANGUAGE_ENGLISH;
    std::vector<std::unique_ptr<LinkedUnit>> units_;  ///< the function itself comes first
};

/// The length of a bar on an axis that begins with this time; nothing when its period marker is unknown.
[[nodiscard]] std::optional<FXTimeUnit> timeUnitOf(std::uint32_t firstTime);

}  // namespace morvalen::modellang
