/*
 * Keeps a status and a percentage and prints them as one line, which is overwritten in place on a
 * terminal. Output that goes elsewhere gets the line just once, from endConverting.
 */
#include "converter/TerminalView.h"

#include <unistd.h>

#include <iostream>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen::converter {

void TerminalView::beginUnpacking(std::string_view archive, std::string_view) {
    beginConverting(path::fileName(archive));
}

void TerminalView::beginConverting(std::string_view status) {
    status_ = status;
    // The names come from archives, and must not steer the terminal.
    std::erase_if(status_, [](unsigned char character) { return character < ' '; });
    percent_ = 0;
}

void TerminalView::showProgress(int percent) {
    // The exchange stores the new value and yields the old, so 41, 41, 42 prints twice.
    if (std::exchange(percent_, percent) != percent && isatty(STDOUT_FILENO))
        print("\r");
}

void TerminalView::endConverting() {
    print("\n");
}

void TerminalView::print(std::string_view ending) const {
    std::cout << formatText("%s %3d%%%s", path::nativeSpelling(status_), percent_, ending) << std::flush;
}

}  // namespace morvalen::converter
