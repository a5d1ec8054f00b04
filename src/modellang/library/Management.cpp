// The master's operations that change a function: its texts, its files, its name and its library.
#include "modellang/language/Names.h"
#include "modellang/library/XMasterOfFunctions.h"
#include "platform/TextCase.h"

namespace morvalen::modellang {

const XFunction& XMasterOfFunctions::requireWritable(Handle handle) const {
    const XFunction& function = members_[handle];
    if (function.readOnly)
        throw Refusal(Message::FunctionReadOnly, function.name);
    return function;
}

void XMasterOfFunctions::requireOnDisk(const FunctionName& name) const {
    if (!disk_.findFunction(name))
        throw Refusal(Message::NotSaved, name);
}

// The hold passed in counts as one, so only a second hold, or a caller that itself stays in
// memory, makes this refuse.
void XMasterOfFunctions::requireUnshared(const Hold& function) const {
    if (members_.isShared(function.handle()))
        throw Refusal(Message::FunctionInUse, function->name);
}

// The returned hold keeps the function in memory while the caller works on it; if a check refuses,
// the hold is given back on the way out. The table is checked because a function can be in memory
// without ever having been saved.
Hold XMasterOfFunctions::getChangeableOnDisk(const FunctionName& name) {
    Hold function = GetExistingFunction(name);
    requireOnDisk(name);
    requireWritable(function.handle());
    return function;
}

// A secret function without source is reported as having none, since that is tested first. The
// reference points into the member and lasts until the function is edited or dropped.
const std::string& XMasterOfFunctions::GetSourceText(Handle handle) const {
    const XFunction& function = members_[handle];
    if (!function.source)
        throw Refusal(Message::NoSource, function.name);
    if (function.secret)
        throw Refusal(Message::SourceIsSecret, function.name);
    return *function.source;
}

void XMasterOfFunctions::SetSourceText(Handle handle, std::string source) {
    if (requireWritable(handle).secret)
        throw Refusal(Message::SourceIsSecret, members_[handle].name);
    // Saving what has just been compiled must not stop the running models that call the function.
    if (members_[handle].source == source)
        return;
    // Comes after the comparison because edit raises the revision at once. The compiled form
    // belongs to the old text and goes with it.
    XFunction& function = members_.edit(handle);
    function.source = std::move(source);
    function.compiled = nullptr;
}

std::string XMasterOfFunctions::LoadHelpText(Handle handle) const {
    const FunctionName& name = members_[handle].name;
    requireOnDisk(name);
    const std::string path = disk_.functionPath(name);
    return path.empty() ? std::string() : FunctionFiles(path).readHelp();
}

void XMasterOfFunctions::SaveHelpText(Handle handle, std::string_view help) const {
    const FunctionName& name = members_[handle].name;
    requireOnDisk(name);
    // Also keeps out the standard functions, which are read-only and may have no path to write to.
    requireWritable(handle);
    try {
        FunctionFiles(disk_.functionPath(name)).writeHelp(help);
    } catch (const XExcFile& failure) {
        throw Refusal(Message::CannotWriteFunction, name, failure.text);
    }
}

void XMasterOfFunctions::SaveFunction(Handle handle) {
    write(requireWritable(handle));
}

// Saving, overwriting, renaming and moving all end here. A new function is listed before its files
// are written, because its entry supplies the free file name that functionPath needs. The texts of
// `origin` come along when a function gets new files.
void XMasterOfFunctions::write(const XFunction& function, const std::optional<FunctionFiles>& origin) {
    const FunctionName& name = function.name;
    requireWritableLibrary(name.library);  // it may have been deleted since the function was made
    const bool isNew = !disk_.findFunction(name);
    if (isNew)
        disk_.addFunction(name);
    try {
        const FunctionFiles files(disk_.functionPath(name));
        // Must precede the write, which leaves the copied source alone if the function has none in
        // memory and replaces it otherwise.
        if (origin)
            origin->copyTextsTo(files);
        files.write({name.function, function.secret, function.source});
    } catch (const XExcFile& failure) {
        // Only an entry added above is taken back: a function that was there before keeps its
        // files and its place in the table.
        if (isNew)
            static_cast<void>(disk_.deleteFunction(name));
        throw Refusal(Message::CannotWriteFunction, name, name.qualified() + " (" + failure.text + ")");
    }
    disk_.respellFunction(name);
}

// Lifts the write protection of the function's files, but a read-only library still refuses. The
// new record starts writable and not compiled.
void XMasterOfFunctions::OverwriteFunction(Handle handle, std::string source, bool secret) {
    XFunction replacement;
    replacement.name = members_[handle].name;
    replacement.secret = secret;
    replacement.source = std::move(source);
    if (disk_.findFunction(replacement.name))
        FunctionFiles(disk_.functionPath(replacement.name)).setReadOnly(false);
    // Memory changes only after the files, so a refusal leaves the function there as it was.
    write(replacement);
    members_.edit(handle) = std::move(replacement);
}

void XMasterOfFunctions::WriteProtectFunction(Handle handle) {
    XFunction& function = members_.edit(handle);
    requireOnDisk(function.name);
    FunctionFiles(disk_.functionPath(function.name)).setReadOnly(true);
    function.readOnly = true;
}

void XMasterOfFunctions::RenameFunction(const FunctionName& name, const std::string& newName) {
    const FunctionName target{name.library, newName};
    if (!XMisc::ValidIdString(newName))
        throw Refusal(Message::InvalidFunctionName, target, newName);
    const Hold function = getChangeableOnDisk(name);
    // From "momentum" to "Momentum", the check for an existing target would find the function
    // itself.
    const bool onlyCaseDiffers = equalNoCase(name.function, newName);
    if (!onlyCaseDiffers && FunctionExists(target))
        throw Refusal(Message::FunctionExists, name, target.qualified());
    requireUnshared(function);

    // Written in place, under the same file name. A relocation would write to the function's own
    // entry and then delete it.
    if (onlyCaseDiffers) {
        XFunction respelled = *function;
        respelled.name = target;
        write(respelled);
    } else {
        relocate(function, target);
    }
}

void XMasterOfFunctions::MoveFunction(const FunctionName& name, const std::string& targetLibrary) {
    if (equalNoCase(name.library, targetLibrary))
        return;
    const Hold function = getChangeableOnDisk(name);
    // The record names the function that was to be moved; the argument names what stands in the way.
    if (const XLibraryOnDisk* library = disk_.findLibrary(targetLibrary); !library || library->readOnly)
        throw Refusal(library ? Message::LibraryReadOnly : Message::NoSuchLibrary, name, targetLibrary);
    const FunctionName target{targetLibrary, function->name.function};
    if (FunctionExists(target))
        throw Refusal(Message::FunctionExists, name, target.qualified());
    requireUnshared(function);
    relocate(function, target);
}

// The function in memory keeps its old name, since it goes with the caller's hold.
void XMasterOfFunctions::relocate(const Hold& function, const FunctionName& target) {
    XFunction copy = *function;
    copy.name = target;
    // The old files are deleted only once the new ones are complete. The function in memory still
    // gives the old name, both here and for the deletion.
    write(copy, FunctionFiles(disk_.functionPath(function->name)));
    try {
        deleteFiles(function->name);
    } catch (const Refusal&) {
        static_cast<void>(disk_.deleteFunction(target));
        throw;
    }
}

// The function leaves memory when the hold ends, as nothing else keeps it there.
void XMasterOfFunctions::DeleteFunction(const FunctionName& name) {
    const Hold function = getChangeableOnDisk(name);
    requireUnshared(function);
    deleteFiles(name);
}

void XMasterOfFunctions::deleteFiles(const FunctionName& name) {
    if (!disk_.deleteFunction(name))
        throw Refusal(Message::FunctionReadOnly, name);
}

}  // namespace morvalen::modellang
