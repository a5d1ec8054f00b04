// Splits one line of an update file into its fields.
#pragma once

#include "foundation/core/Time.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace morvalen {

/// The fields are views into the line, which must outlive them. Fields past the last one are empty.
class JTokenizer {
public:
    explicit JTokenizer(std::string_view text, char separator = ',') : rest_(text), separator_(separator) {}

    std::string_view next();
    /// The next field, cut to `maxLength` characters.
    std::string_view nextCut(std::size_t maxLength) { return next().substr(0, maxLength); }
    /// The next field, or nothing when it is longer than `maxLength`.
    std::string_view nextWithin(std::size_t maxLength);
    /// The leading digits of the next field; 0 when it has none.
    int nextInt();
    /// The next field as a number; undefined when it is empty or begins with an asterisk.
    float nextFloat();
    /// As `nextFloat`, but nothing when the number does not read as a finite float.
    std::optional<float> nextFiniteFloat();
    /// The next field as a date of 6 or 8 characters.
    std::optional<Time> nextDate();

    /// Whether the last field has been taken.
    [[nodiscard]] bool atEnd() const { return atEnd_; }
    /// The fields not yet taken.
    [[nodiscard]] std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
    char separator_;
    bool atEnd_ = false;
};

/// The valid date that a text of 6 or 8 characters spells.
[[nodiscard]] std::optional<Time> parseShortDate(std::string_view text);

}  // namespace morvalen
