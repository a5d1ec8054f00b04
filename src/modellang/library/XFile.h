// Whole-file loads and saves whose failures carry a reason that a message can quote.
#pragma once

#include <string>
#include <string_view>

namespace morvalen::modellang {

/// Thrown when a function's file cannot be read or written.
struct XExcFile {
    enum class Code { CannotSave, CannotLoad, EndOfData, InvalidName, UnsupportedVersion, NotFound };

    Code code = Code::CannotLoad;
    std::string text;
    std::string argument;  ///< the path, or the offending value
};

namespace XFile {

[[nodiscard]] std::string Load(const std::string& path);

/// Replaces the file whole, or not at all.
void Save(const std::string& path, std::string_view bytes);

}  // namespace XFile

/// Stored texts end at their first zero byte.
[[nodiscard]] inline std::string upToZero(std::string_view bytes) {
    return std::string(bytes.substr(0, bytes.find('\0')));
}

}  // namespace morvalen::modellang
