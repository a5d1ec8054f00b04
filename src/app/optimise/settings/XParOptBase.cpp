/*
 * Manages what a run works on: the jobs, built from the usable model presentations, and the
 * objects. The chosen jobs and the entries are stored in two text files, the shared settings in
 * the ini section. `entries_` holds either single codes or names of list files, and `useSet` tells
 * which, so the flag must be right before an entry is added. The codes of a list are not kept but
 * read from its file when needed. A derived class calls `load` and then `buildJobs` in its
 * constructor, and offers script words to `runCommonCommand` before its own.
 */
#include "app/optimise/settings/XParOptBase.h"

#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/host/lists/Portfolio.h"
#include "app/models/library/XPresentationFile.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/run/WorkerPool.h"
#include "foundation/core/VString.h"
#include "foundation/core/collections/VSet.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::size_t longestJobLine = 119;
constexpr std::size_t longestObjectLine = 255;

/// The part after the last backslash or colon.
std::string_view listFileName(std::string_view path) {
    // A forward slash cuts as well, and a path without a separator comes back whole. The result is
    // a view into `path` and must not outlive it.
    const std::size_t cut = path.find_last_of("\\:/");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// A file that cannot be read gives no lines, just like an empty one. The lines are copied because
// the views end with `bytes`.
std::vector<std::string> readLines(const std::string& path, std::size_t longest) {
    std::vector<std::string> lines;
    if (const auto bytes = files::read(path)) {
        for (const std::string_view line : splitLines(*bytes))
            lines.emplace_back(line.substr(0, longest));
    }
    return lines;
}

// With nothing to store the file is still written, empty, so an earlier selection does not come
// back.
bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return files::save(path, bytes);
}

}  // namespace

XParOptBase::XParOptBase(AppContext& context, JobKind kind) : context_(context), kind_(kind) {}

XParOptBase::~XParOptBase() = default;

WorkerPool& XParOptBase::workerPool() {
    // The requested number is compared, not the pool's `size()`: a request of 0 means one worker
    // per core and would differ from the size, which would rebuild the pool at each call. A
    // changed `workers` destroys the old pool, so a reference must not be kept across such a
    // change.
    if (!pool_ || poolWorkers_ != workers) {
        pool_ = std::make_unique<WorkerPool>(workers);
        poolWorkers_ = workers;
    }
    return *pool_;
}

std::string_view XParOptBase::section() const {
    return kind_ == JobKind::Optimisation ? "OPT" : "MSIG";
}

std::string XParOptBase::caption() const {
    return text(kind_ == JobKind::Optimisation ? Text::Optimisation : Text::Signals);
}

void XParOptBase::tell(std::string_view message) const {
    showMessageText(message, caption());
}

// Each kind has its own pair of files, so a scan and an optimisation do not overwrite each other's
// selection.
std::string XParOptBase::filePath(bool ofJobs) const {
    const char* name = kind_ == JobKind::Optimisation ? (ofJobs ? "OPTPRES.TXT" : "OPTOBJS.TXT")
                                                      : (ofJobs ? "MSIGPRES.TXT" : "MSIGOBJS.TXT");
    return path::join(context_.folders().workspace, name);
}

void XParOptBase::load() {
    const IniFile& ini = context_.ini();
    toTable = ini.getInt(section(), "ToTable", 1) != 0;
    useSet = ini.getInt(section(), "UseSet", 0) != 0;
    timeUnit = ini.getInt(section(), "TimeUnit", 0);
    // The range matches the scale letters D, W, M and I, numbered 0 to 3.
    if (timeUnit < 0 || timeUnit > 3)
        timeUnit = 0;
}

bool XParOptBase::save() {
    const bool saved = context_.ini().update([&](IniDocument& document) {
        document.set(section(), "ToTable", toTable ? "1" : "0");
        document.set(section(), "UseSet", useSet ? "1" : "0");
        document.set(section(), "TimeUnit", std::to_string(timeUnit));
        return true;
    });
    std::vector<std::string> chosen;
    for (const auto& job : jobs_) {
        if (job->chosen)
            chosen.push_back(job->displayName());
    }
    // Both results are taken before they are combined; calling the writers inside the `&&` would
    // skip the second file when the first fails.
    const bool jobsSaved = writeLines(filePath(true), chosen);
    const bool objectsSaved = writeLines(filePath(false), entries_);
    return saved && jobsSaved && objectsSaved;
}

