// The price-data editor: one object's days in a grid, a value box to type into, closing, opening, adding
// and deleting days, the object's splits, and printing. Nothing reaches the database before saving.
#pragma once

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <functional>
#include <memory>

#include "dbmanager/core/Global.h"
#include "dbmanager/core/Settings.h"
#include "dbmanager/core/prices/PriceEditor.h"
#include "dbmanager/main/FormKit.h"
#include "tools/common/lists/ObjectList.h"

namespace morvalen::kasdb {

class TCheckData;
class TErrList;
class TFrmDataPrint;
class TFrmLoad;
class TFrmNewData;
class TFrmPrint;
class TFrmShowSplits;

/// The grid's rows, as texts only when they are shown. Grid row n is the model's row n - 1.
class PriceModel : public QAbstractTableModel {
public:
    // The model keeps the address of the rows and no copy, so the rows must outlive it, and a
    // change to them shows up without being handed over again.
    explicit PriceModel(PriceRows& rows) : rows_(&rows) {}
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    void reset();
    void rowChanged(int gridRow);

private:
    // Borrowed, not owned; set once by the constructor and never null, since it comes from a
    // reference.
    PriceRows* rows_;
};

class TFrmEditData : public ManagerDialog {
public:
    TFrmEditData(QWidget* parent, tools::TRawData& raw, Settings& settings);
    // The form owns the model through model_, while the objects given to the setters below stay
    // with their owners.
    ~TFrmEditData() override;

    // These setters just store what they get. The pointers are null until then, and whatever they
    // point to has to stay alive while the form uses it.
    void SetDBObj(tools::TKessaDB* db) { db_ = db; }
    void SetObjList(tools::TObjectList* list) { list_ = list; }
    void SetBrowseMode(bool browse) { browse_ = browse; }
    void SetErrList(TErrList* errors) { errors_ = errors; }
    void SetCheckData(TCheckData* check) { check_ = check; }
    int exec() override;

    // Hands out the form's own editor, not a copy, so a change made through it alters the state
    // this form works on. The reference is good for as long as the form lives.
    [[nodiscard]] PriceEditor& editor() { return editor_; }
    /// The current cell, in the grid's numbering.
    [[nodiscard]] int currentRow() const;
    [[nodiscard]] int currentColumn() const;
    void SelectCell(int row, int column);

    // The widget pointers have no default value here, so the constructor has to set each one
    // before anything reads it.
    QLabel* ObjNameLabel;
    QTableView* StringGrid;
    QLineEdit* EditDataBox;
    QCheckBox* ClosedDayBox;
    QCheckBox* ZeroToStarBox;
    QCheckBox* AdjustDataBox;
    QLabel* DayInfoLabel;
    QLabel* ColRowLabel;
    QPushButton* BtnNext;
    QPushButton* BtnPrev;
    QPushButton* BtnSave;
    QPushButton* BtnNew;
    QPushButton* BtnDel;
    QPushButton* BtnSplit;
    QPushButton* BtnPrint;
    QPushButton* BtnClose;
    TFrmNewData* FrmNewData;
    TFrmShowSplits* FrmShowSplits;
    TFrmLoad* FrmLoad;
    TFrmDataPrint* FrmDataPrint;
    TFrmPrint* FrmPrint;

private:
    enum class SaveResult { GoOn, Stay };

    void LoadGrid();
    void emptyState();
    void EnableEditing(bool on);
    void ShowCurrentCell();
    bool CommitValue();
    bool LeaveRow(bool forced);
    SaveResult SaveChanges(const TextId& question, MessageKind kind);
    void cellChanged(int row, int column);
    void valueKey(int key);
    void closedDayClicked();
    void deleteDay();
    void newDay();
    void editDay(int row);
    void step(bool forward);
    void adjustToggled();
    void splits();
    void print();
    void closeForm();
    void afterDialog(int written);
    void ScrollToCurrent();
    void updateErrorButtons();
    // Private here, yet still reached through the virtual call in the base class: QDialog calls
    // reject() for Escape and when its window is closed.
    void reject() override;
    bool eventFilter(QObject* object, QEvent* event) override;

    tools::TRawData* raw_;
    Settings* settings_;
    PriceEditor editor_;
    // Members are destroyed in reverse order, so the model goes before editor_. Keep it declared
    // after the editor.
    std::unique_ptr<PriceModel> model_;
    tools::TKessaDB* db_ = nullptr;
    tools::TObjectList* list_ = nullptr;
    TErrList* errors_ = nullptr;
    TCheckData* check_ = nullptr;
    // Browsing is the default; a caller that wants otherwise has to say so with
    // SetBrowseMode(false).
    bool browse_ = true;
    bool empty_ = true;
    bool loading_ = false;
    bool printing_ = false;
    bool moving_ = false;
    bool pressed_ = false;
    bool skipCommit_ = false;
    // In the grid's numbering, where row 1 is the model's row 0.
    int lastRow_ = 1;
    int lastColumn_ = 1;
    std::string oldValue_;
};

}  // namespace morvalen::kasdb
