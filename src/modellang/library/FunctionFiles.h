// The header, source and help files of a user function; see docs/formats/function-files.md.
#pragma once

#include "modellang/library/XFile.h"

#include <optional>

namespace morvalen::modellang {

inline constexpr std::int32_t functionFileVersion = 100;
inline constexpr std::string_view headerExtension = ".fnh";
inline constexpr std::string_view sourceExtension = ".fns";
inline constexpr std::string_view helpExtension = ".txt";

/// What the header and source files hold.
struct StoredFunction {
    std::string name;
    bool secret = false;
    std::optional<std::string> source;  ///< nothing when the source file is missing or unreadable
};

/// The three files that share one path. Failures throw `XExcFile`.
class FunctionFiles {
public:
    /// `path` has no extension.
    explicit FunctionFiles(const std::string& path, std::string_view header = headerExtension,
                           std::string_view source = sourceExtension);

    [[nodiscard]] const std::string& headerPath() const { return header_; }
    [[nodiscard]] const std::string& sourcePath() const { return source_; }

    [[nodiscard]] StoredFunction read() const;
    /// A failure leaves both files as they were. A function without source leaves the source file alone.
    void write(const StoredFunction& function) const;
    /// Rewrites the files if the flag differs.
    void setSecret(bool secret) const;

    /// Empty when the file is missing or unreadable.
    [[nodiscard]] std::string readHelp() const;
    void writeHelp(std::string_view help) const;

    /// Copies those of the source and help files that exist.
    void copyTextsTo(const FunctionFiles& target) const;
    void setReadOnly(bool readOnly) const;
    /// False, with nothing deleted, when the header file cannot be deleted.
    bool remove() const;

private:
    std::string header_;
    std::string source_;
    std::string help_;
};

}  // namespace morvalen::modellang
