// The object chooser: all instruments of the database in a smart list box, from which the user picks the
// objects of a new current list, or the one object whose code is wanted.
#pragma once

#include <memory>

#include "dbmanager/main/FormKit.h"
#include "tools/common/lists/ObjectList.h"
#include "tools/common/widgets/TSmartListBox.h"

namespace morvalen::kasdb {

/// The owner's side of a smart list box over the session's filter, which stays where it was last moved.
class FilterPager {
public:
    explicit FilterPager(tools::TKessaDB& db) : db_(&db) {}
    void connect(tools::TSmartListBox& box);
    void forget() { lastIndex_ = 0; }

    void GotoIndex(int index);
    void GetItem(std::string& item);
    void GetNames(std::vector<std::string>& names, int count);
    void Search(const std::string& text, int& newIndex, tools::TSmartListBoxStatus& status);

private:
    tools::TKessaDB* db_;
    int lastIndex_ = 0;
};

class TFrmGetObj : public ManagerDialog {
public:
    TFrmGetObj(QWidget* parent, tools::TKessaDB& db);

    void SetList(std::unique_ptr<tools::TObjectList>* place) { place_ = place; }
    /// Several objects for the current list, or one for the translation of a name.
    void SetMode(bool multiple) { multiple_ = multiple; }
    void SetDefault(const std::string& text) { defaultText_ = text; }
    int exec() override;

    tools::TSmartListBox* AllObjBox;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

private:
    void accept() override;

    tools::TKessaDB* db_;
    FilterPager pager_;
    std::unique_ptr<tools::TObjectList>* place_ = nullptr;
    bool multiple_ = true;
    std::string defaultText_;
};

/// The codes of the marked items, or else of the current item, by their rows in the instrument table.
[[nodiscard]] std::vector<std::string> chosenCodes(tools::TKessaDB& db, const tools::TSmartListBox& box);

}  // namespace morvalen::kasdb