// Only adds choices and never takes one away. Names must match exactly, and a line without a job
// is passed over. False means that no line matched, which lets `buildJobs` fall back to its
// default choice.
bool XParOptBase::readJobsFile() {
    bool any = false;
    for (const std::string& line : readLines(filePath(true), longestJobLine)) {
        const auto job =
            std::ranges::find_if(jobs_, [&](const auto& job) { return job->displayName() == line; });
        if (job != jobs_.end()) {
            (*job)->chosen = true;
            any = true;
        }
    }
    return any;
}

bool XParOptBase::readObjectsFile() {
    bool any = false;
    for (const std::string& line : readLines(filePath(false), longestObjectLine)) {
        // A dot marks the name of a list file, and this overrides the `UseSet` that `load` has
        // read. The test is repeated until an entry is accepted: if "old.lst" cannot be loaded, a
        // following "ABC" switches back to single codes and is added. From then on the kind is
        // fixed, as the entries must not be mixed.
        if (!any)
            useSet = line.find('.') != std::string::npos;
        any |= addObject(line);
    }
    return any;
}

void XParOptBase::buildJobs() {
    SelectionHost& frame = context_.frame();
    // Stored objects win. Only when none of them could be added does the frame's current item or
    // list step in, depending on `useSet`.
    if (!readObjectsFile()) {
        if (!useSet && !frame.getCurrentItem().empty())
            addObject(frame.getCurrentItem());
        else if (useSet && !frame.objectList().isUnnamed() && !frame.objectList().isEmpty())
            addObject(frame.objectList().getName());
    }
    // This destroys the jobs, so pointers obtained from `getChosen` or `findChosenJob` end here.
    jobs_.clear();
    const XPresentationFile library;
    for (auto& presentation : library.loadAll(kind_ == JobKind::Optimisation)) {
        // The signal positions are fetched before the presentation is moved into its job. A
        // presentation that yields none gets no job.
        const auto signals = presentation->isOptimisable(kind_ == JobKind::Optimisation);
        if (signals)
            jobs_.push_back(makeJob(std::move(presentation), *signals));
    }
    if (!jobs_.empty() && !readJobsFile()) {
        // No stored name was recognised, so the models of this name become the choice. The `|=`
        // keeps a job that is already chosen.
        for (const auto& job : jobs_)
            job->chosen |= equalNoCase(job->presentation().name, "Kursband");
    }
}

// The objects

std::vector<std::string> XParOptBase::codesOfList(std::string_view path) const {
    Portfolio list;
    // The path is tried as given and then inside the folder of sets, so an entry may be a full
    // path or a bare file name. A list that fails both ways looks like an empty one to the
    // callers.
    if (!list.load(path) && !list.load(path::join(context_.folders().sets, path)))
        return {};
    return list.items();
}

// False means that nothing changed: the entry was empty, already held in exactly this spelling, or
// a list without codes.
bool XParOptBase::addObject(std::string_view entry) {
    if (entry.empty() || std::ranges::find(entries_, entry) != entries_.end())
        return false;
    if (!useSet) {
        ++objectCount_;
        entries_.emplace_back(entry);
        return true;
    }
    const auto codes = codesOfList(entry);
    if (codes.empty())
        return false;
    // The count follows codes, not entries: a list of 30 codes adds one entry and 30 objects.
    objectCount_ += static_cast<int>(codes.size());
    entries_.emplace_back(entry);
    return true;
}

void XParOptBase::removeObject(std::string_view entry) {
    const auto found = std::ranges::find_if(entries_, [&](const std::string& held) {
        // A list by its path, or by its file name: the first of that name.
        return held == entry || (useSet && listFileName(held) == entry);
    });
    if (found == entries_.end())
        return;
    // The list is read again here and its file may have changed since it was added: 10 codes then
    // and 12 now would give -2, hence the limit at 0. This must come before `erase`, which
    // invalidates `found`.
    objectCount_ -= useSet ? static_cast<int>(codesOfList(*found).size()) : 1;
    objectCount_ = std::max(objectCount_, 0);
    entries_.erase(found);
}

void XParOptBase::clearObjects() {
    entries_.clear();
    objectCount_ = 0;
}

