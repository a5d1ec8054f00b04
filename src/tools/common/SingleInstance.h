// Keeps a second copy of a tool program from running.
#pragma once

#include <memory>
#include <string>

#include "platform/NamedLock.h"

class QLocalServer;
class QWidget;

namespace morvalen::tools {

/// Lives as long as the program does.
class TSingleInstance {
public:
    /// In a second copy this tells the user so, and brings the first copy's window to the front.
    TSingleInstance(std::string_view programName, std::string_view title);
    ~TSingleInstance();

    /// When true, the program must end without doing any work.
    [[nodiscard]] bool anotherIsRunning() const { return anotherIsRunning_; }

    /// Names the window that a second copy brings to the front.
    void setMainWindow(QWidget& window);

private:
    std::string socketPath_;
    NamedLock lock_;
    bool anotherIsRunning_ = false;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace morvalen::tools
