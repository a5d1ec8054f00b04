// A model sheet: a text of directives and formulas that compiles into operator specifications
// (docs/model-sheets.md).
#pragma once

#include <string>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class Model {
public:
    enum class Result { Compiled, Empty, Failed };

    struct Error {
        std::string message{};
        std::string line{};  ///< without its comment
        int lineNumber = 0;  ///< from 1
        int position = 0;    ///< in the line; 0 when the line as a whole is wrong
    };

    explicit Model(std::string text = {}) : text_(std::move(text)) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    /// Gives `vectors` one input block for each vector on offer, under its display name, and `form` one
    /// entry for each parameter. The caller sets the instrument by `specTag::itemCode`. Unless the sheet
    /// compiles, both blocks stay as they were.
    Result compile(ParameterBlock& vectors, ParameterBlock& form);

    /// Why the last compilation failed.
    [[nodiscard]] const Error& error() const { return error_; }

private:
    std::string text_;
    Error error_;
};

}  // namespace morvalen
