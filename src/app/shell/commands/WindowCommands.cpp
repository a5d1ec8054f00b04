// The commands that show and arrange windows, and that set the period and style of charts.
#include "app/charts/tools/ChartTools.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "foundation/ui/desktop/Desktop.h"

namespace morvalen {
namespace {

using enum CommandId;

// Called inside the handlers, so it sees the keys held when the command runs, not those held when
// the command was registered.
ChartScope scopeOfClick() {
    return (heldModifiers() & Key::Ctrl) != 0 ? ChartScope::All : ChartScope::Active;
}

void addChartCommands(KelmarView& frame) {
    // Makes a handler rather than being one: the period is copied into the returned lambda,
    // because the parameter is gone by the time the command runs. The frame is held by reference
    // and must outlive the command table's use of it. The style handler below works the same way.
    const auto setInterval = [&frame](ChartPeriod period) {
        return [&frame, period] { frame.setChartPeriod(period, scopeOfClick()); };
    };
    const auto setGraphStyle = [&frame](PriceStyle style) {
        return [&frame, style] { frame.setChartGraphType(style, scopeOfClick()); };
    };
    CommandTable& commands = frame.commands();
    commands.handle(DayData, setInterval(ChartPeriod::Day));
    commands.handle(WeekData, setInterval(ChartPeriod::Week));
    commands.handle(MonthData, setInterval(ChartPeriod::Month));
    commands.handle(IntradayData, setInterval(ChartPeriod::Intraday));
    commands.handle(CandleStyle, setGraphStyle(PriceStyle::Candlestick));
    commands.handle(BarStyle, setGraphStyle(PriceStyle::Bar));
    commands.handle(LineStyle, setGraphStyle(PriceStyle::Line));
}

// One command both switches the window and shows its state as a tick. Both lambdas ask the window
// itself, so the tick stays right when the window is shown or hidden by other means. The window is
// held by reference and has to exist for as long as the command can run.
void addToggle(KelmarView& frame, CommandId id, VWindow& window) {
    frame.commands().handle(id, [&frame, &window] { frame.showToolWindow(window, !window.isShown()); });
    frame.commands().checkWhen(id, [&window] { return window.isShown(); });
}

}  // namespace

void addWindowCommands(KelmarView& frame) {
    addChartCommands(frame);
    addToggle(frame, CommandId::SpeedBar, frame.speedBar());
    addToggle(frame, StatusLine, frame.statusLine());
    // The SHOW and HIDE verbs of the DDE server read this command's tick and run the command to
    // reach the state they want, so it must remain a toggle with a tick.
    addToggle(frame, CommandId::ChartTools, frame.chartTools());
    addToggle(frame, AnalystPanel, frame.analystPanel());

    CommandTable& commands = frame.commands();
    commands.handle(Print, [&frame] { frame.printActiveWindow(); });
    commands.handle(PageSetup, [&frame] { frame.getPrinter().chooseDefaultPrinter(&frame); });
    commands.handle(Exit, [&frame] { frame.closeRequested(); });
    commands.handle(CloseAllWindows, [&frame] { frame.closeAllWindows(true); });
    commands.handle(PreviousWindow, [&frame] { frame.previousWindow(); });
    commands.handle(NextWindow, [&frame] { frame.nextWindow(); });
    commands.handle(TileWindows, [&frame] { frame.client().tile(); });
}

}  // namespace morvalen
