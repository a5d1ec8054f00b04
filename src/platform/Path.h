// Narrow paths: taking them apart, and turning them into the file system's own names.
//
// Both '/' and '\' separate, and a leading separator makes a path absolute. A character that Windows-1252
// lacks is spelled with an escape, so every real path has a narrow form that leads back to it.
#pragma once

#include <string>
#include <string_view>

namespace morvalen::path {

constexpr bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

constexpr bool isAbsolute(std::string_view path) {
    return !path.empty() && isSeparator(path.front());
}

/// `name` below `folder`; an absolute name, or an empty folder, gives the name itself.
[[nodiscard]] std::string join(std::string_view folder, std::string_view name);

[[nodiscard]] std::string withSeparator(std::string_view folder);
[[nodiscard]] std::string_view withoutSeparator(std::string_view folder);

// For "a/b.txt": "a/", "b.txt", "b" and ".txt".
[[nodiscard]] std::string_view folderOf(std::string_view path);
[[nodiscard]] std::string_view fileName(std::string_view path);
[[nodiscard]] std::string_view stem(std::string_view path);
[[nodiscard]] std::string_view extension(std::string_view path);

/// `extension` includes its dot, and replaces the one that the path has.
[[nodiscard]] std::string withExtension(std::string_view path, std::string_view extension);
[[nodiscard]] bool hasExtension(std::string_view path, std::string_view extension);

/// Taken from the current directory if relative, with '/' only and no "." or "..". Links stay as they are.
[[nodiscard]] std::string absolute(std::string_view path);

/// True for one component that cannot lead out of a folder: the test for names that come from outside.
[[nodiscard]] bool isPlainName(std::string_view name);

/// A text such as a document's title made into a file name: each character that a file name cannot hold
/// here or on Windows (separators, `:*?"<>|`, control characters) becomes '-', and blanks and dots at either
/// end go. Empty when nothing remains.
[[nodiscard]] std::string plainName(std::string_view text);

/// Whether `path` lies below `folder`, judged by the names alone and without regard to case.
[[nodiscard]] bool isInside(std::string_view path, std::string_view folder);

/// Matches a name against '*' and '?' without regard to case; "*.*" matches every name.
[[nodiscard]] bool matches(std::string_view name, std::string_view pattern);

/// The name to give the operating system. A component that does not exist as written is replaced by one
/// that differs only in case, if there is one.
[[nodiscard]] std::string toNative(std::string_view path);

/// The name to give the operating system for the path exactly as written, with no look at the disk:
/// `toNative` gives the same for a path that exists.
[[nodiscard]] std::string asWritten(std::string_view path);

/// The path spelled as the files that it found are named, where `toNative` matched a component without
/// regard to case: what a caption, a recent list or a saved name shows. Otherwise the path as it stands.
[[nodiscard]] std::string asFound(std::string_view path);

/// Tells `toNative` that the program has just made the file or folder of this native name, which spares the
/// next lookup in its folder a new listing.
void noteCreated(const std::string& native);

/// The narrow form of a name from the operating system, a command line or Qt (as UTF-8).
[[nodiscard]] std::string fromNative(std::string_view native);

/// The native spelling of narrow text, the inverse of `fromNative`, with no look at the disk: for command
/// arguments, and for showing text that may hold a path.
[[nodiscard]] std::string nativeSpelling(std::string_view text);

}  // namespace morvalen::path
