// The dialogs "Optimerar" and "Genererar morgondagens signaler": they start their run once shown, count
// while it goes, and close at once when cancelled.
#include <chrono>

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/run/Runs.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/dialog/VDialog.h"
#include "foundation/ui/window/VNotifier.h"
#include "foundation/ui/window/VTimer.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// Total and Note share a number because no template holds both; within one dialog the numbers must
// differ.
enum class Id {
    Model = 100,
    Object = 101,
    Combinations = 102,
    Total = 103,
    Note = 103,
    Start = 104,
    Remaining = 105
};

using Clock = std::chrono::steady_clock;
/// The windows are let work at most 20 times a second.
constexpr auto pumpInterval = std::chrono::milliseconds(50);

DialogTemplate optimisingTemplate() {
    using namespace dlg;
    return {Text::Optimising, Column{Form{{Text::ModelLabel, textBox(Id::Model).literal().chars(44)},
                                          {Text::ObjectLabel, textBox(Id::Object).literal()},
                                          {Text::CombinationsLabel, textBox(Id::Combinations).literal()},
                                          {Text::TotalLabel, textBox(Id::Total).literal()}},
                                     buttonRow({pushButton(cancelId, Text::Cancel).asDefault()})}};
}

DialogTemplate signalsTemplate() {
    using namespace dlg;
    return {Text::GeneratingSignals,
            Column{Form{{Text::ModelLabel, textBox(Id::Model).literal().chars(44)},
                        {Text::ObjectLabel, textBox(Id::Object).literal()},
                        {Text::CombinationsLabel, textBox(Id::Combinations).literal()}},
                   textBox(Id::Note).literal(),
                   Group{Text::TimeGroup,
                         {Form{{Text::StartLabel, textBox(Id::Start).literal()},
                               {Text::RemainingLabel, textBox(Id::Remaining).literal()}}}},
                   buttonRow({pushButton(cancelId, Text::Cancel).asDefault()})}};
}

