// makecontent SOURCES DEFAULTS: writes the functions, presentations and stored models of a first start.
#include <iostream>
#include <stdexcept>

#include "app/models/store/ShippedModels.h"
#include "modellang/api/Formix.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "tool/Sources.h"

namespace morvalen::content {

// Converts UTF-8 to the program's code page and back, and compares the bytes, since a character
// without a place there would be lost silently. An é survives the trip, while a Greek omega does
// not and stops the run with the path.
std::string readSource(const std::string& path) {
    const auto bytes = files::read(path);
    require(bytes.has_value(), path, "cannot be read");
    std::string text = fromUtf8(*bytes);
    require(toUtf8(text) == *bytes, path, "has a character outside Windows-1252");
    return text;
}

// Expects bare LF line ends: a CR LF in the input would come out as CR CR LF.
std::string withCrLf(std::string_view text) {
    return replaceAll(text, "\n", "\r\n");
}

void require(bool condition, std::string_view where, std::string_view complaint) {
    if (!condition)
        throw std::runtime_error(formatText("%s: %s", where, complaint));
}

namespace {

// Deletes the folder with all it holds, so nothing from an earlier run stays behind. Pass only
// folders whose whole content is generated.
std::string emptiedFolder(const std::string& folder) {
    files::removeTree(folder);
    require(files::createFolders(folder), folder, "cannot be created");
    return folder;
}

void makeContent(const std::string& sources, const std::string& defaults) {
    const std::string libraries = emptiedFolder(path::join(defaults, "Models/NEWMODEL/"));
    FXError error{};
    // The functions are created and compiled under this login, in the folder just emptied, so it
    // must succeed before makeFunctions starts.
    FXLogin("makecontent", libraries.c_str(), "", FX_LANGUAGE_ENGLISH, nullptr, &error);
    require(error._iKindOfError == FX_NO_ERROR, libraries, error._szText);
    makeFunctions(path::join(sources, "functions"));
    makePresentations(path::join(sources, "presentations"),
                      emptiedFolder(path::join(defaults, "Models/PRES/")));
    FXLogout();
    // The build takes this file for the whole content, so it comes last.
    makeStoredModels(path::join(sources, "stored"), path::join(defaults, shippedModelsFile));
}

}  // namespace
}  // namespace morvalen::content

int main(int argc, char** argv) {
    using namespace morvalen;
    try {
        // A wrong number of arguments takes the same way out as other failures: it prints "usage:
        // makecontent SOURCES DEFAULTS" and returns 1.
        content::require(argc == 3, "usage", "makecontent SOURCES DEFAULTS");
        content::makeContent(path::fromNative(argv[1]), path::fromNative(argv[2]));
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << path::nativeSpelling(failure.what()) << '\n';
        return 1;
    }
}
