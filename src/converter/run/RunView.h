// What a conversion run shows of itself: in windows, on a terminal, or to a test.
#pragma once

#include <string_view>

namespace morvalen::converter {

/// Every call also gives the user the chance to cancel.
class RunView {
public:
    virtual ~RunView() = default;

    virtual void beginUnpacking(std::string_view archive, std::string_view destination) = 0;
    virtual void showEntry(std::string_view name, int percent) = 0;
    virtual void endUnpacking() = 0;

    virtual void beginConverting(std::string_view status) = 0;
    virtual void showProgress(int percent) = 0;
    virtual void endConverting() = 0;

    /// False ends a run over disks. They are counted from 1.
    [[nodiscard]] virtual bool askForDisk(int number) = 0;
    /// Stays true once the user has cancelled.
    [[nodiscard]] virtual bool isCancelled() const = 0;
};

}  // namespace morvalen::converter
