// One run of one script: the line loop, and what the commands need of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/host/AppContext.h"
#include "platform/MessageSink.h"

namespace morvalen {
class KelmarView;
}

namespace morvalen::script {

/// Empty when the file cannot be read.
[[nodiscard]] std::string readSource(std::string_view path);

/// Nothing in it is trimmed.
struct Line {
    std::string_view word;      ///< up to the first blank
    std::string_view argument;  ///< all that follows that blank

    /// Of the argument's comma fields, from 0. One that is absent is `fallback`.
    [[nodiscard]] std::string_view field(std::size_t index, std::string_view fallback = {}) const;
    /// In upper case; 0 without an argument.
    [[nodiscard]] char firstLetter() const;
};

class Run {
public:
    Run(KelmarView& frame, std::string path);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    /// Puts back the forced chart period, if the script changed it.
    ~Run();

    /// Until the end of the file, a break key, another script or the end of the program.
    void runLines();

    [[nodiscard]] KelmarView& frame() const { return frame_; }
    [[nodiscard]] AppContext& context() const;
    /// See `resolveDocumentPath`.
    [[nodiscard]] std::string documentPath(std::string_view name, std::string_view folderKey) const;

    /// Lines count from 1; a smaller number means the first.
    void goToLine(int number);
    /// The line's argument as a line number. Nothing, once a syntax error has been reported, for one that
    /// holds no number: taken as 0, it would send the run back to the first line for ever.
    [[nodiscard]] std::optional<int> lineNumberOf(const Line& line) const;
    /// False when the run is to stop.
    bool pause(int seconds);

    /// Nothing means as it was when the run began.
    void forceChartPeriod(std::optional<ChartPeriod> period);

    /// A message that names the script and the line. The run goes on.
    void reportError(std::string_view message) const;
    /// For a line that is no command.
    void reportSyntaxError(const Line& line) const;

    // Of the "Message" command
    std::string messageTitle = "Morval - VezuVidov";
    MessageIcon messageIcon = MessageIcon::None;

private:
    [[nodiscard]] bool isStopped() const;
    void runLine(std::string_view text);

    KelmarView& frame_;
    std::string path_;
    int endedRunsAtStart_ = 0;
    unsigned breakKeysAtStart_ = 0;
    ChartPeriodOverride periodAtStart_;
    int lineNumber_ = 0;
    std::size_t nextIndex_ = 0;
    bool periodChanged_ = false;
};

}  // namespace morvalen::script
