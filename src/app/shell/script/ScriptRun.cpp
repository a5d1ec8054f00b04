/*
 * Runs a script file line by line on the user interface thread's message loop. Before each line
 * the pending messages are handled and the reasons to stop are checked; then the line is split at
 * its first blank and its handler is called with the run itself. Handlers steer the run through
 * it: they jump, pause, force a chart period or report errors. The state at the start is recorded
 * in the constructor, both to notice a stop and to put the chart period back at the end.
 */
#include "app/shell/script/ScriptRun.h"

#include <algorithm>
#include <limits>

#include "app/dialogs/ParseError.h"
#include "app/host/Messages.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/ScriptCommands.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "foundation/ui/window/VTimer.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Handwritten.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::script {

std::string readSource(std::string_view path) {
    return decodeHandwritten(files::readToEnd(path).value_or(""));
}

// The fallback stands only for a missing field; one that is present but empty comes back empty.
// The result points into the argument, or is the fallback itself.
std::string_view Line::field(std::size_t index, std::string_view fallback) const {
    const auto fields = split(argument, ',');
    return index < fields.size() ? fields[index] : fallback;
}

char Line::firstLetter() const {
    return argument.empty() ? '\0' : toUpper(argument.front());
}

// context() reads frame_, which is declared first and so is already set when periodAtStart_ is
// initialised.
Run::Run(KelmarView& frame, std::string path)
    : frame_(frame),
      path_(std::move(path)),
      endedRunsAtStart_(frame.application().endedAutoPilots()),
      breakKeysAtStart_(breakKeyPresses()),
      periodAtStart_(context().chartPeriodOverride()) {}

// Restoring also updates the speed bar, so the frame must outlive the run.
Run::~Run() {
    if (periodChanged_)
        forceChartPeriod(std::nullopt);
}

AppContext& Run::context() const {
    return frame_.context();
}

std::string Run::documentPath(std::string_view name, std::string_view folderKey) const {
    return resolveDocumentPath(name, folderKey, context().ini(), context().folders());
}

void Run::runLines() {
    // The lines are views into this text, which must stay alive and unchanged through the loop.
    const std::string source = readSource(path_);
    const std::vector<std::string_view> lines = splitLines(source);
    while (VNotifier::instance().processPending() && !isStopped() && nextIndex_ < lines.size()) {
        const std::string_view line = lines[nextIndex_];
        // The position moves on before the line runs, so that a jump made by its handler is not
        // overwritten. Index 0 thus gives line number 1, and empty lines count too.
        lineNumber_ = static_cast<int>(++nextIndex_);
        if (!line.empty())
            runLine(line);
    }
}

void Run::runLine(std::string_view text) {
    showStatusText(text);
    const auto [word, argument] = splitAtFirst(text, ' ');
    const Handler handler = findCommand(word);
    if (!handler)
        return reportSyntaxError({word, argument});
    const BusyScope busy;
    handler(*this, {word, argument});
}

bool Run::isStopped() const {
    // A script that was started while this one handled messages has ended both.
    const bool replaced = frame_.application().endedAutoPilots() != endedRunsAtStart_;
    // Break keys are compared with the count at the start, so presses from before the run do not
    // stop it.
    return replaced || breakKeyPresses() != breakKeysAtStart_ || VNotifier::instance().isQuitting();
}

void Run::goToLine(int number) {
    nextIndex_ = std::max(number, 1) - 1;
}

std::optional<int> Run::lineNumberOf(const Line& line) const {
    const std::optional<int> number = leadingIntIfAny(line.argument);
    if (!number)
        reportSyntaxError(line);
    return number;
}

bool Run::pause(int seconds) {
    constexpr int millisecondsPerSecond = 1000;
    // 2147483 seconds with a 32-bit int; a longer pause would overflow when turned into
    // milliseconds.
    constexpr int longest = std::numeric_limits<int>::max() / millisecondsPerSecond;
    VTimer timer;
    timer.startOnce(std::clamp(seconds, 0, longest) * millisecondsPerSecond);
    VNotifier::instance().endWait();
    // Stop reasons are tested during the wait as well, so a break key cuts the pause short.
    VNotifier::instance().waitUntil([&] { return !timer.isActive() || isStopped(); });
    return !isStopped();
}

void Run::forceChartPeriod(std::optional<ChartPeriod> period) {
    context().chartPeriodOverride() =
        period ? ChartPeriodOverride{.active = true, .period = *period} : periodAtStart_;
    // Cleared when the starting period is put back, which leaves the destructor nothing to undo.
    periodChanged_ = period.has_value();
    frame_.speedBar().updateIntervalButtons();
}

void Run::reportError(std::string_view message) const {
    showErrorText(formatText("%s, rad %d: %s", path::fileName(path_), lineNumber_, message));
}

void Run::reportSyntaxError(const Line& line) const {
    const std::string text =
        line.argument.empty() ? std::string(line.word) : formatText("%s %s", line.word, line.argument);
    showParseError(&frame_, {path_, lineNumber_, text, 0, "Syntax Error"});
}

}  // namespace morvalen::script
