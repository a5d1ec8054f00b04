#include "historydl/Downloader.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <vector>

#include "historydl/QtRun.h"
#include "historydl/ResponseReader.h"
#include "platform/CodePage.h"
#include "platform/File.h"

namespace morvalen::historydl {
namespace {

QString qtText(std::string_view narrow) {
    const std::string utf8 = toUtf8(narrow);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// Built from its parts, so that no text of a path or a host can change where the request goes. The path is
/// taken as the list gives it: its escapes such as "%20" stay escapes, and what a path may not hold is
/// escaped.
QUrl urlOf(const Endpoint& endpoint, std::string_view path) {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(qtText(endpoint.host), QUrl::StrictMode);
    if (endpoint.port != defaultPort)
        url.setPort(endpoint.port);
    url.setPath(qtText(path), QUrl::TolerantMode);
    return url;
}

/// Where the connection goes: the server, or the proxy of the settings. Nothing for a proxy port that no port
/// is, rather than another port that it would wrap to.
std::optional<Endpoint> peerOf(const TServerSettings& settings, const Endpoint& server) {
    if (!settings.UseProxy)
        return server;  // straight there, whatever the environment says
    const int port = settings.proxyPort();
    if (port < 0 || port > 65535)
        return std::nullopt;
    return Endpoint{settings.ProxyName, port};
}

/// The request: a proxy is given the whole address, a server its path.
QByteArray requestFor(const QUrl& url, bool throughProxy) {
    const QByteArray target = throughProxy ? url.toEncoded() : url.path(QUrl::FullyEncoded).toUtf8();
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: " + clientName +
           "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

/// Qt stops reading from the server while this much waits to be taken, so that memory stays flat.
constexpr qint64 readBufferSize = 1 << 20;

/// What one transfer has done so far. Its own reading of the response, since Qt's client tells the status but
/// not the line that the server sent it in, and the header file keeps the header as it came.
class Transfer {
public:
    Transfer(QTcpSocket& socket, std::string localFile, std::int64_t limit)
        : socket_(socket), localFile_(std::move(localFile)), limit_(limit) {}

    /// Takes what has arrived; answers whether the transfer goes on.
    bool receive() {
        while (reader_.state() == ResponseReader::State::Header ||
               reader_.state() == ResponseReader::State::Body) {
            const qint64 count = socket_.read(buffer_.data(), static_cast<qint64>(buffer_.size()));
            if (count <= 0)
                break;
            received_ += count;
            // A refused page or a header counts too: whatever arrives is bounded.
            if (received_ > limit_ + static_cast<qint64>(mostHeaderBytes))
                return fail();
            reader_.take(std::string_view(buffer_.data(), static_cast<std::size_t>(count)));
        }
        return reader_.state() == ResponseReader::State::Header ||
               reader_.state() == ResponseReader::State::Body;
    }

    /// The server has closed the connection.
    void closed() {
        receive();
        reader_.closed();
    }

    /// Ends the transfer as a failure: its time is up, or what arrives cannot be kept.
    bool fail() {
        failed_ = true;
        socket_.abort();
        return false;
    }

    /// Once the transfer is over.
    [[nodiscard]] bool end() {
        const bool success = !failed_ && reader_.state() == ResponseReader::State::Done &&
                             reader_.status() == 200 && body_.isOpen();
        if (body_.isOpen()) {
            body_.close();
            if (!success)
                files::remove(localFile_);
        }
        return success;
    }

private:
    /// The header has come: it is stored, and the body file made if the status is 200.
    bool begin(const ResponseReader& response) {
        File header(localFile_ + ".header", File::Mode::Create);
        (void)header.write(response.header());  // only for a reader's information
        // A length of more than may arrive ends the transfer before it begins; another status, its page.
        if (response.status() != 200 || response.announced() > limit_)
            return false;
        body_ = File(localFile_, File::Mode::Create);
        return body_.isOpen();
    }

    bool keep(std::string_view bytes) {
        bodyBytes_ += static_cast<qint64>(bytes.size());
        return bodyBytes_ <= limit_ && body_.write(bytes);
    }

    QTcpSocket& socket_;
    std::string localFile_;
    std::int64_t limit_;  ///< bytes of the body that may arrive
    File body_;
    bool failed_ = false;
    qint64 received_ = 0;
    qint64 bodyBytes_ = 0;
    ResponseReader reader_{[this](const ResponseReader& response) { return begin(response); },
                           [this](std::string_view bytes) { return keep(bytes); }};
    std::vector<char> buffer_ = std::vector<char>(256 * 1024);
};

}  // namespace

TDownloader::TDownloader(std::string host, std::string path, std::string localFile,
                         const TServerSettings& settings)
    : host_(std::move(host)),
      path_(std::move(path)),
      localFile_(std::move(localFile)),
      settings_(&settings) {}

bool TDownloader::Download() {
    const std::optional<Endpoint> endpoint = parseEndpoint(host_);
    if (!endpoint || !path_.starts_with('/'))
        return false;
    const QUrl url = urlOf(*endpoint, path_);
    const std::optional<Endpoint> peer = peerOf(*settings_, *endpoint);
    if (!url.isValid() || url.host().isEmpty() || !peer)
        return false;

    const QtRun run;
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.setReadBufferSize(readBufferSize);
    Transfer transfer(socket, localFile_, settings_->TransferLimit);
    QEventLoop loop;
    bool over = false;
    const auto finish = [&] {
        over = true;
        loop.quit();
    };
    // A transfer that receives nothing for a while has stalled; one that a server keeps alive with a byte now
    // and then has a deadline of its own.
    QTimer stall;
    stall.setSingleShot(true);
    QObject::connect(&stall, &QTimer::timeout, [&] {
        transfer.fail();
        finish();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        transfer.fail();
        finish();
    });
    QObject::connect(&socket, &QTcpSocket::connected, [&] {
        socket.write(requestFor(url, settings_->UseProxy));
        stall.start(stallTimeout);
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        stall.start(stallTimeout);
        if (!transfer.receive())
            finish();
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] {
        transfer.closed();
        finish();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;  // the end of a body without a length: `disconnected` follows
        transfer.closed();
        finish();
    });
    deadline.start(settings_->TransferDeadline);
    stall.start(stallTimeout);
    socket.connectToHost(qtText(peer->host), static_cast<quint16>(peer->port));
    if (!over)
        loop.exec();
    socket.disconnect();  // the transfer is over, whatever the socket still reports
    socket.abort();
    return transfer.end();
}

}  // namespace morvalen::historydl
