/*
 * Takes narrow paths apart, joins them and tests names, working on the text alone except where
 * absolute asks for the current directory. folderOf cuts after the last separator, and fileName,
 * stem and extension each build on the one before, so folder, stem and extension joined give the
 * path again. The views returned point into the argument, which must outlive them.
 */
#include "platform/Path.h"

#include <algorithm>
#include <filesystem>

#include "platform/TextCase.h"

namespace morvalen::path {
namespace {

constexpr std::string_view separators = "/\\";

}  // namespace

std::string join(std::string_view folder, std::string_view name) {
    return isAbsolute(name) ? std::string(name) : withSeparator(folder).append(name);
}

std::string withSeparator(std::string_view folder) {
    std::string result(folder);
    if (!result.empty() && !isSeparator(result.back()))
        result += '/';
    return result;
}

std::string_view withoutSeparator(std::string_view folder) {
    // Stops at one character, so that the root "/" remains.
    while (folder.size() > 1 && isSeparator(folder.back()))
        folder.remove_suffix(1);
    return folder;
}

std::string_view folderOf(std::string_view path) {
    // Without a separator npos + 1 wraps to 0, and the folder is empty.
    return path.substr(0, path.find_last_of(separators) + 1);
}

std::string_view fileName(std::string_view path) {
    return path.substr(folderOf(path).size());
}

std::string_view stem(std::string_view path) {
    const auto name = fileName(path);
    // The last dot counts: "a.tar.gz" has the stem "a.tar", and ".profile" an empty one. Without a
    // dot the whole name is the stem.
    return name.substr(0, name.rfind('.'));
}

std::string_view extension(std::string_view path) {
    return fileName(path).substr(stem(path).size());
}

std::string withExtension(std::string_view path, std::string_view extension) {
    return std::string(folderOf(path)).append(stem(path)).append(extension);
}

bool hasExtension(std::string_view path, std::string_view wanted) {
    return equalNoCase(extension(path), wanted);
}

std::string absolute(std::string_view path) {
    std::error_code error;
    std::string full = isAbsolute(path)
                           ? std::string(path)
                           : join(fromNative(std::filesystem::current_path(error).native()), path);
    // Must precede the normalising, which does not see '\' as a separator here: "/a\..\b" becomes
    // "/a/../b" and then "/b".
    std::ranges::replace(full, '\\', '/');
    return std::filesystem::path(full).lexically_normal().native();
}

bool isPlainName(std::string_view name) {
    const auto forbidden = [](char c) { return isSeparator(c) || static_cast<unsigned char>(c) < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

std::string plainName(std::string_view text) {
    constexpr std::string_view forbidden = "/\\:*?\"<>|\x7f";
    const auto atEnd = [](char c) { return c == ' ' || c == '.' || static_cast<unsigned char>(c) < ' '; };
    // Trimming comes before the replacing, so "../x" gives "-x" and ".." gives an empty name.
    while (!text.empty() && atEnd(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && atEnd(text.back()))
        text.remove_suffix(1);
    std::string name(text);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < ' ' || forbidden.find(c) != forbidden.npos)
            c = '-';
    return name;
}

bool isInside(std::string_view path, std::string_view folder) {
    // The closing separator keeps "/data/maps2" from counting as inside "/data/maps". The folder
    // itself is not inside either.
    const std::string prefix = withSeparator(absolute(folder));
    const std::string full = absolute(path);
    return full.size() > prefix.size() && startsWithNoCase(full, prefix);
}

bool matches(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*")
        return true;
    // After a mismatch the last star takes one more character.
    std::size_t n = 0, p = 0, afterStar = pattern.npos, starEnd = 0;
    while (n < name.size()) {
        // The star is tested first, since a '*' in the name would otherwise match it as a plain
        // character. For "abcb" against "*b", the first 'b' leaves text over, so the star grows
        // until the last 'b' fits.
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starEnd = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || toLower(pattern[p]) == toLower(name[n]))) {
            ++p;
            ++n;
        } else if (afterStar != pattern.npos) {
            p = afterStar;
            n = ++starEnd;
        } else {
            return false;
        }
    }
    // With the name used up, what is left of the pattern may hold stars alone.
    return pattern.find_first_not_of('*', p) == pattern.npos;
}

}  // namespace morvalen::path
