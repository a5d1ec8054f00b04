// The progress of a run without a display: one line on standard output for each archive and each file.
#pragma once

#include <string>

#include "converter/run/RunView.h"

namespace morvalen::converter {

class TerminalView final : public RunView {
public:
    void beginUnpacking(std::string_view archive, std::string_view destination) override;
    void showEntry(std::string_view, int percent) override { showProgress(percent); }
    void endUnpacking() override { endConverting(); }

    void beginConverting(std::string_view status) override;
    void showProgress(int percent) override;
    void endConverting() override;

    /// Nobody is there to change the disk.
    [[nodiscard]] bool askForDisk(int number) override { return number == 1; }
    /// An interrupt simply ends the program, which the database is safe against.
    [[nodiscard]] bool isCancelled() const override { return false; }

private:
    void print(std::string_view ending) const;

    std::string status_;
    int percent_ = 0;
};

}  // namespace morvalen::converter
