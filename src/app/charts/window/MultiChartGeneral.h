// The base of the chart windows: specification, item, title, saved state, drawing and pictures.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/charts/panes/ChartOwner.h"
#include "app/charts/window/ChartHost.h"
#include "app/dialogs/frame/DocumentWindow.h"
#include "app/models/functions/FunctionOperations.h"
#include "foundation/ui/draw/VBitMap.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/menu/VMenu.h"

namespace morvalen {

class XScale;

/// Why a chart is built anew. Those of `ChangeKind` have the same numbers.
enum class RebuildKind {
    CurrentItem = 1,
    Parameters = 2,  ///< the user edits them in the form first
    Period = 4,
    Function = 8,
    Optimisation = 16,
    Refresh = 32,
    BestModel = 64,
};

enum class PictureKind { MetaFile = 1, Bitmap = 2 };

/// What a window's title is made of.
struct TitleParts {
    bool object = true;
    bool model = true;
};

/// A chart never changes its presentation, item or period in place: `rebuild` makes a replacement and deletes
/// the window. A subclass owns its panes, and calls `teardown` first in its destructor.
class MultiChartGeneral : public DocumentWindow, public ChartOwner {
public:
    V_CLASS(MultiChartGeneral, DocumentWindow);

    /// The construction code of a window that is unfinished, for no reason with a code of its own.
    static constexpr int notBuilt = 4565;

    ~MultiChartGeneral() override;

    /// A window with any other code than 0 is of no use, and its creator closes it.
    [[nodiscard]] int constructionCode() const { return constructionCode_; }
    [[nodiscard]] ChartHost& host() const { return host_; }
    /// A copy of the specification.
    [[nodiscard]] ParameterBlock getSpec() const;
    /// Null for a kind of chart that has no time axis.
    [[nodiscard]] virtual XScale* getXScale() const { return nullptr; }
    [[nodiscard]] virtual bool showsGrid() const { return false; }

    [[nodiscard]] TitleParts& titleParts() { return titleParts_; }
    void updateTitle();

    // The item, the period and the model

    /// Whether the chart follows the frame's current item. Saved as "LOCK".
    [[nodiscard]] bool isItemConnected() const { return itemConnected_; }
    void setItemConnected(bool connected) { itemConnected_ = connected; }
    [[nodiscard]] bool isBestModel() const { return bestModel_; }
    void bestModelOff();
    /// Whether a change of item would cost the user trend lines or texts.
    [[nodiscard]] bool hasDrawingObjects() const { return itemConnected_ && hasUserDrawings(); }

    /// True when a replacement was made; this window is then deleted. The next three may delete it too.
    /// `argument` is the handle of the function for `RebuildKind::Function`.
    virtual bool rebuild(RebuildKind kind, std::intptr_t argument = noChangeArgument);
    void setPeriod(ChartPeriod period);
    void toggleLock();
    void showModelSettings() { rebuild(RebuildKind::Parameters); }

    /// Writes the style into the specification, for the next rebuild; nothing means the user's default. False
    /// for a kind of chart that has no such styles.
    virtual bool setGraphType(std::optional<PriceStyle> /*style*/, bool /*remember*/) { return false; }
    /// Writes the width of a bar or a box into the specification.
    void storeBarWidth(int pixels);

    /// Adds the main item to an object list, or removes it. False when the user cancels or the list cannot be
    /// saved.
    bool changeObjectList(bool remove, bool favourites);

    // Workspaces and chart files (docs/formats/charts.md)

    virtual void load(const ParameterBlock& block);
    /// `forBestModel`: the state is for a window with another model, and so with other panes.
    virtual void save(ParameterBlock& block, bool forBestModel = false);

    /// "Main" and "User": what a chart file holds, and a workspace for each chart.
    [[nodiscard]] ParameterBlock storedForm();

    /// Empty for a chart that was never saved.
    [[nodiscard]] const std::string& getFileName() const { return fileName_; }
    /// These two report their failure, and the chart then keeps its name.
    bool saveAs(std::string_view path);
    bool writePresentationFile();

    // Drawing

    /// Opens a port on the window, for passing feedback such as the cross-hair; null when there is none to be
    /// had. Passes may nest. A window that is written to a picture shows no chart, and gets a port that draws
    /// out of sight. Prefer `Pass`.
    [[nodiscard]] VPort* beginDraw();
    void finishDraw();

    ///     if (const Pass pass(*this); pass)
    ///         eraseCrossHair(*pass);
    class Pass {
    public:
        explicit Pass(MultiChartGeneral& window) : window_(window), port_(window.beginDraw()) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() { window_.finishDraw(); }

        explicit operator bool() const { return port_ != nullptr; }
        VPort& operator*() const { return *port_; }

    private:
        MultiChartGeneral& window_;
        VPort* port_;
    };

    /// The width of a bar, or of a box; 0 for a chart that has neither.
    [[nodiscard]] virtual int drawnBarWidth() const;
    /// For a page: not held to the widest of the screen, and not stored.
    virtual void setDrawnBarWidth(int pixels);
    /// Draws the chart into a rectangle of a page. One at the very top is drawn as for the screen.
    void drawInto(const VRectangle& area, VPort& port, bool framed);
    /// Without a path, to the clipboard. A failure is reported.
    bool saveAsPicture(PictureKind kind, std::string_view path = {});
    /// From now on every repaint writes that bitmap file, or "Clipboard". An empty name ends the link.
    void setPictureName(std::string_view name) { linkFile_ = name; }
    [[nodiscard]] const std::string& pictureName() const { return linkFile_; }
    void linkToFile();

