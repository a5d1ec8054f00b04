// While a tool program waits for a file or the database that another program holds: the windows go on
// repainting, a notice names what it waits for, and after a bound the program gives up.
#pragma once

#include <QLabel>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/File.h"
#include "tools/common/widgets/FormParts.h"

namespace morvalen::tools {

/// One a program. While it lives it is the program's lock waiter (`files::setLockWaiter`).
class LockWaitNotice {
public:
    /// `text` makes the notice from the path; the wait gives up after `limitMilliseconds`.
    LockWaitNotice(std::function<std::string(std::string_view path)> text, int limitMilliseconds);
    LockWaitNotice(const LockWaitNotice&) = delete;
    LockWaitNotice& operator=(const LockWaitNotice&) = delete;
    ~LockWaitNotice();

    /// Shown while a wait is under way.
    [[nodiscard]] const QLabel& notice() const { return notice_; }
    /// The waiter: true to wait on.
    bool wait(std::string_view path, int waitedMilliseconds);

private:
    void end();

    std::function<std::string(std::string_view)> text_;
    int limit_ = 0;
    QLabel notice_;
    /// Ends the notice once the waiter is no longer asked.
    QTimer quiet_;
    std::optional<BusyCursor> busy_;
    files::LockWaiter previous_ = nullptr;
};

}  // namespace morvalen::tools
