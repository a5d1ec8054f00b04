/*
 * Builds a table of libraries and functions from the folders under a root, and keeps it in step
 * with later changes on disk. A library's name comes from its info file and a function's from its
 * header file, so both can differ from the folder and file names, which are kept beside them.
 * Creating, renaming and deleting work on the disk first and on the table after, while addFunction
 * lists a function before its files exist. Pointers into the table last only until entries are
 * added or erased.
 */
#include "modellang/library/XLibsAndFunsOnDisk.h"

#include "builtins/Functions.h"
#include "modellang/Engine.h"
#include "modellang/language/Names.h"
#include "modellang/library/FunctionFiles.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

#include <algorithm>

namespace morvalen::modellang {
namespace {

constexpr std::string_view infoFile = "libinfo.ini";
constexpr std::string_view infoSection = "General";
constexpr std::string_view nameKey = "Name";
constexpr std::size_t shortNameLength = 8;

/// The library or function of that name, or the end.
auto named(auto& entries, std::string_view name) {
    return std::ranges::find_if(entries, [name](const auto& entry) { return equalNoCase(entry.name, name); });
}

auto* findNamed(auto& entries, std::string_view name) {
    const auto found = named(entries, name);
    return found == entries.end() ? nullptr : &*found;
}

// Both strings have the letters in the same order: "Ö" is at index 2 and gives "O". The code page
// makes each letter a single char.
char withoutAccent(char letter) {
    const std::size_t index = std::string_view("ÅÄÖåäö"_1252).find(letter);
    return index == std::string_view::npos ? letter : "AAOaao"[index];
}

/// The first of "Momentum", "Momentu2", "Momentu3" and so on that nothing in the folder is called.
std::string freeShortName(const std::string& folder, std::string name) {
    std::ranges::transform(name, name.begin(), withoutAccent);
    std::vector<std::string> entries = files::list(folder);
    std::ranges::move(files::listFolders(folder), std::back_inserter(entries));
    for (int number = 1;; ++number) {
        const std::string digits = number == 1 ? "" : std::to_string(number);
        // The number takes the place of the last letters, so the length stays within 8: the tenth
        // try for "Momentum" is "Moment10".
        const std::string candidate = name.substr(0, shortNameLength - digits.size()) + digits;
        const auto takesIt = [&](const std::string& entry) {
            // Compared up to the first dot, so a leftover "Momentum.txt" is enough to make
            // "Momentum" taken.
            return equalNoCase(entry.substr(0, entry.find('.')), candidate);
        };
        if (std::ranges::none_of(entries, takesIt))
            return candidate;
    }
}

bool writeLibraryName(const std::string& folder, const std::string& name) {
    return IniFile(path::join(folder, infoFile)).setString(infoSection, nameKey, name);
}

}  // namespace

std::optional<XLibsAndFunsOnDisk> XLibsAndFunsOnDisk::scan(const std::string& root) {
    if (root.empty() || !files::isFolder(root))
        return std::nullopt;
    XLibsAndFunsOnDisk disk(path::absolute(root));
    for (const std::string& folder : files::listFolders(root)) {
        XLibraryOnDisk library = disk.readLibrary(folder);
        // When two folders give the same library name, the first one listed wins and the other is
        // left out.
        if (!disk.findLibrary(library.name))
            disk.libraries_.push_back(std::move(library));
    }
    disk.appendStandardLibrary();
    return disk;
}

XLibraryOnDisk XLibsAndFunsOnDisk::readLibrary(const std::string& folder) const {
    const std::string location = path::join(root_, folder);
    XLibraryOnDisk library;
    library.name = IniFile(path::join(location, infoFile))
                       .getString(infoSection, nameKey, folder)
                       .substr(0, FX_ID_LENGTH);
    library.folder = folder;
    library.readOnly = files::isReadOnly(location);
    for (const std::string& header : files::list(location, "*" + std::string(headerExtension))) {
        // Only the name at the start of the header is used here; the rest is read when the
        // function is loaded. A file without a valid name, or with one already listed, is skipped.
        std::string name = upToZero(files::read(path::join(location, header)).value_or(""));
        if (XMisc::ValidIdString(name) && !findNamed(library.functions, name))
            library.functions.push_back({std::move(name), std::string(path::stem(header))});
    }
    return library;
}

// A folder of the same name is no library of its own: it lends the standard functions their help texts.
void XLibsAndFunsOnDisk::appendStandardLibrary() {
    XLibraryOnDisk lender;
    // The folder's entry is taken out before the standard library is added, so the name is in the
    // table once.
    if (const auto found = named(libraries_, standardLibraryName); found != libraries_.end()) {
        lender = std::move(*found);
        libraries_.erase(found);
    }
    XLibraryOnDisk standard{std::string(standardLibraryName), lender.folder, true, {}};
    for (const builtins::Function* function : builtins::functionsByName()) {
        if (function->isOperator())
            continue;
        // Only the file name is borrowed. Functions in the folder that match no standard function
        // are dropped from the table.
        const XFunctionOnDisk* lent = findNamed(lender.functions, function->header.name);
        standard.functions.push_back({function->header.name, lent ? lent->fileName : ""});
    }
    libraries_.push_back(std::move(standard));
}

const XLibraryOnDisk* XLibsAndFunsOnDisk::findLibrary(std::string_view name) const {
    return findNamed(libraries_, name);
}

const XFunctionOnDisk* XLibsAndFunsOnDisk::findFunction(const FunctionName& name) const {
    const XLibraryOnDisk* library = findLibrary(name.library);
    return library ? findNamed(library->functions, name.function) : nullptr;
}

std::string XLibsAndFunsOnDisk::folderPath(const XLibraryOnDisk& library) const {
    return path::join(root_, library.folder);
}

std::string XLibsAndFunsOnDisk::functionPath(const FunctionName& name) const {
    const XFunctionOnDisk* function = findFunction(name);
    if (!function || function->fileName.empty())
        return {};
    return path::join(folderPath(*findLibrary(name.library)), function->fileName);
}

bool XLibsAndFunsOnDisk::createLibrary(const std::string& name) {
    XLibraryOnDisk library{name, freeShortName(root_, name), false, {}};
    const std::string location = folderPath(library);
    if (files::isReadOnly(root_) || !files::createFolders(location))
        return false;
    if (!writeLibraryName(location, name)) {
        files::remove(location);
        return false;
    }
    // Goes before the last entry, which is the standard library that scan has put there.
    libraries_.insert(libraries_.end() - 1, std::move(library));
    return true;
}

bool XLibsAndFunsOnDisk::renameLibrary(const std::string& name, const std::string& newName) {
    XLibraryOnDisk& library = *named(libraries_, name);
    // The library's own folder counts as taken: changing "Momentum" to "MOMENTUM" moves it to
    // "MOMENTU2".
    const std::string folder = freeShortName(root_, newName);
    const std::string from = folderPath(library);
    const std::string to = path::join(root_, folder);
    if (!files::rename(from, to))
        return false;
    if (!writeLibraryName(to, newName)) {
        // If the folder cannot be moved back either, the entry follows it to its new place but
        // keeps the old library name.
        if (!files::rename(to, from))
            library.folder = folder;
        return false;
    }
    library.name = newName;
    library.folder = folder;
    return true;
}

bool XLibsAndFunsOnDisk::deleteLibrary(const std::string& name) {
    const auto library = named(libraries_, name);
    const std::string location = folderPath(*library);
    const std::string info = path::join(location, infoFile);
    const auto isInfo = [](const std::string& file) { return equalNoCase(file, infoFile); };
    if (!std::ranges::all_of(files::list(location), isInfo) || !files::listFolders(location).empty())
        return false;
    // The info file has to go first, since the folder must be empty to be removed. If that fails,
    // the name is written again so that the next scan still finds it.
    files::remove(info);
    if (!files::remove(location)) {  // it holds hidden files
        writeLibraryName(location, library->name);
        return false;
    }
    libraries_.erase(library);
    return true;
}

// The file name is checked against the folder and not the table, so the files of one function must
// be written before the next is added to the same library.
void XLibsAndFunsOnDisk::addFunction(const FunctionName& name) {
    XLibraryOnDisk& library = *named(libraries_, name.library);
    library.functions.push_back({name.function, freeShortName(folderPath(library), name.function)});
}

// Does nothing for an unknown library, the standard library, a name already listed or a file that
// lies elsewhere.
void XLibsAndFunsOnDisk::adoptFunction(const FunctionName& name, const std::string& path) {
    XLibraryOnDisk* library = findNamed(libraries_, name.library);
    if (!library || library->name == standardLibraryName || findFunction(name))
        return;
    // Asks whether both are the same folder, as one folder can have paths that are spelled
    // differently.
    if (files::isSameFile(path::folderOf(path), folderPath(*library)))
        library->functions.push_back({name.function, std::string(path::fileName(path))});
}

void XLibsAndFunsOnDisk::respellFunction(const FunctionName& name) {
    named(named(libraries_, name.library)->functions, name.function)->name = name.function;
}

// The entry goes only after the files, so a function whose header cannot be deleted stays listed.
bool XLibsAndFunsOnDisk::deleteFunction(const FunctionName& name) {
    if (!FunctionFiles(functionPath(name)).remove())
        return false;
    auto& functions = named(libraries_, name.library)->functions;
    functions.erase(named(functions, name.function));
    return true;
}

}  // namespace morvalen::modellang
