// The one Qt Widgets application of a test program whose forms are plain Qt widgets.
#pragma once

#include <QApplication>
#include <cerrno>

#include "foundation/ui/plainqt/CapitalsRoom.h"
#include "foundation/ui/plainqt/DefaultButtons.h"
#include "foundation/ui/plainqt/GreyMenuEntries.h"
#include "foundation/ui/plainqt/SingleChoiceClicks.h"

namespace morvalen::test {

/// Made at the first call under the program's own name, which window titles take, and left to live to the
/// end of the process, past the input devices that clicks create. Its lists give the marks above Å, Ä and Ö
/// room, a dialog keeps its default button, a grey menu entry can be highlighted, and a click with Ctrl
/// keeps the one choice of a list, as the programs' do.
inline QApplication& widgetsApplication() {
    static int count = 1;
    static char* words[] = {program_invocation_short_name, nullptr};
    static QApplication* instance = [] {
        QApplication* application = QApplication::instance() ? qApp : new QApplication(count, words);
        ui::keepCapitalsWhole();
        ui::keepDefaultButtons();
        ui::keepGreyMenuEntriesReachable();
        ui::keepSingleChoicesOnCtrlClick();
        return application;
    }();
    return *instance;
}

}  // namespace morvalen::test
