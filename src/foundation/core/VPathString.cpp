// Path strings, on the platform's path routine.
#include "foundation/core/VPathString.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "base/DirectoryPath.h"
#include "foundation/core/collections/VCollection.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::size_t none = std::string_view::npos;

// Any character before the colon counts as a drive letter. Without a drive the result is an empty
// view.
std::string_view driveOf(std::string_view path) {
    return path.substr(0, path.size() > 1 && path[1] == ':' ? 2 : 0);
}

bool giveIfAny(std::string_view part, VString& out) {
    if (!part.empty())
        out.assign(part);
    return !part.empty();
}

bool isSamePathCharacter(char a, char b) {
    return toLower(a) == toLower(b) || (path::isSeparator(a) && path::isSeparator(b));
}

}  // namespace

bool VPathString::exists() const {
    return files::exists(view());
}

bool VPathString::isWritable() const {
    return exists() && !files::isReadOnly(view());
}

bool VPathString::isDirectory() const {
    return files::isFolder(view());
}

bool VPathString::isFile() const {
    return files::isFile(view());
}

std::time_t VPathString::getModificationTime() const {
    return files::info(view()).value_or(files::Info()).modifiedSeconds();
}

std::string_view VPathString::drive() const {
    return driveOf(view());
}

// This asks the file system, so the answer for one text can change when a folder of that name
// appears or goes.
std::string_view VPathString::directory() const {
    const std::string_view rest = view().substr(drive().size());
    if (!rest.empty() && isDirectory())
        return rest;
    const std::string_view above = path::folderOf(rest);
    // The last character, the separator, is cut off, except from a lone "/", which must stay to
    // name the root.
    return above.size() > 1 ? above.substr(0, above.size() - 1) : above;
}

std::string_view VPathString::fileName() const {
    return path::fileName(view().substr(drive().size()));
}

std::string_view VPathString::baseName() const {
    // The first dot ends the base name, while `extension` starts after the last one: "a.b.txt"
    // gives "a" and "txt".
    return fileName().substr(0, fileName().find('.'));
}

std::size_t VPathString::extensionDot() const {
    // Searching for separators as well keeps a dot in a folder's name from counting: "a.b/c" stops
    // at "/" and has no extension. A dot at the very start, as in ".profile", or after another
    // dot, as in "..", does not count either.
    const std::size_t stop = view().find_last_of(".:/\\");
    return stop != none && stop > 0 && view()[stop] == '.' && view()[stop - 1] != '.' ? stop : none;
}

std::string_view VPathString::extension() const {
    const std::size_t dot = extensionDot();
    return dot == none ? std::string_view() : view().substr(dot + 1);
}

std::string_view VPathString::folder() const {
    // The directory begins right where the drive ends, so the two lengths add up to one prefix of
    // the text.
    return view().substr(0, drive().size() + directory().size());
}

bool VPathString::getDrive(VString& out) const {
    return giveIfAny(drive(), out);
}

bool VPathString::getDirectory(VString& out) const {
    return giveIfAny(directory(), out);
}

bool VPathString::getFileName(VString& out) const {
    if (isEmpty())
        return false;
    out.assign(fileName());
    return true;
}

bool VPathString::getBaseName(VString& out) const {
    if (isEmpty())
        return false;
    out.assign(baseName());
    return true;
}

bool VPathString::getExtension(VString& out) const {
    // This is settled before `out` changes, because `out` may be this very path. For "a." it is
    // true although the extension is empty.
    const bool found = extensionDot() != none;
    out.assign(extension());
    return found;
}

bool VPathString::getFolder(VString& out) const {
    out.assign(folder());
    return true;
}

void VPathString::compose(VString& out, Component newDrive, Component newDirectory, Component newName) const {
    // The parts are views into this path, so the result is built apart and `out` is written last.
    // With "c:/data/a.txt", a drive "d", `ownPart` and the name "b.txt" give "d:/data/b.txt".
    VPathString result(newDrive.value_or(drive()));
    // Only a given drive needs its colon added; the path's own drive already includes it.
    if (newDrive && !newDrive->empty())
        result.appendChar(':');
    result.append(newDirectory ? *newDirectory : TextArg(directory()));
    if (const TextArg name = newName.value_or(fileName()); !name.empty())
        result.appendName(name);
    out.assignString(result);
}

