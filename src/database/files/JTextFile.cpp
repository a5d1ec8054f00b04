#include "database/files/JTextFile.h"

#include <algorithm>

#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr std::string_view lineEnd = "\r\n";

}  // namespace

bool JTextFile::open(const std::string& path, Mode mode) {
    close();
    if (mode == Mode::Read) {
        std::optional<std::string> text = files::read(path);
        if (!text)
            return false;
        text_ = std::move(*text);
    } else {
        const std::string_view folder = path::folderOf(path);
        if (files::isReadOnly(path) || (!folder.empty() && !files::createFolders(folder)))
            return false;
    }
    path_ = path;
    mode_ = mode;
    return isOpen();
}

bool JTextFile::readLine(std::string& line, std::size_t maxLength) {
    line.clear();
    if (mode_ != Mode::Read || position_ >= text_.size())
        return false;
    const std::size_t length = std::min(text_.find(lineEnd, position_), text_.size()) - position_;
    line.assign(text_, position_, maxLength == 0 ? length : std::min(length, maxLength));
    position_ += length + lineEnd.size();
    return true;
}

bool JTextFile::writeLine(std::string_view line) {
    if (!isOpen() || mode_ != Mode::Write)
        return false;
    text_.append(line).append(lineEnd);
    return true;
}

bool JTextFile::flush() {
    return isOpen() && (mode_ == Mode::Read || files::save(path_, text_));
}

bool JTextFile::close() {
    const bool saved = flush();
    path_.clear();
    text_.clear();
    position_ = 0;
    return saved;
}

}  // namespace morvalen
