// Gathers a function and all that it can reach into a program.
#include "modellang/interpreter/Frame.h"
#include "modellang/interpreter/Routine.h"

#include <algorithm>
#include <unordered_map>

namespace morvalen::modellang {

// A call that names a library is looked up there only. Otherwise the caller's own library comes
// first, so its function hides a standard one of the same name.
std::optional<Callee> resolveCall(const Resolver& resolver, std::string_view callerLibrary,
                                  std::string_view library, std::string_view name) {
    if (!library.empty())
        return resolver(library, name);
    std::optional<Callee> callee = resolver(callerLibrary, name);
    return callee ? callee : resolver(standardLibraryName, name);
}

// Walks the calls depth first and gives each compiled function one unit in the program. It is
// needed only while linking; the units point to each other directly afterwards.
class Program::Linker {
public:
    Linker(Program& program, const Resolver& resolver) : program_(program), resolver_(resolver) {}

    /// Adds a function and its callees, each once. After a failure `error` tells of the call that led to it.
    const LinkedUnit* add(std::shared_ptr<const CompiledFunction> function, FXError& error) {
        if (const auto known = unitOf_.find(function.get()); known != unitOf_.end())
            return known->second;
        LinkedUnit& unit = *program_.units_.emplace_back(std::make_unique<LinkedUnit>());
        unit.function = std::move(function);
        // Entered before the callees are followed, so that recursion ends: a function that calls
        // itself finds its own unit, whose callees are still being filled in. The unit lives on
        // the heap, so its address holds while units_ grows.
        unitOf_[unit.function.get()] = &unit;
        for (const CallEntry& call : unit.function->calls) {
            unit.callees.push_back(addCallee(call, unit.function->library, error));
            if (!unit.callees.back())
                return nullptr;
        }
        return &unit;
    }

private:
    const LinkedUnit* addCallee(const CallEntry& call, std::string_view callerLibrary, FXError& error) {
        const std::optional<Callee> callee = resolveCall(resolver_, callerLibrary, call.library, call.name);
        const bool isCompiled = callee && callee->compiled;
        // The caller was compiled against the signature in its call entry and fills the first
        // slots by it, so a callee whose signature now differs cannot be linked.
        const bool hasChanged = isCompiled && !callee->compiled->signature.matches(call.signature);
        const LinkedUnit* unit = isCompiled && !hasChanged ? add(callee->compiled, error) : nullptr;
        // Also reached when a callee further down failed, and then replaces the error set there.
        // If A calls B and B calls a missing C, the error first names C and ends up naming B, the
        // call in A.
        if (!unit) {
            const std::string& library = callee ? callee->library : call.foundLibrary;
            const Diagnostic diagnostic{hasChanged ? Message::CalleeChanged : Message::CalleeNotReady,
                                        {},
                                        QualifiedFunctionName(library, call.name)};
            error = diagnostic.record(FX_OTHER_ERROR, library, call.name, program_.language_);
        }
        return unit;
    }

    Program& program_;
    const Resolver& resolver_;
    /// Not by name: a function loaded from files may have the name of another that is still in use.
    std::unordered_map<const CompiledFunction*, const LinkedUnit*> unitOf_;
};

Program::Program(std::int32_t language) : language_(language) {}

Program::~Program() = default;

std::shared_ptr<const Program> Program::link(std::shared_ptr<const CompiledFunction> function,
                                             const Resolver& resolver, std::int32_t language,
                                             FXError& error) {
    // Cleared first, as the linker writes to it only on failure. A half-built program is dropped
    // with its units.
    error._iKindOfError = FX_NO_ERROR;
    const std::shared_ptr<Program> program(new Program(language));
    return Linker(*program, resolver).add(std::move(function), error) ? program : nullptr;
}

const CompiledFunction& Program::function() const {
    // The linker adds a unit before those of its callees, so the first is the function that was
    // linked.
    return *units_.front()->function;
}

bool Program::reachesOutsideProgram() const {
    return std::ranges::any_of(units_, [](const auto& unit) { return unit->function->routine->isBridge(); });
}

}  // namespace morvalen::modellang
