// Recreates the functions of a package.
#include "modellang/package/PackageFormat.h"
#include "modellang/package/Packages.h"

namespace morvalen::modellang {
namespace {

// The steps that message 523 names.
constexpr const char* stepFindFirstRecord = "853";
constexpr const char* stepSaveHelp = "805";

Package readPackage(const std::string& path) {
    try {
        return parsePackage(XFile::Load(path), XScrambler::forPackages());
    } catch (const XExcFile&) {
        throw Refusal(Message::CannotOpenFile, {"", path}, path);
    }
}

/// Creates the library and the function as far as they are missing.
Hold openTarget(XMasterOfFunctions& master, const FunctionName& name, const std::string& path) {
    try {
        if (!master.disk().findLibrary(name.library))
            master.NewLibrary(name.library);
        return master.NewFunction(name);
    } catch (const Refusal& refusal) {
        if (refusal.message != Message::FunctionExists)
            throw Refusal(refusal.message, name, path);
    }
    try {
        return master.GetFunction(name);
    } catch (const Refusal&) {
        throw Refusal(Message::LibraryReadOnly, name, path);
    }
}

void importRecord(XMasterOfFunctions& master, const PackageRecord& record, const std::string& path) {
    const Hold function = openTarget(master, record.name, path);
    master.OverwriteFunction(function.handle(), record.source, record.secret);
    try {
        master.SaveHelpText(function.handle(), record.help.empty() ? " " : record.help);
    } catch (const Refusal&) {
        throw Refusal(Message::StepFailed, record.name, stepSaveHelp);
    }
    if (record.readOnly)
        master.WriteProtectFunction(function.handle());
}

}  // namespace

std::vector<std::string> Import(XMasterOfFunctions& master, const std::string& path) {
    const Package package = readPackage(path);
    std::vector<std::string> imported;
    for (const PackageRecord& record : package.records) {
        importRecord(master, record, path);
        imported.push_back(record.name.library + " - " + record.name.function);
    }
    if (package.broken)
        throw Refusal(Message::BrokenPackage, {}, path);
    if (imported.empty())
        throw Refusal(Message::StepFailed, {}, stepFindFirstRecord);
    return imported;
}

}  // namespace morvalen::modellang
