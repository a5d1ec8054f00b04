// Server pages, the host file, and the weighted draw of a data server.
#include <gmock/gmock.h>

#include "base/DirectoryPath.h"
#include "historydl/PageExtraction.h"
#include "historydl/ServersHandler.h"
#include "platform/File.h"
#include "support/World.h"
#include "support/http/HistoryServer.h"

namespace morvalen::historydl {
namespace {

using testing::ElementsAre;

// Counting starts on the line after "<TEXT>": of a, skip, b, skip the first and third are kept.
// Each kept line ends in "\r\n", whichever line break the page uses.
TEST(TextSection, TakesEveryOtherLineBetweenTheMarks) {
    const struct {
        const char* page;
        const char* section;
    } cases[] = {
        {"<html>\n<TEXT>\na\nskip\nb\nskip\n</TEXT>\nafter\n", "a\r\nb\r\n"},
        {"<TEXT>\r\na\r\nskip\r\n</TEXT>\r\n", "a\r\n"},
        {"<TEXT>\na\nb\nc\nd\n</TEXT>\n", "a\r\nc\r\n"},  // entries without a line after them
        {"<TEXT>\na\nskip\nlast\n", "a\r\n"},             // the last line is no entry without "</TEXT>"
        {"<TEXT>\na\nskip\nlast", "a\r\n"},
        {"<TEXT>\n</TEXT>\n", ""},
        {"a\nskip\n</TEXT>\n", ""},             // no "<TEXT>"
        {" <TEXT>\na\nskip\n</TEXT>\n", ""},    // the mark is a whole line
        {"<TEXT>\n\nskip\n</TEXT>\n", "\r\n"},  // an empty entry is one
        {"", ""},
    };
    for (const auto& [page, section] : cases)
        EXPECT_EQ(textSection(page), section) << page;
}

// The page and the list share one file name in two folders: the page is read from the temporary
// one, and the list is written to the other.
class Extraction : public testing::Test {
protected:
    static std::string source() { return directoryPath(DirectoryKind::Temporary) + "list.txt"; }
    static std::string destination() { return directoryPath(DirectoryKind::OtherData) + "list.txt"; }

    test::World world;
};

TEST_F(Extraction, ReplacesTheListAndKeepsTheFormerOne) {
    world.write(destination(), "former\r\n");
    // An older copy is there already, so the extraction has to replace it: "former" moves to
    // ".old" and "older" is lost.
    world.write(destination() + ".old", "older\r\n");
    world.write(source(), "<TEXT>\nnew\nskip\n</TEXT>\n");
    EXPECT_TRUE(ExtractTextSection("list.txt"));
    EXPECT_EQ(world.read(destination()), "new\r\n");
    EXPECT_EQ(world.read(destination() + ".old"), "former\r\n");
    // The page is used up by the extraction, which is why the second call below finds none and
    // still reports success.
    EXPECT_FALSE(files::exists(source()));

    EXPECT_TRUE(ExtractTextSection("list.txt"));  // no page: nothing changes
    EXPECT_EQ(world.read(destination()), "new\r\n");
}

TEST_F(Extraction, PutsTheFormerListBackWhenThePageCannotBeRead) {
    world.write(destination(), "former\r\n");
    files::createFolders(source());  // exists, but is no file to read
    EXPECT_FALSE(ExtractTextSection("list.txt"));
    // The list has to stand under its own name again, as a failed extraction may not leave the
    // program without one.
    EXPECT_EQ(world.read(destination()), "former\r\n");
}

TEST(ServerLines, NeedHostPortAndWeight) {
    const struct {
        const char* line;
        // Null marks a line that has to be refused; the weight beside it is then not looked at.
        const char* address;
        std::int64_t weight;
    } cases[] = {
        {"data1.example:80:3", "data1.example:80", 3},
        {"127.0.0.1:54321:0", "127.0.0.1:54321", 0},
        {"data1.example:80", nullptr, 0},
        {"data1.example", nullptr, 0},
        {":80:1", nullptr, 0},
        {"data1.example:http:1", nullptr, 0},
        {"data1.example:0:1", nullptr, 0},
        {"data1.example:80:-1", nullptr, 0},
        {"data1.example:80:1.5", nullptr, 0},
        {"data1.example:80:", nullptr, 0},
        {"data1.example:80:1:2", nullptr, 0},
    };
    for (const auto& [line, address, weight] : cases) {
        const std::optional<ServerLine> server = parseServerLine(line);
        // This has to stop the test on a mismatch: past it, a parsed server means that address is
        // not null, and so can be compared with a string.
        ASSERT_EQ(server.has_value(), address != nullptr) << line;
        if (server) {
            EXPECT_EQ(server->address(), address) << line;
            EXPECT_EQ(server->weight, weight) << line;
        }
    }
}

// The hosts are numbered by position, data0, data1 and so on, since size() is taken before the
// line is added.
std::vector<ServerLine> linesOfWeights(std::initializer_list<std::int64_t> weights) {
    std::vector<ServerLine> lines;
    for (const std::int64_t weight : weights)
        lines.push_back({"data" + std::to_string(lines.size()), 80, weight});
    return lines;
}

// Counts how often each line is drawn, by its position. The total is summed here because
// drawByWeight is handed it along with the lines, and the two have to agree. The fixed seed
// repeats the same random numbers on each run.
std::vector<int> draws(const std::vector<ServerLine>& lines, int count) {
    std::int64_t total = 0;
    for (const ServerLine& line : lines)
        total += line.weight;
    std::mt19937_64 random(27);
    std::vector<int> picked(lines.size());
    for (int draw = 0; draw < count; ++draw)
        ++picked[drawByWeight(lines, total, random)];
    return picked;
}

TEST(WeightedDraw, PicksByWeight) {
    const std::vector<int> picked = draws(linesOfWeights({3, 1}), 4000);
    // A weight of 3 out of 4 gives 3000 of 4000 draws on average. The standard deviation is about
    // 27, so a margin of 150 is more than five of them.
    EXPECT_GE(picked[0], 2850);
    EXPECT_LE(picked[0], 3150);
    // A line of weight 0 is not drawn while others have weight, wherever it stands: first, between
    // two others or last.
    EXPECT_THAT(draws(linesOfWeights({0, 2, 0, 1, 0}), 1000),
                ElementsAre(0, testing::Gt(0), 0, testing::Gt(0), 0));
    // With a total of 0 there is nothing to weigh by, and the last line is taken each time.
    EXPECT_THAT(draws(linesOfWeights({0, 0, 0}), 10), ElementsAre(0, 0, 10));
}

// Gives each test one server that answers and one address that does not. The members depend on
// their order: the server needs a path of the world, and the live line needs the server's address.
class Servers : public testing::Test {
protected:
    static std::string hostFile() { return directoryPath(DirectoryKind::OtherData) + "host.txt"; }

