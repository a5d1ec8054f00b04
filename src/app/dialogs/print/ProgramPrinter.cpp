/*
 * Keeps one replaceable callback in a function-local static; programPrinter() calls it on every
 * request and throws std::logic_error while it is empty.
 */
#include "app/dialogs/print/ProgramPrinter.h"

#include <stdexcept>

namespace morvalen {
namespace {

std::function<WinPrinter&()>& source() {
    static std::function<WinPrinter&()> installed;
    return installed;
}

}  // namespace

WinPrinter& programPrinter() {
    if (!source())
        throw std::logic_error("no printer: the frame has not been made");
    return source()();
}

void setPrinterSource(std::function<WinPrinter&()> newSource) {
    source() = std::move(newSource);
}

}  // namespace morvalen
