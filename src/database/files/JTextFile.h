// A small file of CR LF lines, such as a set file: read whole, and written whole or not at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvalen {

class JTextFile {
public:
    enum class Mode { Read, Write };

    JTextFile() = default;
    JTextFile(const JTextFile&) = delete;
    JTextFile& operator=(const JTextFile&) = delete;
    ~JTextFile() { close(); }

    /// Opening for writing makes the missing folders; the file itself changes at `flush` and `close`.
    [[nodiscard]] bool open(const std::string& path, Mode mode);
    [[nodiscard]] bool isOpen() const { return !path_.empty(); }

    /// Reads the next line, cut to `maxLength` characters unless that is 0. Only CR LF ends a line.
    bool readLine(std::string& line, std::size_t maxLength = 0);
    bool writeLine(std::string_view line);

    /// Replaces the file by the lines written so far.
    [[nodiscard]] bool flush();
    /// False when the file was not open or its lines could not be saved.
    bool close();

private:
    std::string path_;
    Mode mode_ = Mode::Read;
    std::string text_;
    std::size_t position_ = 0;
};

}  // namespace morvalen
