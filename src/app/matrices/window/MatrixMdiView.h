// The document window of a table: it owns the model, holds a table view over it, follows the current item
// or object list unless it is locked, and saves itself in a block.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/dialogs/frame/DocumentWindow.h"
#include "app/matrices/view/MatrixTableView.h"
#include "app/matrices/view/TableOwner.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/draw/VIcon.h"

namespace morvalen {

class MatrixMdiView : public DocumentWindow, public TableOwner {
public:
    V_CLASS(MatrixMdiView, DocumentWindow);

    /// The bits of the window's flags. The stored ones are written as "fLocked", "fShowConf" and "fUseSet".
    enum Flag : int {
        LockItem = 0x1,  ///< the context menu offers "Lås"
        SaveItem = 0x2,  ///< the context menu offers "Spara"
        Locked = 0x4,    ///< the window keeps its object or object list
        ShowConfig = 0x8,
        UsesList = 0x10,  ///< the window follows the object list rather than the current object
        SettingsItem = 0x20,
    };

    /// The model is made, filled and measured; a null model leaves the window without view.
    MatrixMdiView(VMdiAppView& frame, int kind, std::shared_ptr<MatrixTableModel> model,
                  std::string_view title, StyleWord style = 0);
    ~MatrixMdiView() override;

    [[nodiscard]] int kind() const { return kind_; }
    [[nodiscard]] const TableKind& kindInfo() const { return tableKind(kind_); }
    [[nodiscard]] MatrixTableModel* model() const { return model_.get(); }
    /// Null while the window has no model.
    [[nodiscard]] MatrixTableView* view() const { return view_.get(); }
    [[nodiscard]] int flags() const { return flags_; }
    void setFlags(int flags) { flags_ = flags; }
    [[nodiscard]] bool isLocked() const { return (flags_ & Locked) != 0; }
    [[nodiscard]] const std::string& label() const { return label_; }
    [[nodiscard]] const std::string& prompt() const { return prompt_; }
    [[nodiscard]] const std::string& fileName() const { return fileName_; }
    [[nodiscard]] int startWithCurrentList() const { return startWithCurrentList_; }
    /// The specification that the table was made from, for the kinds that have one.
    [[nodiscard]] ParameterBlock* modelBlock() { return modelBlock_ ? &*modelBlock_ : nullptr; }
    void setModelBlock(const ParameterBlock& block) { modelBlock_ = block; }
    /// Written beside the model block by a model sheet.
    void setPortfolioFile(std::string_view path) { portfolioFile_ = path; }
    /// Told as the window is destroyed, once it has left the frame.
    std::function<void()> onDestroyed;

    // The view

    /// A new view over the model, in place of the present one.
    void createTableView();
    void updateTitle(std::string_view extra = {});
    /// The title that the caption starts with while the window has no label.
    void setTitleBase(std::string_view title) {
        baseTitle_ = title;
        updateTitle();
    }
    /// Rebuilds when the model needs it; then the caption.
    bool refreshIfNeeded();

    // Commands

    void copy();
    void cut();
    void paste();
    void deleteMarkedRows();
    void toggleLocked();
    void setName(std::string_view code);
    void setPortfolio(const Portfolio& list);
    /// The table as text, the marked rows or the current one. False when it could not be written, which
    /// is reported unless `quiet`.
    bool saveTable(std::string_view path, bool quiet = false);
    void openChart(std::string_view code);
    void openChartForItem(std::string_view code, std::string_view linkedItem = {});

    // Blocks

    void save(ParameterBlock& block);
    void load(const ParameterBlock& block);
    void savePlacement(ParameterBlock& block) const;
    void restorePlacement(const ParameterBlock& block);
    /// The "Spara" item: under a label and a comment as a file of the table folder, and in TABLES.PB.
    void saveToMenu();
    /// Writes the block as the file of that label and enters it in the table list. False when the file
    /// could not be written, which the block's writer reports.
    bool saveUnderLabel(ParameterBlock& block);

    // TableOwner

    void rebuildView() override;
    void addWindowItems(VPopupMenu& menu) override;
    void showDecorations(bool shown) override { showCaption(shown); }
    [[nodiscard]] bool hasDecorations() const override { return hasCaption(); }

    // DocumentWindow

    bool change(ChangeKind kind, std::intptr_t argument) override;
    void showModelHelp(bool inNewWindow) override {
        if (model_)
            model_->showModelHelp(inNewWindow);
    }
    /// A table made from a chart passes these on to the chart, which may close the table.
    [[nodiscard]] bool hasPeriod() const override { return sourceChart() != nullptr; }
    void changePeriod(ChartPeriod period) override;
    void changePriceStyle(PriceStyle style) override;
    [[nodiscard]] bool canEdit(EditCommand command) const override;
    void edit(EditCommand command) override;
    [[nodiscard]] ExportForm exportForm() const override {
        return view_ ? ExportForm::Text : ExportForm::None;
    }
    bool exportTo(std::string_view path) override { return saveTable(path); }
    [[nodiscard]] bool canPrint() const override { return view_ != nullptr; }
    /// After the table print dialog; marked rows, or all.
    void print() override;
    /// While a job prints.
    bool refuseClose() override;
    bool keyDown(KeyCode key, char character) override;
    bool resized(int width, int height) override;
    bool takeFocus() override;
    /// The feed's notifications go to the view.
    int unhandledMessage(int message, std::intptr_t first, std::intptr_t second) override;

private:
    void placeView();
    [[nodiscard]] DocumentWindow* sourceChart() const;

    int kind_ = 0;
    std::shared_ptr<MatrixTableModel> model_;
    std::unique_ptr<MatrixTableView> view_;
    /// The view that a rebuild replaced, which may still be in one of its own handlers.
    std::unique_ptr<MatrixTableView> retired_;
    std::optional<ParameterBlock> modelBlock_;
    std::string portfolioFile_;
    std::string baseTitle_;
    int flags_ = Locked | UsesList;
    int startWithCurrentList_ = -1;
    std::string fileName_;
    std::string itemSet_;
    std::string label_;
    std::string prompt_;
};

/// The picture in the caption of every table window and of the information browsers.
[[nodiscard]] const VIcon& tableIcon();

/// The table window that holds a view, or null.
[[nodiscard]] MatrixMdiView* tableWindowOf(VWindow* window);

/// A double click on the name of a row with an item: its price chart, or with Ctrl the current item.
void openChartOfRow(MatrixTableView& view, int row);

/// A window-block file that the table list names, in the table folder. The list may come from anywhere,
/// so a name that leads outside the folder, or none, gives an empty path.
[[nodiscard]] std::string tableFilePath(std::string_view file);

}  // namespace morvalen