void XParOptBase::setUseSet(bool lists, std::span<const std::string> selected) {
    // Without this return, asking for the present mode again would discard the entries.
    if (lists == useSet)
        return;
    SelectionHost& frame = context_.frame();
    if (!lists) {
        std::vector<std::string> expand;
        for (const std::string& name : selected) {
            for (const std::string& entry : entries_) {
                if (entry == name || equalNoCase(listFileName(entry), name))
                    expand.push_back(entry);
            }
        }
        // With nothing selected, the first list is expanded.
        if (selected.empty() && !entries_.empty())
            expand.push_back(entries_.front());
        std::vector<std::string> codes;
        for (const std::string& list : expand) {
            for (const std::string& code : codesOfList(list)) {
                // A code found in several lists is taken once, at its first place, and codes
                // beyond `mostExpandedCodes` are left out.
                if (std::ssize(codes) < mostExpandedCodes && std::ranges::find(codes, code) == codes.end())
                    codes.push_back(code);
            }
        }
        // The codes are copied out by now, so the lists can go. `useSet` has to change before
        // `addObject` runs, which would otherwise take each code for the name of a list file.
        clearObjects();
        useSet = false;
        if (codes.empty())
            codes.push_back(frame.getCurrentItem().empty() ? text(Text::DefaultItemCode)
                                                           : frame.getCurrentItem());
        for (const std::string& code : codes)
            addObject(code);
        return;
    }
    // Single codes are dropped, not turned into a list; the frame's list takes their place if it
    // is named and not empty.
    clearObjects();
    useSet = true;
    if (!frame.objectList().isUnnamed() && !frame.objectList().isEmpty())
        addObject(frame.objectList().getName());
}

std::vector<std::string> XParOptBase::getObjectSet() const {
    std::vector<std::string> wanted;
    if (useSet) {
        for (const std::string& list : entries_) {
            const auto codes = codesOfList(list);
            wanted.insert(wanted.end(), codes.begin(), codes.end());
        }
    } else {
        wanted = entries_;
    }
    // The set's slot order is the order of the run, which users see in its results.
    VSet set(std::max(VSet::defaultSize, static_cast<int>(wanted.size())));
    // The set works on bare pointers, so `owned` keeps the accepted elements alive while the set
    // is read. A refused element is freed at the end of its pass.
    std::vector<std::unique_ptr<VString>> owned;
    for (const std::string& code : wanted) {
        auto element = std::make_unique<VString>(code);
        if (set.add(element.get()))
            owned.push_back(std::move(element));
    }
    std::vector<std::string> codes;
    // The result gets strings of its own, since the elements end with this method.
    for (VString* code : set.items<VString>())
        codes.push_back(code->str());
    return codes;
}

// The jobs

std::vector<std::string> XParOptBase::listJobs(bool chosen) const {
    std::vector<std::string> names;
    for (const auto& job : jobs_) {
        if (job->chosen == chosen)
            names.push_back(job->displayName());
    }
    return names;
}

// False covers both an unknown name and a job that was already chosen.
bool XParOptBase::chooseJob(std::string_view name) {
    const auto job = std::ranges::find_if(jobs_, [&](const auto& job) { return job->displayName() == name; });
    if (job == jobs_.end() || (*job)->chosen)
        return false;
    (*job)->chosen = true;
    return true;
}

void XParOptBase::unchooseJob(std::string_view name) {
    const auto job = std::ranges::find_if(jobs_, [&](const auto& job) { return job->displayName() == name; });
    if (job != jobs_.end())
        (*job)->chosen = false;
}

// The job stays the property of `jobs_`; null means that no chosen job has the name.
XOptPresBase* XParOptBase::findChosenJob(std::string_view name) const {
    const auto job = std::ranges::find_if(
        jobs_, [&](const auto& job) { return job->chosen && job->displayName() == name; });
    return job == jobs_.end() ? nullptr : job->get();
}

// The result is the number of all jobs, not of those that were chosen before.
int XParOptBase::clearChosen() {
    for (const auto& job : jobs_)
        job->chosen = false;
    return static_cast<int>(jobs_.size());
}

XOptPresBase* XParOptBase::getChosen(int n) const {
    for (const auto& job : jobs_) {
        // `n` falls only at chosen jobs, because `&&` skips the second test for the others. With A
        // unchosen and B and C chosen, n = 1 passes A, drops to 0 at B and returns C. An `n` that
        // is negative or too large gives null, so `getChosen(0)` tells whether there is a choice
        // at all.
        if (job->chosen && n-- == 0)
            return job.get();
    }
    return nullptr;
}

int XParOptBase::countChosen() const {
    return static_cast<int>(std::ranges::count_if(jobs_, [](const auto& job) { return job->chosen; }));
}

int XParOptBase::countUnchosen() const {
    return static_cast<int>(jobs_.size()) - countChosen();
}

int XParOptBase::countNoResultObjects() const {
    int count = 0;
    for (const auto& job : jobs_) {
        if (job->chosen)
            count += job->noResultCount();
    }
    return count;
}

// Script words

