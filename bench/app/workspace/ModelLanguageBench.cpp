// The model-language editor and the function dialog, against the bare controls and smaller libraries.
#include <cmath>

#include "app/charts/window/MultiChartGeneral.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/modellang/XFunctionDialog.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "foundation/ui/controls/VTextEditor.h"
#include "modellang/api/Formix.h"
#include "modellang/engine/shelf/Shelf.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

// Sets the editor and the function dialog against plainer work on the same material. EditorDesk
// stores a generated function of a chosen length, and the benchmarks then type into it, open it or
// run it; the counterparts fill a bare text box or call the language engine directly. The dialog
// is compared with itself for a large and a small library. Editors, charts and the dialog live in
// a desk's windows, so each benchmark has to take them down before its desk goes.
const std::string library = "Indikatorer";

/// A source of that many lines, each of a typical length.
std::string sourceOf(int lines) {
    std::string source = "par(c : realvector; n : integer) : realvector;\r\nvar m : realvector;\r\nbegin\r\n";
    // Three header lines, lines - 4 statements and the closing line add up to the count asked for:
    // 5 gives 3 + 1 + 1. The line number in the formula makes each statement different.
    for (int line = 3; line < lines - 1; ++line)
        source += formatText("  m := MAVN(c, n) + %d * (c - m) / m;\r\n", line);
    return source + "end;\r\n";
}

/// A desk with an editor open on a function of that many lines.
struct EditorDesk : test::Desk {
    explicit EditorDesk(int lines) {
        // The function is created first, because the handle used for saving its text is looked up
        // by name.
        createModelFunction(library, "Lång"_1252, false, Feedback::Silent);
        saveFunctionText(FunctionUse(library, "Lång"_1252).handle(), sourceOf(lines),
                         FunctionTextKind::Source, Feedback::Silent);
    }
    // This body runs before the base desk is torn down, so the window still exists while its
    // children are destroyed.
    ~EditorDesk() {
        destroyModelLanguageGlobals();
        window.client().destroyChildren();
    }
    test::User user;
};

bench::Body typeInto(int lines) {
    return [lines](benchmark::State& state) {
        EditorDesk desk(lines);
        auto& editor = *new XModLangEditor("Lång"_1252, library);
        // Taken once. Typing happens at this offset and pushes later text along, so the place
        // stays valid while its line grows by 100 characters a pass.
        const int middle = editor.sourceBox().lineStart(lines / 2);
        const std::string hundred(100, 'x');
        for (auto _ : state) {
            editor.sourceBox().setSelection(middle, middle);
            desk.user.type(hundred);
        }
    };
}

void openEditor(benchmark::State& state) {
    EditorDesk desk(5000);
    for (auto _ : state) {
        auto* editor = new XModLangEditor("Lång"_1252, library);
        // The source is marked as unmodified so that the close meets no unsaved change.
        editor->sourceBox().clearModified();
        VView::closeView(editor);
    }
}

void fillBareEditor(benchmark::State& state) {
    EditorDesk desk(5000);
    const std::string source = sourceOf(5000);
    for (auto _ : state) {
        VTextEditor box({0, 0, 600, 400}, &desk.window, Style::VScroll);
        box.setText(source);
    }
}

constexpr int runBars = 5000;
constexpr int runLines = 200;

std::vector<float> wave(int bars) {
    std::vector<float> closes;
    // A sine around 100 that swings between 80 and 120, with a full turn in about 75 bars.
    for (int day = 0; day < bars; ++day)
        closes.push_back(100 + 20 * std::sin(static_cast<float>(day) / 12));
    return closes;
}

/// Until the chart's values are computed; then the chart goes, to leave the next run as the first.
void runChangedSource(benchmark::State& state) {
    EditorDesk desk(runLines);
    desk.addCloses("LANG", wave(runBars));
    desk.frame.setCurrentItem("LANG");
    auto& editor = *new XModLangEditor("Lång"_1252, library);
    for (auto _ : state) {
        // The text itself stays the same; setting the mark again makes each pass run as if the
        // source had been edited.
        editor.sourceBox().setModified(true);
        editor.runFunction();
        for (MultiChartGeneral* chart : desk.charts())
            VView::closeView(chart);
    }
}

void compileAndExecute(benchmark::State& state) {
    EditorDesk desk(runLines);
    const FunctionUse use(library, "Lång"_1252);
    const std::string source = sourceOf(runLines);
    std::vector<float> closes = wave(runBars);
    std::vector<float> result(runBars);
    const std::vector<std::uint32_t> times = test::dailyAxis(runBars);
    for (auto _ : state) {
        FXError errors[30]{};
        // A source that does not compile ends the program, so a failure can't pass as a fast
        // result.
        if (FXCompileFun(use.handle(), source.c_str(), errors, 30) != 0)
            std::abort();
        // The result vector comes first, then the arguments in the order of the source's
        // parameters: the closes as c and 6 as n.
        std::vector<FXParValue> values{test::parValue(result), test::parValue(closes), test::parValue(6)};
        FXGraphic* graphics = nullptr;
        int graphicCount = 0;
        FXError error{};
        FXExecuteFun(use.handle(), values.data(), static_cast<int>(values.size()), times.data(), runBars,
                     runBars - 1, 0, &graphics, &graphicCount, &error);
        if (error._iKindOfError != FX_NO_ERROR)
            std::abort();
        FXCleanUpAfterExecuteFun();
    }
}

bench::Body fillDialog(int functions) {
    return [functions](benchmark::State& state) {
        test::Desk desk;
        createFunctionLibrary("Stor", Feedback::Silent);
        for (int function = 0; function < functions; ++function)
            createModelFunction("Stor", formatText("F%04d", function), false, Feedback::Silent);
        // The dialog must be shown before functionDialog() is dereferenced, and the library chosen
        // before the loop, so that each refresh lists its functions.
        showFunctionDialog(desk.window);
        XFunctionDialog& dialog = *functionDialog();
        test::User user;
        user.choose(dialog, XFunctionDialog::LibraryBox, "Stor");
        for (auto _ : state)
            dialog.refresh();
        // This body uses a plain test::Desk, which lacks EditorDesk's destructor, so it makes the
        // call itself while the desk still exists.
        destroyModelLanguageGlobals();
    };
}

const bench::Ratio typing{"type 100 characters into a source of 5,000 lines, against 50", 1.5, typeInto(5000),
                          typeInto(50)};
const bench::Ratio opening{"open an editor on 5,000 lines, against a bare text box", 3.0, openEditor,
                           fillBareEditor};
const bench::Ratio running{
    "run a changed source of 200 lines over 5,000 bars, against compiling and running it", 3.0,
    runChangedSource, compileAndExecute};
const bench::Ratio filling{"fill Funktionskontroll for 2,000 functions, against 200", 15.0, fillDialog(2000),
                           fillDialog(200)};

}  // namespace
}  // namespace morvalen
