// The C interface: functions, their handles and their texts.
#include <algorithm>

#include "modellang/api/Formix.h"
#include "modellang/api/Session.h"

using namespace morvalen;
using namespace morvalen::modellang;

namespace {

// Handed to withMaster as the result of a call that fails, so a C caller can tell failure from a
// valid handle.
constexpr Handle noFunction = FX_NO_FUNCTION;

FunctionName nameOf(const char* library, const char* function) {
    return {textOf(library), textOf(function)};
}

/// The caller has asked for the size first.
void copyWhole(const std::string& text, char* buffer) {
    // The capacity counts the terminator, so "abc" is copied with a capacity of 4 and is never
    // cut. The buffer itself cannot be checked here; it must hold the size reported earlier plus
    // one byte.
    copyText(text, buffer, std::ssize(text) + 1);
}

}  // namespace

int32_t FXGetFun(const char* library, const char* function, FXError* error) {
    // detach lets the use outlive this call: it now belongs to the caller, who gives it back with
    // FXReleaseFun.
    const Handle handle = withMaster(error, noFunction, [&](auto& master) {
        return master.GetFunction(nameOf(library, function)).detach();
    });
    // A function that was found may still not be ready to run, so its status replaces the success
    // in the record while the handle stays valid. After a failure this step is skipped, which
    // keeps the record of why there is no handle.
    if (handle != noFunction)
        FXGetFunStatus(handle, error);
    return handle;
}

void FXReleaseFun(int32_t handle, FXError* error) {
    withMaster(error, [&](auto& master) { master.ReleaseFunction(handle); });
}

int32_t FXGetUsageOfFun(int32_t handle, FXError* error) {
    // A failure gives -1, which cannot be mistaken for a count of 0 uses.
    return withMaster(error, -1, [&](auto& master) { return master.members().usage(handle); });
}

int32_t FXNewFun(const char* library, const char* function, FXError* error) {
    return withMaster(error, noFunction,
                      [&](auto& master) { return master.NewFunction(nameOf(library, function)).detach(); });
}

int32_t FXLoadFunction(const char* library, const char* /*function*/, const char* path,
                       const char* headerExtension, const char* sourceExtension) {
    // There is no record to fill, so FX_NO_FUNCTION is the only sign of failure. The function
    // argument is ignored; library, path and extensions decide what is loaded.
    return withMaster(nullptr, noFunction, [&](auto& master) {
        return master.LoadFunctionFromFiles(textOf(library), textOf(path), textOf(headerExtension),
                                            textOf(sourceExtension));
    });
}

void FXSaveFun(int32_t handle, const char* source, FXError* error) {
    withMaster(error, [&](auto& master) {
        // The new text goes in before the save so that the files receive it. If SetSourceText
        // refuses, nothing is written. A null source saves the text that the function already has.
        if (source)
            master.SetSourceText(handle, source);
        master.SaveFunction(handle);
    });
}

void FXSetFunName(const char* library, const char* function, const char* newName, FXError* error) {
    withMaster(error,
               [&](auto& master) { master.RenameFunction(nameOf(library, function), textOf(newName)); });
}

void FXMoveFun(const char* function, const char* library, const char* targetLibrary, FXError* error) {
    // The C call takes the function before the library, while nameOf wants the library first.
    withMaster(error,
               [&](auto& master) { master.MoveFunction(nameOf(library, function), textOf(targetLibrary)); });
}

void FXDeleteFun(const char* library, const char* function, FXError* error) {
    withMaster(error, [&](auto& master) { master.DeleteFunction(nameOf(library, function)); });
}

void FXGetFunName(int32_t handle, char* name, FXError* error) {
    withMaster(error, [&](auto& master) {
        copyText(master.members()[handle].name.function, name, FX_NAME_BUFFER_LENGTH);
    });
}

void FXGetFileName(char* path, const char* library, const char* function) {
    *path = '\0';
    // The path was emptied beforehand, so a missing login, a refusal or a path that does not fit
    // all leave "" for the caller, who gets no record.
    withMaster(nullptr, [&](auto& master) {
        const std::string found = master.disk().functionPath(nameOf(library, function));
        // The comparison is strict because the terminator needs a byte too: a path of
        // FX_PATH_BUFFER_LENGTH - 1 characters just fits.
        if (found.size() < FX_PATH_BUFFER_LENGTH)  // a path cut short would name another file
            copyWhole(found, path);
    });
}

bool FXIsFunReadOnly(const char* library, const char* function, FXError* error) {
    return withMaster(error, false, [&](auto& master) {
        // The hold is a temporary that lasts to the end of this expression, so the flag is read
        // while the function is still held.
        return master.GetExistingFunction(nameOf(library, function))->readOnly;
    });
}

bool FXIsFunSourceCodeSecret(const char* library, const char* function, FXError* error) {
    return withMaster(error, false, [&](auto& master) {
        const Hold found = master.GetExistingFunction(nameOf(library, function));
        // A built-in function counts as secret whatever its own flag says.
        return found->builtIn || found->secret;
    });
}

bool FXFun1UsesFun2(int32_t handle1, int32_t handle2, FXError* error) {
    return withMaster(error, false,
                      [&](auto& master) { return master.members().Fun1UsesFun2(handle1, handle2); });
}

int32_t FXGetParameterListLength(int32_t handle, FXError* error) {
    // A function without parameters gives 0, so failure has to be -1.
    return withMaster(error, -1, [&](auto& master) {
        return std::ssize(master.GetCompiled(handle).signature.descriptors());
    });
}

bool FXGetParameterList(int32_t handle, FXParameterInfo* descriptors, FXError* error) {
    return withMaster(error, [&](auto& master) {
        // Copies without a bound: the caller's array must have room for as many entries as
        // FXGetParameterListLength returned. A refusal by GetCompiled comes before the first entry
        // is written.
        std::ranges::copy(master.GetCompiled(handle).signature.descriptors(), descriptors);
    });
}

int32_t FXGetSizeOfSourceCode(int32_t handle, FXError* error) {
    // A failure gives 0, the same as an empty source, so only the record tells them apart.
    return withMaster(error, 0, [&](auto& master) { return std::ssize(master.GetSourceText(handle)); });
}

void FXGetSourceCodeOfFun(int32_t handle, char* source, FXError* error) {
    // Fetches the text anew, so the source must not change between asking for the size and this
    // call. A size of 120 needs a buffer of 121 bytes.
    withMaster(error, [&](auto& master) { copyWhole(master.GetSourceText(handle), source); });
}

void FXSetSourceCodeOfFun(int32_t handle, const char* source, FXError* error) {
    withMaster(error, [&](auto& master) { master.SetSourceText(handle, textOf(source)); });
}

int32_t FXGetSizeOfHelpText(int32_t handle, FXError* error) {
    // Measures what LoadHelpText returns, the same text that FXLoadHelpText copies, so the size
    // holds as long as the help is not changed in between.
    return withMaster(error, 0, [&](auto& master) { return std::ssize(master.LoadHelpText(handle)); });
}

void FXLoadHelpText(int32_t handle, char* help, FXError* error) {
    withMaster(error, [&](auto& master) { copyWhole(master.LoadHelpText(handle), help); });
}

void FXSaveHelpText(int32_t handle, const char* help, FXError* error) {
    withMaster(error, [&](auto& master) { master.SaveHelpText(handle, textOf(help)); });
}
