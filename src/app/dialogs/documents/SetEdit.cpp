/*
 * Edits an object list by moving instruments from a source list to a target list. Operations that
 * change the target build a new vector and hand it to changeTarget, which notes whether anything
 * differs, refills the list and refreshes the buttons. Selecting in one list selects the same
 * codes in the other. Files are written by saveTo, either from Save As or when OK closes a changed
 * list, and the caller's list is then loaded from the saved file.
 */
#include "app/dialogs/documents/SetEdit.h"

#include <algorithm>
#include <set>

#include "app/dialogs/choosers/GetVpr.h"
#include "app/dialogs/documents/CFileSelect.h"
#include "app/dialogs/documents/DocumentTexts.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/host/lists/Portfolio.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using Id = SetEdit::Id;

constexpr int helpTopic = contextNumber(HelpContext::ObjectListEditor);
// The row above the files in the source choice. It must stay 0, since a row greater than it is
// taken to be a file and a failed search gives -1.
constexpr int allInstrumentsChoice = 0;

DialogTemplate editorTemplate() {
    using namespace dlg;
    const auto side = [](const Label& title, Id search, Id list, Item lastRow) {
        return Column{label(title), editLine(search),
                      multiListBox(list).with(Style::ExtendedSelection).chars(32).lines(16),
                      std::move(lastRow)}
            .grow();
    };
    const Item source =
        side("Källista:"_1252, Id::SourceSearch, Id::Source,
             Row{dropDownList(Id::SourceChoice).chars(14), pushButton(Id::Browse, "&Bläddra..."_1252)});
    const Item target =
        side("Mållista:"_1252, Id::TargetSearch, Id::Target,
             Row{textBox(Id::TargetName).literal().grow(), pushButton(Id::SaveAs, "Sp&ara som...")});
    const Column commands{okButton(),
                          cancelButton(),
                          gap(),
                          pushButton(Id::AddChosen, "&Lägg till..."_1252),
                          pushButton(Id::Remove, "&Ta bort"),
                          pushButton(Id::Invert, "&Invertera"),
                          pushButton(Id::Sort, "&Sortera"),
                          pushButton(Id::MoveUp, "Flytta &upp"),
                          pushButton(Id::MoveDown, "Flytta &ner"),
                          stretch()};
    const Column add{stretch(), pushButton(Id::AddSelected, ">>").chars(4).fixedWidth(), stretch()};
    return {"Objektlisteredigerare", Row{source, add, target, gap(), commands}, DialogTemplate::Resizable};
}

const std::string& setsFolder() {
    return appContext().folders().sets;
}

DocumentType objectListType(std::string_view defaultName = {}) {
    return {"Objektlistor", setsFolder(), "qxs", std::string(defaultName)};
}

/// Empty when the user must be asked: the list has never been saved, or its file cannot be read.
std::string pathToSaveTo(const Portfolio& list) {
    const std::string file = path::join(setsFolder(), list.getName());
    // A file that doesn't exist is not unreadable: a named list whose file is gone keeps its path
    // and is written there again.
    const bool unreadable = files::exists(file) && !files::read(file);
    return list.isUnnamed() || unreadable ? "" : file;
}

NamedItem namedItem(const std::string& code) {
    return {getObjectNameOrCode(code), code};
}

std::vector<NamedItem> itemsOf(const Portfolio& list) {
    std::vector<NamedItem> items(list.items().size());
    std::ranges::transform(list.items(), items.begin(), namedItem);
    return items;
}

std::vector<NamedItem> sortedByName(std::vector<NamedItem> items) {
    // Stable, so instruments with the same name keep their order and sorting twice changes
    // nothing.
    std::ranges::stable_sort(items, CollatesBefore{}, &NamedItem::name);
    return items;
}

}  // namespace

std::optional<std::string> SetEdit::run(VWindow* owner, const Portfolio* source, Portfolio* target) {
    const BusyScope busy;
    SetEdit dialog(owner, source, target);
    // The path is read after the dialog has closed, so it is the one last saved to, also after
    // Save As.
    return dialog.runModal() ? std::optional(dialog.targetPath_) : std::nullopt;
}

