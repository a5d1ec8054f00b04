// The library's index, loading and help texts. What changes it is in LibraryChanges.cpp, and the packs in
// PresentationPack.cpp.
#include "app/models/library/XPresentationFile.h"

#include "app/models/PresentationTexts.h"
#include "base/DirectoryPath.h"
#include "database/session/Configuration.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view defaultIndexName = "PRES.INF";
constexpr std::string_view helpExtension = ".qxh";
constexpr std::string_view lineEnd = "\r\n";

// Made by the first call of instance() and kept until destroyInstance().
std::unique_ptr<XPresentationFile> programLibrary;

}  // namespace

XPresentationFile::XPresentationFile()
    : XPresentationFile(directoryPath(DirectoryKind::Presentations),
                        db::getFromAllowSys("Quexal", "PresentationFile").value_or("")) {}

// indexPath_ is built by pathOf(), which uses folder_, so folder_ must be declared before it in
// the class: members are initialised in that order. An empty index name selects the default one.
XPresentationFile::XPresentationFile(std::string_view folder, std::string_view indexName)
    : folder_(path::withSeparator(folder)),
      indexPath_(pathOf(indexName.empty() ? defaultIndexName : indexName)) {
    readIndex();
}

XPresentationFile& XPresentationFile::instance() {
    if (!programLibrary)
        programLibrary = std::make_unique<XPresentationFile>();
    return *programLibrary;
}

// References from instance() are invalid after this. The next call of instance() makes a new
// library and reads the index again.
void XPresentationFile::destroyInstance() {
    programLibrary.reset();
}

// Plain joining is enough because the constructor made folder_ end in a separator.
std::string XPresentationFile::pathOf(std::string_view file) const {
    return folder_ + std::string(file);
}

// The index

bool XPresentationFile::readIndex() {
    // A missing index is created empty. If that fails too, the library stays closed with an empty
    // index_.
    const bool exists = files::exists(indexPath_) || files::save(indexPath_, "");
    const auto contents = exists ? files::read(indexPath_) : std::nullopt;
    isOpen_ = contents.has_value();
    index_ = parsePresentationIndex(contents.value_or(""));
    return isOpen_;
}

// The check keeps an index that could not be read from being overwritten with the empty one held
// in its place.
bool XPresentationFile::writeIndex() const {
    return isOpen_ && files::save(indexPath_, formatPresentationIndex(index_));
}

// The pointer leads into index_ and holds only until the index is changed or read again. The same
// goes for findEntry().
const XPresentationCategory* XPresentationFile::findCategory(std::string_view name) const {
    const auto found =
        std::ranges::find_if(index_, [&](auto& known) { return equalNoCase(known.name, name); });
    return found == index_.end() ? nullptr : &*found;
}

const PresentationEntry* XPresentationFile::findEntry(std::string_view category,
                                                      std::string_view name) const {
    const XPresentationCategory* found = findCategory(category);
    const int position = found ? findPresentationInCategory(name, *found) : -1;
    return position < 0 ? nullptr : &found->entries[position];
}

bool XPresentationFile::contains(std::string_view category, std::string_view name) const {
    return findEntry(category, name) != nullptr;
}

// If several categories hold the name, the first in index order is given, in the spelling of the
// index.
std::optional<std::string> XPresentationFile::findCategoryOf(std::string_view name) const {
    for (const XPresentationCategory& category : index_)
        if (findPresentationInCategory(name, category) >= 0)
            return category.name;
    return std::nullopt;
}

std::optional<PresentationName> XPresentationFile::findByFile(std::string_view path) const {
    // The folder in path is dropped, and what is left must equal the entry's file, case included.
    for (const XPresentationCategory& category : index_)
        for (const PresentationEntry& entry : category.entries)
            if (entry.file == path::fileName(path))
                return PresentationName{entry.name, category.name};
    return std::nullopt;
}

std::vector<std::string> XPresentationFile::getCategoryNames() const {
    std::vector<std::string> names;
    for (const XPresentationCategory& category : index_)
        names.push_back(category.name);
    return names;
}

std::vector<std::string> XPresentationFile::getPresentationNames(std::string_view category) const {
    std::vector<std::string> names;
    if (const XPresentationCategory* found = findCategory(category))
        for (const PresentationEntry& entry : found->entries)
            names.push_back(entry.name);
    return names;
}

std::optional<std::string> XPresentationFile::getPresentationFile(std::string_view category,
                                                                  std::string_view name) const {
    const PresentationEntry* entry = findEntry(category, name);
    return entry ? std::optional(entry->file) : std::nullopt;
}

// Gives the number of entries in all categories, so it serves as a count as well as a condition.
int XPresentationFile::hasPresentations() const {
    std::size_t count = 0;
    for (const XPresentationCategory& category : index_)
        count += category.entries.size();
    return static_cast<int>(count);
}

// Loading

