// presentations/*.presentation: one statement to a line, as README.md describes them.
#include <iomanip>
#include <sstream>
#include <utility>

#include "app/models/functions/DefaultPresentation.h"
#include "app/models/library/XPresentationFile.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "tool/Sources.h"

namespace morvalen::content {
namespace {

/// The line types; bars are a type of graph.
constexpr int bars = -1;
// addOutput catches bars before the number can reach setLineType; the others are handed to it as
// they stand.
const Vocabulary<int> styles = {{"thin", 0}, {"thick", 1}, {"dashed", 3}, {"dotted", 4}, {"bars", bars}};

/// The help viewer wraps its lines, so each paragraph of the source becomes one line, and an empty line parts
/// two of them.
std::string asParagraphs(std::string_view source) {
    std::string help;
    // An empty line only raises this flag, and the next words spend it. So a run of empty lines
    // gives one break, and those at the start or end of the text give none: "a", "b", "", "", "c"
    // becomes "a b", a break, and "c".
    bool endsParagraph = false;
    for (const std::string_view line : splitLines(source)) {
        const std::string_view words = trimmed(line);
        if (words.empty()) {
            endsParagraph = !help.empty();
            continue;
        }
        if (!help.empty())
            help += std::exchange(endsParagraph, false) ? "\r\n\r\n" : " ";
        help += words;
    }
    return help;
}

class PresentationSource {
public:
    explicit PresentationSource(const std::string& path) : where_(path) {
        const std::string source = readSource(path);
        // The line breaks belong to the search, so the word must stand alone on its line, with at
        // least one line before it. The first such line ends the statements.
        constexpr std::string_view helpLine = "\nhelp\n";
        const std::size_t helpStart = source.find(helpLine);
        require(helpStart != source.npos, path, "has no help");
        help_ = source.substr(helpStart + helpLine.size());

        int number = 0;
        for (const std::string_view line : splitLines(std::string_view(source).substr(0, helpStart))) {
            // Comments and empty lines are counted too, so that a fault names the line as an
            // editor shows it.
            where_ = formatText("%s:%d", path, ++number);
            if (!trimmed(line).empty() && !trimmed(line).starts_with('#'))
                obey(line);
        }
        // Waits for the end of the loop, so that it works on the presentation with all its
        // statements obeyed.
        addAnalysisPeriodRows(presentation_);
    }

    void saveIn(XPresentationFile& library) const {
        // Without the time of saving, every build gives the same bytes.
        const auto bytes = presentation_.serialize(false);
        require(bytes && library.savePresentation(*bytes, presentation_.category, presentation_.name) &&
                    library.saveHelpText(presentation_.category, presentation_.name, asParagraphs(help_)),
                where_, "cannot be saved");
    }

private:
    void obey(std::string_view line) {
        using Self = PresentationSource;
        // Each method takes its own words from words_, so the order of its calls to word() is the
        // syntax of the statement.
        static const Vocabulary<void (Self::*)()> statements = {
            {"presentation", &Self::setNames}, {"function", &Self::setFunction},
            {"intraday", &Self::setIntraday},  {"parameter", &Self::addParameter},
            {"pane", &Self::addPane},          {"prices", &Self::addPrices},
            {"signals", &Self::addSignals},    {"volume", &Self::addVolume},
            {"graph", &Self::addGraph},        {"plot", &Self::addPlot},
            {"level", &Self::addLevel},        {"profit", &Self::addProfitTest},
            {"column", &Self::addColumn},
        };
        // The assignment replaces the state of the stream as well as its text; otherwise the end
        // reached on the line before would make the first word of this one fail.
        words_ = std::istringstream(std::string(line));
        (this->*wordOf(statements))();
        // Skipping blanks first lets a line end in spaces. If the last word already reached the
        // end, eof() still holds.
        require((words_ >> std::ws).eof(), where_, "has words left over");
    }

    std::string word() {
        std::string next;
        // A word with spaces is written in double quotes; without them it ends at the next blank.
        require(static_cast<bool>(words_ >> std::quoted(next)), where_, "ends too early");
        return next;
    }

    template <class T>
    T wordOf(const Vocabulary<T>& known) {
        const std::string next = word();
        require(known.contains(next), where_, "unknown word " + next);
        return known.at(next);
    }

    XVariable& variable(std::string_view name) const {
        XVariable* const found = presentation_.variables.findByName(name);
        // The look-up sees the variables that are there at this moment, so a statement that names
        // one belongs after the one that sets the function.
        require(found, where_, formatText("the function has no %s", name));
        return *found;
    }

    XPane& pane() const {
        require(!presentation_.panes.isEmpty(), where_, "must follow a pane");
        // The last pane is the current one: what a statement draws goes into the pane most
        // recently opened above it.
        return *presentation_.panes.at(-1);
    }

    void setNames() {
        presentation_.category = word();
        presentation_.name = word();
    }

    void setFunction() {
        // Read into a variable of its own because C++ leaves the order of evaluating arguments
        // open; with two calls of word() in one argument list, library and function could change
        // places.
        const std::string library = word();
        require(presentation_.setFunction(word(), library) == BindResult::Ok, where_, "unknown function");
    }

    void setIntraday() { presentation_.periodType = ChartPeriod::Intraday; }

    void addParameter() {
        XVariable& parameter = variable(word());
        parameter.setValueText(word(), true);
        presentation_.propertyLines.add(PropertyKind::Parameter, &parameter, word());
    }

    void addPane() { presentation_.panes.add().setHeight(static_cast<float>(leadingInt(word()))); }

