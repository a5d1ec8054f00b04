/*
 * Turns pieces of a response, cut at arbitrary points, into one header call and a run of body
 * calls. Bytes pass from take to takeHeader until the empty line is found, and the rest of the
 * same piece goes on to takeBody, which counts them, passes them through or unpacks chunks. The
 * state only moves forward, from Header to Body to Done or Failed, and bytes that arrive in the
 * last two are ignored. A body with neither length nor chunks can end well only through closed.
 */
#include "historydl/ResponseReader.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::historydl {
namespace {

/// A chunk's size line or a trailer line longer than this is hostile.
constexpr std::size_t mostLineBytes = 1024;
/// Enough for any length that a 64-bit count holds, with room to spare.
constexpr std::size_t mostLengthDigits = 18;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A whole number in the given base, or -1.
std::int64_t numberOf(std::string_view digits, int base, std::size_t mostDigits) {
    std::int64_t value = -1;
    if (digits.empty() || digits.size() > mostDigits)
        return -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
}

/// The code of a status line such as "HTTP/1.0 200 OK", or 0.
int statusOf(std::string_view line) {
    if (!line.starts_with("HTTP/"))
        return 0;
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || line.size() < space + 4)
        return 0;
    // In "HTTP/1.0 200 OK" the space is at 8, so the code is at 9 to 11 and position 12 must be a
    // space or the line's end; "HTTP/1.0 2000" is refused there.
    const std::string_view code = line.substr(space + 1, 3);
    if (line.size() > space + 4 && line[space + 4] != ' ')
        return 0;
    const std::int64_t value = numberOf(code, 10, 3);
    return value >= 100 ? static_cast<int>(value) : 0;
}

}  // namespace

void ResponseReader::take(std::string_view bytes) {
    if (state_ == State::Header)
        takeHeader(bytes);
    // This is no "else", because takeHeader may have just moved on to Body and left the first body
    // bytes in the view.
    if (state_ == State::Body && !bytes.empty())
        takeBody(bytes);
}

void ResponseReader::closed() {
    if (state_ == State::Header)
        fail();
    else if (state_ == State::Body)
        state_ = !chunked_ && announced_ < 0 ? State::Done : State::Failed;
}

void ResponseReader::takeHeader(std::string_view& bytes) {
    const std::size_t before = header_.size();
    // The whole piece is appended first, body bytes included; the resize below cuts them off
    // again. With 20 bytes held that end in CR LF CR, and a new piece that begins with LF, the
    // search starts at 17, the end is 21, and one byte is taken off the piece.
    header_.append(bytes);
    // The empty line may have begun in the bytes before.
    const std::size_t from = before < 3 ? 0 : before - 3;
    const std::size_t crlf = header_.find("\r\n\r\n", from);
    const std::size_t lf = header_.find("\n\n", from);
    // Whichever empty line ends first wins. A missing one stays npos, because adding to npos would
    // wrap to a small number and win the comparison.
    const std::size_t end =
        std::min(crlf == std::string::npos ? crlf : crlf + 4, lf == std::string::npos ? lf : lf + 2);
    if (end == std::string::npos) {
        bytes = {};
        if (header_.size() > mostHeaderBytes)
            fail();
        return;
    }
    bytes.remove_prefix(end - before);
    header_.resize(end);
    if (end > mostHeaderBytes || !readHeader())
        return fail();
    state_ = State::Body;
    // The state and the count are set before the header call, which may then read status() and
    // announced(). An answer of false ends the response as Done, not Failed, with no body byte
    // delivered.
    left_ = announced_;
    // A length of 0 must end here, since no further bytes would come to trigger the end in
    // takeBody.
    if (!headerCall_(*this))
        state_ = State::Done;
    else if (!chunked_ && announced_ == 0)
        state_ = State::Done;
}

bool ResponseReader::readHeader() {
    bool first = true;
    bool lengthRead = false;
    for (std::string_view line : splitLines(header_)) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (std::exchange(first, false)) {
            status_ = statusOf(line);
            if (status_ == 0)
                return false;
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (equalNoCase(name, "Content-Length")) {
            const std::int64_t length = numberOf(value, 10, mostLengthDigits);
            // A length that is no number, or two lengths that differ, could make the body end anywhere.
            if (length < 0 || (lengthRead && length != announced_))
                return false;
            announced_ = length;
            lengthRead = true;
        } else if (equalNoCase(name, "Transfer-Encoding")) {
            chunked_ = chunked_ || findNoCase(value, "chunked") != std::string_view::npos;
        }
    }
    if (chunked_)
        announced_ = -1;  // the chunks say where the body ends
    return true;
}

void ResponseReader::takeBody(std::string_view& bytes) {
    if (chunked_)
        return takeChunked(bytes);
    if (announced_ < 0)
        return deliver(std::exchange(bytes, {}));
    // With 3 bytes left and 5 arriving, 3 are delivered and 2 are dropped.
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(left_, std::ssize(bytes)));
    deliver(bytes.substr(0, count));
    left_ -= static_cast<std::int64_t>(count);
    bytes = {};  // what follows the body belongs to no response
    // The state is checked again because deliver may have failed, and Done must not cover that.
    if (state_ == State::Body && left_ == 0)
        state_ = State::Done;
}

void ResponseReader::takeChunked(std::string_view& bytes) {
    // For "5", "hello", an empty line, "0" and an empty line, the steps are Size, Data, DataEnd,
    // Size, Trailer and Done. A "break" inside the switch returns to this condition, which ends
    // the loop when takeLine used up the piece or failed; `chunk_`, `left_` and `line_` carry the
    // position to the next call.
    while (state_ == State::Body && !bytes.empty()) {
        switch (chunk_) {
        case Chunk::Size:
            if (!takeLine(bytes))
                break;
            // What follows a ";" is cut off before the number is read, so "1A;x=1" gives 26. An
            // empty size line fails as no number.
            left_ = numberOf(trimmed(std::string_view(line_).substr(0, line_.find(';'))), 16, 15);
            if (left_ < 0)
                return fail();
            chunk_ = left_ == 0 ? Chunk::Trailer : Chunk::Data;
            line_.clear();
            break;
        case Chunk::Data: {
            const auto count = static_cast<std::size_t>(std::min<std::int64_t>(left_, std::ssize(bytes)));
            deliver(bytes.substr(0, count));
            bytes.remove_prefix(count);
            left_ -= static_cast<std::int64_t>(count);
            if (left_ == 0)
                chunk_ = Chunk::DataEnd;
            break;
        }
        case Chunk::DataEnd:
            if (!takeLine(bytes))
                break;
            if (!line_.empty())
                return fail();
            chunk_ = Chunk::Size;
            break;
        case Chunk::Trailer:
            if (!takeLine(bytes))
                break;
            if (line_.empty())
                state_ = State::Done;
            // The line must be emptied after use, as takeLine appends to what is there.
            line_.clear();
            break;
        }
    }
}

bool ResponseReader::takeLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    line_.append(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // The limit also covers a line that is still incomplete, so `line_` cannot grow without bound
    // while no line end comes.
    if (line_.size() > mostLineBytes) {
        fail();
        return false;
    }
    if (end == std::string_view::npos)
        return false;
    // The CR is removed only from the joined line, since it may have come in an earlier piece than
    // its LF.
    if (line_.ends_with('\r'))
        line_.pop_back();
    return true;
}

void ResponseReader::deliver(std::string_view bytes) {
    if (!bytes.empty() && !bodyCall_(bytes))
        fail();
}

}  // namespace morvalen::historydl
