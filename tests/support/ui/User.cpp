// Waiting, answering and looking.
#include "support/ui/User.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Path.h"
#include "support/ui/Hands.h"

namespace morvalen::test {
namespace {

template <class Value>
bool takeAnswer(std::deque<Value>& answers, Value& value) {
    if (answers.empty())
        return false;
    value = std::move(answers.front());
    answers.pop_front();
    return true;
}

/// Keeps quiet about what Qt cannot do without a display and a desktop session.
void printQtMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

}  // namespace

User::User() : hands_(std::make_unique<Hands>()), previousChoosers_(setChoosers(this)) {
    qInstallMessageHandler(printQtMessage);
    ui::application();
    previousHelp_ = setHelpHook([this](int context) { helpRequests_.push_back(context); });
    watch();
}

User::~User() {
    EXPECT_TRUE(steps_.front().empty()) << "an expected dialog or menu never came";
    hands_.reset();
    setChoosers(previousChoosers_);
    setHelpHook(previousHelp_);
    VNotifier& notifier = VNotifier::instance();
    notifier.cancelQuit();
    notifier.endWait();
    notifier.setHelpMode(false);
    ui::inputState() = {};
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void User::settle() {
    // One round can set off another: a posted command shows a window, which is then activated and painted.
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round)
        QApplication::processEvents();
}

bool User::waitUntil(const std::function<bool()>& condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    for (settle(); !condition(); settle()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

void User::whenDialog(std::function<void(VDialog&)> step) {
    steps_.back().push_back({.forDialog = std::move(step)});
}

void User::whenContextMenu(std::function<void()> step) {
    steps_.back().push_back({.forMenu = std::move(step)});
}

/// A fresh timer each time, since one that is being handled does not fire in the loops that it starts.
void User::watch() {
    QTimer::singleShot(1, hands_.get(), [this] {
        watch();
        takeStep();
    });
}

void User::takeStep() {
    VNotifier& notifier = VNotifier::instance();
    const auto perform = [this](auto action) {
        const Step step = std::move(steps_.back().front());
        steps_.back().pop_front();
        steps_.emplace_back();
        settle();
        action(step);
        // What a step asked for and did not meet is for whatever comes next.
        const std::deque<Step> left = std::move(steps_.back());
        steps_.pop_back();
        steps_.back().insert(steps_.back().begin(), left.begin(), left.end());
    };
    if (steps_.back().empty())
        return;

    const WindowPointer dialog(dynamic_cast<VDialog*>(notifier.modalView()));
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (steps_.back().front().forDialog && dialog && std::ranges::count(answering_, dialog->handle()) == 0) {
        answering_.push_back(dialog->handle());
        perform([&](const Step& step) { step.forDialog(*dialog); });
        answering_.pop_back();
        if (dialog && !notifier.isQuitting() && notifier.endModal(*dialog))
            ADD_FAILURE() << "the dialog was left open";
    } else if (steps_.back().front().forMenu && menu && !hands_->contextMenu) {
        hands_->contextMenu = menu;
        perform([](const Step& step) { step.forMenu(); });
        hands_->contextMenu = nullptr;
        if (menu)
            menu->hide();
    }
}

bool User::file(FileRequest& request, VWindow* /*owner*/) {
    fileRequests_.push_back(request);
    return takeAnswer(files_, request.path);
}

bool User::font(VFont& font, VWindow* /*owner*/, Colour* colour) {
    FontAnswer answer;
    if (!takeAnswer(fonts_, answer))
        return false;
    font = std::move(answer.font);
    if (colour && answer.colour)
        *colour = *answer.colour;
    return true;
}

bool User::colour(Colour& colour, VWindow* /*owner*/) {
    return takeAnswer(colours_, colour);
}

Colour User::pixel(VWindow& window, VLocation point) {
    settle();
    // A control may let its parent show through, so it is the whole window that is looked at.
    QWidget* client = window.peer()->client();
    QWidget* root = window.isHidden() ? client : client->window();
    const QPixmap seen = root->grab(QRect(client->mapTo(root, ui::toQPoint(point)), QSize(1, 1)));
    return ui::fromQColor(seen.toImage().pixelColor(0, 0));
}

void User::savePicture(VWindow& window, std::string_view path) {
    settle();
    EXPECT_TRUE(window.peer()->outer()->grab().save(QString::fromStdString(path::toNative(path)), "PNG"));
}

}  // namespace morvalen::test
