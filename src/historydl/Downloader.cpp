#include "historydl/Downloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <vector>

#include "historydl/QtRun.h"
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

/// Nothing for a proxy port that no port is, rather than another port that it would wrap to.
std::optional<QNetworkProxy> proxyOf(const TServerSettings& settings) {
    if (!settings.UseProxy)
        return QNetworkProxy(QNetworkProxy::NoProxy);  // whatever the environment says
    const int port = settings.proxyPort();
    if (port < 0 || port > 65535)
        return std::nullopt;
    return QNetworkProxy(QNetworkProxy::HttpProxy, qtText(settings.ProxyName), static_cast<quint16>(port));
}

/// The status line and the header lines, as the server sent them.
std::string headerText(const QNetworkReply& reply) {
    const bool http2 = reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    std::string text = http2 ? "HTTP/2 " : "HTTP/1.1 ";
    text += std::to_string(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    const QByteArray reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    if (!reason.isEmpty())
        text += " " + reason.toStdString();
    text += "\r\n";
    for (const QNetworkReply::RawHeaderPair& pair : reply.rawHeaderPairs())
        text += pair.first.toStdString() + ": " + pair.second.toStdString() + "\r\n";
    return text + "\r\n";
}

/// Qt stops reading from the server while this much waits to be written, so that memory stays flat.
constexpr qint64 readBufferSize = 1 << 20;

/// What one transfer has done so far.
class Transfer {
public:
    Transfer(QNetworkReply& reply, std::string localFile, std::int64_t limit)
        : reply_(reply), localFile_(std::move(localFile)), limit_(limit) {}

    /// When the header has arrived: it is stored, and the body file made if the status is 200.
    void begin() {
        const QVariant status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (begun_ || !status.isValid())  // no response yet, or none at all
            return;
        begun_ = true;
        File header(localFile_ + ".header", File::Mode::Create);
        (void)header.write(headerText(reply_));  // only for a reader's information
        if (status.toInt() != 200) {
            refused_ = true;  // its page is read and dropped, as aborting here would confuse Qt's own error
            return;
        }
        // A length that is no number, or more than may arrive, ends the transfer before it begins.
        const QByteArray length = reply_.rawHeader("Content-Length");
        if (!length.isEmpty()) {
            bool isNumber = false;
            announced_ = length.trimmed().toLongLong(&isNumber);
            if (!isNumber || announced_ < 0 || announced_ > limit_)
                return fail();
        }
        body_ = File(localFile_, File::Mode::Create);
        if (!body_)
            fail();
    }

    void receive() {
        begin();
        while (!failed_ && reply_.bytesAvailable() > 0) {
            const qint64 count = reply_.read(buffer_.data(), static_cast<qint64>(buffer_.size()));
            if (count <= 0)
                break;
            received_ += count;
            if (received_ > limit_)
                return fail();
            if (!refused_ && !body_.write(std::string_view(buffer_.data(), static_cast<std::size_t>(count))))
                return fail();
        }
    }

    /// Ends the transfer as a failure: its time is up, or what arrives cannot be kept.
    void fail() {
        failed_ = true;
        reply_.abort();
    }

    /// Once the reply has finished.
    [[nodiscard]] bool end() {
        if (!failed_)
            receive();
        const bool whole = announced_ < 0 || received_ == announced_;
        const bool success =
            !failed_ && !refused_ && body_.isOpen() && reply_.error() == QNetworkReply::NoError && whole;
        if (body_.isOpen()) {
            body_.close();
            if (!success)
                files::remove(localFile_);
        }
        return success;
    }

private:
    QNetworkReply& reply_;
    std::string localFile_;
    std::int64_t limit_;  ///< bytes that may arrive, of a refused page too
    File body_;
    bool begun_ = false;
    bool failed_ = false;
    bool refused_ = false;  ///< a status other than 200
    qint64 announced_ = -1;
    qint64 received_ = 0;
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
    const std::optional<QNetworkProxy> proxy = proxyOf(*settings_);
    if (!url.isValid() || url.host().isEmpty() || !proxy)
        return false;

    const QtRun run;
    QNetworkAccessManager manager;
    manager.setProxy(*proxy);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(clientName));
    request.setRawHeader("Accept-Encoding", "identity");  // the bytes as stored, and no unpacking by Qt
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(stallTimeout);

    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(readBufferSize);
    Transfer transfer(*reply, localFile_, settings_->TransferLimit);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [&] { transfer.begin(); });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] { transfer.receive(); });
    // A server that sends a byte now and then never stalls, so the whole transfer has a deadline of its own.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] { transfer.fail(); });
    deadline.start(settings_->TransferDeadline);
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    return transfer.end();
}

}  // namespace morvalen::historydl