void VPathString::appendName(TextArg name) {
    assign(path::withSeparator(view()).append(name));
}

void VPathString::setExtension(TextArg suffix) {
    // The stem is a copy, since `assign` overwrites the text it comes from. Without an extension
    // the `npos` takes the whole text. For "a.txt" a null suffix gives "a", and an empty one gives
    // "a.".
    const std::string stem(view().substr(0, extensionDot()));
    assign(suffix.isNull() ? stem : stem + '.' + std::string(suffix));
}

void VPathString::makeAbsolute() {
    if (!isFullPath(view()))
        assign(path::absolute(view()));
}

void VPathString::makeTempName() {
    static std::atomic<int> calls = 0;
    // The last two digits of the seconds and the count make the name: seconds ending in 67 and
    // count 5 give "6705.tmp". The shared counter gives successive calls different starting
    // counts.
    const std::int64_t seconds = toEpochSeconds(localNow());
    // Counting on past 99 makes sure that a free name is found.
    for (int count = calls++ % 100; format("%02d%02d.tmp", seconds % 100, count), exists(); ++count) {
    }
}

bool VPathString::getCurrentDirectory() {
    return assign(path::absolute(".")) > 0;
}

bool VPathString::remove() const {
    return isFile() && files::remove(view());
}

bool VPathString::renameTo(TextArg target) const {
    return files::rename(view(), target);
}

bool VPathString::findFiles(VCollection& names) const {
    // `folderOf` is used and not `folder`, which would take in the last part too if it named an
    // existing directory. The "." stands for the current directory when the path has no folder.
    const std::string where = path::absolute(path::join(path::folderOf(view()), "."));
    for (const auto& found : {files::listFolders(where, fileName()), files::list(where, fileName())}) {
        for (const std::string& name : found) {
            // A text that the collection does not accept has no other owner and is deleted here.
            if (auto* const text = new VString(name); !names.add(text))
                delete text;
        }
    }
    return true;
}

bool VPathString::searchPath(TextArg key) {
    VString listed;
    if (!key.isNull())
        getProfileString(key, listed);
    const std::string folders = ".;" + listed.str();
    for (const std::string_view where : morvalen::split(folders, ';')) {
        // Each candidate is a separate string, so this path stays unchanged for the next folder
        // and after a failed search.
        if (const std::string candidate = path::join(where, view()); files::exists(candidate))
            return assign(path::absolute(candidate)) > 0;
    }
    return false;
}

bool getProfileString(TextArg key, VString& out, std::string_view profile) {
    // "tools,Paths" reads the section "Paths" of "tools.ini"; "Paths" alone reads that section of
    // "profile.ini".
    const std::size_t comma = profile.find(',');
    std::string file(comma == none ? "profile" : profile.substr(0, comma));
    if (path::extension(file).empty())
        file += ".ini";
    const std::string_view section = comma == none ? profile : profile.substr(comma + 1);
    const IniFile settings(path::join(directoryPath(DirectoryKind::Settings), file));
    return out.assign(settings.getString(section, key)) > 0;
}

bool isFullPath(TextArg path) {
    // The drive is skipped first, so "c:/x" is full but "c:x" is not.
    return path::isAbsolute(path.substr(driveOf(path).size()));
}

bool applyDefaultDirectory(std::string& path, TextArg folder) {
    // A path with a drive is left alone even when the rest is relative, as a folder put in front
    // would leave the drive in the middle.
    if (!isFullPath(folder) || !driveOf(path).empty() || path::isAbsolute(path))
        return false;
    path = path::withSeparator(folder) + path;
    return true;
}

bool applyDefaultDirectory(VString& path, TextArg folder) {
    // The work is done on a copy, so `path` changes only on success.
    std::string text = path.str();
    return applyDefaultDirectory(text, folder) && path.assign(text) > 0;
}

VString relativePath(TextArg path, TextArg base) {
    const VPathString basePath(base);
    if (basePath.folder().empty())
        return VString(path);
    // With the separator at its end, the folder "/data" does not match "/database/x". Case and the
    // kind of separator are ignored: with the base "/data/a.txt", "\DATA\b.txt" becomes "b.txt".
    const std::string folder = path::withSeparator(basePath.folder());
    const bool inside = std::ranges::equal(path.substr(0, folder.size()), folder, isSamePathCharacter);
    return VString(path.substr(inside ? folder.size() : 0));
}

}  // namespace morvalen
