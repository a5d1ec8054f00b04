#include "app/shell/packages/ModelPackage.h"

#include "app/host/Messages.h"
#include "app/models/PresentationTexts.h"
#include "app/models/dialogs/SelectPres.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/packages/PackageTexts.h"
#include "base/DirectoryPath.h"
#include "foundation/ui/desktop/Choosers.h"
#include "modellang/api/Formix.h"
#include "modellang/library/FunctionFiles.h"
#include "modellang/library/XFile.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view packageFilter = "*.qxx|*.qxx";
constexpr const char* sourceExtension = ".fns";
constexpr const char* headerExtension = ".fnh";
constexpr const char* helpExtension = ".txt";

constexpr std::string_view noPresentationFile = "Kunde inte hittas presentationsfil för modellen."_1252;
constexpr std::string_view noFunction = "Kunde inte hitta funktion för modellen."_1252;
constexpr std::string_view filesMissing = "Nödvändiga filer kunde inte hittas i den angivna katalogen."_1252;

struct ModelFunction {
    std::string library;
    std::string name;
};

bool fail(std::string_view message) {
    showMessageText(message, "Error");
    return false;
}

/// Nothing for a file that is no presentation, or whose library could lead out of the library folder.
std::optional<ModelFunction> presentationFunction(std::string_view file) {
    const auto presentation = XPresentation::readFile(file);
    if (!presentation || !path::isPlainName(presentation->call.libraryName))
        return std::nullopt;
    return ModelFunction{presentation->call.libraryName, presentation->call.functionName};
}

/// Without extension; empty when the function has no files.
std::string installedFiles(const ModelFunction& function) {
    char base[FX_PATH_BUFFER_LENGTH] = {};
    FXGetFileName(base, function.library.c_str(), function.name.c_str());
    return base;
}

bool hasFunctionFiles(const std::string& base) {
    return !base.empty() && files::isFile(base + sourceExtension) && files::isFile(base + headerExtension);
}

bool copyFile(const std::string& from, const std::string& to) {
    return files::isSameFile(from, to) || files::copy(from, to) ||
           fail(formatText(text(Text::CouldNotSaveNamed), to));
}

bool copyFunctionFiles(const std::string& from, const std::string& to) {
    const auto copyFileAs = [&](const char* extension) { return copyFile(from + extension, to + extension); };
    return copyFileAs(sourceExtension) &&
           (!files::isFile(from + helpExtension) || copyFileAs(helpExtension)) && copyFileAs(headerExtension);
}

/// Nothing unless the files hold that very function.
std::optional<modellang::StoredFunction> readFunction(const std::string& base,
                                                      const ModelFunction& function) {
    try {
        modellang::StoredFunction stored = modellang::FunctionFiles(base).read();
        if (stored.source && equalNoCase(stored.name, function.name))
            return stored;
    } catch (const modellang::XExcFile&) {
    }
    return std::nullopt;
}

/// Has the language make room for the function, since it alone knows which folder a library has and which
/// file names are free there.
bool reserveFiles(const ModelFunction& function) {
    constexpr Feedback feedback = Feedback::Messages;
    const char* library = function.library.c_str();
    if (FXGetLibIndexByName(library) < 0 && !createFunctionLibrary(function.library, feedback))
        return false;
    if (FXError error{}; FXIsLibReadOnly(library, &error))
        return fail(formatText(text(Text::CouldNotSaveNamed), function.library));
    return !installedFiles(function).empty() ||
           createModelFunction(function.library, function.name, false, feedback);
}

bool installFunction(const std::string& base, const ModelFunction& function,
                     const modellang::StoredFunction& stored) {
    if (!reserveFiles(function))
        return false;
    const std::string target = installedFiles(function);
    if (target.empty())
        return fail(noFunction);
    if (!copyFunctionFiles(base, target))
        return false;
    FXLoadFunction(function.library.c_str(), function.name.c_str(), target.c_str(), headerExtension,
                   sourceExtension);

    // A function that open windows hold is not read again, so they are given the new source.
    const FunctionUse use(function.library, function.name);
    if (FXError error{}; use && !stored.secret && FXGetUsageOfFun(use.handle(), &error) > 1)
        compileModelFunction(use.handle(), stored.source, ErrorListing::Leave, Feedback::Silent);
    return true;
}

/// The help text and the optimisation results of a presentation that is replaced go with it.
bool installPresentation(const std::string& file, const PresentationName& target) {
    XPresentationFile& library = XPresentationFile::instance();
    const auto replaced = library.loadPresentation(target.category, target.name);
    if (!library.savePresentation(files::read(file).value_or(""), target.category, target.name))
        return fail(formatText(text(Text::CouldNotSaveNamed), target.name));
    if (replaced) {
        replaced->deleteOptModel();
        library.deleteHelpFile(target.category, target.name);
    }
    return true;
}

bool writePackage(KelmarView& frame, const PresentationName& model) {
    const auto file = XPresentationFile::instance().getPresentationFile(model.category, model.name);
    if (!file)
        return fail(noPresentationFile);
    const std::string source = directoryPath(DirectoryKind::Presentations) + *file;
    const auto function = presentationFunction(source);
    if (!function)
        return fail(noFunction);
    const std::string base = installedFiles(*function);
    if (!hasFunctionFiles(base))
        return fail(filesMissing);

    const auto target =
        VFileSelect::run(FileSelectKind::Save, Text::ExportModelTitle, source, packageFilter, &frame);
    return target && copyFile(source, *target) && copyFunctionFiles(base, path::withExtension(*target, ""));
}

bool readPackage(const std::string& file, const PresentationName& target) {
    const auto function = presentationFunction(file);
    if (!function)
        return fail(noFunction);
    const std::string base = path::withExtension(file, "");
    if (!hasFunctionFiles(base))
        return fail(filesMissing);
    const auto stored = readFunction(base, *function);
    if (!stored)
        return fail(noFunction);

    if (XPresentationFile::instance().contains(target.category, target.name) &&
        askYesNoText("Presentationsnamnet finns redan. Skriv över?"_1252) != Answer::Yes)
        return false;
    return installFunction(base, *function, *stored) && installPresentation(file, target);
}

}  // namespace

void exportModel(KelmarView& frame) {
    if (const auto model = selectPresentation(&frame))
        writePackage(frame, *model);
}

void importModel(KelmarView& frame) {
    const auto file =
        VFileSelect::run(FileSelectKind::Open, Text::ImportModelTitle, {}, packageFilter, &frame);
    const auto target = file ? selectPresentation(&frame, path::stem(*file)) : std::nullopt;
    if (target && readPackage(*file, *target))
        frame.presentationListChanged(target->category, false);
}

}  // namespace morvalen
