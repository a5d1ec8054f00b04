/*
 * Runs the index program around one library handle and the list indices_, which mirrors the
 * indices the library holds. start opens the library and the destructor closes it; in between,
 * changes go to the library first and reach the list only when it accepted them. Many library
 * calls work on a current index, so makeCurrent comes before work on a particular one. runAuto and
 * runPrint are runs over the whole list whose result tells whether everything went well.
 */
#include "indexprog/core/IndexProgram.h"

#include "base/DirectoryPath.h"
#include "database/api/SessionCalls.h"
#include "indexprog/core/IndexLists.h"
#include "indexprog/core/IndexTexts.h"
#include "indexprog/core/IndexTransactions.h"
#include "indexprog/core/TextRoutines.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/MessageSink.h"
#include "platform/TextCase.h"

#include <algorithm>
#include <array>
#include <set>

namespace morvalen::indexprog {
namespace {

constexpr std::string_view nextCodeKey = "NextCodeIdx";

void say(TextId message, std::string_view more = {}, MessageIcon icon = MessageIcon::Warning) {
    showMessage(text(message) + std::string(more), text(Text::Title), {icon});
}

std::string programIniPath() {
    std::array<char, 1024> buffer{};
    // When the database names no INI file, the user is told and the settings folder is used
    // instead, created if need be.
    if (KessaDBGetIniFile(buffer.data(), static_cast<int>(buffer.size())) != 0)
        return buffer.data();
    say(Text::NoIniFile);
    const std::string folder = directoryPath(DirectoryKind::Settings);
    files::createFolders(folder);
    return folder + "morval40.ini";
}

}  // namespace

std::unique_ptr<IndexProgram> IndexProgram::start() {
    std::string iniPath = programIniPath();
    const std::string dataFolder = directoryPath(DirectoryKind::Data);
    if (dataFolder.empty()) {
        say(Text::BadPathsIn, iniPath + " !", MessageIcon::Error);
        return nullptr;
    }
    // Opened last, so the earlier return has no handle to close; from here on the IndexProgram
    // owns it.
    const QXPortHandle handle = QXPortInit((dataFolder + "PDBA").c_str(), (dataFolder + "QXDATA").c_str());
    if (handle == nullptr) {
        say(Text::NoLibrary, {}, MessageIcon::Error);
        return nullptr;
    }
    return std::unique_ptr<IndexProgram>(new IndexProgram(std::move(iniPath), handle));
}

IndexProgram::IndexProgram(std::string iniPath, QXPortHandle handle)
    : iniPath_(std::move(iniPath)),
      handle_(handle),
      indices_(AllIndices(handle, maxIndicesAtStart)),
      nextCodeIdx_(IniFile(iniPath_).getInt(iniSection, nextCodeKey, 1)) {}

IndexProgram::~IndexProgram() {
    // The counter is written back here alone, so a code number used during the run is kept for the
    // next one.
    IniFile(iniPath_).setInt(iniSection, nextCodeKey, nextCodeIdx_);
    QXPortExit(handle_);
}

void IndexProgram::makeCurrent(std::size_t position) const {
    // A position outside the list leaves the library's current index as it was.
    if (position < indices_.size())
        QXPortSetFond(handle_, indices_[position].Data()->Code);
}

bool IndexProgram::canAddNew() const {
    if (indices_.size() < maxIndices)
        return true;
    say(Text::TooManyIndices);
    return false;
}

std::optional<std::size_t> IndexProgram::addNew(const FondRec& edited, RecalcNotice* notice) {
    for (const FondRec& index : indices_) {
        if (index.Code() == edited.Code()) {
            say(Text::CodeExists);
            return std::nullopt;
        }
    }
    // canAddNew tells the user itself; a refusal by the library is answered without a message.
    if (!canAddNew() || QXPortAddFond(handle_, edited.Data()) == 0)
        return std::nullopt;
    indices_.push_back(edited);
    Recalculate(handle_, edited.Name(), true, std::nullopt, notice);
    // The counter moves on only when the suggested code was kept: at 3, adding "FOND3" makes it 4,
    // while a code of the user's own leaves it at 3.
    if (edited.Code() == "FOND" + std::to_string(nextCodeIdx_))
        ++nextCodeIdx_;
    return indices_.size() - 1;
}

bool IndexProgram::storeEdited(std::size_t position, const FondRec& edited) {
    // The same library call stores a new and an edited index. The list changes only after it
    // succeeds.
    if (position >= indices_.size() || QXPortAddFond(handle_, edited.Data()) == 0)
        return false;
    indices_[position] = edited;
    return true;
}

bool IndexProgram::remove(std::size_t position) {
    if (position >= indices_.size())
        return false;
    const FondRec index = indices_[position];
    if (showMessage(text(Text::DeleteQuestion) + "\"" + index.Name() + "\"?", text(Text::Title),
                    {MessageIcon::Question, MessageButtons::YesNo}) != Answer::Yes)
        return false;
    if (QXPortDelFond(handle_, index.Data()) == 0)
        return false;
    // The INI file keeps a key named by the index's code; it goes only once the library has
    // deleted the index.
    IniFile(iniPath_).removeKey(iniSection, index.Code());
    indices_.erase(indices_.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

void IndexProgram::recalculateFrom(std::size_t position, TIndexDate date, RecalcNotice* notice) const {
    makeCurrent(position);
    // `at` throws for a position outside the list, which makeCurrent lets pass.
    Recalculate(handle_, indices_.at(position).Name(), false, date, notice);
}

bool IndexProgram::runAuto(RecalcNotice* notice) {
    // With no index there is nothing to update, which counts as success.
    if (indices_.empty())
        return true;
    makeCurrent(0);
    const UpdateChoice everyIndex{.all = true, .recalcAll = false, .fromText = {}};
    return UpdateIndices(handle_, indices_.front(), iniPath_, everyIndex, notice) == UpdateOutcome::Updated;
}

std::vector<PrintFiles> PrintFileNames(const std::vector<std::string>& indexNames) {
    // The names that the indices would get without numbers. They are collected first, so that a
    // numbered name never takes one that a later index has by itself. Case is ignored, so names
    // differing just in case count as the same.
    std::set<std::string, LessNoCase> own;
    for (const std::string& name : indexNames) {
        own.insert(TransactionsFileName(name));
        own.insert(ValueTableFileName(name));
    }
    std::set<std::string, LessNoCase> taken;
    const auto take = [&](const std::string& name) {
        std::string chosen = name;
        const std::size_t dot = name.rfind('.');
        // Two indices "Sverige A" and "Sverige B" both ask for "Sverigtr.txt"; the second gets
        // "Sverigtr_2.txt". The number goes before the last dot, so a name that is taken must
        // contain one.
        for (int number = 2; taken.contains(chosen); ++number) {
            chosen = name.substr(0, dot) + "_" + std::to_string(number) + name.substr(dot);
            if (own.contains(chosen))
                chosen = name;  // another index's own name: try the next number
        }
        taken.insert(chosen);
        return chosen;
    };
    std::vector<PrintFiles> files;
    for (const std::string& name : indexNames) {
        PrintFiles names;
        names.transactions = take(TransactionsFileName(name));
        names.valueTable = take(ValueTableFileName(name));
        files.push_back(names);
    }
    return files;
}

bool IndexProgram::runPrint() const {
    std::vector<std::string> names;
    for (const FondRec& index : indices_)
        names.push_back(index.Name());
    const std::vector<PrintFiles> files = PrintFileNames(names);
    bool saved = true;
    for (std::size_t position = 0; position < indices_.size(); ++position) {
        // Both the transactions and the value table are read from the library's current index.
        makeCurrent(position);
        const std::string& name = names[position];
        const IndexTransactions transactions(handle_, name, true);
        const ValueTable values = BuildValueTable(handle_);
        // The save stands before `&& saved`, so that an earlier failure does not keep later files
        // from being written.
        saved = SaveTextFile(files[position].transactions, TransactionsFileText(transactions.lines()), true,
                             name) &&
                saved;
        saved = SaveTextFile(files[position].valueTable, ValueTableFileText(values), true, name) && saved;
        // Files with undefined values are written all the same; the user is warned and the run
        // answers false.
        const bool defined =
            values.defined && std::ranges::all_of(transactions.lines().lines(), &ListLine::defined);
        if (!defined)
            say(Text::UndefinedValues, name);
        saved = saved && defined;
    }
    return saved;
}

}  // namespace morvalen::indexprog
