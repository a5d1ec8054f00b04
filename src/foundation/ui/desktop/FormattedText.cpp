#include "foundation/ui/desktop/FormattedText.h"

#include <QFontMetrics>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>
#include <map>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

// A page of about a hundred characters to the line, as a book has, and most of the screen's height.
constexpr int lineCharacters = 100;
constexpr double screenShare = 0.85;

std::map<std::string, QPointer<QTextBrowser>, std::less<>>& windows() {
    static std::map<std::string, QPointer<QTextBrowser>, std::less<>> open;
    return open;
}

QTextBrowser* openWindow(std::string_view title) {
    const auto found = windows().find(title);
    return found == windows().end() ? nullptr : found->second.data();
}

QSize readableSize(const QTextBrowser& browser) {
    const VRectangle area = workArea();
    const int frame =
        2 * browser.frameWidth() + 2 * static_cast<int>(browser.document()->documentMargin()) + 24;
    const int width = QFontMetrics(browser.font()).averageCharWidth() * lineCharacters + frame;
    return {std::min(width, static_cast<int>(area.width() * screenShare)),
            static_cast<int>(area.height() * screenShare)};
}

}  // namespace

bool showFormattedFile(std::string_view title, const std::string& path, VWindow* owner) {
    if (!files::exists(path))
        return false;
    ui::application();
    QTextBrowser* browser = openWindow(title);
    if (!browser) {
        browser = new QTextBrowser(ui::ownerWidget(owner));
        browser->setWindowFlag(Qt::Window);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(ui::toQString(title));
        browser->setOpenExternalLinks(true);
        browser->resize(readableSize(*browser));
        windows()[std::string(title)] = browser;
    }
    browser->setSource(QUrl::fromLocalFile(QString::fromStdString(path::toNative(path))),
                       QTextDocument::MarkdownResource);
    browser->show();
    browser->raise();
    browser->activateWindow();
    return true;
}

std::optional<FormattedTextShown> formattedTextShown(std::string_view title) {
    const QTextBrowser* browser = openWindow(title);
    if (!browser)
        return std::nullopt;
    FormattedTextShown shown{browser->toPlainText().toStdString(), 0, ui::fromQSize(browser->size())};
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        shown.headings += block.blockFormat().headingLevel() > 0 ? 1 : 0;
    return shown;
}

void closeFormattedText(std::string_view title) {
    if (QTextBrowser* browser = openWindow(title))
        browser->close();
    windows().erase(std::string(title));
}

}  // namespace morvalen
