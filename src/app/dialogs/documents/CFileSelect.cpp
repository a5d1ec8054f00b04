/*
 * Lets the user pick or name a document of one of the offered types. The type decides the folder,
 * the extension and the button text; typeChanged applies it and fills the list of existing
 * documents. confirm builds chosen_ from the name field and closes the dialog only if that name
 * can be used. Notes take a path of their own: they are listed from the database, carry a NoteKey
 * and skip the checks on files. Each row of existing_ corresponds to the entry of listed_ with the
 * same index.
 */
#include "app/dialogs/documents/CFileSelect.h"

#include <algorithm>

#include "app/host/Instruments.h"
#include "database/session/InfoDataTable.h"
#include "database/session/QXDatabase.h"
#include "platform/CodePage.h"
#include "platform/MessageSink.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using Id = CFileSelect::Id;

// Windows takes none of these in a file name, and the separators would lead to another folder.
constexpr std::string_view forbiddenInNames = "\\/:*?\"<>|";

Label buttonTextOf(CFileSelect::Mode mode) {
    switch (mode) {
    case CFileSelect::Mode::Open: return "&Öppna"_1252;
    case CFileSelect::Mode::Edit: return "Redigera";
    case CFileSelect::Mode::Delete: return "&Ta bort";
    default: return "S&para";
    }
}

DialogTemplate fileSelectTemplate(const Label& title) {
    using namespace dlg;
    return {title,
            Column{Form{{"Typ:", dropDownList(Id::Type)},
                        {"Existerande:", listBox(Id::Existing).chars(44).lines(12)},
                        {"Namn:", editLine(Id::Name)}}
                       .grow(),
                   okCancelButtons()},
            DialogTemplate::Resizable};
}

