// The library as its caller uses it: the cross list from the settings server, the archives from a data
// server.
#include <gmock/gmock.h>

#include "base/DirectoryPath.h"
#include "historydl/Quofeed.h"
#include "historydl/UpdExport.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "support/World.h"
#include "support/http/HistoryServer.h"

namespace morvalen::historydl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the library through its public calls: init, start with a callback, clean up. A run
// fetches the cross list and the server list from the settings server, then each listed archive
// from a data server, and reports each one that arrived through the callback. The fixture serves
// the pages, points the ini file at the test server and collects the arrivals. Tests then compare
// the result code, the arrivals, the files left on disk and the server's request log.
struct Arrival {
    intptr_t context = 0;
    std::string path;
    bool operator==(const Arrival&) const = default;
};

// The callback is a plain function and cannot hold the fixture, so it finds the list here. Set
// only while a History fixture lives.
std::vector<Arrival>* arrivals = nullptr;

void collect(intptr_t context, const char* path) {
    // The path is copied into a string, so the library's pointer need not outlive the call.
    arrivals->push_back({context, path});
}

/// A page whose every entry is followed by a line to skip.
std::string page(const std::vector<std::string>& entries) {
    std::string text = "<html><body>\r\n<TEXT>\r\n";
    for (const std::string& entry : entries)
        text += entry + "\r\n<br>\r\n";
    return text + "</TEXT>\r\n</body></html>\r\n";
}

// Four fields parted by tabs, as in "HIST", "Data", "/hist/a.zip", "History".
std::string entry(const std::string& type, const std::string& path) {
    return "HIST\t" + type + "\t" + path + "\tHistory";
}

class History : public testing::Test {
protected:
    History() {
        arrivals = &arrived;
        // The archives land in this folder, and the library does not create it.
        files::createFolders(temporary() + "tmpUpd");
        ini.setString("Quofeed", "ServersAddress", server.address());
        ini.setString("Quofeed", "ServersPath", "/servers/");
        server.put("/servers/wwwservers.htm", page({server.address() + ":1"}));
        server.put("/hist/a.zip", "archive a");
        server.put("/hist/b.zip", "archive b");
    }
    ~History() override {
        // Runs before the list is detached, while the fixture's members still exist.
        QFCleanUp();
        arrivals = nullptr;
    }

    static std::string temporary() { return directoryPath(DirectoryKind::Temporary); }
    static std::string otherData() { return directoryPath(DirectoryKind::OtherData); }
    static std::string archive(const std::string& name) { return temporary() + "tmpUpd/" + name; }

    void serveCross(const std::vector<std::string>& entries) const {
        server.put("/servers/cross.htm", page(entries));
    }

    // Each run begins with a new object, and so with the ini file as it is at that moment.
    int run() {
        QFInit();
        return QFStartDownLoadHistory(context, collect);
    }

    [[nodiscard]] std::vector<std::string> arrivedPaths() const {
        std::vector<std::string> paths;
        for (const Arrival& arrival : arrived) {
            // Every arrival must carry the context given at the start.
            EXPECT_EQ(arrival.context, context);
            paths.push_back(arrival.path);
        }
        return paths;
    }

    // Declared before the server, which takes its folder from it.
    test::World world;
    test::HistoryServer server{world.path("served")};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "quofeed.ini"};
    const intptr_t context = 0x2727;
    std::vector<Arrival> arrived;
};

TEST_F(History, HandsOnEveryArchiveButTheManyBinariesInListOrder) {
    // The type is matched without regard to case. Nothing is served at bin.zip, and the log below
    // has no request for it, so it is skipped before any transfer.
    serveCross({entry("Data", "/hist/b.zip"), entry("binary - MANY", "/hist/bin.zip"),
                entry("Data", "/hist/a.zip")});
    EXPECT_EQ(run(), QFDone);
    EXPECT_THAT(arrivedPaths(), ElementsAre(archive("b.zip"), archive("a.zip")));
    EXPECT_EQ(world.read(archive("a.zip")), "archive a");
    // The cross list is gone from both folders after the run, while its header file stays.
    EXPECT_FALSE(files::exists(temporary() + "cross_inf.txt"));
    EXPECT_FALSE(files::exists(otherData() + "cross_inf.txt"));
    EXPECT_TRUE(files::exists(temporary() + "cross_inf.txt.header"));
    EXPECT_THAT(world.read(otherData() + "host.txt"), server.address() + ":1\r\n");
    EXPECT_THAT(server.requests(),
                ElementsAre("GET /servers/cross.htm Quofeed", "GET /servers/wwwservers.htm Quofeed",
                            "GET /hist/b.zip Quofeed", "GET /hist/a.zip Quofeed"));
}

