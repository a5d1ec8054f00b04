// The length of a presentation's bars.
#pragma once

#include <cstdint>
#include <string_view>

namespace morvalen {

/// The numbers are stored in files.
enum class PeriodType : std::uint8_t { Day, Week, Month, Intraday };

/// The value of "DateType" in a specification.
constexpr std::string_view periodTypeName(PeriodType type) {
    switch (type) {
    case PeriodType::Week: return "Week";
    case PeriodType::Month: return "Month";
    case PeriodType::Intraday: return "INTRADAY";
    default: return "Day";
    }
}

}  // namespace morvalen
