/*
 * Keeps one current object list together with the kind and name that describe it, and runs the
 * commands that replace, clear or delete it. A new list is built apart and moved into list_ only
 * once it is usable, so a set file that cannot be read leaves the old list standing. list_, kind_
 * and listName_ have to change together; code that swaps the list through listPlace() must call
 * listSaved() or setChosen() afterwards to bring the other two in line.
 */
#include "dbmanager/core/Manager.h"

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

// Only these two spellings pass: "a.Qxs" is refused. Unlike History::isSetFile, the path need not
// start with a slash.
bool hasSetExtension(std::string_view path) {
    return path.ends_with(".QXS") || path.ends_with(".qxs");
}

std::string fileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Manager::Manager(tools::TKessaDB& db) : db_(&db), ini_(tools::OpenIniFile("KASDB.INI")) {
    settings_.read(ini_);
    // CheckMsg holds its default until the settings are read, so it is handed on only after that.
    setConfirmations(settings_.CheckMsg);
    history_.read(ini_);
}

Manager::~Manager() {
    if (!saveOnExit_)
        return;
    // The two writes are separate updates of the same file and touch different sections, so
    // neither replaces the keys of the other.
    settings_.write(ini_);
    history_.write(ini_);
}

std::string Manager::status() const {
    switch (kind_) {
    case ListKind::None: return " " + GetDbText(Text::NoCurrentList);
    case ListKind::Object: return " " + GetDbText(Text::ObjectStatus) + " " + listName_;
    case ListKind::SetFile: return " " + GetDbText(Text::ListStatus) + " " + listName_;
    case ListKind::Standard: return " " + GetDbText(Text::StandardListStatus);
    }
    return {};
}

std::string Manager::setName(std::string_view path) {
    const std::string name = fileName(path);
    // The name is cut at its first dot, not its last: "/a/b/mina.old.qxs" gives "MINA". Without a
    // dot the whole name stays.
    return toUpper(std::string_view(name).substr(0, name.find('.')));
}

void Manager::dropList() {
    list_.reset();
    kind_ = ListKind::None;
    listName_ = "-";
}

void Manager::becomeObject(std::unique_ptr<tools::TObjectList> list, const std::string& name) {
    list_ = std::move(list);
    kind_ = ListKind::Object;
    listName_ = name;
    // The history holds the object's name, not its code; reopen looks the code up again from the
    // name.
    history_.add(name);
}

void Manager::becomeSetFile(std::unique_ptr<tools::TObjectList> list, std::string_view path) {
    list_ = std::move(list);
    kind_ = ListKind::SetFile;
    listName_ = setName(path);
    // The history needs the full path to open the file again, while listName_ is only the short
    // name in capitals.
    history_.add(path);
}

void Manager::startWith(std::string_view code) {
    chooseObject(toUpper(code));
}

bool Manager::chooseObject(std::string_view code) {
    std::string name;
    // The look-up comes before anything is built or replaced, so an unknown code leaves the
    // current list, its name and the history as they were.
    if (!db_->GetObjName(code, name) || name.empty())
        return false;
    auto list = std::make_unique<tools::TMemObject>(*db_, true);
    list->Add(code);
    becomeObject(std::move(list), name);
    return true;
}

void Manager::setChosen(std::unique_ptr<tools::TObjectList> list) {
    if (!list || list->Count() == 0) {
        dropList();
        return;
    }
    std::string name;
    // First has to run before GetName, which reads the object the list stands on; the comma drops
    // First's own result. A single object whose name cannot be read is treated as a standard list
    // below, and that kind never enters the history.
    if (list->Count() == 1 && (list->First(), list->GetName(name))) {
        becomeObject(std::move(list), name);
        return;
    }
    list_ = std::move(list);
    kind_ = ListKind::Standard;
    listName_ = "standard";
}

void Manager::listSaved() {
    if (!list_ || !list_->IsFile()) {
        dropList();
        return;
    }
    kind_ = ListKind::SetFile;
    listName_ = setName(list_->GetFileName());
}

void Manager::refreshObjectName() {
    if (kind_ != ListKind::Object || !list_)
        return;
    std::string name;
    list_->First();
    // A failed or empty read keeps the old name on show. The history entry is not renamed here.
    if (list_->GetName(name) && !name.empty())
        listName_ = name;
}

