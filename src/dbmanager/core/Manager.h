// The database manager without its window: the session, the settings, the current object list, the history
// and the name of the list that the status line shows, and the commands on them that ask no window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dbmanager/core/History.h"
#include "dbmanager/core/Settings.h"
#include "platform/IniFile.h"
#include "tools/common/lists/ObjectList.h"
#include "tools/common/session/TKessaDB.h"

namespace morvalen::kasdb {

/// What the current list is.
enum class ListKind { None, Object, SetFile, Standard };

class Manager {
public:
    /// Reads KASDB.INI of the settings folder.
    explicit Manager(tools::TKessaDB& db);
    Manager(const Manager&) = delete;
    /// Writes the settings and the history back, unless the run ends before it began.
    ~Manager();
    void endWithoutSaving() { saveOnExit_ = false; }

    [[nodiscard]] tools::TKessaDB& db() const { return *db_; }
    [[nodiscard]] Settings& settings() { return settings_; }
    [[nodiscard]] const IniFile& ini() const { return ini_; }
    [[nodiscard]] History& history() { return history_; }
    /// Null without a current list.
    [[nodiscard]] tools::TObjectList* list() const { return list_.get(); }
    /// The place of the current list, which the list editor replaces.
    [[nodiscard]] std::unique_ptr<tools::TObjectList>& listPlace() { return list_; }
    [[nodiscard]] ListKind kind() const { return kind_; }
    /// The object's name, the set's name in capitals, "standard", or "-".
    [[nodiscard]] const std::string& listName() const { return listName_; }
    /// The right pane of the status line.
    [[nodiscard]] std::string status() const;

    /// The first argument of the command line names an object.
    void startWith(std::string_view code);
    /// Makes the object the current list; false, with nothing changed, when the register lacks it.
    bool chooseObject(std::string_view code);
    /// The result of the object chooser.
    void setChosen(std::unique_ptr<tools::TObjectList> list);
    /// After the list editor saved: the list in the place is a set file.
    void listSaved();
    /// After the object editor: a single object's name may have changed.
    void refreshObjectName();
    /// Forgets the current list.
    void dropList();

    /// Asked with the loaded list when it holds an object without a name.
    using NamelessHandler = std::function<void(tools::TObjectList&)>;
    /// Opens a set file as the current list, telling the user what failed; false then.
    bool openSetFile(std::string_view path, const NamelessHandler& removeNameless);
    /// Reopens the history's entry.
    bool reopen(std::size_t index, const NamelessHandler& removeNameless);
    /// Asks, then deletes the objects of the current list from the database; `progress` gets 0 to 100.
    /// True when anything was deleted.
    bool deleteObjects(const std::function<void(int)>& progress);
    /// Asks, then deletes an object-list file.
    bool deleteSetFile(std::string_view path);

    /// "mina" of "/a/b/mina.qxs", as the status line shows a set in capitals.
    [[nodiscard]] static std::string setName(std::string_view path);

private:
    void becomeObject(std::unique_ptr<tools::TObjectList> list, const std::string& name);
    void becomeSetFile(std::unique_ptr<tools::TObjectList> list, std::string_view path);

    tools::TKessaDB* db_;
    IniFile ini_;
    Settings settings_;
    History history_;
    std::unique_ptr<tools::TObjectList> list_;
    ListKind kind_ = ListKind::None;
    std::string listName_ = "-";
    bool saveOnExit_ = true;
};

}  // namespace morvalen::kasdb
