/*
 * Wraps stdio streams in a C handle. An open call uses its mode number to pick a row of a mode
 * table, opens the path through File and attaches a stream to a duplicate of the descriptor. The
 * row's permissions go into the handle, where the read and write calls check them. Text handles
 * are the same type, and their seek, size and close calls forward to the binary ones. A handle
 * must be closed once and not used afterwards.
 */
#include "database/api/FileApi.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <span>

#include "platform/File.h"
#include "platform/Strings.h"

// The flags refuse a forbidden read or write before stdio sees it, so such a call does not set the
// stream error that BinFileClose reports.
struct QXFile {
    std::FILE* stream = nullptr;
    bool mayRead = false;
    bool mayWrite = false;
};

namespace {

using morvalen::File;

// The File mode and the stream mode in a row must agree, because fdopen needs a mode that the
// descriptor's access allows.
struct OpenMode {
    File::Mode file = File::Mode::Read;
    const char* stream = "";
    bool mayRead = false;
    bool mayWrite = false;
};

constexpr OpenMode create{File::Mode::Create, "wb", false, true};
constexpr OpenMode update{File::Mode::Update, "r+b", true, true};
constexpr OpenMode readOnly{File::Mode::Read, "rb", true, false};
constexpr OpenMode append{File::Mode::Append, "ab", false, true};

// The position in the array is the caller's mode number: 1 means update here but readOnly in
// textModes. Reordering either array changes the interface.
constexpr OpenMode binaryModes[] = {create, update, readOnly};
constexpr OpenMode textModes[] = {create, readOnly, append};

QXFile* openFile(const char* path, std::span<const OpenMode> modes, int number) {
    // Tested before File is constructed, so a bad mode number cannot create or change a file.
    if (number < 0 || number >= std::ssize(modes))
        return nullptr;
    const OpenMode& mode = modes[number];
    const File file(morvalen::viewOf(path), mode.file);
    std::unique_ptr<QXFile> handle(new (std::nothrow) QXFile{nullptr, mode.mayRead, mode.mayWrite});
    if (!file || !handle)
        return nullptr;
    // The stream owns the duplicate, so the final fclose does not touch the descriptor held by the
    // local File. A failed fcntl passes on -1, fdopen then fails, and the caller gets null.
    handle->stream = fdopen(fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0), mode.stream);
    return handle->stream ? handle.release() : nullptr;
}

}  // namespace

QXFile* BinFileOpen(const char* path, int mode) {
    return openFile(path, binaryModes, mode);
}

QXFile* BinFileOpenNoBuffer(const char* path, int mode) {
    QXFile* file = BinFileOpen(path, mode);
    // setbuf must come before any other operation on the stream, so it follows the opening
    // directly.
    if (file)
        std::setbuf(file->stream, nullptr);
    return file;
}

int32_t BinFileRead(QXFile* file, void* buffer, int32_t count) {
    // Testing count > 0 also keeps a negative count from turning into a huge size_t.
    return file && file->mayRead && count > 0 ? std::fread(buffer, 1, count, file->stream) : 0;
}

int32_t BinFileWrite(QXFile* file, const void* buffer, int32_t count) {
    return file && file->mayWrite && count > 0 ? std::fwrite(buffer, 1, count, file->stream) : 0;
}

int BinFileSeek(QXFile* file, int32_t offset) {
    return file && std::fseek(file->stream, offset, SEEK_SET) == 0;
}

int32_t BinFileSize(QXFile* file) {
    if (!file)
        return 0;
    const long position = std::ftell(file->stream);
    // Seeking to the end first writes out buffered output, so the size includes it; the old
    // position is restored below.
    std::fseek(file->stream, 0, SEEK_END);
    const long size = std::ftell(file->stream);
    std::fseek(file->stream, position, SEEK_SET);
    // A 3 GB file answers 2147483647, and a failed ftell, which gives -1, answers 0.
    return static_cast<int32_t>(std::clamp<long>(size, 0, INT32_MAX));
}

int BinFileGetHandle(QXFile* file) {
    return file ? fileno(file->stream) : -1;
}

int BinFileClose(QXFile* file) {
    if (!file)
        return 0;
    const std::unique_ptr<QXFile> owned(file);
    // The error flag has to be read before fclose ends the stream. fclose stands first in the
    // return expression so that it runs even after an earlier error.
    const bool sound = !std::ferror(file->stream);
    return std::fclose(file->stream) == 0 && sound;
}

QXFile* TextFileOpen(const char* path, int mode) {
    return openFile(path, textModes, mode);
}

int TextFileReadLine(QXFile* file, char* buffer, int32_t size) {
    if (!file || !file->mayRead || !buffer || size < 1)
        return 0;
    int32_t kept = 0;
    int next = 0;
    // Characters that do not fit are still consumed, so the next call starts on the next line.
    // With size 4, "abcdef" leaves "abc".
    while ((next = std::getc(file->stream)) != EOF && next != '\n')
        if (kept < size - 1)
            buffer[kept++] = static_cast<char>(next);
    if (kept > 0 && buffer[kept - 1] == '\r')
        --kept;
    buffer[kept] = '\0';
    // An empty line answers 1 with an empty buffer, and so does a last line that has text but no
    // newline.
    return next == '\n' || kept > 0;
}

int TextFileWriteLine(QXFile* file, const char* text) {
    return file && file->mayWrite && std::fprintf(file->stream, "%s\r\n", text ? text : "") >= 0;
}

int TextFileReset(QXFile* file) {
    // A successful seek also clears the end-of-file state, so reading can start over.
    return BinFileSeek(file, 0);
}

int32_t TextFileSize(QXFile* file) {
    return BinFileSize(file);
}

int TextFileFlush(QXFile* file) {
    // fflush hands the stdio buffer to the system before fdatasync writes to the disk; in the
    // reverse order the buffered part would miss the sync.
    return file && std::fflush(file->stream) == 0 && fdatasync(fileno(file->stream)) == 0;
}

int TextFileClose(QXFile* file) {
    return BinFileClose(file);
}