SetEdit::SetEdit(VWindow* owner, const Portfolio* source, Portfolio* target)
    : XDialog(editorTemplate(), owner), callersList_(target) {
    setHelpId(helpTopic);
    const std::pair<Id, void (SetEdit::*)()> buttons[] = {
        {Id::Browse, &SetEdit::browse},           {Id::SaveAs, &SetEdit::saveAs},
        {Id::AddSelected, &SetEdit::addSelected}, {Id::AddChosen, &SetEdit::addWithChooser},
        {Id::Remove, &SetEdit::removeSelected},   {Id::Invert, &SetEdit::invertSelections},
        {Id::Sort, &SetEdit::sortTarget},         {Id::MoveUp, &SetEdit::moveUp},
        {Id::MoveDown, &SetEdit::moveDown},
    };
    // The member pointer is copied into each callback, which runs long after the loop and its
    // table are gone.
    for (const auto& [id, operation] : buttons)
        make<VPushButton>(id, this, [this, run = operation] { (this->*run)(); });
    source_.setCallbacks([this] { mirrorSelection(source_, target_); }, [this] { addSelected(); });
    target_.setCallbacks([this] { mirrorSelection(target_, source_); }, [this] { removeSelected(); });
    source_.setSearchCallback([this] { searchChanged(target_); });
    target_.setSearchCallback([this] { searchChanged(source_); });
    sourceChoice_.setCallbacks([this] { sourceChanged(); });

    if (target) {
        targetPath_ = pathToSaveTo(*target);
        target_.setInstruments(itemsOf(*target));
    }
    setItemText(Id::TargetName, targetPath_.empty() ? Portfolio::unnamed : path::fileName(targetPath_));
    fillSourceChoice(source);
    // Comes last, because the buttons depend on the contents and selections of both lists.
    updateButtons();
}

// The source

void SetEdit::fillSourceChoice(const Portfolio* source) {
    sourceChoice_.setItems(files::list(setsFolder(), "*.qxs"));
    // Inserted after the files are set, which moves them to row 1 and on.
    sourceChoice_.insertText("Add all", allInstrumentsChoice);
    const int listed = source ? sourceChoice_.findExact(path::fileName(source->getName())) : -1;
    // A source that is missing or not among the files gives -1, which becomes row 0 and so all
    // instruments.
    sourceChoice_.selectIndex(std::max(listed, allInstrumentsChoice));
    // Uses the caller's list as it stands in memory; sourceChanged reads the file instead.
    source_.setInstruments(listed > allInstrumentsChoice ? sortedByName(itemsOf(*source)) : allInstruments());
}

void SetEdit::sourceChanged() {
    const BusyScope busy;
    if (sourceChoice_.selectedIndex() == allInstrumentsChoice)
        source_.setInstruments(allInstruments());
    else
        source_.setInstruments(
            sortedByName(itemsOf(Portfolio(path::join(setsFolder(), sourceChoice_.selectedText())))));
    updateButtons();
}

void SetEdit::browse() {
    const auto chosen =
        CFileSelect::choosePath(this, CFileSelect::Mode::Open, Text::NameOfObjectList, objectListType());
    if (!chosen)
        return;
    const std::string_view file = path::fileName(*chosen);
    const int listed = sourceChoice_.findExact(file);
    // A file that the choice lacks is added at row 1, just below the entry for all instruments.
    // The row must be selected before sourceChanged, which goes by the selection.
    sourceChoice_.selectIndex(listed >= 0 ? listed
                                          : sourceChoice_.insertText(file, allInstrumentsChoice + 1));
    sourceChanged();
}

// Changing the target

void SetEdit::changeTarget(std::vector<NamedItem> items, const std::vector<int>& selection) {
    // Compared by code and in order, before the old contents are replaced. Sorting a list that is
    // already sorted therefore doesn't mark it as changed, while an earlier change stays marked
    // until saveTo clears it.
    modified_ |= !std::ranges::equal(items, target_.instruments(), {}, &NamedItem::code, &NamedItem::code);
    const int top = target_.topIndex();
    target_.setInstruments(std::move(items));
    // Keeps the scroll position across the refill, or the last row if the list has become shorter:
    // a top row of 20 with 5 entries left becomes 4.
    target_.setTopIndex(std::min(top, target_.count() - 1));
    if (!selection.empty())
        target_.selectIndex(selection.front());
    // Set after selectIndex, which takes only the front row, so that the whole selection stands;
    // an empty one leaves nothing selected.
    target_.setSelection(selection);
    updateButtons();
}

void SetEdit::addSelected() {
    const std::vector<NamedItem> picked = source_.selectedInstruments();
    if (picked.empty())
        return addWithChooser();

    std::vector<NamedItem> items = target_.instruments();
    // Codes already in the target are skipped. With A and B there and B and C picked, only C is
    // added, as row 2.
    std::set<std::string> present;
    for (const NamedItem& item : items)
        present.insert(item.code);
    std::vector<int> added;
    for (const NamedItem& item : picked) {
        // The limit is tested for each item, since the source list's own callback gets here
        // without the button that updateButtons disables. The size comes first, so a full list
        // ends the test before the set is touched.
        if (std::ssize(items) < maximumCount && present.insert(item.code).second) {
            added.push_back(static_cast<int>(items.size()));
            items.push_back(item);
        }
    }
    changeTarget(std::move(items), added);
    // Widens the selection from the added rows to all that were picked, including those that were
    // there before.
    target_.selectSameAs(picked);
}

