// Writes functions into a package.
#include "modellang/package/PackageFormat.h"
#include "modellang/package/Packages.h"
#include "platform/File.h"
#include "platform/TextCase.h"

namespace morvalen::modellang {
namespace {

// The steps that message 523 names.
constexpr const char* stepFindFunction = "497";
constexpr const char* stepCompile = "454";
constexpr const char* stepWriteCallee = "419";

/// An import gives a function without help a single blank, which is not worth passing on.
constexpr std::size_t shortestHelp = 2;

class Exporter {
public:
    Exporter(XMasterOfFunctions& master, std::string library, std::string path);

    void addListed(const std::string& function);
    void addCalleesOf(const std::string& function);
    void save() const;
    [[nodiscard]] bool hasAdded() const { return added_ > 0; }

private:
    [[nodiscard]] Hold get(const std::string& function);
    [[nodiscard]] bool compiles(Handle handle);
    void ExportFunction(const Hold& function);
    [[nodiscard]] PackageRecord recordOf(const Hold& function) const;

    XMasterOfFunctions& master_;
    std::string library_;
    std::string path_;
    XScrambler scrambler_ = XScrambler::forPackages();
    std::string package_;
    std::size_t earlier_ = 0;
    std::size_t added_ = 0;
};

Exporter::Exporter(XMasterOfFunctions& master, std::string library, std::string path)
    : master_(master), library_(std::move(library)), path_(std::move(path)) {
    if (!files::exists(path_))
        return;
    try {
        package_ = XFile::Load(path_);
    } catch (const XExcFile&) {
        throw Refusal(Message::CannotOpenFile, {}, path_);
    }
    const Package existing = parsePackage(package_, scrambler_);
    if (existing.length != package_.size())  // no import would reach what was added after it
        throw Refusal(Message::CannotWritePackage, {}, path_);
    earlier_ = existing.records.size();
}

Hold Exporter::get(const std::string& function) {
    try {
        return master_.GetFunction({library_, function});
    } catch (const Refusal&) {
        throw Refusal(Message::InvalidHandle, {library_, function}, std::to_string(FX_NO_FUNCTION));
    }
}

bool Exporter::compiles(Handle handle) {
    try {
        return master_.CompileFunction(handle, 1).empty();
    } catch (const Refusal&) {
        return false;
    }
}

void Exporter::addListed(const std::string& function) {
    ExportFunction(get(function));
}

void Exporter::addCalleesOf(const std::string& function) {
    const Hold caller = get(function);
    if (!compiles(caller.handle()))
        throw Refusal(Message::StepFailed, caller->name, stepCompile);
    try {
        for (const CallEntry& call : caller->compiled->calls)
            ExportFunction(master_.GetFunction({call.foundLibrary, call.name}));
    } catch (const Refusal&) {
        throw Refusal(Message::StepFailed, caller->name, stepWriteCallee);
    }
}

void Exporter::ExportFunction(const Hold& function) {
    if (function->builtIn)
        return;
    const FunctionName& name = function->name;
    if (!equalNoCase(name.library, library_) || !master_.disk().findFunction(name))
        throw Refusal(Message::StepFailed, name, stepFindFunction);

    const PackageRecord record = recordOf(function);
    const auto unfit = findUnfitPart(record);
    if (unfit == RecordPart::Library)
        throw Refusal(Message::CannotWritePackage, name, record.folder);
    if (unfit == RecordPart::Function)
        throw Refusal(Message::CannotWritePackage, name, record.fileName);
    if (unfit || earlier_ + added_ == maxPackageRecords) {
        throw Refusal(Message::CannotWritePackage, name,
                      FunctionFiles(master_.disk().functionPath(name)).sourcePath());
    }
    package_ += encodeRecord(record, scrambler_);
    ++added_;
}

PackageRecord Exporter::recordOf(const Hold& function) const {
    const XLibsAndFunsOnDisk& disk = master_.disk();
    PackageRecord record;
    record.name = {library_, function->name.function};
    record.folder = master_.GetLibrary(library_).folder;
    record.fileName = disk.findFunction(record.name)->fileName;
    record.readOnly = files::isReadOnly(FunctionFiles(disk.functionPath(record.name)).sourcePath());
    record.secret = function->secret;
    record.source = function->source.value_or("");
    if (std::string help = master_.LoadHelpText(function.handle()); help.size() >= shortestHelp)
        record.help = std::move(help);
    return record;
}

void Exporter::save() const {
    try {
        XFile::Save(path_, package_);
    } catch (const XExcFile&) {
        throw Refusal(Message::CannotOpenFile, {}, path_);
    }
}

}  // namespace

void Export(XMasterOfFunctions& master, const std::string& library, const std::vector<std::string>& functions,
            const std::string& path, bool withCallees) {
    Exporter exporter(master, library, path);
    try {
        for (const std::string& function : functions)
            exporter.addListed(function);
        if (withCallees) {
            for (const std::string& function : functions)
                exporter.addCalleesOf(function);
        }
    } catch (const Refusal&) {
        if (exporter.hasAdded())
            exporter.save();
        throw;
    }
    exporter.save();
}

}  // namespace morvalen::modellang
