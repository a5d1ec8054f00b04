// What a program costs the processor while the user does nothing: a frame with a menu and a grid, and a
// dialog with the focus in its list, or in its edit line, whose caret blinks.
#include <QTimer>
#include <chrono>
#include <ctime>

#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"
#include "foundation/ui/grid/VTableView.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VMdiAppView.h"
#include "foundation/ui/window/VMdiView.h"
#include "foundation/ui/window/VNotifier.h"
#include "support/Ratio.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;

// Time is taken from the processor clock of the process and not from the wall clock, so waiting
// costs nothing by itself. An idle second opens the windows, lets them settle and reports what the
// process used while its event loop waited; the reference burns a millisecond on the same clock.
// Both report their own times through SetIterationTime, which is why the ratios name the clock as
// reported.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Waits inside the event loop instead of sleeping, so timers such as the caret's still fire and
// their cost is counted. The flag is a local captured by reference, so the wait must not end
// before the timer has set it.
void waitFor(std::chrono::milliseconds span) {
    bool due = false;
    QTimer::singleShot(span, [&] { due = true; });
    VNotifier::instance().waitUntil([&] { return due; });
}

// The numbers link the template's controls to the dialog's members: Name is 100 and Choices 101 in
// both places.
enum class Id { Name = 100, Choices };

DialogTemplate askingTemplate() {
    using namespace dlg;
    return {"Ange värde", Column{Form{{"&Namn", editLine(Id::Name).chars(20)}}, listBox(Id::Choices).lines(6),
                                 okCancelButtons()}};
}

class AskingDialog : public VDialog {
public:
    explicit AskingDialog(VWindow* owner) : VDialog(askingTemplate(), owner) {
        // The base class and the two controls are constructed before this body runs, so they can
        // be filled here.
        choices_.setItems(std::vector<std::string>{"Dag", "Vecka", "Månad"});
        name_.setText("Kurslista");
    }

    VEditLine name_{Id::Name, this};
    VListBox choices_{Id::Choices, this};
};

class Quotes : public VTableModel {
public:
    int rowCount() const override { return 10'000; }
    int columnCount() const override { return 8; }
    void drawCell(const CellContext& cell, int row, int column) override {
        cell.port.drawText(std::to_string(row * 10 + column), cell.box, TextFormat::Right);
    }
};

class QuoteDocument : public VMdiView {
public:
    explicit QuoteDocument(VMdiAppView& application)
        : VMdiView({0, 0, 600, 400}, application, 0, "Kurslista") {}

private:
    VTableView table_{std::make_shared<Quotes>(), VFrame::whole(), this, 80, 22};
};

void idleSecond(benchmark::State& state, bool caret) {
    // Everything up to the first wait is setup and stays out of the reported time.
    VMdiAppView application({20, 20, 900, 600});
    application.menuBar().addSubMenu("&Arkiv").addEntries({{.label = "&Avsluta", .action = [] {}}});
    application.show();
    new QuoteDocument(application);
    AskingDialog dialog(&application);
    dialog.show();
    if (caret)
        dialog.name_.takeFocus();
    else
        dialog.choices_.takeFocus();
    waitFor(300ms);  // the first pictures and the desktop's replies

    for (auto _ : state) {
        // The difference covers only this second, whatever the process used before.
        const double start = processorSeconds();
        waitFor(1s);
        state.SetIterationTime(processorSeconds() - start);
    }
}

void millisecondOfWork(benchmark::State& state) {
    for (auto _ : state) {
        const double start = processorSeconds();
        // Spins until the process has used a millisecond, reading the clock in every turn.
        while (processorSeconds() - start < 0.001)
            benchmark::DoNotOptimize(start);
        // The clock is read again because the loop can overshoot; the real use is reported, not
        // the nominal 0.001.
        state.SetIterationTime(processorSeconds() - start);
    }
}

// At a factor of 1.0 an idle second may use 0.001 seconds, a tenth of a percent of one processor.
const bench::Ratio idle{"processor time of an idle second against a millisecond", 1.0,
                        [](benchmark::State& state) { idleSecond(state, false); }, millisecondOfWork,
                        bench::Clock::ReportedOnce};
/// The toolkit's caret repaints its line twice a second.
const bench::Ratio caret{"the same with a blinking caret", 2.0,
                         [](benchmark::State& state) { idleSecond(state, true); }, millisecondOfWork,
                         bench::Clock::ReportedOnce};

}  // namespace
}  // namespace morvalen
