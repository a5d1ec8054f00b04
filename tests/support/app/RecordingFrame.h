// A frame without windows, which notes what features ask of it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/host/DetachedFrame.h"
#include "app/host/InfoServiceTable.h"

namespace morvalen::test {

// Turns calls on the frame into records in public members, which a test reads and clears directly.
// Each list keeps its own calls in order, but the order between two lists is not kept.
// breakPressed and compileErrorsCleared work the other way: the test sets them to steer what the
// frame does.
class RecordingFrame : public DetachedFrame {
public:
    // The default argument is the one that broadcastChange uses, so a Change with only a kind
    // equals a call made without an argument.
    struct Change {
        ChangeKind kind = ChangeKind::CurrentItem;
        std::intptr_t argument = noChangeArgument;
        bool operator==(const Change&) const = default;
    };

    // A noted message is not delivered to any window, so a test sees the request but none of its
    // effects.
    struct Posted {
        std::uint32_t window = 0;
        int message = 0;
        std::intptr_t first = 0;
        std::intptr_t second = 0;
        bool operator==(const Posted&) const = default;
    };

    std::vector<std::string> statusTexts;
    std::vector<float> progress;
    std::vector<Change> changes;
    // The category, and true when the presentation was deleted.
    std::vector<std::pair<std::string, bool>> presentationChanges;
    std::vector<Posted> posted;
    std::vector<int> helpTopics;
    std::vector<std::pair<std::string, QuickInfo>> news;
    int backgroundTurns = 0;
    /// Set it to press Escape once.
    bool breakPressed = false;
    /// Where the news for the window of compile errors goes, when a test has that window.
    std::function<void(bool afterRun)> compileErrorsCleared;

    void showStatusText(std::string_view text) override { statusTexts.emplace_back(text); }
    void setProgress(float fraction) override { progress.push_back(fraction); }
    // Reads and clears the flag in one step: once it is set, the first poll answers true and the
    // next one false.
    bool userBreakRequested() override { return std::exchange(breakPressed, false); }
    void processBackgroundEvents() override { ++backgroundTurns; }

    // C++ takes default arguments from the static type, so a call through RecordingFrame needs the
    // default repeated here.
    void broadcastChange(ChangeKind kind, std::intptr_t argument = noChangeArgument) override {
        changes.push_back({kind, argument});
    }
    void presentationListChanged(std::string_view category, bool deleted) override {
        presentationChanges.emplace_back(category, deleted);
    }
    void postToWindow(std::uint32_t window, int message, std::intptr_t first, std::intptr_t second) override {
        posted.push_back({window, message, first, second});
    }
    void showHelpTopic(int context) override { helpTopics.push_back(context); }
    void showNews(std::string_view code, const QuickInfo& item) override { news.emplace_back(code, item); }
    // Leaves no record. Calling an empty std::function would throw, so without a handler the call
    // is dropped.
    void clearCompileErrors(bool afterRun) override {
        if (compileErrorsCleared)
            compileErrorsCleared(afterRun);
    }
};

}  // namespace morvalen::test