TEST_F(History, AnswersWhyNothingCame) {
    const std::string dead = "127.0.0.1:" + std::to_string(test::deadPort());
    const struct {
        const char* what;
        std::string address;
        std::string cross;  ///< empty for no page
        int result;
    } cases[] = {
        {"a dead settings server", dead, page({entry("Data", "/hist/a.zip")}), QFNoCrossList},
        {"no settings server", "", page({entry("Data", "/hist/a.zip")}), QFNoCrossList},
        {"no cross page", server.address(), "", QFNoCrossList},
        {"an empty list", server.address(), page({}), QFEmptyList},
        {"a page without a list", server.address(), "<html></html>", QFEmptyList},
        {"only many binaries", server.address(), page({entry("Binary - Many", "/hist/a.zip")}), QFDone},
    };
    for (const auto& [what, address, cross, result] : cases) {
        ini.setString("Quofeed", "ServersAddress", address);
        // The served page is a file that would last into the next case, so it goes before each
        // one. An empty `cross` then means that no page is there.
        files::remove(world.path("served/servers/cross.htm"));
        if (!cross.empty())
            server.put("/servers/cross.htm", cross);
        // A list that holds only skipped entries still ends in QFDone. QFEmptyList means that no
        // entry was found at all.
        EXPECT_EQ(run(), result) << what;
        EXPECT_THAT(arrived, IsEmpty()) << what;
        EXPECT_FALSE(files::exists(otherData() + "cross_inf.txt")) << what;
        EXPECT_FALSE(files::exists(archive("a.zip"))) << what;
    }
}

TEST_F(History, EndsWellWhenNoDataServerAnswers) {
    const std::string dead = "127.0.0.1:" + std::to_string(test::deadPort()) + ":1";
    server.put("/servers/wwwservers.htm", page({dead}));
    serveCross({entry("Data", "/hist/a.zip")});
    // QFDone says that the list was worked through, not that an archive came.
    EXPECT_EQ(run(), QFDone);
    EXPECT_THAT(arrived, IsEmpty());
}

TEST_F(History, TakesTheArchivesFromTheLiveServerOfTheList) {
    // A list from an earlier run, which the fetched one must replace.
    world.write(otherData() + "host.txt", "old.example:80:1\r\n");
    const std::string dead = "127.0.0.1:" + std::to_string(test::deadPort()) + ":5";
    const std::string live = server.address() + ":1";
    server.put("/servers/wwwservers.htm", page({dead, live}));
    serveCross({entry("Data", "/hist/a.zip")});
    EXPECT_EQ(run(), QFDone);
    // The dead server stays in the file, and the page's order is kept.
    EXPECT_EQ(world.read(otherData() + "host.txt"), dead + "\r\n" + live + "\r\n");
    EXPECT_THAT(arrivedPaths(), ElementsAre(archive("a.zip")));

    server.answer("/servers/wwwservers.htm", 404);  // a fresh start fetches the list again, in vain
    // The failed fetch leaves the earlier host.txt in place, and its servers are used again.
    EXPECT_EQ(run(), QFDone);
    EXPECT_EQ(world.read(otherData() + "host.txt"), dead + "\r\n" + live + "\r\n");
    // One arrival from each of the two runs.
    EXPECT_EQ(arrived.size(), 2u);
}

TEST_F(History, SkipsArchivesThatFailOrWouldLandElsewhere) {
    server.put("/hist/short.zip", std::string(3000, 's'));
    server.cutShort("/hist/short.zip", 100);
    // Served, so that a request for it would succeed and leave a file to be noticed.
    server.put("/x.zip", "elsewhere");
    serveCross({entry("Data", "/hist/missing.zip"), entry("Data", "/hist/short.zip"), entry("Data", "x.zip"),
                entry("Data", "/a/.."), entry("Data", "/a\\..\\..\\x.zip"), entry("Data", "/"),
                entry("Data", "/hist/a.zip"), "HIST\tData\t/hist/b.zip" /* no fourth field */});
    EXPECT_EQ(run(), QFDone);
    EXPECT_THAT(arrivedPaths(), ElementsAre(archive("a.zip")));
    // Headers remain only for archives that the server was asked for. The entries with no leading
    // slash, with ".." or with an empty name leave nothing, and neither does the one with three
    // fields.
    EXPECT_THAT(files::list(temporary() + "tmpUpd"),
                ElementsAre("a.zip", "a.zip.header", "missing.zip.header", "short.zip.header"));
    EXPECT_THAT(files::list(temporary()), ElementsAre("cross_inf.txt.header", "host.txt.header"));
    EXPECT_FALSE(files::exists(world.path("x.zip")));
}

