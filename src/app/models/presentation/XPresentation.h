// A presentation: one model-language function shown as a chart and as a table.
#pragma once

#include "app/host/settings/QXSettings.h"
#include "app/models/PresentationHost.h"
#include "app/models/presentation/XAnalysisPeriod.h"
#include "app/models/presentation/XColumn.h"
#include "app/models/presentation/XPane.h"
#include "app/models/presentation/XProfitTest.h"

namespace morvalen {

/// Each kind is also what the ones before it are. The numbers are stored in files.
enum class PresentationKind : std::uint8_t { Any, Plain, WithSignals, Optimisable };

enum class BindResult { Ok, NoFunction, NoParameterCount, NoParameters };

/// Appends the parameters of a compiled function, or says why not.
BindResult readFunctionParameters(int handle, std::vector<FunctionParameter>& parameters, FXError& error);

/// Positions in the function's argument list; -1 for a signal that is no argument.
struct SignalPositions {
    int buy = -1;
    int sell = -1;
};

struct OptimisableParameter {
    std::string name;  ///< as the parameter form labels it
    double value = 0;
    bool isInteger = false;
};

enum class OptCopyResult { Done = 0, NoOptBlock = 1, NotMatching = 5 };

/// A file that a filter turns down is refused without a message.
struct PresentationReadOptions {
    Feedback feedback = Feedback::Silent;
    /// Refuses a presentation whose function cannot be opened.
    bool checkFunction = false;
    // These two replace the stored names.
    std::optional<std::string> name = {};
    std::optional<std::string> category = {};
    PresentationKind minimumKind = PresentationKind::Any;
    /// The optimisation names that are wanted.
    std::optional<std::span<const std::string>> optNames = {};
};

/// Building one in code:
///
///     XPresentation p;
///     p.setFunction("RSI", "Indikatorer");  // a variable for the result and for each parameter
///     XVariable& length = *p.variables.findByName("Perioder");
///     length.setValueText("14", true);
///     XPane& pane = p.panes.add();
///     XGraph& graph = pane.graphs.add(p.variables.findByName("RSI"));
///     pane.firstAxis.levelLines.add(70.0f);
///     XLegendLine& legend = pane.legendLines.add(&graph);
///     legend.insertText(-1, "RSI ");
///     legend.insertVariable(-1, length);
///     p.columns.add(graph.variable);
///     p.propertyLines.add(PropertyKind::Parameter, &length);
///     p.propertyLines.add(PropertyKind::Colour, &graph);
///     library.savePresentation(p, "Oscillatorer", "RSI");
class XPresentation {
public:
    /// Starts with the main object and its six price series.
    XPresentation();
    XPresentation(const XPresentation&) = delete;
    XPresentation& operator=(const XPresentation&) = delete;

    std::string name;
    std::string category;
    /// Empty when the default applies; see `getOptName`.
    std::string optName;
    /// The file that it was read from or last saved to.
    std::string filePath;
    ChartPeriod periodType = ChartPeriod::Day;
    std::int32_t helpCode = -1;
    bool update = true;

    XVariableList variables{this};
    XFunctionCall call{*this};
    XAnalysisPeriod period{*this};
    XPaneList panes{*this};
    XColumnList columns{*this};
    XPropertyLineList propertyLines;

    [[nodiscard]] XVariable* mainObject() const { return variables.at(0); }
    [[nodiscard]] std::string title() const;
    /// The value of "DateType" in a specification.
    [[nodiscard]] std::string_view periodTypeName() const;
    [[nodiscard]] PresentationKind kind() const;

    [[nodiscard]] XProfitTest* profitTest() const { return profitTest_.get(); }
    /// Whether a graph or a column shows the profit test. Only then is it saved.
    [[nodiscard]] bool showsProfitTest() const;
    /// The profit test, created without object and signals if there is none.
    XProfitTest& ensureProfitTest();
    /// Also deletes its graphs, columns and form rows.
    void removeProfitTest();