// Hours are not wrapped and parts of a second are dropped: 3,723,900 ms gives "1.02.03", and
// 90,000,000 ms gives "25.00.00".
std::string hoursMinutesSeconds(long long milliseconds) {
    return formatText("%d.%02d.%02d", static_cast<int>(milliseconds / 3'600'000),
                      static_cast<int>(milliseconds / 60'000 % 60),
                      static_cast<int>(milliseconds / 1000 % 60));
}

/// Runs `work` from inside its own modal loop, and lets the windows work between steps.
class ProgressDialog : public VDialog, public RunProgress {
public:
    // The settings and the host are held by reference and must outlive the dialog.
    ProgressDialog(const DialogTemplate& layout, XParOptBase& settings, OptimiseHost& host,
                   std::function<void(RunProgress&)> work)
        : VDialog(layout, host.dialogParent()),
          settings_(settings),
          host_(host),
          work_(std::move(work)),
          title_(layout.title.str()) {
        // The work runs to its end inside this callback, on the thread of the windows. Until it
        // returns, the windows get their turn only through pump, so a run that seldom pumps makes
        // Cancel slow to answer.
        starter_.setCallback([this](VTimer&) {
            const BusyScope busy;
            work_(*this);
            // Cleared before the dialog may be closed: run waits for this flag, and cancelRun
            // takes any later press as a plain close.
            running_ = false;
            // A run that did not finish has told the user why, and a script's run is not watched.
            if (cancelled_ || !finished_ || host_.isScriptRunning())
                VDialog::cancelModal();
        });
    }

    /// False when the run was cancelled.
    bool run() {
        starter_.startOnce(0);  // as soon as the dialog has been shown
        VDialog::runModal();
        starter_.stop();
        // The modal loop ends at once on a cancel; the run returns when its workers have stopped.
        if (running_)
            VNotifier::instance().waitUntil([this] { return !running_; });
        // A run that failed without being cancelled also gives true here, so callers combine this
        // with the run's own answer.
        return !cancelled_;
    }

    // The base class's way of cancelling is redirected, so that a dismissed dialog also stops its
    // run. Code in this class that only wants the window closed must name VDialog::cancelModal
    // explicitly.
    void cancelModal() override { cancelRun(); }
    bool closeRequested() override {
        cancelRun();
        return true;
    }

    void pump() override {
        const auto now = Clock::now();
        if (now - lastPump_ < pumpInterval)
            return;
        // Stamped before the messages are processed, so a pump called from one of their handlers
        // within the interval returns at once. After a pump at 0 ms, a call at 30 ms is skipped
        // and one at 55 ms goes through.
        lastPump_ = now;
        VNotifier::instance().processPending();
    }

protected:
    void setLine(Id id, std::string_view line) { setItemText(id, std::string(line)); }
    [[nodiscard]] std::string nameOf(std::string_view code) const {
        // Longer names are cut to 30 chars to leave room for the numbers behind them.
        return getObjectNameOrCode(code, settings_.context()).substr(0, 30);
    }
    // Turns the dialog into one that merely waits to be closed: the Cancel button now reads Close,
    // and finished_ makes cancelRun end the dialog without asking the run to stop.
    void finishTitle() {
        setTitle(formatText("%s   [%s]", title_, text(Text::Ready)));
        setItemText(cancelId, text(Text::Close));
        finished_ = true;
        beep();
    }

    // Counted from the construction of the dialog, slightly before the work starts.
    Clock::time_point started_ = Clock::now();

private:
    void cancelRun() {
        // With the run finished or returned there is nothing left to stop, so the dialog just ends
        // and cancelled_ stays false, which keeps the result a success.
        if (finished_ || !running_) {
            VDialog::endModal();
            return;
        }
        cancelled_ = true;
        // This only asks: the run notices the request at its next test of the flag. running_
        // therefore stays true until the work has really returned.
        settings_.requestCancel();
        VDialog::cancelModal();
    }

    XParOptBase& settings_;
    OptimiseHost& host_;
    std::function<void(RunProgress&)> work_;
    // The plain title is kept because finishTitle builds the new one from it.
    std::string title_;
    VTimer starter_;
    Clock::time_point lastPump_{};
    bool running_ = true;
    bool cancelled_ = false;
    // Set only through finishTitle. If it is still false when the work has returned, the run gave
    // up early and the dialog closes.
    bool finished_ = false;
};

// Leaves showNote at its empty default. This layout has no note line, and writing to Id::Note
// would overwrite the total, which has the same number.
class XOptProgressDialog : public ProgressDialog {
public:
    XOptProgressDialog(XParOpt& settings, std::function<void(RunProgress&)> work)
        : ProgressDialog(optimisingTemplate(), settings, settings.host(), std::move(work)) {}

    void showModel(std::string_view name, int number, int count) override {
        setLine(Id::Model, formatText("%s   %d (%d)", name, number, count));
    }
    void showObject(std::string_view code, int number, int count) override {
        setLine(Id::Object, formatText("%s   %d (%d)", nameOf(code), number, count));
    }
    // Counts of a million and more read as the optimisation dialog shows them, "1.95312E+06".
    void showCounts(double steps, double ofModel, double done, double total) override {
        // %G keeps six significant digits, so 999999 is still written in full.
        setLine(Id::Combinations, formatText("%G  (%G)", steps, ofModel));
        setLine(Id::Total, formatText("%G  (%G)", done, total));
    }
    void finish() override { finishTitle(); }
};

class XMSigProgressDialog : public ProgressDialog {
public:
    XMSigProgressDialog(XMSig& settings, std::function<void(RunProgress&)> work)
        : ProgressDialog(signalsTemplate(), settings, settings.host(), std::move(work)) {
        setLine(Id::Start, Time::now().format());
    }

    void showModel(std::string_view name, int number, int count) override {
        setLine(Id::Model, formatText("%s   %d (%d)", name, number, count));
    }
    void showObject(std::string_view code, int number, int count) override {
        setLine(Id::Object, formatText("%s   %d (%d)", nameOf(code), number, count));
    }
    // The signal scan passes the same numbers for the model and for the run, so the two middle
    // arguments are not needed.
    void showCounts(double steps, double, double, double total) override {
        setLine(Id::Combinations, formatText("%s  (%s)", formatShortest(steps), formatShortest(total)));
        // The remaining time assumes the pace so far: 10 of 40 steps after 30,000 ms leaves 30,000
        // * (4 - 1) = 90,000 ms, shown as "0.01.30". Without a step there is no pace, and the
        // division would be by zero.
        if (steps > 0)
            setLine(Id::Remaining,
                    hoursMinutesSeconds(static_cast<long long>(elapsed() * (total / steps - 1))));
    }
    void showNote(std::string_view text) override { setLine(Id::Note, text); }
    void finish() override {
        finishTitle();
        // The remaining time becomes zero, with the whole time used in parentheses.
        setLine(Id::Remaining,
                formatText("0.00.00    (%s)", hoursMinutesSeconds(static_cast<long long>(elapsed()))));
    }

private:
    // Fractions of a millisecond are kept, so that the estimate is rounded down only once, after
    // the multiplication.
    [[nodiscard]] double elapsed() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
    }
};

/// For a host that shows no dialog.
class SilentProgress : public RunProgress {
public:
    void showModel(std::string_view, int, int) override {}
    void showObject(std::string_view, int, int) override {}
    void showCounts(double, double, double, double) override {}
    // No window messages are handled here, so a cancel has to reach the settings by another way.
    void pump() override {}
    void finish() override {}
};

}  // namespace

bool runOptimisation(XParOpt& settings) {
    if (!settings.host().showsProgress()) {
        SilentProgress silent;
        return runOptimisation(settings, silent);
    }
    bool completed = false;
    // The lambda picks the overload with a progress, which does the actual run. It writes to
    // completed by reference, which holds because dialog.run returns only after the work has.
    XOptProgressDialog dialog(
        settings, [&](RunProgress& progress) { completed = runOptimisation(settings, progress); });
    // The order matters: dialog.run sets completed, so it must stand on the left of the &&.
    return dialog.run() && completed;
}

bool runSignals(XMSig& settings) {
    if (!settings.host().showsProgress()) {
        SilentProgress silent;
        return runSignals(settings, silent);
    }
    bool completed = false;
    XMSigProgressDialog dialog(settings,
                               [&](RunProgress& progress) { completed = runSignals(settings, progress); });
    // False covers both a cancel and a scan that gave up by itself, as when there are no best
    // models.
    return dialog.run() && completed;
}

}  // namespace morvalen
