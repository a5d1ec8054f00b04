// The one Qt Widgets application of a test program whose forms are plain Qt widgets.
#pragma once

#include <QApplication>
#include <cerrno>

#include "foundation/ui/plainqt/CapitalsRoom.h"

namespace morvalen::test {

/// Made at the first call under the program's own name, which window titles take, and left to live to the
/// end of the process, past the input devices that clicks create. Its lists give the marks above Å, Ä and Ö
/// room, as the programs' do.
inline QApplication& widgetsApplication() {
    static int count = 1;
    static char* words[] = {program_invocation_short_name, nullptr};
    static QApplication* instance = [] {
        QApplication* application = QApplication::instance() ? qApp : new QApplication(count, words);
        ui::keepCapitalsWhole();
        return application;
    }();
    return *instance;
}

}  // namespace morvalen::test