bool Manager::openSetFile(std::string_view path, const NamelessHandler& removeNameless) {
    const std::string caption = GetDbText(Text::ChooseList);
    if (!files::isFile(path)) {
        ShowMsg(formatText(GetDbText(Text::FileMissing), path), caption, InformationOk);
        return false;
    }
    if (!hasSetExtension(path)) {
        ShowMsg(GetDbText(Text::OnlyOpenQxs), caption, InformationOk);
        return false;
    }
    auto list = std::make_unique<tools::TFileObject>(*db_, true);
    if (!list->LoadFromFile(path)) {
        // The list that was current stays so.
        ShowMsg(formatText(GetDbText(Text::UnreadableList), path), caption, InformationOk);
        return false;
    }
    // The walk stops at the first nameless object and hands over the whole list once. It does not
    // go on afterwards, because the handler may have removed objects under it.
    for (bool more = list->Count() > 0 && list->First(); more; more = list->Next()) {
        std::string name;
        if (list->GetName(name) && name.empty()) {
            if (removeNameless)
                removeNameless(*list);
            break;
        }
    }
    // Counted after the handler, which may have emptied the list. The file itself was read, so the
    // result is true, although no list is current afterwards.
    if (list->Count() == 0) {
        dropList();
        ShowMsg(formatText(GetDbText(Text::EmptyListFile), fileName(path)), GetDbText(Text::EmptyList),
                InformationOk);
        return true;
    }
    // The walk above left the list at some other object, so it is set back to the first.
    list->First();
    becomeSetFile(std::move(list), path);
    return true;
}

bool Manager::reopen(std::size_t index, const NamelessHandler& removeNameless) {
    if (index >= history_.entries().size())
        return false;
    // This must be a copy: opening the entry moves it to the top of the history, and a reference
    // to place 2 would then show another entry's text.
    const std::string entry = history_.entries()[index];
    if (History::isSetFile(entry))
        return openSetFile(entry, removeNameless);
    std::string code;
    // Either step may fail, the name without a code or the code without a name, and both end in
    // the same message.
    if (db_->GetObjCode(entry, code) && chooseObject(code))
        return true;
    ShowMsg(formatText(GetDbText(Text::ObjectMissing), entry), GetDbText(Text::Open), InformationOk);
    return false;
}

bool Manager::deleteObjects(const std::function<void(int)>& progress) {
    if (!list_)
        return false;
    const std::string caption = GetDbText(Text::DeleteObjects);
    // A set file is asked about as a list even when it holds a single object. Its name is stored
    // in capitals, hence the lower case in the question.
    const bool several = kind_ == ListKind::SetFile || list_->Count() > 1;
    const std::string question = several ? formatText(GetDbText(Text::DeleteListObjects), toLower(listName_))
                                         : formatText(GetDbText(Text::DeleteObject), listName_);
    if (ShowMsg(question, caption, YesNoDefaultNo) != ResultYes)
        return false;
    std::vector<std::string> failed;
    const int count = list_->Count();
    int done = 0;
    if (progress)
        progress(0);
    for (bool more = count > 0 && list_->First(); more; more = list_->Next()) {
        std::string code;
        list_->GetCode(code);
        if (!db_->DelObject(code))
            failed.push_back(code);
        ++done;
        // Whole percent, rounded down: three objects give 33, 66 and 100. The loop is not entered
        // when count is 0, so the division is never by zero.
        if (progress)
            progress(done * 100 / count);
    }
    // Only now, after the walk over list_ and the last use of listName_. The list goes even when
    // some of its objects could not be deleted.
    dropList();
    // Fewer failures than objects means at least one was deleted; otherwise the Reload key is left
    // alone.
    if (failed.size() < static_cast<std::size_t>(count))
        tools::OpenIniFile("QXSETUP.INI").setString("VPR", "Reload", "1");
    if (!failed.empty()) {
        std::string codes;
        for (const std::string& code : failed)
            codes += (codes.empty() ? "" : ", ") + code;
        ShowMsg(formatText(GetDbText(Text::NotDeleted), codes), caption, WarningOk);
    }
    return failed.size() < static_cast<std::size_t>(count);
}

bool Manager::deleteSetFile(std::string_view path) {
    const std::string caption = GetDbText(Text::DeleteList);
    if (!hasSetExtension(path)) {
        ShowMsg(GetDbText(Text::OnlyDeleteQxs), caption, InformationOk);
        return false;
    }
    if (!files::isFile(path)) {
        ShowMsg(formatText(GetDbText(Text::ListMissing), path), caption, InformationOk);
        return false;
    }
    if (ShowMsg(formatText(GetDbText(Text::DeleteListFile), path), caption, YesNoDefaultNo, true) !=
        ResultYes)
        return false;
    if (!files::remove(path)) {
        ShowMsg(formatText(GetDbText(Text::FileNotDeleted), path), caption, WarningOk);
        return false;
    }
    // If the deleted file is the one behind the current list, that list goes too. The paths are
    // compared without regard to case.
    if (list_ && list_->IsFile() && equalNoCase(list_->GetFileName(), path))
        dropList();
    return true;
}

}  // namespace morvalen::kasdb