/// What the user means by the text of the name field: blanks and control characters at either end are no part
/// of it, also where they were pasted in.
std::string_view nameIn(std::string_view text) {
    // Taken as unsigned, so that letters above 127, such as Å in code page 1252, are not negative
    // and cut off as blanks. The result is a view into the given text.
    const auto isPart = [](unsigned char c) { return c > ' ' && c != '\x7f'; };
    while (!text.empty() && !isPart(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && !isPart(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<ChosenDocument> CFileSelect::runWithMode(VWindow* owner, Mode mode, const Label& title,
                                                       Types types) {
    // The dialog needs a first type to select.
    if (types.empty())
        return std::nullopt;
    CFileSelect dialog(owner, mode, title, types);
    // chosen_ is handed out only after confirm has closed the dialog, so what a refused attempt
    // left in it is not seen.
    return dialog.runModal() ? std::optional(dialog.chosen_) : std::nullopt;
}

std::optional<std::string> CFileSelect::choosePath(VWindow* owner, Mode mode, const Label& title,
                                                   const DocumentType& type) {
    const auto chosen = runWithMode(owner, mode, title, {&type, 1});
    return chosen ? std::optional(chosen->path) : std::nullopt;
}

CFileSelect::CFileSelect(VWindow* owner, Mode mode, const Label& title, Types types)
    : XDialog(fileSelectTemplate(title), owner), mode_(mode), types_(types) {
    // Added in the order of types, so that the selected index, which confirm stores in chosen_,
    // also denotes the type.
    for (const DocumentType& offered : types)
        typeList_.addText(offered.name.str());
    typeList_.selectIndex(0);
    typeList_.setCallbacks([this] { typeChanged(); });
    existing_.setCallbacks([this] { existingSelected(); },
                           [this] {
                               // confirm reads the name field, so the selected line must be copied
                               // there first.
                               existingSelected();
                               confirm();
                           });
    name_.setChangeCallback([this] { nameEdited(); });
    // The first type was selected before the callbacks were set, so its list and button text are
    // brought up here.
    typeChanged();
    name_.setFocus();
}

std::vector<CFileSelect::Listed> CFileSelect::listNotes() {
    std::vector<Listed> notes;
    const std::unique_ptr<InfoDataTable> items = appContext().database().infoGetAll();
    // Without a table the loop does not run and the list is empty.
    for (InfoDataRec item{}; items && items->FillNext(item);) {
        if (item.tag != QXTagNote)
            continue;
        // The line shows the instrument's name where it has one, so the key keeps the code that
        // identifies it. It is moved only after the line has been made from it.
        NoteKey key{item.objectCode, item.date, item.title};
        std::string line = formatText("%s - %s - %s", getObjectNameOrCode(key.code), key.title, key.date);
        notes.push_back({std::move(line), std::move(key)});
    }
    return notes;
}

void CFileSelect::fillExisting(std::string_view prefix) {
    listed_.clear();
    // Notes are listed whole, whatever the prefix.
    if (type().folder == notesFolder) {
        listed_ = listNotes();
    } else {
        for (const std::string& file : files::list(type().folder, "*." + type().extension))
            if (startsWithNoCase(path::stem(file), prefix))
                listed_.push_back({std::string(path::stem(file))});
    }
    // Must come before the texts are copied, or the rows would no longer match the indexes that
    // noteNamed uses.
    std::ranges::stable_sort(listed_, CollatesBefore{}, &Listed::text);

    std::vector<std::string> texts(listed_.size());
    std::ranges::transform(listed_, texts.begin(), &Listed::text);
    existing_.setItems(texts);
}

void CFileSelect::setName(std::string_view path) {
    // A dot in a name that has no extension belongs to the name.
    constexpr std::size_t extensionLength = 4;
    const bool hasExtension = path::extension(path).size() == extensionLength;
    // Quietly, so that a proposed name does not count as edited and typeChanged may still replace
    // it.
    name_.setTextQuietly(hasExtension ? path::stem(path) : path::fileName(path));
    name_.selectAll();
    name_.setFocus();
}

void CFileSelect::typeChanged() {
    fillExisting({});
    // A type without a name of its own clears the one proposed for another type.
    if (mode_ == Mode::Save && !edited_)
        setName(type().defaultName);
    // A button text of the type's own goes before that of the mode.
    setItemText(okId, type().buttonText.str().empty() ? buttonTextOf(mode_) : type().buttonText);
}

void CFileSelect::existingSelected() {
    // Quietly, so that nameEdited does not run and narrow the list down to the line just selected.
    if (existing_.selectedIndex() >= 0)
        name_.setTextQuietly(existing_.selectedText());
}

void CFileSelect::nameEdited() {
    edited_ = true;
    // When saving, the list stays whole, as the name may be a new one.
    if (needsExistingFile() && type().folder != notesFolder)
        fillExisting(name_.getText());
}

/// Two instruments can have the same name, so the selected line goes first.
std::optional<NoteKey> CFileSelect::noteNamed(std::string_view name) const {
    // The line is trimmed like the name, or a title with a blank at its end could not be found
    // again.
    const auto hasName = [&](const Listed& line) { return nameIn(line.text) == name; };
    if (const int selected = existing_.selectedIndex(); selected >= 0 && hasName(listed_[selected]))
        return listed_[selected].note;
    const auto found = std::ranges::find_if(listed_, hasName);
    // Entries for files have no note, so for them the answer is empty even when the name is found.
    return found == listed_.end() ? std::nullopt : found->note;
}

// An existing file is required in the modes that need one. Saving asks before it replaces
// something, and anything but Ok keeps the dialog open.
bool CFileSelect::mayUse(std::string_view path, std::string_view name) const {
    if (needsExistingFile())
        return files::isFile(path);
    if (mode_ != Mode::Save || !files::exists(path))
        return true;
    return showMessage(formatText("Filen finns redan. Ersätt %s?"_1252, name), "Ersätt?"_1252,
                       {MessageIcon::Question, MessageButtons::OkCancel}) == Answer::Ok;
}

void CFileSelect::confirm() {
    const std::string name(nameIn(name_.getText()));
    // The extension is always added: "Q1.2" with the extension "abc" becomes "Q1.2.abc".
    const std::string fileName = name + '.' + type().extension;
    const bool isNote = type().folder == notesFolder;
    chosen_ = {isNote ? type().folder + fileName : path::join(type().folder, fileName),
               typeList_.selectedIndex(), noteNamed(name)};

    // The title of a note that exists may hold any character.
    const bool isName = chosen_.note || (!name.empty() && name.find_first_of(forbiddenInNames) == name.npos);
    // The name is checked first, so the question about replacing a file is not put for a name that
    // is refused anyway. An empty name is refused unless it belongs to a listed note.
    if (isName && (isNote || mayUse(chosen_.path, name))) {
        // A name typed in other letters, or the extension code's capitals, denote a file of its own name.
        if (!isNote)
            chosen_.path = path::asFound(chosen_.path);
        XDialog::endModal();
    } else
        name_.takeFocus();
}

}  // namespace morvalen
