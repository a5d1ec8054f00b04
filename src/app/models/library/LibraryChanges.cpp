// Storing, renaming, moving and removing presentations. Each change is made to a copy of the index, which
// takes its place once it is on disk; files and optimisation results are deleted only after that.
#include <tuple>
#include <utility>

#include "app/models/PresentationTexts.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/StoredModels.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// With six characters for the stem, numbers up to 99 keep the part before the extension within
// eight characters.
constexpr std::size_t longestFileStem = 6;
constexpr std::size_t longestOptName = 79;

// Gives the first category whose name matches regardless of case, or end(). findCategory()
// compares in the same way, so what it finds in index_ is also found in a fresh copy of index_.
PresentationIndex::iterator categoryIn(PresentationIndex& index, std::string_view name) {
    return std::ranges::find_if(index, [&](auto& category) { return equalNoCase(category.name, name); });
}

// An existing category keeps its spelling, and a new one goes to the end. The reference points
// into the vector, so it holds only until the next category is added or erased.
XPresentationCategory& ensureCategory(PresentationIndex& index, std::string_view name) {
    const auto found = categoryIn(index, name);
    return found != index.end() ? *found : index.emplace_back(XPresentationCategory{std::string(name), {}});
}

/// The entry must be there.
PresentationEntry takeEntry(PresentationIndex& index, std::string_view category, std::string_view name) {
    // Neither lookup is checked here. The callers ask contains() on index_ first and pass a copy
    // made from it, so both succeed.
    XPresentationCategory& holder = *categoryIn(index, category);
    const auto place = holder.entries.begin() + findPresentationInCategory(name, holder);
    // The entry has to be moved out before the erase, which shifts the later entries over its
    // place.
    PresentationEntry entry = std::move(*place);
    holder.entries.erase(place);
    return entry;
}

// Looks through all categories, because entries in different categories can name the same file.
bool listsFile(const PresentationIndex& index, std::string_view file) {
    return std::ranges::any_of(index, [&](const XPresentationCategory& category) {
        return std::ranges::any_of(category.entries,
                                   [&](auto& entry) { return equalNoCase(entry.file, file); });
    });
}

/// Saves the presentation under the optimisation name that it has been given, and has its results follow.
bool saveOptName(XPresentation& presentation, const std::string& oldOwnName, const std::string& oldModel) {
    const OptStore store = programOptStore();
    // The presentation is saved before its results are renamed, so a failed save leaves the
    // results under the old name.
    if (!presentation.save(presentation.filePath))
        return false;
    // Without results under the old name there is nothing to rename, and the save alone counts as
    // success.
    if (!optModelNumber(store, oldModel) || optRenameModel(store, oldModel, presentation.getOptName()))
        return true;
    // The results kept their old name, so the presentation goes back to it as well. What is
    // restored is the former content of optName, not oldModel, which is what getOptName()
    // returned. The answer is false whatever becomes of this second save.
    presentation.optName = oldOwnName;
    std::ignore = presentation.save(presentation.filePath);
    return false;
}

}  // namespace

// writeIndex() writes index_, so the new index has to be swapped in before it is saved. The old
// one then sits in the parameter: a failed write swaps it back, and a successful one lets it be
// destroyed on return. Pointers obtained earlier from findCategory() or findEntry() therefore must
// not be used after a successful commit.
bool XPresentationFile::commit(PresentationIndex changed, Feedback feedback) {
    index_.swap(changed);
    if (writeIndex())
        return true;
    index_.swap(changed);
    reportSaveError(feedback);
    return false;
}

// writeIndex() also fails when the library is not open, and in that case no message is given.
void XPresentationFile::reportSaveError(Feedback feedback) const {
    if (isOpen_)
        refuse(feedback, formatText(text(Text::CouldNotSaveNamed), indexPath_));
}

// Storing

std::string XPresentationFile::freeFileName(std::string_view name) const {
    // Letters and digits are taken in order until the stem is full. "Trend 2024" gives "Trend2",
    // and the names tried are Trend2.qxx, Trend21.qxx, Trend22.qxx and so on.
    std::string stem;
    for (const char c : name)
        if ((isLetter(c) || isDigit(c)) && stem.size() < longestFileStem)
            stem += c;
    // A name such as "+ +" has no letter or digit to offer.
    if (stem.empty())
        stem = "PRES";

    std::string file = stem + ".qxx";
    // Both tests are needed: a file can exist without being listed, and a listed file can be
    // missing from the disk, in which case its name is still taken.
    for (int number = 1; files::exists(pathOf(file)) || listsFile(index_, file); ++number)
        file = formatText("%s%d.qxx", stem, number);
    return file;
}