    /// Drops every reference to an element that has left its list, and all that cannot stand without it.
    void forget(const XElement& element);

    // The function

    /// Binds a new presentation to a function, which is compiled if need be.
    BindResult setFunction(std::string_view function, std::string_view library,
                           Feedback feedback = Feedback::Silent);
    /// The same for known parameters. A function with buy and sell signals gets a profit test.
    void bindParameters(std::span<const FunctionParameter> parameters);
    /// See `XFunctionCall::fitParameters`.
    bool matchesFunction(int handle, bool adapt, Feedback feedback = Feedback::Silent);

    /// Appends a column for all that could be one in the table, and is not.
    void addVariableColumns(XColumnList& target) const;

    // Optimisation

    /// Nothing without signals on the main object, or when a parameter is needed and there is none.
    [[nodiscard]] std::optional<SignalPositions> isOptimisable(bool needsParameter = true) const;
    /// The function's integer and real inputs.
    [[nodiscard]] std::vector<XVariable*> optVariables() const;
    [[nodiscard]] int countOptParams() const { return static_cast<int>(optVariables().size()); }
    [[nodiscard]] std::vector<OptimisableParameter> getOptParams() const;
    [[nodiscard]] bool sameOptParams(const XPresentation& other) const;
    /// The name of its model in the optimisation store.
    [[nodiscard]] std::string getOptName() const;
    bool deleteOptModel() const;

    // Specifications

    /// The block that opens it as a window; with `tableItems`, as a table only. With `followTimeScale` the
    /// user's choice of time scale may change `periodType`.
    [[nodiscard]] ParameterBlock createModelSpec(bool followTimeScale = false,
                                                 std::optional<TableItems> tableItems = {});
    /// Writes "OprSpec": the operator "NEWEXEC", one block that is shared until the next model specification.
    void addOprSpec(ParameterBlock& block);
    /// Writes the present values of the optimisable parameters into a specification made earlier.
    OptCopyResult copyOptValuesToSpec(ParameterBlock& spec);

    // The file (docs/formats/presentations.md)

    /// Null when the file is refused.
    [[nodiscard]] static std::unique_ptr<XPresentation> readFile(std::string_view path,
                                                                 const PresentationReadOptions& options = {});
    /// The same for a file's contents; `path` only names it.
    [[nodiscard]] static std::unique_ptr<XPresentation> fromBytes(std::string_view bytes,
                                                                  const PresentationReadOptions& options = {},
                                                                  std::string_view path = {});
    /// Nothing when the file cannot hold the presentation. `stamp` writes the time of saving.
    [[nodiscard]] std::optional<std::string> serialize(bool stamp) const;
    /// Whether it is unchanged since `serialize(false)` gave `image`.
    [[nodiscard]] bool sameAs(std::string_view image) const;
    /// A failure changes neither the file nor the names.
    [[nodiscard]] bool save(std::string_view path, std::optional<std::string_view> newName = {},
                            std::optional<std::string_view> newCategory = {});
    /// Takes a filled-in parameter form, and saves the presentation to its file.
    bool applyForm(const ParameterBlock& form);

private:
    void addProfitTestForSignals();
    void renumber();
    void readBody(PresentationReader& in, bool hasProfitTest);
    void dropEmptyGraphsAndColumns();

    std::unique_ptr<XProfitTest> profitTest_;
    std::shared_ptr<ParameterBlock> operatorSpec_;
};

/// "name - category"
[[nodiscard]] std::string formatPresentationTitle(std::string_view name, std::string_view category);

struct PresentationName {
    std::string name;
    std::string category;
};

/// Nothing for a text without " - ".
[[nodiscard]] std::optional<PresentationName> splitPresentationTitle(std::string_view title);

/// "Modeller"
[[nodiscard]] std::string modelsTitle();

/// The optimisation name of a presentation that has none of its own.
[[nodiscard]] std::string defaultOptName(std::string_view name, std::string_view category);

}  // namespace morvalen
