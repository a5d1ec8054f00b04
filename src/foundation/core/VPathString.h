// A string that holds a path: its parts, and the file that it names.
#pragma once

#include <ctime>
#include <optional>

#include "foundation/core/VString.h"

namespace morvalen {

class VCollection;

/// Reads both separators and writes "/". A drive ("c:") is understood, since stored paths may have one.
class VPathString : public VString {
public:
    V_COPYABLE_CLASS(VPathString, VString);

    using VString::VString;

    [[nodiscard]] bool exists() const;
    [[nodiscard]] bool isWritable() const;
    [[nodiscard]] bool isDirectory() const;
    [[nodiscard]] bool isFile() const;
    /// 0 when there is no such file.
    [[nodiscard]] std::time_t getModificationTime() const;

    /// The parts of "c:/data/a.b.txt" are "c:", "/data", "a.b.txt", the base name "a" and "txt".
    /// The directory of a path that names an existing directory is all of it.
    [[nodiscard]] std::string_view drive() const;
    [[nodiscard]] std::string_view directory() const;
    [[nodiscard]] std::string_view fileName() const;
    [[nodiscard]] std::string_view baseName() const;
    [[nodiscard]] std::string_view extension() const;
    /// Drive and directory.
    [[nodiscard]] std::string_view folder() const;

    /// The same parts; false when the path has none. Only `getExtension` then changes `out`, to empty.
    bool getDrive(VString& out) const;
    bool getDirectory(VString& out) const;
    bool getFileName(VString& out) const;
    bool getBaseName(VString& out) const;
    bool getExtension(VString& out) const;
    bool getFolder(VString& out) const;

    /// A part for `compose`: a text, null or empty to leave it out, or `ownPart` to take it from this path.
    using Component = std::optional<TextArg>;
    static constexpr std::nullopt_t ownPart = std::nullopt;
    /// A given drive is a letter without its colon. `out` may be this path.
    void compose(VString& out, Component drive, Component directory, Component name) const;

    void appendName(TextArg name);
    /// `suffix` is without its dot; null only cuts the old extension off.
    void setExtension(TextArg suffix);
    void makeAbsolute();
    /// Becomes the name of a file that does not exist in the current directory.
    void makeTempName();
    bool getCurrentDirectory();

    bool remove() const;
    /// Replaces `target` in one step, so that a failure leaves it whole.
    bool renameTo(TextArg target) const;

    /// Adds a new `VString`, which the caller owns, for each name that matches this path's file name as a
    /// pattern in this path's folder.
    bool findFiles(VCollection& names) const;
    /// Looks for the file in the current directory and then in the folders, separated by ";", that the
    /// profile lists under `key`, and becomes the path found.
    bool searchPath(TextArg key);

private:
    /// Where the extension's dot is, or `npos`.
    [[nodiscard]] std::size_t extensionDot() const;
};

/// Reads `key` from a profile, which is "file,section" or a section of the user's own profile.
bool getProfileString(TextArg key, VString& out, std::string_view profile = "Graphmoth");

/// True for a path that does not depend on the current directory.
[[nodiscard]] bool isFullPath(TextArg path);

/// Puts a relative `path` into `folder`. False, and no change, for a full path or a folder that is not one.
bool applyDefaultDirectory(VString& path, TextArg folder);
bool applyDefaultDirectory(std::string& path, TextArg folder);

/// `path` without the folder of `base`, if it lies in that folder; otherwise as it is.
[[nodiscard]] VString relativePath(TextArg path, TextArg base);

}  // namespace morvalen
