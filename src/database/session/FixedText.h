// The text in a fixed-size field of a C caller's record.
#pragma once

#include "platform/Strings.h"

#include <cstring>

namespace morvalen::db {

/// The field need not be terminated.
template <std::size_t size>
std::string_view fieldText(const char (&field)[size]) {
    return {field, strnlen(field, size)};
}

}  // namespace morvalen::db