    TServersHandler handler(const std::string& address) const {
        return TServersHandler(settings, "/servers/wwwservers.htm", address, "host.txt");
    }

    test::World world;
    test::HistoryServer server{world.path("served")};
    TServerSettings settings;
    std::string live = server.address() + ":1";
    // The weight of 5 against 1 makes the dead server the first draw in five cases of six, so
    // passing over it is really put to the test.
    std::string dead = "127.0.0.1:" + std::to_string(test::deadPort()) + ":5";
};

TEST_F(Servers, RefreshTheHostFileAndPassOverADeadServer) {
    world.write(hostFile(), "old.example:80:1\r\n");
    // The "<br>" lines fill the places that the extraction skips, so both servers become entries.
    server.put("/servers/wwwservers.htm", "<TEXT>\n" + dead + "\n<br>\n" + live + "\n<br>\n</TEXT>\n");
    TServersHandler servers = handler(server.address());
    ASSERT_EQ(servers.List().size(), 1u);  // the stored list, until the first choice
    // Different seeds vary which server is drawn first; the answer has to be the live one each
    // time.
    for (int run = 0; run < 5; ++run) {
        servers.Seed(run);
        EXPECT_EQ(servers.GetServer(true), server.address());
    }
    EXPECT_EQ(world.read(hostFile()), dead + "\r\n" + live + "\r\n");
    EXPECT_EQ(world.read(hostFile() + ".old"), "old.example:80:1\r\n");
    EXPECT_EQ(server.requests().size(), 1u);  // the live server answers, so the list is not fetched again
}

TEST_F(Servers, KeepTheHostFileWhenThePageCannotBeFetched) {
    world.write(hostFile(), live + "\r\n");
    for (const std::string& address : {server.address(), "127.0.0.1:" + std::to_string(test::deadPort())}) {
        TServersHandler servers = handler(address);  // the page is missing on the one, the other is gone
        // The server comes from the stored list, as neither address yields a new one.
        EXPECT_EQ(servers.GetServer(true), server.address());
        EXPECT_EQ(world.read(hostFile()), live + "\r\n");
    }
}

// Both calls go to the same handler, so a fetch that failed once may not keep it from trying again
// later.
TEST_F(Servers, FetchTheListAgainWhenNoListedServerAnswers) {
    world.write(hostFile(), dead + "\r\n");
    TServersHandler servers = handler(server.address());
    EXPECT_EQ(servers.GetServer(true), std::nullopt);  // the page is missing, and the stored server dead
    server.put("/servers/wwwservers.htm", "<TEXT>\n" + live + "\n<br>\n</TEXT>\n");
    EXPECT_EQ(servers.GetServer(true), server.address());
    EXPECT_EQ(servers.GetServer(false), server.address());
}

TEST_F(Servers, PassOverLinesOutsideTheFormat) {
    world.write(hostFile(), "nocolon\r\nhost:80\r\n" + live + "\r\nhost:port:1\r\nhost:80:many\r\n");
    // Of five lines only the live one has a host, a numeric port and a numeric weight; a bad line
    // does not end the reading of those after it.
    EXPECT_EQ(handler("").List().size(), 1u);
}

TEST_F(Servers, TestTheWholePortOrTheProxy) {
    settings.Timeout = 2000;
    const TServersHandler servers = handler("");
    EXPECT_TRUE(servers.TestConnect({"127.0.0.1", server.port(), 1}));  // five digits
    EXPECT_FALSE(servers.TestConnect({"127.0.0.1", test::deadPort(), 1}));
    settings.UseProxy = true;
    settings.ProxyName = "127.0.0.1";
    settings.UseProxyPort = true;
    settings.ProxyPort = server.port();
    // The name "data.invalid" is reserved and does not resolve, so success shows that the
    // connection goes to the proxy and not to the data server.
    EXPECT_TRUE(servers.TestConnect({"data.invalid", 80, 1}));
    settings.UseProxyPort = false;  // port 0
    // The data server would answer here, but the proxy is still on and its port counts as 0, so
    // there is no falling back to a direct connection.
    EXPECT_FALSE(servers.TestConnect({"127.0.0.1", server.port(), 1}));
}

}  // namespace
}  // namespace morvalen::historydl
