/*
 * Asks the user a question through a modal Qt box and returns the button chosen as an `Answer`.
 * `show` first settles whether a box can be used at all, and prints the message if not. It then
 * suspends a quit that is under way, lets `ask` build and run the box, and takes the quit up
 * again.
 */
#include "foundation/ui/desktop/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/native/OwnedDialog.h"
#include "foundation/ui/plainqt/CaptionRoom.h"
#include "foundation/ui/plainqt/MessageText.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

QMessageBox::StandardButton buttonFor(Answer answer) {
    switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconFor(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

/// A message often names a file, whose path may hold any character.
QString readable(std::string_view text) {
    // A text with "\r\n" at its line ends keeps only the "\n", so "a\r\nb" shows as two lines
    // without a stray character.
    return QString::fromStdString(path::nativeSpelling(text)).remove('\r');
}

class MessageBoxes : public MessageSink {
public:
    Answer show(const UserMessage& message) override {
        VNotifier& notifier = VNotifier::instance();
        // Qt allows widgets only on the thread of the application object, so a message from a
        // worker thread is printed.
        if (!hasDisplay() || QThread::currentThread() != qApp->thread())
            return printMessage(message);
        notifier.releaseMouse();

        // What goes wrong on the way out, such as a failed save, must still be seen.
        const bool wasQuitting = notifier.isQuitting();
        // Read before the quit is cancelled, so that the same code can be handed back to `quit`
        // afterwards.
        const int exitCode = notifier.exitCode();
        notifier.cancelQuit();
        const Answer answer = ask(message);
        if (wasQuitting)
            notifier.quit(exitCode);
        return answer;
    }

    void alert() override { beep(); }

private:
    static Answer ask(const UserMessage& message) {
        const ui::OwnedDialog<QMessageBox> box(nullptr);
        box->setIcon(iconFor(message.style.icon));
        box->setWindowTitle(readable(message.caption));
        // Qt would otherwise guess the format, and a text that holds something like "<b>" could
        // lose it as markup.
        box->setTextFormat(Qt::PlainText);
        box->setText(ui::messageText(readable(message.text)));
        for (const Answer answer : message.style.answers())
            box->addButton(buttonFor(answer));
        // Must follow the adding of the buttons: Qt ignores a default button that the box does not
        // hold.
        box->setDefaultButton(buttonFor(message.style.defaultAnswer()));
        ui::makeRoomForCaption(*box);
        // Set before the box runs, because changing a window flag hides a widget that is already
        // showing.
        box->setWindowFlag(Qt::WindowStaysOnTopHint, message.style.onTop);

        box.run();
        // The box can be gone when `run` returns, and then its buttons must not be asked. With Yes
        // and No shown and No clicked, the loop passes over Yes and returns No; without a match
        // the default answer stands.
        if (box.exists())
            for (const Answer answer : message.style.answers())
                if (box->clickedButton() == box->button(buttonFor(answer)))
                    return answer;
        return message.style.defaultAnswer();
    }
};

}  // namespace

MessageSink& messageBoxes() {
    static MessageBoxes boxes;
    return boxes;
}

bool isAwaitingAnswer() {
    // A menu is a popup and not a modal widget, hence the second test.
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

}  // namespace morvalen