void SetEdit::addWithChooser() {
    if (target_.count() >= maximumCount)
        return;
    const std::optional<std::string> code = GetVpr::chooseObject(this);
    if (!code || code->empty())
        return;
    std::vector<NamedItem> items = target_.instruments();
    items.push_back(namedItem(*code));
    // The target still has its old contents here, so its count is the row of the new entry.
    changeTarget(std::move(items), {target_.count()});
}

void SetEdit::removeSelected() {
    std::vector<NamedItem> kept;
    // Built from what is left, since erasing by row would shift the rows that follow.
    for (const int index : target_.unselectedIndexes())
        kept.push_back(target_.instruments()[index]);
    changeTarget(std::move(kept), {});
}

void SetEdit::sortTarget() {
    changeTarget(sortedByName(target_.instruments()), {});
}

/// Those that already lie against the end stay where they are.
void SetEdit::moveSelected(int step) {
    std::vector<NamedItem> items = target_.instruments();
    std::vector<int> selection = target_.selectedIndexes();
    // The row nearest the end it moves towards must go first. Moving rows 1 and 2 down from the
    // top would swap the first into row 2 and then move it again.
    if (step > 0)
        std::ranges::reverse(selection);
    // The place that can't be entered: first the one just outside the list, then the row of the
    // selected entry handled last. This keeps the swap within bounds and a block in its order.
    // Moving up rows 0, 1 and 3 of A B C D leaves A and B and swaps D with C, which gives A B D C
    // with rows 0, 1 and 2 selected.
    int taken = step > 0 ? target_.count() : -1;
    for (int& index : selection) {
        if (index + step != taken) {
            std::swap(items[index], items[index + step]);
            index += step;
        }
        taken = index;
    }
    changeTarget(std::move(items), selection);
}

// Selections

void SetEdit::invertSelections() {
    // Each list is inverted on its own, so afterwards the two need not show the same codes.
    for (InstrumentList* list : {&source_, &target_})
        list->setSelection(list->unselectedIndexes());
    updateButtons();
}

void SetEdit::mirrorSelection(const InstrumentList& from, InstrumentList& to) {
    // Replaces the other list's selection; codes that it lacks are passed over.
    to.selectSameAs(from.selectedInstruments());
    updateButtons();
}

void SetEdit::searchChanged(InstrumentList& other) {
    // A search leaves a selection only in the list that was searched, unlike a selection made by
    // hand, which is mirrored.
    other.selectAll(false);
    updateButtons();
}

void SetEdit::updateButtons() {
    enableItem(Id::AddSelected, target_.count() + source_.selectedCount() < maximumCount);
    // An empty list can be neither confirmed nor saved.
    enableItem(okId, target_.count() > 0);
    enableItem(Id::SaveAs, target_.count() > 0);
}

// Saving

std::optional<std::string> SetEdit::askPathToSave() {
    return CFileSelect::choosePath(this, CFileSelect::Mode::Save, Text::NameOfObjectList,
                                   objectListType(targetPath_.empty() ? Portfolio::unnamed : targetPath_));
}

void SetEdit::saveAs() {
    if (const auto path = askPathToSave())
        saveTo(*path);
}

bool SetEdit::saveTo(const std::string& path) {
    Portfolio list;
    for (const NamedItem& item : target_.instruments())
        list.addItem(item.code);
    // If this fails, the path, the change mark and the caller's list stay as they were, so the
    // user can try again.
    if (!list.save(path)) {
        showErrorText(text(Text::ListCouldNotSave) + path);
        return false;
    }
    if (callersList_)
        callersList_->load(path);
    targetPath_ = path;
    modified_ = false;
    setItemText(Id::TargetName, path::fileName(path));
    return true;
}

void SetEdit::endModal() {
    // An unchanged list closes without being written. Otherwise the file dialog appears only when
    // there is no path yet.
    if (modified_) {
        std::optional<std::string> path = targetPath_.empty() ? askPathToSave() : targetPath_;
        if (!path)
            return cancelModal();
        // A name typed without an extension gets that of object lists; one with another extension
        // is kept.
        if (path::extension(*path).empty())
            *path += setFileExtension;
        if (!saveTo(*path))
            return;
    }
    XDialog::endModal();
}

}  // namespace morvalen
