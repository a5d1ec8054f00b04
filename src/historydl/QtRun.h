// The Qt application object that event loops and network access need, for as long as a download runs.
#pragma once

#include <memory>

class QCoreApplication;

namespace morvalen::historydl {

/// Makes one when the process has none, and deletes it again at its end; a caller's own object is kept.
class QtRun {
public:
    QtRun();
    QtRun(const QtRun&) = delete;
    QtRun& operator=(const QtRun&) = delete;
    ~QtRun();

private:
    std::unique_ptr<QCoreApplication> application_;
};

}  // namespace morvalen::historydl
