// The window that lists information items and notes as a table, with the text of the current row above it.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/frame/DocumentWindow.h"
#include "app/matrices/info/InfoBrowserModel.h"
#include "app/matrices/info/TxInfoEditor.h"
#include "app/matrices/view/MatrixTableView.h"
#include "app/matrices/view/TableOwner.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/draw/VFont.h"

namespace morvalen {

class InfoBrowser : public DocumentWindow, public TableOwner, private InfoTextOwner {
public:
    V_CLASS(InfoBrowser, DocumentWindow);

    /// The numbers are the view kinds of the table framework.
    enum ViewKind : int { ListView = 8, ReportView = 11 };

    /// The information browser, or with `notes` the notes browser; a block of `save` gives place, font and
    /// table settings.
    InfoBrowser(VMdiAppView& frame, bool notes, const ParameterBlock* saved = nullptr,
                StyleWord style = newDocumentStyle());
    /// A report browser: the text of a profit report, with its trades as a table. `axis` is the time axis of
    /// the tested series, which the trades index. A report that cannot be read leaves both empty.
    InfoBrowser(VMdiAppView& frame, std::string_view reportPath, std::string_view title,
                std::span<const Time> axis, StyleWord style = newDocumentStyle());
    ~InfoBrowser() override;

    /// Enters the view kind in the table framework, once.
    static void registerViewKind();

    [[nodiscard]] bool isNotesBrowser() const { return notes_; }
    [[nodiscard]] bool isReportBrowser() const { return model_ == nullptr; }
    /// Of a list browser.
    [[nodiscard]] InfoBrowserMTM& model() const { return *model_; }
    /// What the table view shows: the list, or the report's trades.
    [[nodiscard]] MatrixTableModel& table() const { return *table_; }
    [[nodiscard]] MatrixTableView* view() const { return view_.get(); }
    [[nodiscard]] TxInfoEditor& textPane() { return text_; }

    /// The text of the current row in the pane; the pane empties when the row's item is gone.
    void showItemText(int row);
    /// Edits the row's own item. True when it was stored.
    bool editRow(int row);
    /// Deletes the marked rows, or the current one, after asking.
    void deleteMarkedItems();
    /// With Ctrl the object becomes current; otherwise its chart opens.
    void openObject(int row);
    /// The current row's item in a news viewer.
    void showDocument();
    /// The settings dialog; a confirmed change refills the table.
    void editSettings();
    /// Refills the table.
    void reload();

    void save(ParameterBlock& block) const;
    void restore(const ParameterBlock& block);
    void chooseFont() override;
    [[nodiscard]] bool hasCaptionKeys() const override { return true; }
    [[nodiscard]] bool captionShown() const override { return hasCaption(); }
    void showCaptionFromText(bool shown) override { showCaption(shown); }

    // TableOwner

    void rebuildView() override;
    void showDecorations(bool shown) override { showCaption(shown); }
    [[nodiscard]] bool hasDecorations() const override { return hasCaption(); }

    // DocumentWindow

    bool change(ChangeKind kind, std::intptr_t argument) override;
    [[nodiscard]] bool canEdit(EditCommand command) const override;
    void edit(EditCommand command) override;
    [[nodiscard]] bool canPrint() const override {
        return view_ && (isReportBrowser() || view_->currentRow() >= 0);
    }
    void print() override;
    bool keyDown(KeyCode key, char character) override;
    bool resized(int width, int height) override;
    bool takeFocus() override;

private:
    void createTextPane();
    void createTableView();
    void placeChildren();
    bool storeEdited(const InfoDataRec& old, const InfoDataRec& edited, const std::string& text);

    bool notes_ = false;
    std::shared_ptr<InfoBrowserMTM> model_;
    std::shared_ptr<MatrixTableModel> table_;
    std::unique_ptr<MatrixTableView> view_;
    std::unique_ptr<MatrixTableView> retired_;
    TxInfoEditor text_{*this, TxInfoEditor::Kind::BrowserPane};
    VFont font_;
};

}  // namespace morvalen
