/*
 * Shows Markdown files in browser windows, one for each title. windows() maps a title to its
 * window, and showFormattedFile reuses an open one or makes a new one, loads the page, fits its
 * pictures and then scrolls to the place asked for. showDocument tries the desktop's own program
 * first and falls back to such a window. The last two functions describe or close a window by its
 * title.
 */
#include "foundation/ui/desktop/FormattedText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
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
#include "platform/Process.h"

namespace morvalen {
namespace {

// A page of about a hundred characters to the line, as a book has, and most of the screen's height.
constexpr int lineCharacters = 100;
constexpr double screenShare = 0.85;
// Room for the vertical scroll bar, which a long page shows.
constexpr int scrollBarRoom = 24;

// The windows delete themselves on closing, or go with their parent. The QPointer then turns null,
// so an entry can outlast its window and must be checked before use.
std::map<std::string, QPointer<QTextBrowser>, std::less<>>& windows() {
    static std::map<std::string, QPointer<QTextBrowser>, std::less<>> open;
    return open;
}

// Null both for a title that was never shown and for one whose window is gone.
QTextBrowser* openWindow(std::string_view title) {
    const auto found = windows().find(title);
    return found == windows().end() ? nullptr : found->second.data();
}

/// What the window's frame, the page's margins and the scroll bar take of its width.
int marginsWidth(const QTextBrowser& browser) {
    return 2 * browser.frameWidth() + 2 * static_cast<int>(browser.document()->documentMargin()) +
           scrollBarRoom;
}

QSize readableSize(const QTextBrowser& browser) {
    const VRectangle area = workArea();
    // With characters 8 pixels wide the text gets 800 pixels plus the margins. On a work area 900
    // wide the result is cut to 765, which is 0.85 of it.
    const int width =
        QFontMetrics(browser.font()).averageCharWidth() * lineCharacters + marginsWidth(browser);
    return {std::min(width, static_cast<int>(area.width() * screenShare)),
            static_cast<int>(area.height() * screenShare)};
}

/// Pictures wider than the page are drawn to its width, so that only text and tables set the width to read.
void fitPictures(QTextBrowser& browser) {
    QTextDocument& document = *browser.document();
    // Taken from the window's own width, which resize() has set by then, so pictures can be fitted
    // before the window is first shown.
    const double widest = browser.width() - marginsWidth(browser);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            if (!part.isValid() || !part.charFormat().isImageFormat())
                continue;
            QTextImageFormat picture = part.charFormat().toImageFormat();
            const QVariant pixels = document.resource(QTextDocument::ImageResource, QUrl(picture.name()));
            // An image resource may arrive as a pixmap or as an image. Anything else, such as a
            // picture that was not found, yields an empty size and is skipped below, which also
            // keeps the division from meeting a zero width.
            const QSizeF natural = pixels.typeId() == QMetaType::QPixmap ? pixels.value<QPixmap>().size()
                                                                         : pixels.value<QImage>().size();
            if (natural.width() <= widest || natural.width() <= 0)
                continue;
            picture.setWidth(widest);
            // The height keeps the proportions: 1600 by 400 on a page 800 wide becomes 800 by 200.
            // As this starts from the natural size and not the drawn one, a second run at the same
            // window width changes nothing.
            picture.setHeight(natural.height() * widest / natural.width());
            QTextCursor cursor(&document);
            cursor.setPosition(part.position());
            // The selection must span the whole fragment, because setCharFormat applies the format
            // to the selected characters.
            cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}

/// Marks the first place of `at` and puts the start of its paragraph at the top of the window.
void showPlace(QTextBrowser& browser, std::string_view at) {
    const QTextCursor found =
        browser.document()->find(ui::toQString(at), 0, QTextDocument::FindCaseSensitively);
    // When the text is not found, the page stays where it opened.
    if (found.isNull())
        return;
    browser.setTextCursor(found);
    const QRectF paragraph = browser.document()->documentLayout()->blockBoundingRect(found.block());
    // The scroll bar limits the value to its range, so a paragraph near the end may stand lower
    // than the top.
    browser.verticalScrollBar()->setValue(static_cast<int>(paragraph.top()));
}

}  // namespace

bool showFormattedFile(std::string_view title, const std::string& path, VWindow* owner, std::string_view at) {
    if (!files::exists(path))
        return false;
    ui::application();
    // The title alone decides: another path under the same title replaces the page in the open
    // window.
    QTextBrowser* browser = openWindow(title);
    if (!browser) {
        browser = new QTextBrowser(ui::ownerWidget(owner));
        browser->setWindowFlag(Qt::Window);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(ui::toQString(title));
        browser->setOpenExternalLinks(true);
        browser->resize(readableSize(*browser));
        QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), browser), &QShortcut::activated, browser,
                         &QWidget::close);
        // Also for the pages that its links lead to.
        QObject::connect(browser, &QTextBrowser::sourceChanged, browser,
                         [browser] { fitPictures(*browser); });
        // Also overwrites the null entry that a closed window of this title left behind.
        windows()[std::string(title)] = browser;
    } else if (QWidget* modal = QApplication::activeModalWidget();
               modal && browser->parentWidget() != modal) {
        // A window that belongs to another would not take the mouse and keys while the dialog runs.
        browser->setParent(modal, browser->windowFlags());
    }
    // The type is given so that the file is read as Markdown whatever its extension.
    browser->setSource(QUrl::fromLocalFile(QString::fromStdString(path::toNative(path))),
                       QTextDocument::MarkdownResource);
    fitPictures(*browser);
    // Needed for a window that was already open too, since setParent hides the widget it moves.
    browser->show();
    browser->raise();
    browser->activateWindow();
    if (!at.empty())
        showPlace(*browser, at);
    return true;
}

void showDocument(std::string_view title, const std::string& path, std::function<void()> cannotOpen) {
    // Holds copies of the title, path and callback, since the title is only a view and
    // openWithDesktop is given this function to call on its own.
    const auto inWindow = [title = std::string(title), path, cannotOpen = std::move(cannotOpen)] {
        if (!showFormattedFile(title, path) && cannotOpen)
            cannotOpen();
    };
    if (path.empty() || !openWithDesktop(path, inWindow))
        inWindow();
}

std::optional<FormattedTextShown> formattedTextShown(std::string_view title) {
    const QTextBrowser* browser = openWindow(title);
    if (!browser)
        return std::nullopt;
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* owner = browser;
    // Climbs from the window through its parents and ends at the modal dialog, or at null when the
    // window does not belong to it. Only windows below the modal dialog take input while it is
    // open.
    while (owner && owner != modal)
        owner = owner->parentWidget();
    FormattedTextShown shown{.plainText = browser->toPlainText().toStdString(),
                             .size = ui::fromQSize(browser->size()),
                             .marked = browser->textCursor().selectedText().toStdString(),
                             .markedInView = browser->textCursor().hasSelection() &&
                                             browser->viewport()->rect().intersects(browser->cursorRect()),
                             .topParagraph = browser->cursorForPosition({0, 0}).block().text().toStdString(),
                             .takesInput = !modal || owner == modal};
    // A heading level of 0 marks an ordinary paragraph, so only real headings are counted.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        shown.headings += block.blockFormat().headingLevel() > 0 ? 1 : 0;
    return shown;
}

void closeFormattedText(std::string_view title) {
    if (QTextBrowser* browser = openWindow(title))
        browser->close();
    // close() deletes the window only later, from the event loop. Dropping the entry now makes the
    // next call for this title build a new window instead of finding the closing one.
    windows().erase(std::string(title));
}

}  // namespace morvalen
