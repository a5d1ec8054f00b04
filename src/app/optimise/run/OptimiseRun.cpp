// The optimisation run: every chosen job over every object, in passes in a mean run, on every core.
#include <cmath>

#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/run/Runs.h"
#include "app/optimise/run/WorkerPool.h"
#include "app/optimise/settings/XParOpt.h"

namespace morvalen {
namespace {

// The pointers are borrowed from the settings, which must keep their jobs alive and unchanged
// during the run. The order of the settings is kept, and keepBestModels relies on it for ties. The
// cast is unchecked, so each chosen job must be an XOptPresentation.
std::vector<XOptPresentation*> chosenJobs(const XParOpt& settings) {
    std::vector<XOptPresentation*> chosen;
    for (const auto& job : settings.jobs()) {
        if (job->chosen)
            chosen.push_back(static_cast<XOptPresentation*>(job.get()));
    }
    return chosen;
}

/// Without Mean an object keeps the rows of the job whose best row is best; ties go to the earlier job.
void keepBestModels(const std::vector<XOptPresentation*>& jobs, const std::vector<std::string>& objects) {
    for (const std::string& code : objects) {
        XOptPresentation* best = nullptr;
        float bestValue = 0;
        for (XOptPresentation* job : jobs) {
            const int index = job->listIndexOf(code);
            if (index < 0)
                continue;
            // The first row stands for the whole list, so a list that is found must have a row and
            // hold its best one first.
            const float value = job->resultLists()[static_cast<std::size_t>(index)].rows.front().rankingValue;
            // Testing for no best yet lets a negative value win: with -3 and then -5, the job with
            // -3 is kept, although bestValue began at 0.
            if (!best || value > bestValue) {
                best = job;
                bestValue = value;
            }
        }
        if (best) {
            for (OptResultRow& row :
                 best->resultLists()[static_cast<std::size_t>(best->listIndexOf(code))].rows)
                row.keep = true;
        }
    }
    // Compacting waits until every object has been decided, so that all keep marks are set first.
    for (XOptPresentation* job : jobs)
        job->compactLists();
}

}  // namespace

bool runOptimisation(XParOpt& settings, RunProgress& progress) {
    FrameHost& frame = settings.context().frame();
    OptimiseHost& host = settings.host();
    settings.runFinished = false;
    frame.setProgress(0);

    const std::vector<std::string> objects = settings.getObjectSet();
    const std::vector<XOptPresentation*> jobs = chosenJobs(settings);
    const auto objectCount = static_cast<double>(objects.size());
    double total = 0;
    for (const XOptPresentation* job : jobs)
        total += objectCount * job->GetCombinations();
    settings.cancel = false;
    double done = 0;

    host.suspendFeedTimer();
    WorkerPool& pool = settings.workerPool();
    // The threads start looking for work while the first job's function is bound.
    pool.warmUp();
    std::atomic<long long> counter = 0;
    int jobNumber = 0;
    for (XOptPresentation* job : jobs) {
        if (settings.cancel)
            break;
        const double combinations = job->GetCombinations();
        // In a mean run a pass holds at most 16,000 combinations.
        const double passes = settings.mean ? meanPassCount(combinations) : 1;
        progress.showModel(job->presentation().name, ++jobNumber, static_cast<int>(jobs.size()));
        progress.showCounts(0, combinations, done, total);
        progress.pump();
        frame.setProgress(total > 0 ? static_cast<float>(done / total) : 0);
        // The pump above may have handled a press of Cancel, so the flag is tested again before
        // the job sets anything up. freeRun is reached only after a startRun that succeeded.
        if (settings.cancel || !job->startRun())
            continue;
        // Passes lie outside the objects: each object goes through the same slice of combinations
        // before finishMeanPass closes that slice. With 40,000 combinations and 16,000 a pass, the
        // third pass starts at 32,000 and holds the last 8,000.
        for (double pass = 0; pass < passes && !settings.cancel; ++pass) {
            const double first = pass * combinationsPerPass;
            const double ofPass = settings.mean ? meanPassSize(combinations, pass) : combinations;
            int number = 0;
            for (const std::string& code : objects) {
                if (settings.cancel)
                    break;
                progress.showObject(code, ++number, static_cast<int>(objects.size()));
                progress.pump();
                if (job->prepareObject(code)) {
                    counter = 0;
                    // The counter starts from zero for each object, and the callback adds it to
                    // the work already done. It serves the display alone, so a relaxed read that
                    // lags a little does no harm.
                    job->runCombinations(pool, first, counter, [&] {
                        const auto steps = static_cast<double>(counter.load(std::memory_order_relaxed));
                        progress.showCounts(steps, combinations, done + steps, total);
                        frame.setProgress(total > 0 ? static_cast<float>((done + steps) / total) : 0);
                        progress.pump();
                    });
                }
                // An object that could not be prepared still counts in full; otherwise the total,
                // which includes it, would not be reached.
                done += ofPass;
                progress.showCounts(ofPass, combinations, done, total);
                if (!settings.mean)
                    frame.setProgress(total > 0 ? static_cast<float>(done / total) : 0);
            }
            // A cancelled pass may lack some objects, so it is not finished. The argument is true
            // for the last pass.
            if (settings.mean && !settings.cancel)
                job->finishMeanPass(pass + 1 >= passes);
        }
        // Reached after a cancel as well, so what startRun set up is released either way.
        job->freeRun();
    }
    if (!settings.mean && !settings.cancel)
        keepBestModels(jobs, objects);
    // Cancelled and completed runs both pass here. A return placed between the suspend and this
    // line would leave the feed timer waiting.
    host.resumeFeedTimer();

    if (settings.cancel) {
        frame.setProgress(0);
        return false;
    }
    bool stored = true;
    if (!settings.toTable) {
        for (XOptPresentation* job : jobs) {
            // The &= does not short-circuit: the remaining jobs are still saved after one has
            // failed, and a single failure is enough to clear the flag.
            stored &= job->saveResultsToStore(true);
            // The store tells of its own failures to delete; the run shows no box for them.
            if (settings.remNotOptable && !settings.mean)
                static_cast<void>(job->deleteFailedFromStore());
        }
    }
    // The answer is true because nobody cancelled, but runFinished stays false and finish is not
    // called, which makes the progress dialog close by itself after the message.
    if (!stored) {
        frame.setProgress(0);
        showMessage(Text::CannotUpdateDatabase, Text::ErrorCaption);
        return true;
    }
    const double lastJob = jobs.empty() ? 0 : jobs.back()->GetCombinations();
    progress.showCounts(lastJob, lastJob, total, total);
    progress.finish();
    frame.setProgress(1);
    settings.runFinished = true;
    return true;
}

}  // namespace morvalen
