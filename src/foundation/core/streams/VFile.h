// The stream interface over a file.
#pragma once

#include <optional>
#include <string>

#include "foundation/core/VPathString.h"
#include "foundation/core/streams/VStream.h"
#include "platform/File.h"

namespace morvalen {

/// A write reaches the file before it returns, so its answer can be trusted.
class VFile : public VStream {
public:
    V_CLASS(VFile, VStream);

    enum class Mode {
        /// An empty file, for writing.
        Create = 0,
        /// These three open an existing file.
        Read = 2,
        Write = 4,
        ReadWrite = 6,
        StandardInput = 9,
        StandardOutput = 10,
        StandardError = 11,
        /// An empty file with a new name in the current directory, for reading and writing.
        Temporary = 12,
    };

    VFile() = default;
    /// A file that is not found under `path` is looked for along the folders that the profile lists under
    /// `searchKey`.
    explicit VFile(TextArg path, TextArg searchKey = nullptr) : path_(path), searchKey_(searchKey) {}
    VFile(const VFile&) = delete;
    VFile& operator=(const VFile&) = delete;

    [[nodiscard]] const VPathString& path() const { return path_; }
    [[nodiscard]] bool isOpen() const { return file_.isOpen(); }
    bool open(Mode mode);
    bool close();

    /// These two give -1 when the system refuses the transfer.
    int read(void* destination, int count) override;
    int write(const void* source, int count) override;
    int getChar() override;
    bool putChar(char character) override { return write(&character, 1) == 1; }
    /// One character at a time can be put back; the file itself is not changed.
    void ungetChar(char character) override { putBack_ = character; }

    [[nodiscard]] int length() const override;
    [[nodiscard]] int position() const override;
    int seek(int target) override;
    bool setLength(int length) override;
    /// A file cannot be split.
    std::unique_ptr<VStream> split(int) override { return nullptr; }

private:
    [[nodiscard]] bool canRead() const;
    [[nodiscard]] bool canWrite() const;
    File openExisting(File::Mode mode);

    VPathString path_;
    std::string searchKey_;
    File file_;
    Mode mode_ = Mode::Read;
    std::optional<char> putBack_;
};

}  // namespace morvalen
