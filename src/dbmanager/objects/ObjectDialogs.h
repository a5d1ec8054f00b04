// The dialogs on single objects of the register: editing and adding, names and codes of chosen objects, the
// name of a typed code, and removing nameless objects from the current list.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <array>
#include <memory>
#include <optional>

#include "dbmanager/main/FormKit.h"
#include "tools/common/lists/ObjectList.h"

namespace morvalen::kasdb {

/// Shows an object's name, code and price file; the code is looked up only for a bare name.
void ShowObjectInfo(QWidget* parent, tools::TKessaDB& db, const std::string& name, const std::string& code);

/// Edits the objects of the current list, or adds one.
class TFrmEditObj : public ManagerDialog {
public:
    TFrmEditObj(QWidget* parent, tools::TKessaDB& db);

    void SetObjList(tools::TObjectList* list) { list_ = list; }
    void SetEditMode(bool edit) { editMode_ = edit; }
    /// The name of the object that was added.
    [[nodiscard]] std::string GetObjName() const;
    int exec() override;

    QLineEdit* NameEdit;
    QLineEdit* CodeEdit;
    /// Country, sector, market and type.
    std::array<QComboBox*, 4> Combos{};
    QPushButton* BtnSaveOK;
    QPushButton* BtnNext;
    QPushButton* BtnPrev;
    QPushButton* BtnCloseCancel;

    /// True when the object was written.
    bool SaveObject();

private:
    struct Attribute {
        int group = 0;
        /// The stored value, when no item shows it and the user has not picked another.
        std::optional<int> kept;
    };

    void fillCombo(std::size_t index);
    void LoadCurrent();
    void move(bool forward);
    void takeSnapshot();
    [[nodiscard]] std::array<QString, 6> fields() const;
    [[nodiscard]] bool changed() const { return fields() != snapshot_; }
    [[nodiscard]] int valueOf(std::size_t index) const;
    void setValue(std::size_t index, int value);
    void enableBrowsing();
    void reject() override;

    tools::TKessaDB* db_;
    tools::TObjectList* list_ = nullptr;
    bool editMode_ = true;
    std::array<Attribute, 4> attributes_{};
    std::array<QString, 6> snapshot_{};
};

/// Names and codes of the chosen objects, a line each.
class TFrmNameToCode : public ManagerDialog {
public:
    TFrmNameToCode(QWidget* parent, tools::TKessaDB& db);
    void SetObjList(tools::TObjectList* list) { list_ = list; }
    int exec() override;

    /// "%-30s      %s" of a name and its code.
    [[nodiscard]] static std::string line(const std::string& name, const std::string& code);
    [[nodiscard]] static std::string StripTrailing(std::string text);

    QListWidget* InfoBox;
    QPushButton* BtnClose;

private:
    tools::TKessaDB* db_;
    tools::TObjectList* list_ = nullptr;
};

/// The name of a typed code, as it is typed.
class TFrmCodeToName : public ManagerDialog {
public:
    TFrmCodeToName(QWidget* parent, tools::TKessaDB& db);
    int exec() override;

    QLineEdit* CodeEdit;
    QLineEdit* NameEdit;
    QPushButton* BtnClose;
};

/// The codes of the current list whose objects have no name, to be removed from the list.
class TFrmErrObj : public ManagerDialog {
public:
    TFrmErrObj(QWidget* parent, tools::TKessaDB& db);
    void SetObjList(tools::TObjectList* list) { list_ = list; }
    int exec() override;

    QListWidget* CodeBox;
    QPushButton* BtnDelAll;
    QPushButton* BtnDel;
    QPushButton* BtnClose;

private:
    void updateButtons();

    tools::TKessaDB* db_;
    tools::TObjectList* list_ = nullptr;
};

}  // namespace morvalen::kasdb
