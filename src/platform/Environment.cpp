/*
 * Finds folders through Qt, the environment and /proc, and turns each native answer into a narrow
 * path that ends with a separator. Only the runtime folder is also created and checked, so its
 * caller must be ready for an empty answer. Variables are read afresh on each call; nothing is
 * cached.
 */
#include "platform/Environment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

std::string narrowFolder(std::string_view native) {
    return path::withSeparator(path::fromNative(native));
}

std::string standardFolder(QStandardPaths::StandardLocation location) {
    return narrowFolder(QStandardPaths::writableLocation(location).toStdString());
}

std::string_view variable(const char* name) {
    return viewOf(std::getenv(name));
}

}  // namespace

std::string userDataFolder() {
    return standardFolder(QStandardPaths::GenericDataLocation);
}

std::string userDocumentsFolder() {
    return standardFolder(QStandardPaths::DocumentsLocation);
}

std::string systemTemporaryFolder() {
    return standardFolder(QStandardPaths::TempLocation);
}

std::string runtimeFolder() {
    const auto runtime = variable("XDG_RUNTIME_DIR");
    // The user's number keeps users apart in a shared folder: user 1000 gets "morvalen-1000".
    const std::string folder = runtime.empty()
                                   ? formatText("%smorvalen-%u", systemTemporaryFolder(), getuid())
                                   : narrowFolder(runtime) + "morvalen";
    const std::string native = path::nativeSpelling(folder);
    // The result is ignored because the folder usually exists already; the checks below decide.
    mkdir(native.c_str(), 0700);

    // In a shared temporary folder somebody else may have been there first.
    struct stat status;
    // `lstat` does not follow a symbolic link, so a link fails the test even if it leads to a
    // folder of this user. A trailing separator would make it follow, hence none until the end.
    const bool ours =
        lstat(native.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid();
    // Mode 0755 leaves 055 under the mask, so the folder is narrowed to 0700 first.
    return ours && ((status.st_mode & 077) == 0 || chmod(native.c_str(), 0700) == 0) ? folder + '/' : "";
}

std::string programFolder() {
    std::error_code error;
    return narrowFolder(std::filesystem::read_symlink("/proc/self/exe", error).parent_path().native());
}

std::string expandVariables(std::string_view text) {
    std::string result;
    for (;;) {
        const auto open = text.find('%');
        const auto close = open == text.npos ? open : text.find('%', open + 1);
        if (close == text.npos)
            return result.append(text);
        // A variable that is set but empty is replaced by nothing. Inserted values are not
        // searched again.
        if (const char* value = std::getenv(std::string(text.substr(open + 1, close - open - 1)).c_str())) {
            result.append(text.substr(0, open)).append(path::fromNative(value));
            text.remove_prefix(close + 1);
        } else {
            result.append(text.substr(0, close));
            // The closing sign stays, as it may open the next name: "5%-%HOME%" passes over "%-%"
            // and still expands HOME.
            text.remove_prefix(close);
        }
    }
}

bool canOpenWindows() {
    return !variable("DISPLAY").empty() || !variable("WAYLAND_DISPLAY").empty() ||
           !variable("QT_QPA_PLATFORM").empty();
}

}  // namespace morvalen
