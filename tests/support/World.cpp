/*
 * Surrounds a test with a private folder as current directory, environment variables that point
 * into it, and the world itself as clock and message sink. The constructor needs the folder first,
 * since the settings file and the variables build on it. The destructor puts back the sink, the
 * clock and the current directory before it deletes the tree; the variables return after that,
 * when the members are destroyed. Messages from the program end in show(), which pairs them with
 * the answers that the test has queued.
 */
#include "support/World.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Process.h"

namespace morvalen::test {
namespace {

void setVariable(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

/// A folder that is there already gets no defaults.
void keepOutDefaults(const std::string& root, Defaults defaults) {
    if (defaults == Defaults::All)
        return;
    // With Basic these folders exist beforehand and stay empty, while Settings and Data are still
    // missing and get filled; None creates those two as well. The names are appended directly, so
    // `root` must end in a separator.
    for (const char* folder : {"AppData/Help", "Documents/Filter", "Documents/Sets", "Documents/Workspace",
                               "Documents/Charts", "Documents/Models", "Documents/AutoPilots"})
        files::createFolders(root + folder);
    if (defaults == Defaults::None)
        for (const char* folder : {"AppData/Settings", "AppData/Data"})
            files::createFolders(root + folder);
}

}  // namespace

// Keeps the pointer to the name, not a copy, so the name must outlive the object, as a literal
// does.
ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, because setenv and unsetenv may invalidate what
    // getenv returned. No value at all stays distinct from an empty one.
    if (const char* previous = std::getenv(name))
        previous_ = previous;
    setVariable(name, value);
}

ScopedVariable::~ScopedVariable() {
    setVariable(name_, previous_ ? previous_->c_str() : nullptr);
}

World::World(Defaults defaults)
    : root_(files::createPrivateFolder(systemTemporaryFolder(), "morvalen-test-")),
      previousFolder_(std::filesystem::current_path()) {
    if (root_.empty())
        throw std::runtime_error("no temporary folder for the test");
    std::filesystem::current_path(path::toNative(root_));
    // Jobs on the pretend printer "PDF" become files in "printed".
    write("morvalen.ini", "[Morvalen]\r\nbasePath=.\r\npdfPrinter=printed\r\n");
    files::createFolders(path("printed"));
    keepOutDefaults(root_, defaults);

    const std::pair<const char*, const char*> folders[] = {{"HOME", "home"},
                                                           {"XDG_DATA_HOME", "home/share"},
                                                           {"XDG_CONFIG_HOME", "home/config"},
                                                           {"XDG_RUNTIME_DIR", "run"}};
    for (const auto& [name, folder] : folders) {
        const std::string native = path::toNative(path(folder));
        std::filesystem::create_directories(native);
        // XDG_RUNTIME_DIR has to be accessible to its owner alone; the other folders get the same
        // mode.
        std::filesystem::permissions(native, std::filesystem::perms::owner_all);
        // A deque builds the element in place and leaves the earlier ones where they are, which
        // matters as ScopedVariable cannot be copied. setenv copies the value, so `native` may end
        // with this turn.
        variables_.emplace_back(name, native.c_str());
    }
    resetDirectoryPaths();
    // The previous clock and sink are kept for the destructor, so nested worlds must end in the
    // reverse order of their making.
    previousClock_ = setClock(this);
    previousSink_ = setMessageSink(this);
}

World::~World() {
    setMessageSink(previousSink_);
    setClock(previousClock_);
    resetDirectoryPaths();
    std::error_code ignored;
    // The process has to leave the folder before it is deleted, and the earlier one may be gone by
    // now, hence the error code.
    std::filesystem::current_path(previousFolder_, ignored);
    files::removeTree(root_);
}

std::string World::path(std::string_view name) const {
    return path::join(root_, name);
}

std::string World::write(std::string_view name, std::string_view bytes) const {
    const std::string file = path(name);
    if (!files::createFolders(path::folderOf(file)) || !files::save(file, bytes, {.sync = false}))
        throw std::runtime_error("cannot write " + file);
    return file;
}

std::string World::read(std::string_view name) const {
    return files::read(path(name)).value_or("<unreadable>");
}

int World::printedPages(int job) const {
    // A document that Qt wrote names its page count once.
    const std::string pdf = files::read(path("printed/job" + std::to_string(job) + ".pdf")).value_or("");
    constexpr std::string_view count = "/Count ";
    const std::size_t at = pdf.find(count);
    // For "/Count 3" the number is read from just behind the 7 characters of the key, which gives
    // 3. A missing file reads as empty text, so nothing is found and the result is 0.
    return at == pdf.npos ? 0 : leadingInt(std::string_view(pdf).substr(at + count.size()));
}

std::string World::printedText(int job) const {
    const std::string pdf = path("printed/job" + std::to_string(job) + ".pdf");
    const std::string text = path("printed/job" + std::to_string(job) + ".txt");
    if (!files::exists(pdf) || runProgram({"pdftotext", {"-layout", pdf, text}}) != 0)
        return {};
    return files::read(text).value_or("");
}

std::vector<std::string> World::takeMessages() {
    std::vector<std::string> texts;
    // The exchange leaves messages_ empty for the next call, and the loop keeps the old vector
    // alive, so the texts can be moved out of it.
    for (UserMessage& message : std::exchange(messages_, {}))
        texts.push_back(std::move(message.text));
    return texts;
}

// The message is noted first, then takes the oldest queued answer, whatever it asks. With one
// answer queued and two messages shown, the first uses it up and the second gets its own default.
// The lock keeps calls from different threads apart.
Answer World::show(const UserMessage& message) {
    const std::lock_guard lock(messageMutex_);
    messages_.push_back(message);
    if (answers_.empty())
        return message.style.defaultAnswer();
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace morvalen::test
