// The scan for tomorrow's signals: each object's search on a worker of its own, the rows in object order.
#include <cmath>
#include <limits>

#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/models/store/OptStore.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/jobs/XMSigPresentation.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/run/Runs.h"
#include "app/optimise/run/WorkerPool.h"
#include "app/optimise/settings/XMSig.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// Objects are prepared this many a worker at a time, so that a long list does not hold all its prices.
constexpr int objectsPerWorker = 4;

struct SignalJob {
    XMSigPresentation* job = nullptr;
    std::vector<std::string> objects;
    /// Per object the stored-parameter type it runs with; nothing for the presentation's own values.
    std::vector<std::optional<int>> types;
};

/// One job over its objects. Each object's signal time is fixed here, on this thread, before its search
/// goes to a worker.
void scan(XMSig& settings, const SignalJob& work, WorkerPool& pool, RunProgress& progress, double& steps,
          double total) {
    XMSigPresentation& job = *work.job;
    const auto count = static_cast<int>(work.objects.size());
    const int batch = pool.size() * objectsPerWorker;
    // The price that a search has reached, for the note line; none is NaN.
    constexpr float noNote = std::numeric_limits<float>::quiet_NaN();
    std::atomic<float> note = noNote;
    const auto showNote = [&] {
        const float price = note.load(std::memory_order_relaxed);
        progress.showNote(std::isnan(price) ? std::string() : formatText("%7.3f", price));
    };
    for (int first = 0; first < count && !settings.cancel; first += batch) {
        std::vector<std::optional<SignalUnit>> units;
        for (int i = first; i < std::min(count, first + batch) && !settings.cancel; ++i) {
            progress.showObject(work.objects[static_cast<std::size_t>(i)], i + 1, count);
            // An object counts as a step once it is taken up.
            const double taken = steps + (i - first + 1);
            progress.showCounts(taken, total, taken, total);
            note = noNote;
            showNote();
            progress.pump();
            units.push_back(job.prepareObject(work.objects[static_cast<std::size_t>(i)],
                                              work.types[static_cast<std::size_t>(i)]));
        }
        std::vector<std::optional<SignalRow>> rows(units.size());
        const int workers = job.runsInParallel() ? pool.size() : 1;
        pool.run(
            units.size(), workers,
            [&](int, std::size_t unit) {
                if (units[unit] && !settings.cancel)
                    rows[unit] = job.computeSignal(*units[unit], &note);
            },
            [&] {
                showNote();
                progress.pump();
            });
        showNote();
        for (auto& row : rows) {
            if (row)
                job.addRow(std::move(*row));
        }
        steps += static_cast<double>(units.size());
        progress.showCounts(steps, total, steps, total);
        settings.context().frame().setProgress(total > 0 ? static_cast<float>(steps / total) : 0);
    }
}

}  // namespace

bool runSignals(XMSig& settings, RunProgress& progress) {
    AppContext& context = settings.context();
    FrameHost& frame = context.frame();
    settings.runFinished = false;
    frame.setProgress(0);
    const std::vector<std::string> objects = settings.getObjectSet();
    settings.cancel = false;

    std::vector<SignalJob> work;
    if (settings.best) {
        const ChartPeriod period = settings.timeUnit == 0 ? ChartPeriod::Day : ChartPeriod::Intraday;
        const OptStore store = optStoreOf(context);
        const BestModelGroups groups = optGroupByBestModel(store, period, objects);
        if (groups.modelNames.empty()) {
            showMessage(Text::NoBestModels);
            return false;
        }
        for (const auto& job : settings.jobs()) {
            const auto name = std::ranges::find_if(groups.modelNames, [&](const std::string& model) {
                return equalNoCase(model, job->presentation().getOptName());
            });
            job->chosen = name != groups.modelNames.end();
            if (!job->chosen)
                continue;
            SignalJob matched{static_cast<XMSigPresentation*>(job.get()),
                              groups.objectLists[static_cast<std::size_t>(name - groups.modelNames.begin())],
                              {}};
            for (const std::string& code : matched.objects) {
                const auto entry = optGetBestParam(store, code, period);
                matched.types.push_back(entry ? std::optional(entry->parameterType) : std::nullopt);
            }
            work.push_back(std::move(matched));
        }
    } else {
        const int preferred = context.economicSettings().parameterTypes.front();
        for (const auto& job : settings.jobs()) {
            if (job->chosen)
                work.push_back(
                    {static_cast<XMSigPresentation*>(job.get()), objects,
                     std::vector<std::optional<int>>(
                         objects.size(), preferred >= 0 ? std::optional(preferred) : std::nullopt)});
        }
    }

    double total = 0;
    for (const SignalJob& job : work)
        total += static_cast<double>(job.objects.size());
    double steps = 0;
    settings.host().suspendFeedTimer();
    WorkerPool& pool = settings.workerPool();
    int number = 0;
    for (const SignalJob& job : work) {
        if (settings.cancel)
            break;
        progress.showModel(job.job->presentation().name, ++number, static_cast<int>(work.size()));
        progress.pump();
        if (!settings.cancel && job.job->startRun()) {
            scan(settings, job, pool, progress, steps, total);
            job.job->freeRun();
        } else {
            steps += static_cast<double>(job.objects.size());
        }
    }
    settings.host().resumeFeedTimer();

    if (settings.cancel) {
        frame.setProgress(0);
        return false;
    }
    if (!settings.toTable) {
        for (const SignalJob& job : work)
            job.job->addAllAlarms();
    }
    // An empty table alone would not say why; a box would stop the script that closes this dialog.
    if (std::ranges::all_of(work, [](const SignalJob& job) { return job.job->rows().empty(); }))
        progress.showNote(text(Text::NoSignalInInterval));
    progress.finish();
    frame.setProgress(1);
    settings.runFinished = true;
    return true;
}

}  // namespace morvalen
