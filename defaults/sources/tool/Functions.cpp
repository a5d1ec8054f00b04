// functions/Library/Name.model: a function of the model language, whose opening comment is also its help.
#include <algorithm>

#include "app/models/functions/FunctionOperations.h"
#include "modellang/api/Formix.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "tool/Sources.h"

namespace morvalen::content {
namespace {

struct SourceFile {
    std::string library;
    std::string function;
    std::string path;
};

// Stops at the first line that does not begin with two slashes, so a blank line at the top gives
// an empty help text, which store refuses. The lines "// Mean", "//" and "// of closes" give
// "Mean", an empty line and "of closes"; one space after the slashes is dropped and further
// indentation stays.
std::string openingComment(std::string_view source) {
    std::string comment;
    for (std::string_view line : splitLines(source)) {
        if (!line.starts_with("//"))
            break;
        line.remove_prefix(line.starts_with("// ") ? 3 : 2);
        comment.append(line).append("\n");
    }
    return comment;
}

// The function must exist before a FunctionUse can supply the handle that both texts are saved
// under. Source and help are saved with CR LF line ends.
void store(const SourceFile& file) {
    using enum FunctionTextKind;
    constexpr Feedback feedback = Feedback::Silent;
    const std::string source = readSource(file.path);
    const std::string help = openingComment(source);
    require(!help.empty(), file.path, "must begin with a comment");

    require(createModelFunction(file.library, file.function, false, feedback), file.path,
            "cannot be created");
    const FunctionUse function(file.library, file.function);
    require(saveFunctionText(function.handle(), withCrLf(source), Source, feedback) &&
                saveFunctionText(function.handle(), withCrLf(help), Help, feedback),
            file.path, "cannot be saved");
}

void compile(const SourceFile& file) {
    FXError error{};
    const int faults = FXCompileFun(FunctionUse(file.library, file.function).handle(), nullptr, &error, 1);
    // The first function with a fault ends the whole run, with the compiler's own text after the
    // path.
    require(faults == 0, file.path, error._szText);
}

}  // namespace

// Each subfolder becomes a library and each .model file in it a function named after the file.
// Needs the login that makeContent makes first.
void makeFunctions(const std::string& sourceFolder) {
    std::vector<SourceFile> sources;
    for (const std::string& library : files::listFolders(sourceFolder)) {
        const std::string folder = path::join(sourceFolder, library);
        require(createFunctionLibrary(library, Feedback::Silent), folder, "cannot be made a library");
        for (const std::string& name : files::list(folder, "*.model"))
            sources.push_back({library, std::string(path::stem(name)), path::join(folder, name)});
    }
    // They call one another, so all must exist before the first is compiled.
    std::ranges::for_each(sources, store);
    std::ranges::for_each(sources, compile);
}

}  // namespace morvalen::content
