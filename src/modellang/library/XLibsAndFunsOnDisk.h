// The libraries under the root folder and the functions in them: read at login, then changed together with
// the disk.
#pragma once

#include "modellang/api/Refusal.h"

#include <optional>
#include <vector>

namespace morvalen::modellang {

struct XFunctionOnDisk {
    std::string name;
    std::string fileName;  ///< without extension; empty for a standard function without a help text
};

struct XLibraryOnDisk {
    std::string name;
    std::string folder;  ///< under the root; empty for the standard library when no folder lends it help
    bool readOnly = false;
    std::vector<XFunctionOnDisk> functions;
};

/// Names are compared without regard to case. The standard library is always the last. An operation that
/// changes a library or a function needs it to exist, and one that creates it needs the name to be free.
class XLibsAndFunsOnDisk {
public:
    /// Nothing when the root folder does not exist.
    [[nodiscard]] static std::optional<XLibsAndFunsOnDisk> scan(const std::string& root);

    [[nodiscard]] const std::vector<XLibraryOnDisk>& libraries() const { return libraries_; }
    [[nodiscard]] const XLibraryOnDisk* findLibrary(std::string_view name) const;
    [[nodiscard]] const XFunctionOnDisk* findFunction(const FunctionName& name) const;

    [[nodiscard]] std::string folderPath(const XLibraryOnDisk& library) const;
    /// Without extension; empty when the function is unknown or has no files.
    [[nodiscard]] std::string functionPath(const FunctionName& name) const;

    [[nodiscard]] bool createLibrary(const std::string& name);
    [[nodiscard]] bool renameLibrary(const std::string& name, const std::string& newName);
    /// Fails when the folder holds anything but the library's name.
    [[nodiscard]] bool deleteLibrary(const std::string& name);

    /// Lists a function under a file name that is free. Its files are still to be written.
    void addFunction(const FunctionName& name);
    /// Lists a function whose files have been put into its library's folder since the scan.
    void adoptFunction(const FunctionName& name, const std::string& path);
    /// Gives a listed function this spelling of its name.
    void respellFunction(const FunctionName& name);
    /// Deletes the function's files, if it has any, and its entry.
    [[nodiscard]] bool deleteFunction(const FunctionName& name);

private:
    explicit XLibsAndFunsOnDisk(std::string root) : root_(std::move(root)) {}

    [[nodiscard]] XLibraryOnDisk readLibrary(const std::string& folder) const;
    void appendStandardLibrary();

    std::string root_;
    std::vector<XLibraryOnDisk> libraries_;
};

}  // namespace morvalen::modellang