    /// The chart tool in use has changed, or its colour or line.
    virtual void toolModeChanged() {}

    // ChartOwner

    [[nodiscard]] OperatorBag& operatorBag() const override { return host_.operatorBag(); }
    [[nodiscard]] std::string_view mainItemCode() const override { return mainItem_; }
    void storeParameter(int tag, std::string_view value) override;
    [[nodiscard]] VSize drawingSize() const override { return page_ ? page_->size : getSize(); }
    [[nodiscard]] VLocation drawingOrigin() const override { return page_ ? page_->origin : VLocation{}; }
    [[nodiscard]] bool isPrinting() const override { return page_ && page_->printing; }

    // DocumentWindow

    [[nodiscard]] bool isChart() const override { return true; }
    bool change(ChangeKind kind, std::intptr_t argument) override;
    void changePeriod(ChartPeriod period) override { setPeriod(period); }
    void changePriceStyle(PriceStyle style) override;
    [[nodiscard]] bool canEdit(EditCommand command) const override { return command == EditCommand::Copy; }
    void edit(EditCommand command) override;
    [[nodiscard]] ExportForm exportForm() const override { return ExportForm::Picture; }
    bool exportTo(std::string_view path) override;
    void showModelHelp(bool modal) override;

    // VWindow

    bool eraseBackground() override { return true; }
    bool paint() override;
    bool closeRequested() override { return host_.isPrintingCharts() || refuseClose(); }
    [[nodiscard]] bool canPrint() const override { return true; }
    void print() override { host_.printCharts(*this); }
    [[nodiscard]] VSize minimumSize() const override;

protected:
    /// The window is created hidden, with a horizontal scroll bar and whatever `style` adds.
    MultiChartGeneral(ChartHost& host, ParameterBlock spec, const ChartOptions& options, StyleWord style = 0);

    [[nodiscard]] ParameterBlock& spec() { return spec_; }
    /// False when the specification names a function that is missing or does not compile.
    [[nodiscard]] bool isModelBound() const { return modelBound_; }
    [[nodiscard]] bool runsModelFunction() const { return modelFunction_.has_value(); }
    /// The file in which a profit test of this window writes its report.
    [[nodiscard]] std::string profitReportPath() const;
    /// The profit report of the chart's model, in a report browser over the chart's time axis.
    void showProfitReport();

    void failConstruction(int code) { constructionCode_ = code; }
    /// Sets the code to 0, shows the window in the state that the options ask for, and paints it.
    void finishConstruction(const ChartOptions& options);

    /// Every drawing of the whole chart is these two, on any device and for `drawingSize`.
    virtual void prepareDraw(VPort& port) = 0;
    virtual void drawContents(VPort& port) = 0;
    /// What is shown on top of the chart, on the screen only.
    virtual void drawFeedback(VPort& /*port*/) {}
    /// Makes the layout that of the screen, after a change of settings or a drawing on another device.
    virtual void layoutForScreen();

    [[nodiscard]] virtual bool hasUserDrawings() const { return false; }
    /// The next `save` leaves out trend lines and texts.
    virtual void omitDrawingsOnce() {}

    /// An empty menu. It goes with the window, so none of its commands can run when that is gone.
    [[nodiscard]] VPopupMenu& newContextMenu();
    /// The entries that end the context menu of every chart: picture link, object lists, lock and best model.
    void addCommonMenuEntries(VMenu& menu);

private:
    /// Where `drawInto` is drawing.
    struct Page {
        VSize size;
        VLocation origin;
        bool printing = false;
    };
    struct Replacement;

    void chooseMainItem(const ChartOptions& options);
    void bindModel();
    void loadPlacement(const ParameterBlock& block);

    void drawChart(VPort& port);
    void returnToScreen();
    [[nodiscard]] bool drawsToPicture() const;
    [[nodiscard]] bool writeBitmap(std::string_view target);
    [[nodiscard]] bool writeMetaFile(std::string_view path);
    void paintToPicture(VPort& port);

    [[nodiscard]] ChartPeriod shownPeriod() const;
    [[nodiscard]] std::optional<Replacement> planRebuild(RebuildKind kind, std::intptr_t argument);
    [[nodiscard]] std::optional<Replacement> planItemSwitch();
    [[nodiscard]] std::optional<Replacement> planPeriod() const;
    [[nodiscard]] std::optional<Replacement> planParameters();
    [[nodiscard]] std::optional<Replacement> planFunctionChange(int function);
    [[nodiscard]] static std::optional<Replacement> planBestModel(std::string_view item, ChartPeriod period);
    bool replaceWith(Replacement replacement);

    void addObjectListMenus(VMenu& menu);

    ChartHost& host_;
    ParameterBlock spec_;
    std::string mainItem_;
    std::string fileName_;
    std::string linkFile_;
    TitleParts titleParts_;
    std::optional<FunctionUse> modelFunction_;
    std::unique_ptr<VPopupMenu> contextMenu_;
    int constructionCode_ = notBuilt;
    int identity_ = 0;
    bool itemConnected_ = false;
    bool bestModel_ = false;
    bool modelBound_ = true;

    std::optional<Page> page_;
    VBitMap outOfSight_;
    VPort passPort_;
    int openPasses_ = 0;
};

}  // namespace morvalen
