// The parameter type of captions and labels.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "base/Texts.h"

namespace morvalen {

/// A numbered text or any narrow text. An ampersand marks the next character as the mnemonic.
class Label {
public:
    Label() = default;
    Label(TextId id) : text_(text(id)) {}
    template <std::convertible_to<std::string_view> Source>
    Label(const Source& source) : text_(std::string_view(source)) {}

    [[nodiscard]] const std::string& str() const { return text_; }

private:
    std::string text_;
};

}  // namespace morvalen
