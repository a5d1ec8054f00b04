// stored/*.block: parameter blocks in their text form, with the comments and shared parts of README.md.
#include "foundation/core/ParameterBlock.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "tool/Sources.h"

namespace morvalen::content {
namespace {

/// The file without its comments, and with each line "@part | a | b" replaced by that part for those
/// arguments.
std::string expand(const std::string& folder, const std::string& file,
                   std::span<const std::string_view> arguments = {}) {
    std::string source = readSource(path::join(folder, file));
    for (std::size_t i = 0; i < arguments.size(); ++i)
        source = replaceAll(source, formatText("$%d", i + 1), trimmed(arguments[i]));

    std::string text;
    for (std::string_view line : splitLines(source)) {
        line = trimmed(line);
        if (line.starts_with('@')) {
            const auto fields = split(line.substr(1), '|');
            text += expand(folder, formatText("parts/%s.block", trimmed(fields[0])),
                           std::span(fields).subspan(1));
        } else if (!line.starts_with('#')) {
            text.append(line).append("\n");
        }
    }
    return text;
}

}  // namespace

void makeStoredModels(const std::string& sourceFolder, const std::string& targetFile) {
    ParameterBlock all;
    for (const std::string& file : files::list(sourceFolder, "*.block")) {
        std::string text = expand(sourceFolder, file);
        for (const auto& [name, colour] : palette)
            text = replaceAll(text, '{' + name + '}', std::to_string(colour));
        ParameterBlock models;
        require(models.parseText(text) == 0, file, "has a syntax error");
        for (const ParameterBlock::Node& model : models)
            all.appendNode(model);
    }
    require(all.writeFile(targetFile, true), targetFile, "cannot be written");
}

}  // namespace morvalen::content
