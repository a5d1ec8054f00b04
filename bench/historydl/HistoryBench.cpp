// The history download: a large archive through the library against a plain Qt transfer of it, the library's
// memory meanwhile, and the extraction of a large server page against reading it line by line.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <fstream>
#include <string>

#include "base/DirectoryPath.h"
#include "historydl/PageExtraction.h"
#include "historydl/Quofeed.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "support/Ratio.h"
#include "support/World.h"
#include "support/http/HistoryServer.h"

namespace morvalen::bench {
namespace {

// A local server plays the download site, and the settings file points the library at it. The
// first call of setting builds the world, the server, the archive and the large page, and all the
// benchmarks share them. The download is compared with a Qt transfer of the same address, its
// memory is read from the process status, and the extraction is set beside a plain pass over the
// same page.
constexpr std::size_t archiveSize = 100 << 20;
constexpr int pageEntries = 100'000;

struct Setting {
    Setting() {
        files::createFolders(directoryPath(DirectoryKind::Temporary) + "tmpUpd");
        const IniFile ini(directoryPath(DirectoryKind::Settings) + "quofeed.ini");
        ini.setString("Quofeed", "ServersAddress", server.address());
        ini.setString("Quofeed", "ServersPath", "/servers/");
        server.put("/servers/wwwservers.htm", "<TEXT>\r\n" + server.address() + ":1\r\n<br>\r\n</TEXT>\r\n");
        // The path in this entry must match the one under which the archive is served below, and
        // its file name the one archiveArrived looks for.
        server.put("/servers/cross.htm",
                   "<TEXT>\r\nBIG\tData\t/hist/big.zip\tHistory\r\n<br>\r\n</TEXT>\r\n");
        std::string bytes(archiveSize, '\0');
        // The multiplication comes before the shift: byte 1 gives 7919 >> 5 = 247, byte 2 gives
        // 494, which the cast cuts to its low eight bits.
        for (std::size_t byte = 0; byte < bytes.size(); ++byte)
            bytes[byte] = static_cast<char>(byte * 7919 >> 5);
        server.put("/hist/big.zip", bytes);
        std::string text = "<html>\r\n<TEXT>\r\n";
        // Each entry takes two lines, so with the four lines around them the page has 200,004.
        for (int entry = 0; entry < pageEntries; ++entry)
            text += "HIST" + std::to_string(entry) + "\tData\t/hist/h" + std::to_string(entry) +
                    ".zip\tThe history of an instrument\r\n<br>\r\n";
        page = text + "</TEXT>\r\n</html>\r\n";
    }

    // Members are initialised in this order, and the server takes its folder from the world, so
    // the world must come first.
    test::World world;
    test::HistoryServer server{world.path("served")};
    std::string page;
};

// Built on the first call only; callers that need just the files and the server ignore the result.
Setting& setting() {
    static Setting setting;
    return setting;
}

// A missing file counts as not arrived, and so does one of any other size.
bool archiveArrived() {
    const std::optional<files::Info> info =
        files::info(directoryPath(DirectoryKind::Temporary) + "tmpUpd/big.zip");
    return info && static_cast<std::size_t>(info->size) == archiveSize;
}

void arrived(intptr_t, const char*) {}

void downloadHistory(benchmark::State& state) {
    // The settings file and the pages must be in place before the library starts.
    setting();
    QFInit();
    for (auto _ : state)
        if (QFStartDownLoadHistory(0, arrived) != QFDone || !archiveArrived())
            state.SkipWithError("the archive did not arrive");
    QFCleanUp();
}

/// The plain way: one GET with Qt, its body written to a file as it comes.
void getWithQt(benchmark::State& state) {
    int count = 1;
    char name[] = "bench";
    char* arguments[] = {name, nullptr};
    QCoreApplication application(count, arguments);
    const QUrl url(QString::fromStdString("http://" + setting().server.address() + "/hist/big.zip"));
    const QString local = QString::fromStdString(path::toNative(setting().world.path("plain.zip")));
    for (auto _ : state) {
        // A new manager for every transfer, so no connection is reused from the one before.
        QNetworkAccessManager manager;
        QFile file(local);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("no file");
        QNetworkReply* reply = manager.get(QNetworkRequest(url));
        // Each piece goes to the file as it arrives, so the whole archive is not gathered in
        // memory.
        QObject::connect(reply, &QNetworkReply::readyRead, [&] { file.write(reply->readAll()); });
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Writes whatever was still unread when the transfer finished.
        file.write(reply->readAll());
        if (reply->error() != QNetworkReply::NoError || file.size() != static_cast<qint64>(archiveSize))
            state.SkipWithError("the plain transfer failed");
        // The manager is the reply's parent; a reply deleted first is taken off its list and not
        // deleted twice.
        delete reply;
    }
}

// The key includes the colon. For a line such as "VmRSS: 1234 kB", stol skips the blanks and stops
// before the unit, giving 1234; without a matching line the result is 0.
long statusKilobytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stol(line.substr(key.size()));
    return 0;
}

/// The peak of the resident memory during a download, above where it stood before.
double downloadAdds() {
    setting();
    QFInit();
    // Building the archive has already raised the peak, which would otherwise hide that of the
    // download. The temporary stream closes at the end of the statement, so the write is done
    // before the readings.
    std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak afresh
    const long before = statusKilobytes("VmRSS:");
    const bool done = QFStartDownLoadHistory(0, arrived) == QFDone && archiveArrived();
    const long peak = statusKilobytes("VmHWM:");
    QFCleanUp();
    // Kilobytes become megabytes: a rise from 51,200 to 61,440 gives 10. A failed download returns
    // a value far above the limit, so it cannot pass for a small one.
    return done ? static_cast<double>(peak - before) / 1024 : 1e9;
}

void restorePage() {
    if (!files::save(directoryPath(DirectoryKind::Temporary) + "page.txt", setting().page, {.sync = false}))
        throw std::runtime_error("cannot write the page");
}

void extractPage(benchmark::State& state) {
    restorePage();
    for (auto _ : state) {
        if (!historydl::ExtractTextSection("page.txt"))
            state.SkipWithError("the page was not extracted");
        // The page is written back outside the timing, so every extraction starts from the full
        // text.
        state.PauseTiming();
        restorePage();
        state.ResumeTiming();
    }
}

void readPageByLines(benchmark::State& state) {
    // Reading leaves the file as it is, so one restore serves all iterations.
    restorePage();
    const std::string page = path::toNative(directoryPath(DirectoryKind::Temporary) + "page.txt");
    for (auto _ : state) {
        std::ifstream file(page);
        std::size_t lines = 0;
        for (std::string line; std::getline(file, line);)
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
}

const Ratio download{"a 100 MB archive through the library, against a plain Qt transfer", 1.5,
                     downloadHistory, getWithQt};
const Limit memory{"a 100 MB archive raises the library's memory by", 16, "MB", downloadAdds};
const Ratio extraction{"extract a page of 100,000 entries, against reading it line by line", 3.0, extractPage,
                       readPageByLines};

}  // namespace
}  // namespace morvalen::bench
