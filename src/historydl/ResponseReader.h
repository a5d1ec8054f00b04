// Reads one HTTP/1.x response as its bytes arrive: the header as the server sent it, then the body, whether
// it comes with a length, in chunks or until the server closes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace morvalen::historydl {

/// A header longer than this is no header that a data server sends.
inline constexpr std::size_t mostHeaderBytes = 64 * 1024;

class ResponseReader {
public:
    enum class State { Header, Body, Done, Failed };

    /// Called once the header is whole; it answers whether the body is wanted.
    using HeaderCall = std::function<bool(const ResponseReader&)>;
    /// Takes bytes of the body in order; it answers whether they were kept.
    using BodyCall = std::function<bool(std::string_view)>;

    ResponseReader(HeaderCall header, BodyCall body)
        : headerCall_(std::move(header)), bodyCall_(std::move(body)) {}

    /// The next bytes from the server.
    void take(std::string_view bytes);
    /// The server has closed the connection: a body without a length ends there, any other is cut short.
    void closed();

    [[nodiscard]] State state() const { return state_; }
    /// The status line and the header lines with their line ends, and the empty line after them.
    [[nodiscard]] const std::string& header() const { return header_; }
    [[nodiscard]] int status() const { return status_; }
    /// The length that the header announced; -1 when it announced none, or the body comes in chunks.
    [[nodiscard]] std::int64_t announced() const { return announced_; }

private:
    enum class Chunk { Size, Data, DataEnd, Trailer };

    void takeHeader(std::string_view& bytes);
    [[nodiscard]] bool readHeader();
    void takeBody(std::string_view& bytes);
    void takeChunked(std::string_view& bytes);
    /// Takes bytes up to a line end into `line_`; answers whether the line is whole.
    [[nodiscard]] bool takeLine(std::string_view& bytes);
    void deliver(std::string_view bytes);
    void fail() { state_ = State::Failed; }

    HeaderCall headerCall_;
    BodyCall bodyCall_;
    State state_ = State::Header;
    std::string header_;
    int status_ = 0;
    std::int64_t announced_ = -1;
    bool chunked_ = false;
    Chunk chunk_ = Chunk::Size;
    std::int64_t left_ = 0;  ///< bytes of the body, or of the chunk, still to come
    std::string line_;       ///< a chunk's size line or a trailer line, so far
};

}  // namespace morvalen::historydl
