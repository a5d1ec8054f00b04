/*
 * Keeps the list of data servers and picks one from it. The constructor fills the list from the
 * host file; GetServer renews it through RefreshList, which downloads the page, extracts it into
 * the host file and loads that, and then ChooseServer draws. With a test, servers that fail are
 * taken out of the draw until one connects or none is left.
 */
#include "historydl/ServersHandler.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <chrono>

#include "base/DirectoryPath.h"
#include "historydl/Downloader.h"
#include "historydl/PageExtraction.h"
#include "historydl/QtRun.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen::historydl {
namespace {

// The digit check comes before parseInt so that signs and spaces are refused here, whatever
// parseInt accepts.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return parseInt(text);
}

std::string hostFile(std::string_view name) {
    return directoryPath(DirectoryKind::OtherData) + std::string(name);
}

}  // namespace

std::string ServerLine::address() const {
    return host + ":" + std::to_string(port);
}

std::optional<ServerLine> parseServerLine(std::string_view line) {
    const auto [host, rest] = splitAtFirst(line, ':');
    const std::size_t colon = rest.find(':');
    if (host.empty() || colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int64_t> port = wholeNumber(rest.substr(0, colon));
    // For "alpha:8080:30" the rest is "8080:30", which gives port 8080 and weight 30. A third
    // colon would fall into the weight and make the line invalid.
    const std::optional<std::int64_t> weight = wholeNumber(rest.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535 || !weight)
        return std::nullopt;
    return ServerLine{std::string(host), static_cast<int>(*port), *weight};
}

// The lines must not be empty, or size() - 1 wraps. With weights 5, 0 and 3 the total is 8: draws
// 0 to 4 give the first line and 5 to 7 the third, so a weight of 0 is not drawn while the total
// is positive.
std::size_t drawByWeight(std::span<const ServerLine> lines, std::int64_t total, std::mt19937_64& random) {
    if (total <= 0)
        return lines.size() - 1;
    const std::int64_t drawn = std::uniform_int_distribution<std::int64_t>(0, total - 1)(random);
    std::int64_t sum = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        sum += lines[line].weight;
        if (sum > drawn)
            return line;
    }
    return lines.size() - 1;
}

TServersHandler::TServersHandler(const TServerSettings& settings, std::string pagePath,
                                 std::string serversAddress, std::string hostFileName)
    : settings_(&settings),
      pagePath_(std::move(pagePath)),
      serversAddress_(std::move(serversAddress)),
      hostFileName_(std::move(hostFileName)),
      random_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    LoadList();
}

std::optional<std::string> TServersHandler::GetServer(bool test) {
    if (refreshFirst_) {
        RefreshList();
        return ChooseServer(test);
    }
    if (std::optional<std::string> server = ChooseServer(test))
        return server;
    RefreshList();
    return ChooseServer(test);
}

void TServersHandler::RefreshList() {
    // The flag is cleared even when the fetch then fails, so later calls try the list at hand
    // before they fetch again.
    refreshFirst_ = false;
    if (serversAddress_.empty())
        return;
    TDownloader page(serversAddress_, pagePath_, directoryPath(DirectoryKind::Temporary) + hostFileName_,
                     *settings_);
    // The steps depend on each other: the extraction looks for the download under the same file
    // name in the temporary folder, and the list is cleared and reloaded only after both
    // succeeded.
    if (page.Download() && ExtractTextSection(hostFileName_))
        LoadList();
}

bool TServersHandler::LoadList() {
    list_.clear();
    if (const std::optional<std::string> text = files::read(hostFile(hostFileName_)))
        for (const std::string_view line : splitLines(*text))
            if (std::optional<ServerLine> server = parseServerLine(line))
                list_.push_back(std::move(*server));
    return !list_.empty();
}

std::optional<std::string> TServersHandler::ChooseServer(bool test) {
    if (list_.empty())
        return std::nullopt;
    // The draw works on a copy, so a server that fails now is back for the next call.
    std::vector<ServerLine> left = list_;
    std::int64_t total = 0;
    for (const ServerLine& server : left)
        total += server.weight;
    if (!test)
        return left[drawByWeight(left, total, random_)].address();
    while (!left.empty()) {
        const std::size_t pick = drawByWeight(left, total, random_);
        if (TestConnect(left[pick]))
            return left[pick].address();
        // The total must shrink with the lines to remain their sum. Each round removes one server,
        // so the loop ends; once only weights of 0 remain, they are tried from the last to the
        // first.
        total -= left[pick].weight;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return std::nullopt;
}

bool TServersHandler::TestConnect(const ServerLine& server) const {
    const bool proxy = settings_->UseProxy;
    const std::string host = proxy ? settings_->ProxyName : server.host;
    const int port = proxy ? settings_->proxyPort() : server.port;
    // The range is checked before the cast to 16 bits, which would turn 65616 into 80.
    if (host.empty() || port < 1 || port > 65535)
        return false;
    // Declared before the socket, so that the application object is still there when the socket is
    // destroyed.
    const QtRun run;
    QTcpSocket socket;
    // Keeps an application-wide proxy out of the test, as the host chosen above is already the
    // proxy where one is used.
    socket.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    socket.connectToHost(QString::fromStdString(toUtf8(host)), static_cast<quint16>(port));
    const bool connected = socket.waitForConnected(settings_->Timeout);
    socket.abort();
    return connected;
}

}  // namespace morvalen::historydl
