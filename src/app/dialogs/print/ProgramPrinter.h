// How code below the shell reaches the frame's one printer.
#pragma once

#include <functional>

namespace morvalen {

class WinPrinter;

/// The frame's printer, made on first use. Without a frame, as in tests, `setPrinterSource` gives it.
[[nodiscard]] WinPrinter& programPrinter();
/// An empty source takes the frame's away again.
void setPrinterSource(std::function<WinPrinter&()> source);

}  // namespace morvalen
