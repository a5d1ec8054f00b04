// What the optimisation settings and the signal settings share: the chosen objects or object lists, the
// presentation jobs, the time unit, and the script words that both know.
#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/optimise/jobs/XOptPresBase.h"

namespace morvalen {

class AppContext;
class WorkerPool;

/// What a script word did.
/// What a script word did. The two saves act on the active result table, which the caller finds.
enum class CommandResult { Done = 0, UnknownWord = 1, TableWanted = 2, End = 3, SaveAll = 4, SaveChosen = 5 };

class XParOptBase {
public:
    static constexpr int mostExpandedCodes = 1000;

    XParOptBase(AppContext& context, JobKind kind);
    XParOptBase(const XParOptBase&) = delete;
    XParOptBase& operator=(const XParOptBase&) = delete;
    virtual ~XParOptBase();

    [[nodiscard]] AppContext& context() const { return context_; }
    [[nodiscard]] JobKind kind() const { return kind_; }
    /// "OPT" or "MSIG".
    [[nodiscard]] std::string_view section() const;
    /// "Optimering" or "Morgondagens signaler".
    [[nodiscard]] std::string caption() const;

    virtual bool save();
    virtual void buildJobs();
    virtual void load();

    // The objects

    /// A code, or with `useSet` the path of an object list. False for one that is there already, and for a
    /// list without objects.
    bool addObject(std::string_view entry);
    /// A list by its file name, or a code.
    void removeObject(std::string_view entry);
    void clearObjects();
    /// Between codes and lists; `selected` names the lists to expand.
    void setUseSet(bool useSet, std::span<const std::string> selected = {});
    [[nodiscard]] const std::vector<std::string>& entries() const { return entries_; }
    /// The objects that the chosen entries stand for, counting a code in two lists twice.
    [[nodiscard]] int objectCount() const { return objectCount_; }
    /// The run's objects, made anew: each once, in the order of a `VSet` of at least 15 slots.
    [[nodiscard]] std::vector<std::string> getObjectSet() const;

    // The jobs

    [[nodiscard]] const std::vector<std::unique_ptr<XOptPresBase>>& jobs() const { return jobs_; }
    [[nodiscard]] std::vector<std::string> listJobs(bool chosen) const;
    bool chooseJob(std::string_view name);
    void unchooseJob(std::string_view name);
    [[nodiscard]] XOptPresBase* findChosenJob(std::string_view name) const;
    int clearChosen();
    [[nodiscard]] XOptPresBase* getChosen(int n) const;
    [[nodiscard]] int countChosen() const;
    [[nodiscard]] int countUnchosen() const;
    [[nodiscard]] int countNoResultObjects() const;

    /// One script statement's text: a word and its arguments, or nothing, which runs.
    CommandResult runAutopilotCommand(std::string_view text);
    /// The words that both kinds know; `Done` for one of them, `End`, or `UnknownWord`.
    CommandResult runCommonCommand(std::string_view word, std::span<const std::string> arguments);
    /// Splits a script's text at commas, leaving out empty fields.
    [[nodiscard]] static std::vector<std::string> splitCommand(std::string_view text);

    void requestCancel() { cancel = true; }

    std::atomic<bool> cancel = false;
    bool runFinished = false;
    bool toTable = true;
    bool useSet = false;
    int timeUnit = 0;  ///< 0 day, 1 week, 2 month, 3 intraday
    /// Threads of a run; 0 is one per core.
    int workers = 0;
    /// The threads of the runs, kept from one run to the next while `workers` stays.
    [[nodiscard]] WorkerPool& workerPool();

protected:
    /// False when the run was cancelled.
    virtual bool startRun() = 0;
    /// A word of the kind's own; false for one that it does not know.
    virtual bool runWord(std::string_view word, std::span<const std::string> arguments) = 0;
    /// The signal scan may run the objects' best models instead of chosen ones.
    [[nodiscard]] virtual bool needsChosenModels() const { return true; }
    [[nodiscard]] virtual std::unique_ptr<XOptPresBase> makeJob(std::unique_ptr<XPresentation> presentation,
                                                                SignalPositions signals) = 0;
    /// An information box over the frame, under the kind's caption.
    void tell(std::string_view message) const;

private:
    [[nodiscard]] std::string filePath(bool ofJobs) const;
    bool readJobsFile();
    bool readObjectsFile();
    [[nodiscard]] std::vector<std::string> codesOfList(std::string_view path) const;
    void addModels(std::span<const std::string> models);

    AppContext& context_;
    JobKind kind_;
    std::vector<std::string> entries_;
    std::vector<std::unique_ptr<XOptPresBase>> jobs_;
    int objectCount_ = 0;
    std::unique_ptr<WorkerPool> pool_;
    int poolWorkers_ = 0;
};

}  // namespace morvalen
