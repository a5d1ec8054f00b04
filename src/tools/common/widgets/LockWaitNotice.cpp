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
/// The waiter is asked again and again while a wait lasts; this long without being asked, it is over.
constexpr int overAfterMilliseconds = 250;
constexpr int noticeMargin = 16;
/// The notice's widest without a screen to take half of.
constexpr int widestWithoutScreen = 800;

}  // namespace

LockWaitNotice::LockWaitNotice(std::function<std::string(std::string_view)> text, int limitMilliseconds)
    : text_(std::move(text)), limit_(limitMilliseconds) {
    notice_.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint);
    notice_.setWindowTitle(QApplication::applicationName());
    notice_.setFrameShape(QFrame::Box);
    notice_.setMargin(noticeMargin);
    notice_.setWordWrap(true);
    notice_.setTextFormat(Qt::PlainText);
    quiet_.setSingleShot(true);
    quiet_.setInterval(overAfterMilliseconds);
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
            notice_.setMaximumWidth(screen ? screen->availableGeometry().width() / 2 : widestWithoutScreen);
            notice_.adjustSize();
            if (screen)
                centreOnScreen(notice_);
            notice_.show();
            notice_.raise();
        }
        if (!busy_)
            busy_.emplace();
        quiet_.start();
        // Paint, but take no clicks or keys: the work that waits is under way.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

void LockWaitNotice::end() {
    quiet_.stop();
    notice_.hide();
    busy_.reset();
}

}  // namespace morvalen::tools
