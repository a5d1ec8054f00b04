#include "tools/common/widgets/LockWaitNotice.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "tools/common/Forms.h"

namespace morvalen::tools {
namespace {

LockWaitNotice* current = nullptr;

/// A short wait is the other program's ordinary change, and shows nothing.
constexpr int quietMilliseconds = 300;

}  // namespace

LockWaitNotice::LockWaitNotice(std::function<std::string(std::string_view)> text, int limitMilliseconds)
    : text_(std::move(text)), limit_(limitMilliseconds) {
    notice_.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint);
    notice_.setWindowTitle(QApplication::applicationName());
    notice_.setFrameShape(QFrame::Box);
    notice_.setMargin(16);
    notice_.setWordWrap(true);
    notice_.setTextFormat(Qt::PlainText);
    quiet_.setSingleShot(true);
    quiet_.setInterval(250);
    QObject::connect(&quiet_, &QTimer::timeout, [this] { end(); });
    current = this;
    previous_ = files::setLockWaiter(
        [](std::string_view path, int waited) { return current == nullptr || current->wait(path, waited); });
}

LockWaitNotice::~LockWaitNotice() {
    files::setLockWaiter(previous_);
    current = nullptr;
    end();
}

bool LockWaitNotice::wait(std::string_view path, int waited) {
    if (waited >= limit_) {
        end();
        return false;
    }
    if (waited >= quietMilliseconds) {
        if (!notice_.isVisible()) {
            notice_.setText(displayText(text_(path)));
            const QScreen* screen = QGuiApplication::primaryScreen();
            notice_.setMaximumWidth(screen ? screen->availableGeometry().width() / 2 : 800);
            notice_.adjustSize();
            if (screen)
                notice_.move(screen->availableGeometry().center() - notice_.rect().center());
            notice_.show();
            notice_.raise();
        }
        if (!cursorSet_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            cursorSet_ = true;
        }
        quiet_.start();
        // Paint, but take no clicks or keys: the work that waits is under way.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

void LockWaitNotice::end() {
    quiet_.stop();
    notice_.hide();
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
}

}  // namespace morvalen::tools
