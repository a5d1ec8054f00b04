// The master's libraries, and how functions get into memory.
#include "modellang/library/XMasterOfFunctions.h"

#include "builtins/Functions.h"
#include "modellang/language/Names.h"
#include "platform/File.h"

namespace morvalen::modellang {
namespace {

// Throws instead of returning nothing, so that the constructor can initialise the table directly
// and no master exists without one.
XLibsAndFunsOnDisk scanLibraries(const std::string& root) {
    auto disk = XLibsAndFunsOnDisk::scan(root);
    if (!disk)
        throw Refusal(Message::CannotReadLibraries, {}, root);
    return std::move(*disk);
}

Refusal aboutLibrary(Message message, const std::string& library) {
    return {message, {library, ""}, library};
}

void requireValidLibraryName(const std::string& name) {
    if (!XMisc::ValidIdString(name))
        throw Refusal(Message::InvalidLibraryName, {}, name);
}

void requireValidNames(const FunctionName& name) {
    if (!XMisc::ValidIdString(name.library))
        throw Refusal(Message::InvalidLibraryName, name, name.library);
    if (!XMisc::ValidIdString(name.function))
        throw Refusal(Message::InvalidFunctionName, name, name.function);
}

// The name comes from the file, the library from the caller. Only the header file decides the
// read-only flag here; load adds that of the library. A missing source is no failure, but an
// unreadable header leaves as XExcFile.
XFunction readUserFunction(const std::string& library, const FunctionFiles& files) {
    StoredFunction stored = files.read();
    XFunction function;
    function.name = {library, std::move(stored.name)};
    function.readOnly = files::isReadOnly(files.headerPath());
    function.secret = stored.secret;
    function.source = std::move(stored.source);
    return function;
}

// Read-only, so that the operations that change a function refuse it, and compiled from the start.
XFunction makeStandardFunction(const builtins::Function& standard) {
    XFunction function;
    function.name = {std::string(standardLibraryName), standard.header.name};
    function.builtIn = true;
    function.readOnly = true;
    function.compiled = standardFunction(standard);
    return function;
}

}  // namespace

XMasterOfFunctions::XMasterOfFunctions(const std::string& libraryRoot, std::int32_t language)
    : language_(language), disk_(scanLibraries(libraryRoot)) {}

const XLibraryOnDisk& XMasterOfFunctions::GetLibrary(const std::string& name) const {
    const XLibraryOnDisk* library = disk_.findLibrary(name);
    if (!library)
        throw aboutLibrary(Message::NoSuchLibrary, name);
    return *library;
}

const XLibraryOnDisk& XMasterOfFunctions::requireWritableLibrary(const std::string& name) const {
    const XLibraryOnDisk& library = GetLibrary(name);
    if (library.readOnly)
        throw aboutLibrary(Message::LibraryReadOnly, name);
    return library;
}

void XMasterOfFunctions::NewLibrary(const std::string& name) {
    requireValidLibraryName(name);
    if (disk_.findLibrary(name))
        throw aboutLibrary(Message::LibraryExists, name);
    if (!disk_.createLibrary(name))
        throw aboutLibrary(Message::CannotCreateLibrary, name);
}

void XMasterOfFunctions::RenameLibrary(const std::string& name, const std::string& newName) {
    const XLibraryOnDisk& library = requireWritableLibrary(name);
    requireValidLibraryName(newName);
    // The library itself may be found under the new name, when only the case changes.
    if (const auto* other = disk_.findLibrary(newName); other && other != &library)
        throw aboutLibrary(Message::LibraryExists, newName);
    // Functions in memory carry the library's name in their own, and would go on naming a library
    // that is no longer there. Unsaved ones count too.
    if (const XFunction* loaded = members_.firstOfLibrary(name))
        throw Refusal(Message::FunctionInUse, {}, loaded->name.qualified());
    if (!disk_.renameLibrary(name, newName))
        throw aboutLibrary(Message::CannotCreateLibrary, newName);
}

void XMasterOfFunctions::DeleteLibrary(const std::string& name) {
    const XLibraryOnDisk& library = requireWritableLibrary(name);
    // Looks at the table only. A new function that has not been saved does not keep its library,
    // which is why a save checks for the library again.
    if (!library.functions.empty())
        throw aboutLibrary(Message::LibraryNotEmpty, name);
    // The reference is still good for the message, since a failed deletion erases no entry.
    if (!disk_.deleteLibrary(name))
        throw Refusal(Message::CannotRemoveLibrary, {name, ""}, disk_.folderPath(library));
}

// Memory is searched as well, because a new function is not in the table until it is saved.
bool XMasterOfFunctions::FunctionExists(const FunctionName& name) const {
    return members_.find(name) || disk_.findFunction(name);
}

Hold XMasterOfFunctions::GetFunction(const FunctionName& name) {
    requireValidNames(name);
    if (!disk_.findLibrary(name.library))
        throw Refusal(Message::NoSuchLibrary, name, name.library);
    const auto loaded = members_.find(name);
    // A function already in memory is used as it is, without another look at its files. Otherwise
    // the load comes first, so a failure adds nothing, and the hold returned is the first one that
    // the new member waits for.
    return {members_, loaded ? *loaded : members_.AddFunction(load(name))};
}

// Turns every refusal into the same one, be it for an invalid name, an unknown library or an
// unreadable file.
Hold XMasterOfFunctions::GetExistingFunction(const FunctionName& name) {
    try {
        return GetFunction(name);
    } catch (const Refusal&) {
        throw Refusal(Message::NoSuchFunction, name);
    }
}

XFunction XMasterOfFunctions::load(const FunctionName& name) const {
    const XFunctionOnDisk* entry = disk_.findFunction(name);
    if (!entry)
        throw Refusal(Message::NoSuchFunction, name);
    const XLibraryOnDisk& library = GetLibrary(name.library);
    // The entry was made from the list of built-in functions, so the lookup by its name finds one.
    if (library.name == standardLibraryName)
        return makeStandardFunction(*builtins::findFunction(entry->name));
    try {
        XFunction function = readUserFunction(library.name, FunctionFiles(disk_.functionPath(name)));
        function.name.function = entry->name;  // even if the file has been replaced since the scan
        // A file that can be written is still read-only when its library is.
        function.readOnly |= library.readOnly;
        return function;
    } catch (const XExcFile& failure) {
        if (failure.code == XExcFile::Code::UnsupportedVersion)
            throw Refusal(Message::UnsupportedVersion, name, name.qualified() + ", v" + failure.argument);
        throw Refusal(Message::CannotReadFunction, name, name.qualified() + " (" + failure.text + ")");
    }
}

// The function exists in memory only and gets its files with the first save; if its last use ends
// before that, it is lost. The library's name is taken from the table, in the spelling used there.
Hold XMasterOfFunctions::NewFunction(const FunctionName& name) {
    requireValidNames(name);
    const XLibraryOnDisk& library = requireWritableLibrary(name.library);
    if (FunctionExists(name))
        throw Refusal(Message::FunctionExists, name);
    XFunction function;
    function.name = {library.name, name.function};
    return {members_, members_.AddFunction(std::move(function))};
}

// Returns a handle without a hold: the function waits in memory for its first one. Failures to
// read reach the caller as XExcFile, unlike those in load.
Handle XMasterOfFunctions::LoadFunctionFromFiles(const std::string& library, const std::string& path,
                                                 std::string_view header, std::string_view source) {
    XFunction function = readUserFunction(library, FunctionFiles(path, header, source));
    // The files were copied into the library a moment ago: without an entry in the table the function would
    // vanish with its last use.
    if (header == headerExtension && source == sourceExtension)
        disk_.adoptFunction(function.name, path);
    // A hold that comes and goes drops an earlier load that nobody has used, which would hide this one.
    if (const auto earlier = members_.find(function.name))
        const Hold passing(members_, *earlier);
    // May take the slot just emptied, and so the same handle. An earlier load that is in use
    // stays, and find then returns the lower handle of the two.
    return members_.AddFunction(std::move(function));
}

// The value for no function is ignored, while any other handle that is not live is refused.
void XMasterOfFunctions::ReleaseFunction(Handle handle) {
    if (handle != FX_NO_FUNCTION)
        members_.release(handle);
}

}  // namespace morvalen::modellang