// Finds or chooses the file for a presentation and leaves the writing to writeFile. A known name
// keeps its file and the index stays as it is; a new name gets a free file and an entry, in a
// category that is created if need be.
bool XPresentationFile::store(std::string_view category, std::string_view name,
                              const std::function<bool(const std::string& path)>& writeFile) {
    if (!isOpen_ || !isValidPresentationName(category) || !isValidPresentationName(name))
        return false;
    if (const PresentationEntry* entry = findEntry(category, name))
        return writeFile(pathOf(entry->file));

    const std::string file = freeFileName(name);
    PresentationIndex changed = index_;
    ensureCategory(changed, category).entries.push_back({std::string(name), file});
    // The file is written before the index that lists it, so a failed write leaves the index
    // untouched.
    if (!writeFile(pathOf(file)))
        return false;
    if (commit(std::move(changed), Feedback::Silent))
        return true;
    // The index could not be saved, so no entry leads to the new file. freeFileName() chose a name
    // that did not exist, so no older file is lost here.
    files::remove(pathOf(file));
    return false;
}

bool XPresentationFile::savePresentation(XPresentation& presentation, std::string_view category,
                                         std::string_view name) {
    // Both old versions have to be read before store() writes over the file. This one carries the
    // names from the index.
    const auto replaced = read(category, name);
    // The file itself still has the names it was saved under, from before a move or a rename.
    const PresentationEntry* entry = findEntry(category, name);
    const auto asStored = entry ? XPresentation::readFile(pathOf(entry->file)) : nullptr;
    // The tie refers to the three fields themselves, while before holds copies of them. Assigning
    // before to identity therefore puts the old values back into the presentation when the save
    // fails.
    auto identity = std::tie(presentation.name, presentation.category, presentation.filePath);
    const std::tuple<std::string, std::string, std::string> before = identity;
    if (!store(category, name, [&](auto& path) { return presentation.save(path, name, category); })) {
        identity = before;
        return false;
    }
    // Old results are dropped only after the new version is stored, and they stay if the
    // optimisation parameters are the same.
    if (replaced && !replaced->sameOptParams(presentation))
        replaced->deleteOptModel();
    // Results kept under those names belong to no presentation any more, unless one still goes by them.
    const bool isLeftBehind = asStored && !equalNoCase(asStored->getOptName(), presentation.getOptName()) &&
                              !contains(asStored->category, asStored->name);
    // Applies only if the entry was renamed or moved since its file was last saved. Say the file
    // still names category Old and the entry is now in New: the results under the old names go
    // once Old no longer lists the presentation and the optimisation names differ.
    if (isLeftBehind && (!equalNoCase(asStored->name, name) || !equalNoCase(asStored->category, category)))
        asStored->deleteOptModel();
    return true;
}

// Writes the bytes unchanged, including the names inside them, and leaves optimisation results
// alone. Empty input is refused before a file or an entry is made.
bool XPresentationFile::savePresentation(std::string_view bytes, std::string_view category,
                                         std::string_view name) {
    return !bytes.empty() && store(category, name, [&](auto& path) { return files::save(path, bytes); });
}

// Lists a file without writing it or looking for it on the disk. The category must exist already
// and is compared with case, unlike in the other lookups.
bool XPresentationFile::addEntry(std::string_view file, std::string_view name, std::string_view category) {
    PresentationIndex changed = index_;
    const auto holder = std::ranges::find(changed, category, &XPresentationCategory::name);
    if (holder == changed.end() || !isValidPresentationName(name) || !isValidPresentationFileName(file))
        return false;
    holder->entries.push_back({std::string(name), std::string(file)});
    return commit(std::move(changed), Feedback::Silent);
}

// Categories

bool XPresentationFile::addCategory(std::string_view name, Feedback feedback) {
    if (!isValidPresentationName(name, feedback))
        return false;
    if (findCategory(name))
        return refuse(feedback, text(Text::LibraryExists));
    PresentationIndex changed = index_;
    ensureCategory(changed, name);
    return commit(std::move(changed), feedback);
}

// Only the index changes. The files keep the old category inside them until they are saved again,
// and read() passes on the one from the index.
bool XPresentationFile::renameCategory(std::string_view oldName, std::string_view newName,
                                       Feedback feedback) {
    if (!isValidPresentationName(newName, feedback) || !findCategory(oldName))
        return false;
    if (findCategory(newName))
        return refuse(feedback, text(Text::LibraryExists));
    PresentationIndex changed = index_;
    categoryIn(changed, oldName)->name = newName;
    return commit(std::move(changed), feedback);
}

