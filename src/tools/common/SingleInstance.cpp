/*
 * Lets the first copy of a program hold a named lock and sends later copies to it over a local
 * socket. A copy that finds the lock taken tells the user and connects once. The first copy
 * listens from `setMainWindow` on and raises its window for each connection.
 */
#include "tools/common/SingleInstance.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/Environment.h"
#include "platform/MessageSink.h"
#include "platform/Path.h"
#include "tools/common/Forms.h"

namespace morvalen::tools {

TSingleInstance::TSingleInstance(std::string_view programName, std::string_view title)
    : socketPath_(path::toNative(runtimeFolder() + std::string(programName) + ".window")),
      lock_(programName) {
    // Without a folder for locks no copy can hold one.
    anotherIsRunning_ = !lock_.tryLock() && !runtimeFolder().empty();
    if (!anotherIsRunning_)
        return;
    showMessage(title, "Allready running");
    if (QCoreApplication::instance()) {
        // The connection itself is the request, so no bytes are sent. The wait gives up after one
        // second if the first copy does not answer.
        constexpr int patienceMilliseconds = 1000;
        QLocalSocket request;
        request.connectToServer(QString::fromStdString(socketPath_));
        request.waitForConnected(patienceMilliseconds);
    }
}

TSingleInstance::~TSingleInstance() = default;

void TSingleInstance::setMainWindow(QWidget& window) {
    const QString name = QString::fromStdString(socketPath_);
    QLocalServer::removeServer(name);  // left by a copy that was killed
    server_ = std::make_unique<QLocalServer>();
    // With the window as context object, Qt drops this handler when the window is destroyed.
    QObject::connect(server_.get(), &QLocalServer::newConnection, &window, [this, &window] {
        delete server_->nextPendingConnection();
        bringToFront(window);
    });
    server_->listen(name);
}

}  // namespace morvalen::tools
