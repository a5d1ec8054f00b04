// The master's order of compiling, and the linking of a compiled function with those it calls.
#include "builtins/Functions.h"
#include "modellang/library/XMasterOfFunctions.h"

#include <algorithm>
#include <set>

namespace morvalen::modellang {

// Loads nothing: a user function that is not in memory cannot be compiled.
Resolver XMasterOfFunctions::resolver() const {
    return [this](std::string_view libraryName, std::string_view function) -> std::optional<Callee> {
        const XLibraryOnDisk* library = disk_.findLibrary(libraryName);
        if (!library)
            return std::nullopt;
        const FunctionName name{library->name, std::string(function)};
        if (const auto handle = members_.find(name))
            return Callee{library->name, members_[*handle].compiled};
        if (!disk_.findFunction(name))
            return std::nullopt;
        if (library->name == standardLibraryName)
            return Callee{library->name, standardFunction(*builtins::findFunction(function))};
        return Callee{library->name, nullptr};
    };
}

std::vector<FXError> XMasterOfFunctions::CompileFunction(Handle handle, std::size_t maxErrors) {
    // This ends, because a function gets a new signature only when it goes from uncompiled to compiled.
    for (std::optional next = handle; next; next = findUnready(handle)) {
        if (auto errors = compileInOrder(*next, maxErrors); !errors.empty())
            return errors;
    }
    return {};
}

// A function that meets an uncompiled callee waits for it on a stack, and is then tried again.
std::vector<FXError> XMasterOfFunctions::compileInOrder(Handle handle, std::size_t maxErrors) {
    std::vector<Handle> waiting{handle};
    std::vector<Hold> callees;  // they must outlast the attempts of their callers
    while (!waiting.empty()) {
        Attempt attempt = compileAlone(waiting.back(), maxErrors);
        if (attempt.errors.empty()) {
            waiting.pop_back();
            continue;
        }
        if (!attempt.uncompiledCallee)
            return std::move(attempt.errors);
        const Handle callee = callees.emplace_back(GetFunction(*attempt.uncompiledCallee)).handle();
        if (std::ranges::count(waiting, callee) > 0)  // the calls form a circle
            return std::move(attempt.errors);
        waiting.push_back(callee);
    }
    return {};
}

XMasterOfFunctions::Attempt XMasterOfFunctions::compileAlone(Handle handle, std::size_t maxErrors) {
    const XFunction& function = members_[handle];
    if (!function.source)
        throw Refusal(Message::NoSource, function.name);

    // The error records name the callee too, but they cut the longest names.
    std::optional<FunctionName> uncompiled;
    const auto noteUncompiled = [&, resolve = resolver()](std::string_view library, std::string_view name) {
        auto callee = resolve(library, name);
        if (callee && !callee->compiled)
            uncompiled = {callee->library, std::string(name)};
        return callee;
    };
    const Source source{function.name.library, function.name.function, *function.source};
    Compilation result = compile(source, noteUncompiled, maxErrors, language_);
    if (!result.function)
        return {std::move(result.errors), std::move(uncompiled)};

    std::vector<Hold> holds;
    std::vector<Handle> callees;
    for (const CallEntry& call : result.function->calls)
        callees.push_back(holds.emplace_back(GetFunction({call.foundLibrary, call.name})).handle());
    members_.edit(handle).compiled = std::move(result.function);
    members_.setCallees(handle, std::move(callees));
    return {};
}

// The nearest function, among this one and all it reaches, that is uncompiled or whose calls no longer fit.
std::optional<Handle> XMasterOfFunctions::findUnready(Handle handle) const {
    const Resolver resolve = resolver();
    std::vector<Handle> reached{handle};
    std::set<Handle> seen{handle};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const XFunction& function = members_[reached[i]];
        if (!function.compiled)
            return reached[i];
        for (const CallEntry& call : function.compiled->calls) {
            const auto callee = resolveCall(resolve, function.name.library, call.library, call.name);
            if (!callee || !callee->compiled || !callee->compiled->signature.matches(call.signature))
                return reached[i];
            const auto loaded = members_.find({callee->library, call.name});
            if (loaded && seen.insert(*loaded).second)
                reached.push_back(*loaded);
        }
    }
    return std::nullopt;
}

const CompiledFunction& XMasterOfFunctions::GetCompiled(Handle handle) const {
    const XFunction& function = members_[handle];
    if (!function.compiled)
        throw Refusal(Message::NotCompiled, function.name);
    return *function.compiled;
}

std::shared_ptr<const Program> XMasterOfFunctions::LinkFunction(Handle handle, FXError& error) const {
    static_cast<void>(GetCompiled(handle));
    return Program::link(members_[handle].compiled, resolver(), language_, error);
}

}  // namespace morvalen::modellang
