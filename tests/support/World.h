// A temporary world for one test: its own folders, locks, clock, message boxes and the pretend printer "PDF",
// whose jobs become files in "printed". Programs that the test starts inherit the folders, locks and printer.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/DirectoryPath.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/MessageSink.h"

namespace morvalen::test {

/// The root of the checkout, with a separator.
[[nodiscard]] std::string sourceFolder();

/// Sets an environment variable for a while; null unsets it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* name_ = "";
    std::optional<std::string> previous_;
};

/// What a first start installs in a world.
enum class Defaults {
    None,
    Basic,  ///< the Settings and Data folders
    All,    ///< also the models, presentations and other documents
};

class World : private Clock, private MessageSink {
public:
    /// The world's root becomes the current directory and the base folder.
    explicit World(Defaults defaults = Defaults::Basic);
    World(const World&) = delete;
    ~World() override;

    [[nodiscard]] const std::string& root() const { return root_; }
    /// A path below the root; an absolute one stays as it is.
    [[nodiscard]] std::string path(std::string_view name) const;

    /// Writes a file, creating its folders, and answers its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// A file's bytes, or "<unreadable>".
    [[nodiscard]] std::string read(std::string_view name) const;

    /// The pages of the n-th job of the pretend printer "PDF", from 1; 0 when it made no file.
    [[nodiscard]] int printedPages(int job) const;
    /// The text of the n-th job's pages, as pdftotext reads it; empty when it made no file.
    [[nodiscard]] std::string printedText(int job) const;

    /// The clock stands still; it starts on Friday 2024-06-14 at noon.
    void setTime(const LocalTime& time) { time_ = time; }

    /// Queues the answer to a coming message; without one a message takes its default.
    void answer(Answer answer) { answers_.push_back(answer); }
    [[nodiscard]] const std::vector<UserMessage>& messages() const { return messages_; }
    /// The texts of the messages since the last call.
    std::vector<std::string> takeMessages();

private:
    LocalTime now() const override { return time_; }
    Answer show(const UserMessage& message) override;

    std::string root_;
    std::string previousFolder_;
    std::deque<ScopedVariable> variables_;
    LocalTime time_{2024, 6, 14, 12, 0, 0};
    std::mutex messageMutex_;
    std::deque<Answer> answers_;
    std::vector<UserMessage> messages_;
    Clock* previousClock_ = nullptr;
    MessageSink* previousSink_ = nullptr;
};

}  // namespace morvalen::test
