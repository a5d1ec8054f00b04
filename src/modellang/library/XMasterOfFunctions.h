// The object behind the C interface: the libraries on disk, the functions in memory, and what can be done
// with them.
#pragma once

#include "modellang/library/FunctionFiles.h"
#include "modellang/library/MemberList.h"
#include "modellang/library/XLibsAndFunsOnDisk.h"

namespace morvalen::modellang {

/// An operation that cannot be done throws a `Refusal` and changes nothing. One thread at a time.
class XMasterOfFunctions {
public:
    /// `language` is the `FXLanguage` of the messages.
    XMasterOfFunctions(const std::string& libraryRoot, std::int32_t language);

    [[nodiscard]] std::int32_t language() const { return language_; }
    [[nodiscard]] const XLibsAndFunsOnDisk& disk() const { return disk_; }
    [[nodiscard]] const MemberList& members() const { return members_; }

    // Libraries

    [[nodiscard]] const XLibraryOnDisk& GetLibrary(const std::string& name) const;
    void NewLibrary(const std::string& name);
    void RenameLibrary(const std::string& name, const std::string& newName);
    void DeleteLibrary(const std::string& name);

    // Functions in memory

    /// Loads the function unless it is in memory.
    [[nodiscard]] Hold GetFunction(const FunctionName& name);
    /// The same, but whatever stands in the way is reported as a function that does not exist.
    [[nodiscard]] Hold GetExistingFunction(const FunctionName& name);
    [[nodiscard]] Hold NewFunction(const FunctionName& name);
    /// The function gets the name in its header file. Throws `XExcFile`.
    Handle LoadFunctionFromFiles(const std::string& library, const std::string& path, std::string_view header,
                                 std::string_view source);
    void ReleaseFunction(Handle handle);
    [[nodiscard]] bool FunctionExists(const FunctionName& name) const;

    // Functions on disk

    void SaveFunction(Handle handle);
    /// Saves a new source and secret flag, also over a function that is secret or read-only.
    void OverwriteFunction(Handle handle, std::string source, bool secret);
    void WriteProtectFunction(Handle handle);
    void RenameFunction(const FunctionName& name, const std::string& newName);
    void MoveFunction(const FunctionName& name, const std::string& targetLibrary);
    void DeleteFunction(const FunctionName& name);

    // Texts

    [[nodiscard]] const std::string& GetSourceText(Handle handle) const;
    void SetSourceText(Handle handle, std::string source);
    [[nodiscard]] std::string LoadHelpText(Handle handle) const;
    void SaveHelpText(Handle handle, std::string_view help) const;

    // Compiling and linking

    /// Compiles the function, and whatever it needs that is not ready. Returns the errors of the first
    /// function that fails.
    [[nodiscard]] std::vector<FXError> CompileFunction(Handle handle, std::size_t maxErrors);
    [[nodiscard]] const CompiledFunction& GetCompiled(Handle handle) const;
    /// Null, with the reason in `error`, when something that the function calls is not ready.
    [[nodiscard]] std::shared_ptr<const Program> LinkFunction(Handle handle, FXError& error) const;

private:
    struct Attempt {
        std::vector<FXError> errors;
        std::optional<FunctionName> uncompiledCallee;
    };

    const XLibraryOnDisk& requireWritableLibrary(const std::string& name) const;
    const XFunction& requireWritable(Handle handle) const;
    void requireOnDisk(const FunctionName& name) const;
    void requireUnshared(const Hold& function) const;
    [[nodiscard]] Hold getChangeableOnDisk(const FunctionName& name);

    [[nodiscard]] XFunction load(const FunctionName& name) const;
    /// With `origin`, the source and help files there are carried over first.
    void write(const XFunction& function, const std::optional<FunctionFiles>& origin = std::nullopt);
    void relocate(const Hold& function, const FunctionName& target);
    void deleteFiles(const FunctionName& name);

    [[nodiscard]] Resolver resolver() const;
    [[nodiscard]] std::vector<FXError> compileInOrder(Handle handle, std::size_t maxErrors);
    [[nodiscard]] Attempt compileAlone(Handle handle, std::size_t maxErrors);
    [[nodiscard]] std::optional<Handle> findUnready(Handle handle) const;

    std::int32_t language_;
    XLibsAndFunsOnDisk disk_;
    MemberList members_;
};

}  // namespace morvalen::modellang
