// The object-list editor: objects move from the list of all objects into the list being edited, which is
// ordered, sorted, saved as a set file and printed. Each line keeps its object's code.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <functional>
#include <memory>
#include <optional>

#include "dbmanager/main/FormKit.h"
#include "dbmanager/objects/TFrmGetObj.h"
#include "tools/common/lists/ObjectList.h"
#include "tools/common/widgets/TSmartListBox.h"

namespace morvalen::kasdb {

/// The small window of a print run, with its cancel button.
class TFrmPrint : public QDialog {
public:
    explicit TFrmPrint(QWidget* parent);
    void SetTexts(const std::string& title, const std::string& message);
    void SetPage(int page);
    [[nodiscard]] bool cancelled() const { return cancelled_; }
    void start();

    QLabel* MsgLabel;
    QLabel* PageLabel;
    QPushButton* BtnCancel;

private:
    bool cancelled_ = false;
};

class TFrmEditObjList : public ManagerDialog {
public:
    TFrmEditObjList(QWidget* parent, tools::TKessaDB& db);

    /// The list's place: a save puts the new file list there.
    void SetObjList(std::unique_ptr<tools::TObjectList>* place) { place_ = place; }
    void SetEditMode(bool edit) { editMode_ = edit; }
    /// Told the path of every saved file.
    std::function<void(const std::string&)> onSaved;
    /// Asks for the file to save as: the starting folder and the proposed name; nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& folder, const std::string& name)> chooseFile;

    int exec() override;
    /// The save dialog and the writing: true when written, or when the user chose not to replace a file.
    bool SaveList();
    void Print();

    tools::TSmartListBox* AllObjBox;
    QListWidget* ObjListBox;
    QPushButton* BtnRight;
    QPushButton* BtnLeft;
    QPushButton* BtnSave;
    QPushButton* BtnSort;
    QPushButton* BtnPrint;
    QPushButton* BtnClose;
    QPushButton* BtnUp;
    QPushButton* BtnDown;
    QLabel* FileLabel;
    TFrmPrint* printWindow;

private:
    void addLine(int before, const std::string& name, const std::string& code);
    void moveRight();
    void moveLeft();
    void sortLines();
    void moveLine(int by);
    void enableListButtons(bool on);
    void followSelection();
    [[nodiscard]] std::string fileName() const;
    [[nodiscard]] std::optional<std::string> askFile(const std::string& folder, const std::string& name);
    void reject() override;

    tools::TKessaDB* db_;
    FilterPager pager_;
    std::unique_ptr<tools::TObjectList>* place_ = nullptr;
    bool editMode_ = true;
    bool unchanged_ = true;
};

}  // namespace morvalen::kasdb
