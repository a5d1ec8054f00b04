#include "historydl/PageExtraction.h"

#include "base/DirectoryPath.h"
#include "platform/File.h"

namespace morvalen::historydl {
namespace {

/// Reads a page line by line, as a text file is read: past the last line every line is empty.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    [[nodiscard]] bool atEnd() const { return rest_.empty(); }

    std::string_view next() {
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }

private:
    std::string_view rest_;
};

}  // namespace

std::string textSection(std::string_view page) {
    LineReader reader(page);
    while (!reader.atEnd() && reader.next() != "<TEXT>") {
    }
    std::string section;
    if (reader.atEnd())
        return section;
    std::string_view line = reader.next();
    while (line != "</TEXT>" && !reader.atEnd()) {
        section.append(line).append("\r\n");
        (void)reader.next();  // the line after each entry carries none
        line = reader.next();
    }
    return section;
}

bool ExtractTextSection(std::string_view fileName) {
    const std::string source = directoryPath(DirectoryKind::Temporary) + std::string(fileName);
    const std::string destination = directoryPath(DirectoryKind::OtherData) + std::string(fileName);
    const std::string former = destination + ".old";
    if (!files::exists(source))
        return true;
    files::remove(former);
    (void)files::rename(destination, former);
    const std::optional<std::string> page = files::read(source);
    // The list can be fetched again, so its save need not wait for the disk.
    const bool extracted = page && files::save(destination, textSection(*page), {.sync = false});
    if (!extracted) {
        files::remove(destination);
        (void)files::rename(former, destination);
    }
    files::remove(source);
    return extracted;
}

}  // namespace morvalen::historydl