// Presentations

bool XPresentationFile::renamePresentation(std::string_view category, std::string_view oldName,
                                           std::string_view newName, Feedback feedback) {
    if (!isValidPresentationName(newName, feedback) || !contains(category, oldName))
        return false;
    // A change of case alone, such as "trend" to "Trend", finds the presentation itself under the
    // new name and must not be refused for that.
    if (contains(category, newName) && !equalNoCase(oldName, newName))
        return refuse(feedback, text(Text::PresentationExists));

    // Has to be read before the commit, after which the old name can no longer be looked up.
    const auto before = read(category, oldName);
    PresentationIndex changed = index_;
    XPresentationCategory& holder = *categoryIn(changed, category);
    holder.entries[findPresentationInCategory(oldName, holder)].name = newName;
    if (!commit(std::move(changed), feedback))
        return false;
    // The results follow once the index is on disk. A presentation that could not be read is still
    // renamed, but without this step.
    if (before)
        optRenamePresentationModel(programOptStore(), *before, before->category, newName);
    return true;
}

// Moves the entry and not the file, which stays where it is in the folder. The target category is
// checked as a new name because it may be created here.
bool XPresentationFile::movePresentation(std::string_view fromCategory, std::string_view name,
                                         std::string_view toCategory, Feedback feedback) {
    if (!isValidPresentationName(toCategory, feedback) || !contains(fromCategory, name))
        return false;
    // This also refuses a move into the category that the presentation is already in.
    if (contains(toCategory, name))
        return refuse(feedback, formatText(text(Text::AlreadyExistsIn), toCategory, name));
    PresentationIndex changed = index_;
    // The entry is taken out by value first, since adding a category can relocate the vector that
    // held it.
    PresentationEntry entry = takeEntry(changed, fromCategory, name);
    ensureCategory(changed, toCategory).entries.push_back(std::move(entry));
    return commit(std::move(changed), feedback);
}

// With a name, removes one presentation; without one, the category and all its entries.
bool XPresentationFile::remove(std::string_view category, std::optional<std::string_view> name,
                               Feedback feedback) {
    if (name ? !contains(category, *name) : !findCategory(category))
        return false;
    // The presentation and its help path are found through the entry, so both are fetched before
    // the commit takes it away.
    const auto presentation = name ? read(category, *name) : nullptr;
    const auto help = name ? helpPath(category, *name) : std::nullopt;

    PresentationIndex changed = index_;
    std::vector<PresentationEntry> removed;
    if (name) {
        removed.push_back(takeEntry(changed, category, *name));
    } else {
        const auto holder = categoryIn(changed, category);
        removed = std::move(holder->entries);
        changed.erase(holder);
    }
    if (!commit(std::move(changed), feedback))
        return false;

    if (presentation)
        presentation->deleteOptModel();
    for (const PresentationEntry& entry : removed) {
        // index_ is already the new index here, so the removed entries do not count. The help path
        // is derived from the file name, so entries that share a file share its help too, and both
        // stay.
        if (listsFile(index_, entry.file))  // another entry still needs it
            continue;
        files::remove(pathOf(entry.file));
        if (help)
            files::remove(*help);
    }
    return true;
}

bool XPresentationFile::setOptName(std::string_view category, std::string_view name) {
    constexpr Feedback feedback = Feedback::Messages;
    const auto presentation = loadPresentation(category, name, feedback);
    if (!presentation)
        return false;
    if (!presentation->isOptimisable())
        return refuse(feedback, formatText(text(Text::NotOptimisable), presentation->name));

    // This is the name the results are found under, which need not be the content of optName. It
    // is also what the user is shown to edit.
    const std::string oldModel = presentation->getOptName();
    const auto answer = presentationHost().askText(text(Text::EnterOptName), oldModel);
    if (!answer)
        return false;
    // The answer is put in place first so that getOptName() can be compared as it will be from now
    // on. The presentation is a local copy, so the returns below discard the change.
    const std::string oldOwnName = std::exchange(presentation->optName, *answer);
    if (equalNoCase(presentation->getOptName(), oldModel))
        return false;
    if (answer->size() > longestOptName || answer->find(',') != std::string::npos)
        return refuse(feedback, invalidNameMessage(*answer));
    // The presentation's own results were ruled out by the comparison above, so results found
    // under this name are not its own.
    if (optModelNumber(programOptStore(), presentation->getOptName()))
        return refuse(feedback, text(Text::NameExists));
    return saveOptName(*presentation, oldOwnName, oldModel) || refuse(feedback, text(Text::RenameFailed));
}

}  // namespace morvalen