TEST_F(History, EndsEveryTransferWithinTheBoundsOfTheSettings) {
    ini.setInt("Quofeed", "TransferSeconds", 2);
    ini.setInt("Quofeed", "TransferMegabytes", 1);
    const std::string endless = "<TEXT>\r\n" + std::string(64 * 1024, 'p') + "\r\n";
    const struct {
        const char* what;
        const char* endlessPath;
        int result;
    } cases[] = {
        {"a cross page without end", "/servers/cross.htm", QFNoCrossList},
        {"a server page without end", "/servers/wwwservers.htm", QFDone},
        {"an archive without end", "/hist/a.zip", QFDone},
    };
    for (const auto& [what, endlessPath, result] : cases) {
        // Clears what the case before served, including its endless page, and the good pages are
        // then written anew.
        files::removeTree(world.path("served"));
        server.put("/servers/wwwservers.htm", page({server.address() + ":1"}));
        server.put("/hist/a.zip", "archive a");
        serveCross({entry("Data", "/hist/a.zip")});
        server.put(endlessPath, endless);
        server.sendEndlessly(endlessPath);
        // A list kept from an earlier case could still name a live server and hide the failure of
        // the server page.
        files::remove(otherData() + "host.txt");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run(), result) << what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << what;
        QFCleanUp();
        EXPECT_FALSE(files::exists(archive("a.zip"))) << what;
        EXPECT_FALSE(files::exists(otherData() + "cross_inf.txt")) << what;
        EXPECT_FALSE(files::exists(temporary() + "cross_inf.txt")) << what;
        // A transfer that was broken off leaves no partial list in the temporary folder either.
        EXPECT_FALSE(files::exists(temporary() + "host.txt")) << what;
    }
    EXPECT_THAT(arrived, IsEmpty());
}

TEST_F(History, SkipsEveryArchiveWithoutTheFolder) {
    files::removeTree(temporary() + "tmpUpd");
    serveCross({entry("Data", "/hist/a.zip")});
    // The archive is skipped for want of a folder, yet the run itself counts as done.
    EXPECT_EQ(run(), QFDone);
    EXPECT_THAT(arrived, IsEmpty());
    EXPECT_FALSE(files::exists(temporary() + "tmpUpd"));
}

TEST_F(History, HandsOnAShareOfOneFileNameTwice) {
    server.put("/other/a.zip", "other a");
    serveCross({entry("Data", "/hist/a.zip"), entry("Data", "/other/a.zip")});
    EXPECT_EQ(run(), QFDone);
    EXPECT_THAT(arrivedPaths(), ElementsAre(archive("a.zip"), archive("a.zip")));
    // Both archives have the same local path, so after the run only the second one's content is
    // left.
    EXPECT_EQ(world.read(archive("a.zip")), "other a");
}

TEST_F(History, GoesThroughTheProxyWithWholeAddresses) {
    // Names under "invalid" do not resolve, so everything that arrives must have come through the
    // proxy.
    ini.setString("Quofeed", "ServersAddress", "settings.invalid");
    ini.setInt("Quofeed", "ShowProxy", 1);
    ini.setString("Quofeed", "ProxyName", "127.0.0.1");
    ini.setInt("Quofeed", "UseProxyPort", 1);
    ini.setInt("Quofeed", "ProxyPort", server.port());
    // Only the last number is split off: the archive is asked for at data.invalid:8080.
    server.put("/servers/wwwservers.htm", page({"data.invalid:8080:1"}));
    serveCross({entry("Data", "/hist/a.zip")});
    EXPECT_EQ(run(), QFDone);
    EXPECT_THAT(arrivedPaths(), ElementsAre(archive("a.zip")));
    EXPECT_THAT(server.requests(), ElementsAre("GET http://settings.invalid/servers/cross.htm Quofeed",
                                               "GET http://settings.invalid/servers/wwwservers.htm Quofeed",
                                               "GET http://data.invalid:8080/hist/a.zip Quofeed"));
}

TEST_F(History, KeepsOneObjectBetweenInitAndCleanUp) {
    QFCleanUp();  // without an object
    // Without an object the start does nothing but return this code.
    EXPECT_EQ(QFStartDownLoadHistory(context, collect), QFNoCrossList);
    serveCross({entry("Data", "/hist/a.zip")});
    QFInit();
    // The first object was made while the address was good. The failure below therefore shows that
    // the second call read the settings anew.
    ini.setString("Quofeed", "ServersAddress", "");
    QFInit();  // replaces the first, and so reads the settings again
    EXPECT_EQ(QFStartDownLoadHistory(context, collect), QFNoCrossList);
    QFCleanUp();
    // A second clean up, with no object left, is allowed.
    QFCleanUp();
    EXPECT_EQ(QFStartDownLoadHistory(context, collect), QFNoCrossList);

    ini.setString("Quofeed", "ServersAddress", server.address());
    QFInit();
    // The callback may be null: the archive is still fetched and stored, and nobody is told.
    EXPECT_EQ(QFStartDownLoadHistory(context, nullptr), QFDone);
    EXPECT_TRUE(files::exists(archive("a.zip")));
    EXPECT_THAT(arrived, IsEmpty());
}

}  // namespace
}  // namespace morvalen::historydl
