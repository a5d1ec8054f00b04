// The window bag: it opens models as windows, saves and restores workspaces, and keeps intraday charts fed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/charts/window/MultiChartGeneral.h"
#include "app/workspace/WindowKinds.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/window/VTimer.h"

namespace morvalen {

class Portfolio;
class VPort;
class WinPrinter;
class XPresentation;

enum class OpenMode {
    OneChart,
    ChartPerItem,  ///< of an object list
    OneTable,      ///< over an object list
};

struct OpenOptions {
    /// Empty for a window that follows the current item.
    std::string item{};
    OpenMode mode = OpenMode::OneChart;
    /// Null for the frame's own list.
    const Portfolio* list = nullptr;
    /// Each chart gives way to a table of its values.
    bool asTable = false;
    bool maximized = false;
    /// Shows the model's parameter form first, as holding Ctrl does.
    bool formFirst = false;
    bool bestModelMark = false;
    /// The stored-parameter type that charts try first, for their own opening only; -1 none, in the program's
    /// order of types, and `OptimisedParameters::ownValues` for the model's own values.
    int storedParamType = -1;
};

/// A presentation, an entry of the model list, or a model sheet. No name means the plain price chart.
struct ModelName {
    std::string name{};
    std::string category{};
    bool userModel = false;
};

/// What the bag needs of windows that stand above it, or beside it. A service that is not set is missing from
/// the program: the bag then does without it, or tells the user so.
struct WindowServices {
    // These two answer null when the table could not be built.
    std::function<DocumentWindow*(MultiChartGeneral& chart)> openChartTable;
    std::function<DocumentWindow*(const Portfolio& list, const ParameterBlock& spec, bool maximized)>
        openModelTable;
    /// The "Global" block of a workspace.
    std::function<void(ParameterBlock& layout)> saveLayout;
    std::function<void(const ParameterBlock& layout, bool withPlacement)> restoreLayout;
    /// A script is running: charts then print with the stored layout, asking nothing.
    std::function<bool()> scriptRunning;
};

/// The frame makes one. It owns no windows. Every operation reports its own failures to the user, and then
/// answers null or false.
class PresBag : public ChartHost {
public:
    explicit PresBag(OperatorBag& operators);
    PresBag(const PresBag&) = delete;
    PresBag& operator=(const PresBag&) = delete;
    ~PresBag() override;

    /// The newest one alive, or null.
    [[nodiscard]] static PresBag* running();

    WindowServices services;
    /// Windows other than charts register here how they are saved and restored.
    WindowKinds windowKinds;

    // Opening. The answer is the last window that was opened.

    DocumentWindow* openModel(const ModelName& model = {}, OpenOptions options = {});
    DocumentWindow* openModel(ParameterBlock spec, const OpenOptions& options);
    /// One chart, whatever the mode.
    DocumentWindow* openModelChart(ParameterBlock spec, const OpenOptions& options = {});
    /// Entry 1 to 5 of the recently used models.
    DocumentWindow* openHistoryModel(int number);

    /// Takes the specification as it is, and shows no message.
    MultiChartGeneral* createChart(ParameterBlock spec, const ChartOptions& options = {}) override;
    /// A chart file, or a chart of a workspace.
    MultiChartGeneral* openChartFromBlock(const ParameterBlock& block);
    MultiChartGeneral* openChartFile(std::string_view path);
    DocumentWindow* openModelSheetFromBlock(const ParameterBlock& block);
    /// Goes by the block's own name; false when that names no kind of window.
    bool openWindowFromBlock(const ParameterBlock& block);

    // Workspaces (docs/formats/workspaces.md)

    /// Writes into the workspace folder, whatever folder the path names.
    [[nodiscard]] bool saveWorkspace(std::string_view path);
    /// Replaces the open windows, unless the file is bad.
    bool loadWorkspace(std::string_view path);
    /// The file name after a save, and the path after a load; empty when no workspace is current.
    [[nodiscard]] const std::string& getName() const { return workspaceName_; }

    /// A document window has left the frame.
    void windowClosed() override;

    // The timer that makes the feed look for new ticks

    void startFeedTimer() override;
    void suspendFeedTimer() override;
    void resumeFeedTimer() override;
    [[nodiscard]] bool isFeedSuspended() const { return feedSuspendCount_ > 0; }
    [[nodiscard]] bool isFeedTimerRunning() const { return feedTimer_.isActive(); }
    /// After a change of the interval.
    void applyTimerSettings();

    /// When the snapshot data file last changed; empty when there is none.
    [[nodiscard]] static std::string getDataFileTime();

    [[nodiscard]] OperatorBag& operatorBag() override { return operators_; }

    // Printing

    /// The open charts, as the print dialog lays them out; a script prints them all, asking nothing.
    void printCharts();
    void printCharts(MultiChartGeneral& /*chart*/) override { printCharts(); }
    [[nodiscard]] bool isPrintingCharts() const override;
    /// The face in 8 points, made anew only when it changes.
    static void setPrintFont(VPort& port, std::string_view face);

private:
    DocumentWindow* openChartPerItem(const ParameterBlock& spec, OpenOptions options);
    DocumentWindow* openTable(ParameterBlock spec, const OpenOptions& options);
    DocumentWindow* replaceByTable(MultiChartGeneral& chart);
    /// False when the user cancels.
    [[nodiscard]] bool askForParameters(ParameterBlock& spec) const;

    /// An entry of the table list, or a block of its own.
    void openOptionTable(const ParameterBlock& entry);
    void registerCharts();
    void saveWindows(const WindowKindName& kind, ParameterBlock& workspace) const;
    /// Answers the blocks of the kinds that are not registered.
    [[nodiscard]] ParameterBlock restoreWindows(const ParameterBlock& workspace) const;
    void setWorkspaceName(std::string_view name);
    void restartFeedTimer();

    OperatorBag& operators_;
    PresBag* previous_;
    WinPrinter* printer_ = nullptr;  ///< while charts are being printed
    std::string workspaceName_;
    /// The current workspace's windows that this program cannot show, kept for its next save.
    ParameterBlock unshownWindows_;
    VTimer feedTimer_;
    int feedSuspendCount_ = 0;
    bool feedEnabled_ = false;
};

/// The running bag, for window code.
[[nodiscard]] PresBag& presBag();

/// Opens a presentation that need not be stored. Without `keep`, workspaces leave its window out.
DocumentWindow* runPresentation(XPresentation& presentation, OpenOptions options, bool followTimeScale,
                                bool keep);

}  // namespace morvalen
