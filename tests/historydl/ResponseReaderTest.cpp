// Reading a response as it arrives: where its header and its body end, whatever the pieces it comes in.
#include <gmock/gmock.h>

#include "historydl/ResponseReader.h"

namespace morvalen::historydl {
namespace {

using State = ResponseReader::State;

// What stays of one reading after its reader is gone. The defaults are overwritten at the end, so
// a case is judged by the reader's own answers.
struct Read {
    State state = State::Header;
    std::string header;
    int status = 0;
    std::string body;
};

/// Reads the response in pieces of `piece` bytes, then the server closes if `closes`.
Read read(std::string_view response, std::size_t piece, bool closes) {
    Read result;
    // The first callback accepts the header whatever its status, so a 404 still hands on its body.
    // The second gathers the body in the order in which the reader passes it on.
    ResponseReader reader([](const ResponseReader&) { return true; },
                          [&](std::string_view bytes) {
                              result.body.append(bytes);
                              return true;
                          });
    // The last piece may be shorter, as substr stops at the end: 15 bytes in pieces of 7 come as
    // 7, 7 and 1.
    for (std::size_t at = 0; at < response.size(); at += piece)
        reader.take(response.substr(at, piece));
    // The close comes after the last byte. Without a length it is what ends the body, while after
    // 3 of 5 announced bytes it means a failure.
    if (closes)
        reader.closed();
    result.state = reader.state();
    result.header = reader.header();
    result.status = reader.status();
    return result;
}

TEST(ResponseReader, FindsTheEndsOfHeaderAndBodyInPiecesOfAnySize) {
    // The length of 5 ends the body inside "hellothe next": "hello" is kept and "the next" is not
    // passed on.
    const std::string status10 = "HTTP/1.0 200 OK\r\nServer: Test\r\nContent-Length: 5\r\n\r\n";
    // The chunk sizes count here and the length of 99 does not: chunks of 5 and 6 bytes make the
    // 11 of "hello world", and the trailer after the chunk of 0 is no part of the body.
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\nContent-Length: 99\r\n\r\n";
    const struct {
        std::string response;
        bool closes;
        State state;
        std::string header;
        const char* body;
    } cases[] = {
        {status10 + "hellothe next", false, State::Done, status10, "hello"},
        {"HTTP/1.1 404 Not Found\nContent-Length: 4\n\nnone", false, State::Done,
         "HTTP/1.1 404 Not Found\nContent-Length: 4\n\n", "none"},
        {chunked + "5\r\nhello\r\n6;x=1\r\n world\r\n0\r\nTrailer: t\r\n\r\n", false, State::Done, chunked,
         "hello world"},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end", true, State::Done, "HTTP/1.0 200 OK\r\n\r\n",
         "until the end"},
        {"HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", false, State::Done,
         "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
        // cut short
        {status10 + "hel", true, State::Failed, status10, "hel"},
        {chunked + "5\r\nhello\r\n", true, State::Failed, chunked, "hello"},
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n", true, State::Failed, "", ""},
        // hostile
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello", false, State::Failed, "",
         ""},
        {"HTTP/1.0 200 OK\r\nContent-Length: -5\r\n\r\nhello", false, State::Failed, "", ""},
        {"HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", false, State::Failed, "", ""},
        {"ICY 200 OK\r\n\r\nhello", false, State::Failed, "", ""},
        {"HTTP/1.0 2000 OK\r\n\r\nhello", false, State::Failed, "", ""},
        {chunked + "fffffffffffffffff\r\n", false, State::Failed, chunked, ""},
        {chunked + "zz\r\n", false, State::Failed, chunked, ""},
        {chunked + "5\r\nhelloX\r\n", false, State::Failed, chunked, "hello"},
        {chunked + std::string(2000, '1'), false, State::Failed, chunked, ""},
        {"HTTP/1.0 200 OK\r\nX: " + std::string(mostHeaderBytes, 'x'), false, State::Failed, "", ""},
    };
    for (const auto& [response, closes, state, header, body] : cases) {
        // Single bytes split every line break and number, while the whole response puts the
        // header, the body and what follows them into one take().
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, response.size()}) {
            const Read got = read(response, piece, closes);
            SCOPED_TRACE(response.substr(0, 60) + " in pieces of " + std::to_string(piece));
            EXPECT_EQ(got.state, state);
            EXPECT_EQ(got.body, body);
            // A case that fails within its header has an empty one in the table, and what header()
            // gives then is left open.
            if (state == State::Done || !header.empty()) {
                EXPECT_EQ(got.header, header);
            }
        }
    }
}

TEST(ResponseReader, TakesNoBodyThatTheHeaderRefuses) {
    std::string body;
    ResponseReader reader([](const ResponseReader& response) { return response.status() == 200; },
                          [&](std::string_view bytes) {
                              body.append(bytes);
                              return true;
                          });
    reader.take("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\npage");
    // A refused body is no failure: the reader is done, and "page" is not passed on although it
    // came in the same take() as the header.
    EXPECT_EQ(reader.state(), State::Done);
    EXPECT_EQ(reader.status(), 500);
    EXPECT_EQ(body, "");
}

TEST(ResponseReader, FailsWhereTheBodyCannotBeKept) {
    // The header is accepted and all 4 bytes arrive, so the false from the body callback is the
    // one reason to fail.
    ResponseReader reader([](const ResponseReader&) { return true; }, [](std::string_view) { return false; });
    reader.take("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nbody");
    EXPECT_EQ(reader.state(), State::Failed);
}

}  // namespace
}  // namespace morvalen::historydl
