// The errors that one compilation collects.
#pragma once

#include "modellang/Engine.h"
#include "modellang/language/Diagnostic.h"

namespace morvalen::modellang {

/// Thrown to end the parse: after an error that it cannot go on from, or when the list is full.
struct CompilationEnded {};

class ErrorList {
public:
    ErrorList(const Source& source, std::size_t capacity, std::int32_t language)
        : source_(source), capacity_(capacity), language_(language) {}

    void add(const Diagnostic& error) { addFor(source_.library, source_.name, error); }

    /// An error whose message names a type.
    void addAboutType(Message message, Type type, XPosition position) {
        add({message, position, std::string(typeName(type)), typeCode(type)});
    }

    /// An error that is recorded under the names of another function.
    void addFor(std::string_view library, std::string_view function, const Diagnostic& error) {
        records_.push_back(error.record(FX_COMPILE_ERROR, library, function, language_));
        if (records_.size() >= capacity_)
            throw CompilationEnded{};
    }

    [[noreturn]] void addFatal(const Diagnostic& error) {
        add(error);
        throw CompilationEnded{};
    }

    [[nodiscard]] const std::vector<FXError>& records() const { return records_; }

private:
    Source source_;
    std::size_t capacity_ = 1;
    std::int32_t language_ = FX_LANGUAGE_ENGLISH;
    std::vector<FXError> records_;
};

/// An error whose message names the limit that was passed.
[[nodiscard]] inline Diagnostic beyondLimit(Message message, std::int32_t limit, XPosition position) {
    return {message, position, std::to_string(limit), limit};
}

}  // namespace morvalen::modellang
