#include "foundation/ui/window/Application.h"

#include <QApplication>
#include <QSessionManager>
#include <clocale>

#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/plainqt/DialogCaptions.h"
#include "foundation/ui/plainqt/GreyMenuEntries.h"
#include "foundation/ui/plainqt/SingleChoiceClicks.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/SwedishTexts.h"

namespace morvalen::ui {
namespace {

QtMessageHandler toolkitMessages = nullptr;

/// Without a display there is no window manager either, and Qt's stand-in says so for every window shown.
void withoutPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg || !message.startsWith(u"This plugin does not support"))
        toolkitMessages(type, context, message);
}

/// It is never destroyed, since windows and fonts with static lifetime may outlast any owner.
void createQtApplication() {
    static char name[] = "Morvalen";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = {name, option, offscreen, nullptr};
    const bool told = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                      !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    static int count = told ? 1 : 3;
    if (!told)
        toolkitMessages = qInstallMessageHandler(withoutPlatformLimits);
    new QApplication(count, arguments);
    std::setlocale(LC_NUMERIC, "C");  // Qt has just adopted the user's
}

void askBeforeLogout(QSessionManager& session) {
    VAppView* window = VNotifier::instance().mainWindow();
    if (window && session.allowsInteraction() && window->refuseClose())
        session.cancel();
}

}  // namespace

void application() {
    static bool started = false;
    if (started)
        return;
    started = true;
    const bool programsOwn = QCoreApplication::instance() != nullptr;
    if (!programsOwn)
        createQtApplication();
    installDispatcher();
    // A program that made its own application (a tool program with plain Qt forms, which prints through the
    // library) keeps its own look, language and way of ending: with its last window closed, where the
    // suite's main program ends only when it quits.
    if (programsOwn)
        return;
    QApplication::setQuitOnLastWindowClosed(false);
    look::apply();
    translateToolkitToSwedish();
    keepCaptionsToClose();
    keepGreyMenuEntriesReachable();
    keepSingleChoicesOnCtrlClick();  // for the lists of the choosers, which the toolkit makes
    QObject::connect(qApp, &QApplication::commitDataRequest, askBeforeLogout);
}

}  // namespace morvalen::ui
