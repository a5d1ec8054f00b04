/*
 * Turns the command line into a Job and expands patterns into absolute paths. matchesNothing uses
 * the same matchingFiles as the run, so both agree on what a name finds.
 */
#include "converter/run/Job.h"

#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen::converter {

bool Job::matchesNothing() const {
    return (kind == Kind::Files || kind == Kind::List) && matchingFiles(argument).empty();
}

Job parseCommandLine(std::span<const std::string> arguments) {
    if (arguments.empty())
        return {};
    const std::string& first = arguments[0];
    const std::string second = arguments.size() > 1 ? arguments[1] : "";
    if (second == "-loaddata")
        return {Job::Kind::Disks, first};
    if (first == "-loadfile")
        return {Job::Kind::ChosenFile};
    if (first == "-noprice")
        return {};
    // For example, "a.zip -noprice" gives Files with noPrices set, and "a.txt -loadspec" gives
    // List.
    return {second == "-loadspec" ? Job::Kind::List : Job::Kind::Files, first, second == "-noprice"};
}

std::vector<std::string> matchingFiles(std::string_view pattern) {
    const std::string absolute = path::absolute(pattern);
    // An existing file comes before the pattern, so a name that really contains '?' is found as it
    // stands.
    if (files::isFile(absolute))
        return {absolute};
    const std::string_view folder = path::folderOf(absolute);
    std::vector<std::string> paths = files::list(folder, path::fileName(absolute));
    for (std::string& name : paths)
        name = path::join(folder, name);
    return paths;
}

}  // namespace morvalen::converter
