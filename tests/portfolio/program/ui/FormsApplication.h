// The one application of the portfolio program's form tests.
#pragma once

#include <QApplication>

namespace morvalen::morport {

/// Lives to the end of the process, past the input devices that clicks create.
inline QApplication& formsApplication() {
    static int count = 1;
    static char name[] = "morport_forms_tests";
    static char* words[] = {name, nullptr};
    static QApplication* instance = new QApplication(count, words);
    return *instance;
}

}  // namespace morvalen::morport
