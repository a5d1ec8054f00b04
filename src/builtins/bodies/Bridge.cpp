// The process's one session with the outside analysis program, and the running of that program.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "base/DirectoryPath.h"
#include "builtins/bodies/Bodies.h"
#include "builtins/bridge/ExchangeFiles.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/Strings.h"

namespace morvalen::builtins::bodies {
namespace {

// TEMP is asked before TMP, and a variable set to an empty text counts as not set. The platform's
// own folder is the last resort.
std::string temporaryFolder() {
    for (const char* variable : {"TEMP", "TMP"})
        if (const std::string_view folder = viewOf(std::getenv(variable)); !folder.empty())
            return path::fromNative(folder);
    return systemTemporaryFolder();
}

/// Where the exchange files lie: a folder that no other user can read or plant an answer in.
class ExchangeFolder {
public:
    ExchangeFolder() = default;
    // The destructor deletes the folder on disk, so a copy would take it away from under the
    // original.
    ExchangeFolder(const ExchangeFolder&) = delete;
    ~ExchangeFolder() { discard(); }

    /// Replaces the previous exchange's folder, so that its answer cannot pass for the next one's.
    bool renew() {
        // The old folder goes first, while path_ still names it. If no new one can be made, path_
        // is left empty and there is nothing to discard later.
        discard();
        path_ = files::createPrivateFolder(temporaryFolder(), "gainseek");
        return !path_.empty();
    }

    // The names are joined to path_ without a separator, so path_ has to end in one. Both are
    // meaningful only after a successful renew().
    [[nodiscard]] std::string input() const { return path_ + "GSIN.TMP"; }
    [[nodiscard]] std::string output() const { return path_ + "GSOUT.TMP"; }

private:
    // At exit the platform's folder listings may be gone, which only the native calls can do without.
    void discard() {
        // With an error code remove_all reports a failing deletion instead of throwing it, which
        // matters because the destructor comes through here.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path::nativeSpelling(path_), ignored);
    }

    std::string path_;
};

/// The lock keeps single calls apart; keeping whole models apart is up to the caller (Effect::Bridge).
struct Bridge {
    std::mutex mutex;
    // Empty until openSession succeeds for the first time; until then withSession answers
    // NoSession.
    std::optional<GSSession> session;
    ExchangeFolder folder;
};

// The instance is built on first use and destroyed at exit, which also deletes the last exchange's
// folder.
Bridge& bridge() {
    static Bridge instance;
    return instance;
}

// Runs the action on the open session with the lock held throughout. The mutex is not recursive,
// so an action must not call withSession or openSession again; runExchange reaches for
// bridge().folder directly for that reason.
template <class Action>
Status withSession(Action action) {
    const std::lock_guard lock(bridge().mutex);
    return bridge().session ? action(*bridge().session) : Status::NoSession;
}

Status writeRequest(const GSSession& session, ExchangeFolder& folder) {
    if (!folder.renew())
        return Status::CannotCreateInput;
    File file(folder.input(), File::Mode::Create);
    if (!file)
        return Status::CannotCreateInput;
    // A failure on closing counts as a failed write. Closing here also means that the request is
    // complete before runExchange starts the program that reads it.
    return file.write(formatRequest(session)) && file.close() ? Status::Ok : Status::CannotWriteInput;
}

// True only if the settings name a folder and the program there ends with exit code 0. It gets the
// input file as its first argument and the output file as its second.
bool runAnalysis(const ExchangeFolder& folder) {
    const IniFile profile(path::join(directoryPath(DirectoryKind::Settings), "WIN.INI"));
    const std::string programFolder = profile.getString("GAINSEEK", "DIRECTORY");
    return !programFolder.empty() &&
           runProgram({path::join(programFolder, "GS.EXE"), {folder.input(), folder.output()}}) == 0;
}

}  // namespace

Status openSession(std::string_view name, int kind, std::string_view text, Times axis, int& result) {
    using Kind = GSSession::Kind;
    constexpr Kind kinds[] = {Kind::Intraday, Kind::Daily, Kind::Weekly, Kind::Monthly};
    result = 0;
    // Kinds count from 1, so 3 picks kinds[2], Weekly. A kind outside 1 to 4 leaves the session
    // opened before untouched.
    if (kind < 1 || kind > std::ssize(kinds))
        return Status::BadSessionKind;
    const std::lock_guard lock(bridge().mutex);
    bridge().session.reset();
    // Name, text and axis are copied, because the session outlives the caller's views. The series
    // and results of the session before are gone.
    bridge().session = {std::string(name), kinds[kind - 1], std::string(text), {axis.begin(), axis.end()}};
    return Status::Ok;
}

Status appendSeries(std::string_view name, Reals x, int& result) {
    result = 0;
    return withSession([=](GSSession& session) {
        if (x.size() != session.timeAxis.size())
            return Status::LengthMismatch;
        const auto column = matchName(name, columnNames);
        if (!column)
            return Status::UnknownColumn;
        GSSession::Series series(x.begin(), x.end());
        // Hypotheses pile up with every call, whereas a signal or price sent again replaces the
        // earlier one. Both maps are keyed by the full column number, without an offset for
        // prices.
        if (*column == hypothesisColumn)
            session.hypotheses.push_back(std::move(series));
        else
            (*column < signalColumnCount ? session.signals : session.prices)[*column] = std::move(series);
        return Status::Ok;
    });
}

// Writes the request, runs the program and reads its answer into the session, stopping at the
// first step that fails. The lock is held while the program runs, so other calls on the session
// wait for it.
Status runExchange(int& result) {
    result = 0;
    return withSession([](GSSession& session) {
        ExchangeFolder& folder = bridge().folder;
        if (const Status status = writeRequest(session, folder); status != Status::Ok)
            return status;
        if (session.hypotheses.empty())
            return Status::NoHypothesis;
        if (!runAnalysis(folder))
            return Status::CannotRunProgram;
        const std::optional<std::string> answer = files::read(folder.output());
        return answer ? readAnswer(*answer, session) : Status::CannotOpenOutput;
    });
}

Status fetchSeries(std::string_view name, RealsOut out) {
    return withSession([=](const GSSession& session) {
        if (out.size() != session.timeAxis.size())
            return Status::LengthMismatch;
        // No results at all and a missing column are told apart: the first gives NoResults, the
        // second ResultNotDelivered further down.
        if (session.results.empty())
            return Status::NoResults;
        const auto column = matchName(name, signalNames);
        if (!column)
            return Status::UnknownColumn;
        if (!session.results.contains(*column))
            return Status::ResultNotDelivered;
        // Copies as many values as the result holds, so a stored result must be no longer than the
        // time axis, whose length out was checked against.
        std::ranges::copy(session.results.at(*column), out.begin());
        return Status::Ok;
    });
}

}  // namespace morvalen::builtins::bodies
