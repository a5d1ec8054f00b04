// One transfer into a file: what counts as arrived, and what is left on the disk.
#include <gmock/gmock.h>

#include "historydl/Downloader.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "support/World.h"
#include "support/http/HistoryServer.h"

namespace morvalen::historydl {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Runs downloads against a local test server and checks the return value, the body file, the
// ".header" file beside it and the requests that the server saw. The fixture serves one whole
// archive, one cut short and one whose connection is held open, each with this content, and tests
// add their own paths. Two tests without the fixture check how an address is split into host and
// port, and how settings are read from an ini file.
const std::string archive(5000, 'z');

class Downloader : public testing::Test {
protected:
    Downloader() {
        server.put("/h/whole.zip", archive);
        server.put("/h/short.zip", archive);
        // The connection ends after 1000 of the 5000 bytes.
        server.cutShort("/h/short.zip", 1000);
        server.put("/h/held.zip", archive);
        server.holdOpen("/h/held.zip");
    }

    // Makes a new downloader from the current settings, so a test changes `settings` before it
    // calls this.
    bool download(const std::string& host, const std::string& path) const {
        return TDownloader(host, path, local, settings).Download();
    }

    // Declared first, since the initialisers of `server` and `local` take their paths from it.
    test::World world;
    test::HistoryServer server{world.path("served")};
    TServerSettings settings;
    // The folder "got" does not exist at first. A test that expects a file must create it.
    std::string local = world.path("got/file.zip");
};

TEST(Endpoints, ComeFromHostAndPort) {
    const struct {
        const char* text;
        const char* host;
        int port;
    } cases[] = {
        {"data.example", "data.example", 80},
        {"data.example:54321", "data.example", 54321},
        {"127.0.0.1:8080", "127.0.0.1", 8080},
        {"", nullptr, 0},
        {":80", nullptr, 0},
        {"data.example:", nullptr, 0},
        {"data.example:0", nullptr, 0},
        {"data.example:65536", nullptr, 0},
        {"data.example:80x", nullptr, 0},
        {"data.example:+80", nullptr, 0},
    };
    for (const auto& [text, host, port] : cases) {
        const std::optional<Endpoint> endpoint = parseEndpoint(text);
        // Stops at the first wrong verdict. A null host in the table means that the text must be
        // refused.
        ASSERT_EQ(endpoint.has_value(), host != nullptr) << text;
        if (endpoint) {
            EXPECT_EQ(endpoint->host, host) << text;
            EXPECT_EQ(endpoint->port, port) << text;
        }
    }
}

TEST(Settings, ComeFromTheQuofeedSection) {
    const test::World world;
    const IniFile ini(world.path("quofeed.ini"));
    // A snapshot: the entries written to the ini file below do not change it, and it is checked
    // again further down.
    const TServerSettings defaults = TServerSettings::read(ini);
    EXPECT_EQ(defaults.Timeout, 12'000);
    EXPECT_FALSE(defaults.UseProxy);
    EXPECT_EQ(defaults.proxyPort(), 0);

    // The file holds seconds and the settings milliseconds, so 5 becomes 5000.
    ini.setInt("Quofeed", "Timeout", 5);
    ini.setInt("Quofeed", "ShowProxy", 1);
    ini.setString("Quofeed", "ProxyName", "proxy.example");
    ini.setInt("Quofeed", "UseProxyPort", 1);
    ini.setInt("Quofeed", "ProxyPort", 3128);
    const TServerSettings proxy = TServerSettings::read(ini);
    EXPECT_EQ(proxy.Timeout, 5000);
    EXPECT_TRUE(proxy.UseProxy);
    EXPECT_EQ(proxy.ProxyName, "proxy.example");
    EXPECT_EQ(proxy.proxyPort(), 3128);

    // Ten minutes in milliseconds, and a gigabyte in bytes.
    EXPECT_EQ(defaults.TransferDeadline, 600'000);
    EXPECT_EQ(defaults.TransferLimit, std::int64_t{1} << 30);
    const struct {
        const char* seconds;
        const char* megabytes;
        int deadline;
        std::int64_t limit;
    } bounds[] = {
        {"30", "5", 30'000, 5 << 20},
        {"0", "0", 600'000, std::int64_t{1} << 30},
        {"-1", "x", 600'000, std::int64_t{1} << 30},
        {"86401", "1048577", 600'000, std::int64_t{1} << 30},  // more than a day, or than a terabyte
    };
    // Megabytes become bytes, so 5 gives 5 << 20 = 5242880. Zero, negative, unreadable and too
    // large entries fall back to the default and are not cut to the nearest bound.
    for (const auto& [seconds, megabytes, deadline, limit] : bounds) {
        ini.setString("Quofeed", "TransferSeconds", seconds);
        ini.setString("Quofeed", "TransferMegabytes", megabytes);
        const TServerSettings bounded = TServerSettings::read(ini);
        EXPECT_EQ(bounded.TransferDeadline, deadline) << seconds;
        EXPECT_EQ(bounded.TransferLimit, limit) << megabytes;
    }

    ini.setInt("Quofeed", "ShowProxy", 2);  // only 1 is on
    ini.setInt("Quofeed", "UseProxyPort", 0);
    // The port 3128 is still in the file, but proxyPort() gives 0 while UseProxyPort is off.
    const TServerSettings off = TServerSettings::read(ini);
    EXPECT_FALSE(off.UseProxy);
    EXPECT_EQ(off.proxyPort(), 0);
}

TEST_F(Downloader, KeepsAWholeBodyWithItsHeaderBeside) {
    files::createFolders(world.path("got"));
    ASSERT_TRUE(download(server.address(), "/h/whole.zip"));
    EXPECT_EQ(world.read(local), archive);
    const std::string header = world.read(local + ".header");
    EXPECT_THAT(header, StartsWith("HTTP/1.0 200 OK\r\n")) << "the test server speaks HTTP/1.0";
    EXPECT_THAT(header, testing::HasSubstr("\r\nContent-Length: 5000\r\n"));
    EXPECT_THAT(header, testing::EndsWith("\r\n\r\n"));
    EXPECT_THAT(server.requests(), ElementsAre("GET /h/whole.zip Quofeed"));
}

TEST_F(Downloader, EndsAtTheAnnouncedLengthThoughTheServerHoldsOn) {
    files::createFolders(world.path("got"));
    const auto start = std::chrono::steady_clock::now();
    // The connection stays open after the last byte, so success within the time below shows that
    // the announced length ends the transfer, not the close.
    ASSERT_TRUE(download(server.address(), "/h/held.zip"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(world.read(local), archive);
}

TEST_F(Downloader, LeavesNoBodyOfAFailedTransfer) {
    server.answer("/h/gone.zip", 500);
    const struct {
        std::string host;
        const char* path;
        const char* header;  ///< how the header file begins; null when no response came
    } cases[] = {
        {server.address(), "/h/missing.zip", "HTTP/1.0 404 Not Found\r\n"},
        {server.address(), "/h/gone.zip", "HTTP/1.0 500 Internal Server Error\r\n"},
        {server.address(), "/h/short.zip", "HTTP/1.0 200 OK\r\n"},
        {"127.0.0.1:" + std::to_string(test::deadPort()), "/h/whole.zip", nullptr},
        {server.address(), "h/whole.zip", nullptr},  // not a path
        {"", "/h/whole.zip", nullptr},
        {"bad host:80", "/h/whole.zip", nullptr},
    };
    files::createFolders(world.path("got"));
    for (const auto& [host, path, header] : cases) {
        // Removes the header of the case before. Otherwise a case without a response would find
        // that one.
        files::remove(local + ".header");
        EXPECT_FALSE(download(host, path)) << host << path;
        EXPECT_FALSE(files::exists(local)) << host << path;
        if (header)
            EXPECT_THAT(world.read(local + ".header"), StartsWith(header)) << host << path;
        else
            EXPECT_FALSE(files::exists(local + ".header")) << host << path;
    }
    // Only the missing, gone and short archives reach the server. The path without a slash has a
    // live address, yet no request is sent for it.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(Downloader, EndsAHostileAnswerWithinItsBoundsAndKeepsNothing) {
    // Two seconds, well under the five that each download may take below.
    settings.TransferDeadline = 2000;
    // 1048576 bytes: the 2000000 announced for large.zip lie above it, the 5000 of a whole archive
    // below.
    settings.TransferLimit = 1 << 20;
    const std::string block(64 * 1024, 'e');
    server.put("/h/endless.zip", block);
    server.sendEndlessly("/h/endless.zip");
    server.put("/h/trickle.zip", archive);
    server.trickle("/h/trickle.zip", 0.2);
    server.put("/h/huge.zip", archive);
    server.announce("/h/huge.zip", "99999999999999999999");  // no 64-bit number holds it
    server.put("/h/large.zip", archive);
    server.announce("/h/large.zip", "2000000");
    files::createFolders(world.path("got"));
    for (const char* path :
         {"/h/endless.zip", "/h/trickle.zip", "/h/huge.zip", "/h/large.zip", "/h/short.zip"}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(download(server.address(), path)) << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << path;
        EXPECT_FALSE(files::exists(local)) << path;
    }
    // Each failed download leaves at most its header, under the same name, so one file remains.
    EXPECT_THAT(files::list(world.path("got")), ElementsAre("file.zip.header"));
    EXPECT_TRUE(download(server.address(), "/h/whole.zip"));  // within the bounds
}

TEST_F(Downloader, LeavesAnEarlierFileAloneWhenTheStatusIsNotOk) {
    world.write(local, "an archive that arrived before");
    // With a 404 the local file is not touched, unlike a body cut short after status 200, which is
    // removed.
    EXPECT_FALSE(download(server.address(), "/h/missing.zip"));
    EXPECT_EQ(world.read(local), "an archive that arrived before");
}

TEST_F(Downloader, FailsIntoAMissingFolder) {
    // The downloader does not create the folder of its target.
    EXPECT_FALSE(download(server.address(), "/h/whole.zip"));
    EXPECT_FALSE(files::exists(world.path("got")));
}

TEST_F(Downloader, SendsThePathAsAPath) {
    files::createFolders(world.path("got"));
    server.put("/h/a b.zip", archive);
    // The download fails because nothing is served there. What counts is the request: "?", "#" and
    // the space are escaped, and "@" is kept.
    EXPECT_FALSE(download(server.address(), "/h/x?y#z @w"));
    EXPECT_TRUE(download(server.address(), "/h/a%20b.zip"));  // an escape of the list stays one
    // "%zz" is no valid escape, so its percent sign is itself escaped to "%25".
    EXPECT_FALSE(download(server.address(), "/h/a%zz"));
    EXPECT_THAT(server.requests(), ElementsAre("GET /h/x%3Fy%23z%20@w Quofeed", "GET /h/a%20b.zip Quofeed",
                                               "GET /h/a%25zz Quofeed"));
}

TEST_F(Downloader, GoesStraightToTheServerUnlessTheSettingsNameAProxy) {
    files::createFolders(world.path("got"));
    settings.ProxyName = "127.0.0.1";
    settings.UseProxyPort = true;
    // Nothing listens on this port, so the download could not succeed through the proxy. UseProxy
    // is left off.
    settings.ProxyPort = test::deadPort();
    EXPECT_TRUE(download(server.address(), "/h/whole.zip"));
    EXPECT_THAT(server.requests(), ElementsAre("GET /h/whole.zip Quofeed"));
}

TEST_F(Downloader, GoesNowhereThroughAProxyPortThatIsNoPort) {
    files::createFolders(world.path("got"));
    settings.UseProxy = true;
    settings.ProxyName = "127.0.0.1";
    settings.UseProxyPort = true;
    // Cut to 16 bits this would be the server's own port: 8080 + 65536 = 73616, whose low 16 bits
    // are 8080. The port must be refused, not wrapped.
    settings.ProxyPort = server.port() + 65536;
    EXPECT_FALSE(download("data.invalid", "/h/whole.zip"));
    settings.ProxyPort = server.port();
    // The name "data.invalid" cannot resolve, so this success must come through the proxy. The log
    // below holds this one request, which shows that the first attempt sent none.
    EXPECT_TRUE(download("data.invalid", "/h/whole.zip"));
    EXPECT_THAT(server.requests(), ElementsAre("GET http://data.invalid/h/whole.zip Quofeed"));
}

}  // namespace
}  // namespace morvalen::historydl