    void addPrices() {
        addPriceGraph(presentation_, pane()).setColour(palette.at("price"), true);
        // Takes the last row to be that of the price graph, so no other row may be added between
        // these two lines.
        XPropertyLine& row = *presentation_.propertyLines.at(-1);
        row.label = "Kurs";
        row.rows.add(PropertyKind::ScaleType, &pane().firstAxis);
    }

    void addSignals() {
        // The signals hang on the first graph of the pane, so a graph statement ahead of the
        // prices makes this fail.
        XGraph* const prices = pane().graphs.at(0);
        require(prices && prices->variable == presentation_.mainObject(), where_, "must follow the prices");
        // The buy signal is named first, then the sell signal; each also gets a column.
        for (XVariable** signal : {&prices->buySignal, &prices->sellSignal}) {
            *signal = &variable(word());
            presentation_.columns.add(*signal);
        }
    }

    void addVolume() {
        addVolumeGraph(presentation_, pane()).setColour(palette.at("grey"), true);
        // A chart shows the bare word "Volym" as "Volym/Portföljvärde".
        XLegendLine& legend = *pane().legendLines.at(0);
        // Only the last part of the legend is exchanged. The line was taken from place 0, so the
        // volume has to come before anything else that gives this pane a legend.
        legend.removeAt(-1);
        legend.insertText(-1, "Omsatt volym");
    }

    // Both draw and can be switched in the form; a graph also shows its values in a column, a plot
    // does not.
    void addGraph() { addOutput(true); }
    void addPlot() { addOutput(false); }

    /// A graph with its row of the form and its legend, and the column that the row switches with it.
    void addOutput(bool withColumn) {
        // The words come in the order variable, colour, style, label, legend. Moving one of the
        // reads below changes what the source files must say.
        XGraph& graph = pane().graphs.add(&variable(word()));
        graph.setColour(wordOf(palette), true);
        if (const int style = wordOf(styles); style == bars)
            graph.setGraphType(GraphType::Bar, true);
        else
            graph.setLineType(style, true);

        XPropertyLine& row = graphPropertyRow(presentation_.propertyLines, graph);
        row.label = word();
        if (withColumn)
            addSwitchedColumn(presentation_, row, graph.variable).name = row.label;
        addLegend(graph, word());
    }

    /// A name in braces stands for the value of that parameter.
    void addLegend(XGraph& graph, std::string_view pattern) {
        XLegendLine& legend = pane().legendLines.add(&graph);
        // With both braces made alike, the pieces alternate between text and name: "RSI {Days} d"
        // gives "RSI ", "Days" and " d".
        const std::string marked = replaceAll(pattern, "}", "{");
        bool isName = false;
        for (const std::string_view piece : split(marked, '{')) {
            if (isName)
                legend.insertVariable(-1, variable(piece));
            else if (!piece.empty())
                legend.insertText(-1, piece);
            // Changes over for a skipped empty piece too, so a pattern that begins with a brace
            // still has its name in second place.
            isName = !isName;
        }
    }

    void addLevel() {
        const std::string level = word();
        XLevelLineList& lines = pane().firstAxis.levelLines;
        // A word that reads as a number gives a fixed level; any other must name a variable, which
        // then supplies the level.
        const auto fixed = parseDouble(level);
        XLevelLine& line = fixed ? lines.add(static_cast<float>(*fixed)) : lines.add(variable(level));
        // The label is optional, and only a level that has one gets a row in the form.
        if (!(words_ >> std::ws).eof())
            presentation_.propertyLines.add(PropertyKind::LevelLine, &line, word());
    }

    void addProfitTest() {
        // Null when the function lacks the signals that the test trades on, hence the check before
        // its first use.
        XProfitTest* const test = presentation_.profitTest();
        require(test, where_, "the function has no buy and sell signals");
        XGraph& graph = pane().graphs.add(nullptr, test);
        graph.setColour(palette.at("teal"), true);
        graph.setLineType(styles.at("thick"), true);
        pane().legendLines.insertAt(-1, test->createLegendLine(&graph));

        XPropertyLine& row = presentation_.propertyLines.add(PropertyKind::ProfitTest);
        row.checked = row.checkedByDefault = true;
        // One row switches the curve and its column together. Neither has a variable; both take
        // their values from the test.
        row.controlled = {&graph, &presentation_.columns.add(nullptr, test)};
    }

    void addColumn() {
        // Unlike the column of a graph, this one has no row that switches it.
        XColumn& column = presentation_.columns.add(&variable(word()));
        column.name = word();
    }

    XPresentation presentation_;
    std::string help_;
    // What a fault names: the path at first, then the path with the number of the current line.
    std::string where_;
    // What is left of the current statement; every call of word() moves it on.
    std::istringstream words_;
};

}  // namespace

void makePresentations(const std::string& sourceFolder, const std::string& libraryFolder) {
    XPresentationFile library(libraryFolder);
    // A new user finds the price chart first, and the trading models, which build on the rest, last. A
    // category that is not named here follows them.
    for (const char* category : {"Modeller", "Trend", "Oscillatorer", "Handelsmodeller"})
        require(library.addCategory(category), libraryFolder, "cannot hold the categories");
    // Each source is read in full before it is saved, so a faulty one throws without adding
    // anything of its own. It also ends the loop, and the names after it are not reached.
    for (const std::string& name : files::list(sourceFolder, "*.presentation"))
        PresentationSource(path::join(sourceFolder, name)).saveIn(library);
}

}  // namespace morvalen::content
