// The presentation editor over a large chart, against a small one and against the serialisation itself.
#include "app/models/presentation/XPresentation.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/presedit/PresEditors.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

/// The stored form counts variables in a byte, so graphs share them.
constexpr int seriesCount = 50;

/// One pane with that many graphs, each with its legend line.
std::shared_ptr<XPresentation> chartOf(int graphs) {
    auto presentation = std::make_shared<XPresentation>();
    XPane& pane = presentation->panes.add();
    // All fifty variables are added before any graph, so the lookup below finds its name whatever
    // the number of graphs. A chart of 10 graphs also carries all fifty, which leaves graphs and
    // legend lines as the difference between sizes.
    for (int graph = 0; graph < seriesCount; ++graph)
        presentation->variables.add(formatText("S%03d", graph), FX_VARTYPE_REALVECTOR);
    for (int graph = 0; graph < graphs; ++graph) {
        // Names repeat every fifty graphs: graph 57 takes 57 % 50 = 7 and shares S007 with graphs
        // 7 and 107. The result is dereferenced unchecked, so the names formatted here and above
        // must stay alike.
        XVariable& series = *presentation->variables.findByName(formatText("S%03d", graph % seriesCount));
        XGraph& shown = pane.graphs.add(&series);
        pane.legendLines.add(&shown).insertVariable(-1, series);
    }
    return presentation;
}

/// A desk with an editor on the chart page of such a presentation.
struct EditorDesk : test::Desk {
    // The base test::Desk is built before this initialiser runs, so the desk exists by the time
    // the editor opens on it.
    explicit EditorDesk(int graphs) : editor(*openPresEditor(chartOf(graphs))) {
        editor.showPage(XPresEditDialog::ChartPage);
    }
    // This body runs before the base is destroyed, so `window` can still be used here.
    ~EditorDesk() {
        closeModelLanguageDialogs();
        destroyModelLanguageGlobals();
        window.client().destroyChildren();
    }
    XPresEditDialog& editor;
    test::User user;
};

bench::Body selectRows(int graphs) {
    return [graphs](benchmark::State& state) {
        EditorDesk desk(graphs);
        // The desk and this first choice stand outside the loop and are not timed.
        desk.user.choose(desk.editor, XPresEditDialog::Chosen, "Ruta#1");
        for (auto _ : state) {
            // Down and Up come in pairs, so that the selection does not drift through the list as
            // iterations add up.
            desk.user.press(Key::Down);
            desk.user.press(Key::Up);
        }
    };
}

bench::Body addAndRemoveGraph(int graphs) {
    return [graphs](benchmark::State& state) {
        EditorDesk desk(graphs);
        desk.user.choose(desk.editor, XPresEditDialog::Chosen, "Ruta#1");
        desk.user.choose(desk.editor, XPresEditDialog::Available, "Huvudobjekt");
        for (auto _ : state) {
            // Adding is paired with removing, which keeps the chart near its starting size however
            // many iterations run.
            desk.editor.addChosen();
            desk.editor.removeChosen();
        }
    };
}

void unchangedTest(benchmark::State& state) {
    EditorDesk desk(250);
    // Checked once before timing: the figure is meant for the unchanged case, so a presentation
    // that already counts as changed, or does not serialise, ends the program.
    if (!desk.editor.presentation()->serialize(false) || desk.editor.hasChanges())
        std::abort();
    for (auto _ : state)
        benchmark::DoNotOptimize(desk.editor.hasChanges());
}

void serialise(benchmark::State& state) {
    EditorDesk desk(250);
    for (auto _ : state)
        benchmark::DoNotOptimize(desk.editor.presentation()->serialize(false));
}

// The graphs grow 25-fold while the time may grow by half, so work per selection must hardly
// depend on the size of the chart.
const bench::Ratio selecting{"select rows of the chart page with 250 graphs, against 10", 1.5,
                             selectRows(250), selectRows(10)};
// Ten times the graphs may cost fifteen times as much, which leaves room for linear growth but not
// for quadratic.
const bench::Ratio adding{"add and remove a graph among 250, against 25", 15.0, addAndRemoveGraph(250),
                          addAndRemoveGraph(25)};
const bench::Ratio comparing{"the unchanged test of a presentation of 250 graphs, against its serialisation",
                             2.0, unchangedTest, serialise};

}  // namespace
}  // namespace morvalen