std::vector<std::string> XParOptBase::splitCommand(std::string_view text) {
    std::vector<std::string> fields;
    for (std::size_t start = 0; start <= text.size();) {
        // After the last comma `find` returns npos, which `min` turns into the text's length;
        // `start` then passes the end and the loop stops.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        // Empty fields vanish and later ones move up: "DEALS, 5,,20" gives "DEALS", "5" and "20".
        // Callers may therefore use `front` on a field without a check.
        if (const std::string_view field = trimmed(text.substr(start, comma - start)); !field.empty())
            fields.emplace_back(field);
        start = comma + 1;
    }
    return fields;
}

void XParOptBase::addModels(std::span<const std::string> models) {
    for (const std::string& model : models) {
        const std::size_t star = model.find('*');
        // "Name*Category" limits the match to one category. Without a star the whole text is the
        // name and the category is not tested.
        const std::string_view name = std::string_view(model).substr(0, star);
        const std::optional<std::string_view> category =
            star == std::string::npos ? std::nullopt
                                      : std::optional(std::string_view(model).substr(star + 1));
        const auto matches = [&](const auto& job) {
            return equalNoCase(job->presentation().name, name) &&
                   (!category || equalNoCase(job->presentation().category, *category));
        };
        // An unchosen match is preferred, so naming a model twice chooses two jobs if two of them
        // match. If all matches are chosen already, nothing happens; the message appears only when
        // there is no match at all.
        const auto free =
            std::ranges::find_if(jobs_, [&](const auto& job) { return !job->chosen && matches(job); });
        if (free != jobs_.end())
            (*free)->chosen = true;
        else if (std::ranges::none_of(jobs_, [&](const auto& job) { return job->chosen && matches(job); }))
            tell(formatText(text(Text::CannotAddModel), model));
    }
}

CommandResult XParOptBase::runAutopilotCommand(std::string_view commandText) {
    if (trimmed(commandText).empty()) {
        if (needsChosenModels() && !getChosen(0))
            tell(text(Text::NoModelsChosen));
        else if (objectCount() == 0)
            tell(text(Text::NoObjectsChosen));
        else if (startRun() && runFinished && toTable)
            return CommandResult::TableWanted;
        return CommandResult::Done;
    }
    const std::vector<std::string> fields = splitCommand(commandText);
    if (fields.empty())
        return CommandResult::Done;
    const std::span<const std::string> arguments = std::span(fields).subspan(1);
    const CommandResult common = runCommonCommand(fields.front(), arguments);
    // Only `UnknownWord` passes the statement on to `runWord`; other results of a shared word are
    // final.
    if (common != CommandResult::UnknownWord)
        return common;
    return runWord(fields.front(), arguments) ? CommandResult::Done : CommandResult::UnknownWord;
}

// SAVEALL, SAVECHOOSEN and END only return a code and leave the action to the caller. RESET and
// SAVE go through the virtual `load` and `save`, so the settings of the derived class take part.
CommandResult XParOptBase::runCommonCommand(std::string_view word, std::span<const std::string> arguments) {
    const std::string argument = arguments.empty() ? std::string() : arguments.front();
    const auto is = [&](std::string_view candidate) { return equalNoCase(word, candidate); };
    SelectionHost& frame = context_.frame();
    if (is("RESET"))
        load();
    else if (is("SAVE"))
        save();
    else if (is("SAVEALL"))
        return CommandResult::SaveAll;
    else if (is("SAVECHOOSEN"))
        return CommandResult::SaveChosen;
    else if (is("END"))
        return CommandResult::End;
    else if (is("ADDMODELS"))
        addModels(arguments);
    else if (is("REMOVEOBJS"))
        clearObjects();
    else if (is("REMOVEMODELS"))
        clearChosen();
    else if (is("ADDCURRENT")) {
        // What is added has to fit the mode: an item's code for single objects, the list's name
        // otherwise.
        if (!useSet && !frame.getCurrentItem().empty())
            addObject(frame.getCurrentItem());
        else if (useSet && !frame.objectList().isUnnamed())
            addObject(frame.objectList().getName());
    } else if (is("USESET"))
        setUseSet(argument.empty() || argument.front() != '0');
    else if (is("SCALE")) {
        // The cast is needed because `toupper` is undefined for negative values, which a plain
        // `char` may hold.
        const char letter =
            argument.empty() ? 0
                             : static_cast<char>(std::toupper(static_cast<unsigned char>(argument.front())));
        const std::string_view letters = kind_ == JobKind::Optimisation ? "DWMI" : "DI";
        const std::size_t found = letter ? letters.find(letter) : std::string_view::npos;
        if (found == std::string_view::npos)
            tell(formatText("%s - \"%s\"", caption(), argument));
        else
            timeUnit = letter == 'I' ? 3 : static_cast<int>(found);
    } else
        return CommandResult::UnknownWord;
    return CommandResult::Done;
}

}  // namespace morvalen
