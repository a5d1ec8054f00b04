/*
 * Keeps compiled functions in a map and serves them, together with the standard library, to the
 * compiler and the linker. Both ask through the same resolver, so a function must be added before
 * another that calls it can be compiled.
 */
#include "modellang/engine/shelf/Shelf.h"

#include "builtins/Functions.h"
#include "foundation/core/Time.h"

#include <stdexcept>

namespace morvalen::test {

using namespace modellang;

Compilation Shelf::compile(std::string_view text, std::string_view name, std::size_t maxErrors) const {
    return modellang::compile({library, name, text}, resolver(), maxErrors, FX_LANGUAGE_ENGLISH);
}

// Throws before the map is touched, so an earlier function of that name survives a failed compile.
void Shelf::add(const std::string& name, std::string_view text) {
    const Compilation compilation = compile(text, name);
    // The parentheses build a std::string first; without them a character array and a literal
    // would be added, which does not compile.
    if (!compilation.function)
        throw std::runtime_error(compilation.errors.front()._szText + (": " + std::string(text)));
    functions_[name] = compilation.function;
}

// An unknown name makes at() throw, while a failure to link is reported through the error and a
// null pointer.
std::shared_ptr<const Program> Shelf::link(const std::string& name, FXError& error) const {
    return Program::link(functions_.at(name), resolver(), FX_LANGUAGE_ENGLISH, error);
}

std::shared_ptr<const Program> Shelf::program(std::string_view text) {
    add("Main", text);
    FXError error{};
    auto program = link("Main", error);
    if (!program)
        throw std::runtime_error(error._szText);
    return program;
}

// The resolver captures the shelf by pointer: it sees functions added or removed later, and must
// not be used after the shelf is gone.
Resolver Shelf::resolver() const {
    return [this](std::string_view libraryName, std::string_view name) -> std::optional<Callee> {
        if (equalNoCase(libraryName, standardLibraryName)) {
            if (const builtins::Function* function = builtins::findFunction(name))
                return Callee{std::string(standardLibraryName), standardFunction(*function)};
        } else if (const auto found = functions_.find(name);
                   found != functions_.end() && equalNoCase(libraryName, library)) {
            // A function marked as uncompiled is still found, as a callee with a null function; a
            // name that does not exist gives nullopt.
            return Callee{std::string(library), found->second};
        }
        return std::nullopt;
    };
}

std::vector<std::uint32_t> dailyAxis(int length) {
    std::vector<std::uint32_t> times;
    for (Time day = Time::date(2024, 1, 1); std::ssize(times) < length; day = day.add(TimeUnit::Days, 1))
        times.push_back(day.word());
    return times;
}

FXParValue parValue(std::int32_t value) {
    return {._iType = FX_VARTYPE_INTEGER, ._lInteger = value};
}

FXParValue parValue(float value) {
    return {._iType = FX_VARTYPE_REAL, ._fReal = value};
}

// The entry only points at the elements, so the vector must outlive it and must not be resized
// meanwhile.
FXParValue parValue(std::vector<float>& vector) {
    return {._iType = FX_VARTYPE_REALVECTOR, ._lpfRealVector = vector.data()};
}

FXParValue parValue(std::vector<std::uint8_t>& vector) {
    return {._iType = FX_VARTYPE_BOOLEANVECTOR, ._lpcBooleanVector = vector.data()};
}

FXParValue parValue(FXInstrument& instrument) {
    return {._iType = FX_VARTYPE_INSTRUMENT, ._lpInstrument = &instrument};
}

}  // namespace morvalen::test