std::unique_ptr<XPresentation> XPresentationFile::read(std::string_view category, std::string_view name,
                                                       PresentationReadOptions options) const {
    const PresentationEntry* entry = findEntry(category, name);
    if (!entry)
        return nullptr;
    // The names in the options are replaced by those of the index, so a request for "trend" is
    // read as "Trend" if that is how it is listed. The category cannot be null here, since the
    // entry was found in it.
    options.name = entry->name;
    options.category = findCategory(category)->name;
    return XPresentation::readFile(pathOf(entry->file), options);
}

// Goes through the index in order and leaves out what read() returns as null, so the result can be
// shorter than the index.
std::vector<std::unique_ptr<XPresentation>> XPresentationFile::readAll(
    const PresentationReadOptions& options) const {
    std::vector<std::unique_ptr<XPresentation>> all;
    for (const XPresentationCategory& category : index_)
        for (const PresentationEntry& entry : category.entries)
            if (auto presentation = read(category.name, entry.name, options))
                all.push_back(std::move(presentation));
    return all;
}

std::unique_ptr<XPresentation> XPresentationFile::loadPresentation(std::string_view category,
                                                                   std::string_view name, Feedback feedback,
                                                                   PresentationKind minimumKind) const {
    // Only an empty category starts a search through the others. A category that is given is the
    // only place looked in.
    const std::string holder = category.empty() ? findCategoryOf(name).value_or("") : std::string(category);
    return read(holder, name, {.feedback = feedback, .checkFunction = true, .minimumKind = minimumKind});
}

std::vector<std::unique_ptr<XPresentation>> XPresentationFile::loadAll(bool onlyOptimisable) const {
    const auto kind = onlyOptimisable ? PresentationKind::Optimisable : PresentationKind::WithSignals;
    auto all = readAll({.checkFunction = true, .minimumKind = kind});
    // readAll() returns index order, so the sorting by title has to be done here.
    std::ranges::sort(all, CollatesBefore{}, &XPresentation::title);
    return all;
}

// If several presentations go by the name, the first in index order is returned.
std::unique_ptr<XPresentation> XPresentationFile::findByOptName(std::string_view optName) const {
    const std::string wanted[] = {std::string(optName)};
    auto found = readAll({.minimumKind = PresentationKind::Optimisable, .optNames = wanted});
    return found.empty() ? nullptr : std::move(found.front());
}

// The result has one place for each name in optNames, in the same order, and null where nothing
// was found. With the names A, B and C and presentations for C and A only, it is A, null, C.
std::vector<std::unique_ptr<XPresentation>> XPresentationFile::loadBestCollection(
    std::span<const std::string> optNames) const {
    std::vector<std::unique_ptr<XPresentation>> places(optNames.size());
    for (auto& presentation : readAll({.minimumKind = PresentationKind::Optimisable, .optNames = optNames})) {
        const auto name = std::ranges::find_if(optNames, [&](std::string_view wanted) {
            return equalNoCase(wanted, presentation->getOptName());
        });
        // The position is used without a test for end(), which relies on readAll() returning only
        // presentations that go by one of optNames. The first in index order keeps the place. A
        // name given twice fills its first place only.
        if (auto& place = places[name - optNames.begin()]; !place)
            place = std::move(presentation);
    }
    return places;
}

// Help texts

std::optional<std::string> XPresentationFile::helpPath(std::string_view category,
                                                       std::string_view name) const {
    // The help lies beside the presentation under the same stem, so Trend2.qxx has Trend2.qxh. A
    // path is returned whether or not that file exists.
    const PresentationEntry* entry = findEntry(category, name);
    return entry ? std::optional(path::withExtension(pathOf(entry->file), helpExtension)) : std::nullopt;
}

PresentationHelp XPresentationFile::loadHelpText(std::string_view category, std::string_view name) const {
    const auto path = helpPath(category, name);
    const auto contents = path ? files::read(*path) : std::nullopt;
    // No entry, no help file and a failed read all give an empty help.
    if (!contents)
        return {};
    PresentationHelp help{"", files::isReadOnly(*path)};
    // Each line is given the same line end, whatever ended it in the file.
    for (const std::string_view line : splitLines(*contents))
        help.text.append(line).append(lineEnd);
    return help;
}

bool XPresentationFile::saveHelpText(std::string_view category, std::string_view name, std::string_view help,
                                     Feedback feedback) const {
    const auto path = helpPath(category, name);
    // An open library without a path means that the presentation has no entry yet. A closed one
    // goes on to the general message at the end.
    if (!path && isOpen_)
        return refuse(feedback, text(Text::SaveBeforeHelp));
    // A text that was loaded ends in a line end already, and must not gain a line each time it is saved.
    std::string contents(help);
    // "A" is saved with a line end added, and loading and saving it again leaves it the same. An
    // empty text becomes a single line end.
    if (!contents.ends_with(lineEnd))
        contents += lineEnd;
    return (path && files::save(*path, contents)) || refuse(feedback, text(Text::HelpNotSaved));
}

// False can mean that there is no such presentation as well as that the file could not be removed.
bool XPresentationFile::deleteHelpFile(std::string_view category, std::string_view name) const {
    const auto path = helpPath(category, name);
    return path && files::remove(*path);
}

}  // namespace morvalen
