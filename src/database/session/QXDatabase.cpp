// Opening a session, and its state.
#include "database/session/QXDatabase.h"

#include "database/files/JTokenizer.h"
#include "database/session/Configuration.h"
#include "database/session/SetFiles.h"
#include "database/texts/LibraryTexts.h"
#include "database/texts/TextCalls.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"

#include <algorithm>

namespace morvalen {
namespace {

// Caps the list that loadQXIList builds. Later lines are still read but skipped.
constexpr std::size_t maxInfoServices = 100;
constexpr std::size_t maxServiceName = 79;

/// Empty for an empty base.
std::string belowBase(const char* base, std::string_view name) {
    // Null and empty differ here. Null picks the configured data folder, while an empty string
    // gives an empty path, which findFolders takes as a missing base.
    if (!base)
        return db::inDataFolder(name);
    return *base ? path::join(path::withoutSeparator(base), name) : "";
}

}  // namespace

QXDatabase::QXDatabase(const char* priceBase, const char* dataBase, PriceData::FetchCallback fetchCallback)
    : fetchCallback_(fetchCallback) {
    status_ = open(priceBase, dataBase);
}

// Defined here, where SetFiles.h makes AllSetsWriter a complete type. The header only declares
// that class, and the unique_ptr to it needs the full type for deletion.
QXDatabase::~QXDatabase() = default;

// The order matters. The settings come first because they set the language of the messages that
// later steps may show, and the folders must be known before they are checked or the tables
// opened. prices_ is filled only after everything that can refuse the session, since isOpen() asks
// just whether it has a value.
QXDatabase::Status QXDatabase::open(const char* priceBase, const char* dataBase) {
    readSettings();
    if (!findFolders(priceBase, dataBase))
        return NoBaseFolder;
    if (!checkPath())
        return BadFolder;
    if (!openTables())
        return CannotOpenTables;
    loadQXIList();
    prices_.emplace(priceFolder_, oldStyleSplits_, fetchCallback_);
    reports_.emplace(reportFolder_);
    return Ok;
}

void QXDatabase::readSettings() {
    language_ = db::configuredLanguage(QXSwedish);
    db::setLibraryLanguage(language_);
    oldStyleSplits_ = db::configuredOldStyleSplits();
    db::clearCheckRequest();
}

bool QXDatabase::findFolders(const char* priceBase, const char* dataBase) {
    dataFolder_ = belowBase(dataBase, "QXDATA");
    priceFolder_ = belowBase(priceBase, "PDBA");
    const auto programFolder = db::getFromAllowSys("Quexal", "BinDir");
    // Without a configured program folder dataFolder_ stands in, so the test below then asks
    // nothing new of it.
    const std::string programDataFolder =
        programFolder ? path::join(path::withoutSeparator(*programFolder), "QXDATA") : dataFolder_;
    if (dataFolder_.empty() || priceFolder_.empty() || programDataFolder.empty()) {
        // The text, then each folder in a box of its own, the empty one too.
        for (const std::string& text :
             {db::libraryText(Text::IniFileError), priceFolder_, dataFolder_, programDataFolder})
            db::showLibraryMessage(text, MessageIcon::Information);
        return false;
    }
    reportFolder_ = belowBase(priceBase, "fdba");
    setFolder_ = db::configuredFolder(DirectoryKind::Sets);
    intradayFolder_ = db::intradayFolder();
    const auto parameterFolder = db::getFromAllowSys("Quexal", "ParOptDir");
    parameterFolder_ = parameterFolder ? db::inDataFolder(*parameterFolder) : dataFolder_;
    return true;
}

bool QXDatabase::checkPath() {
    if (!files::createFolders(dataFolder_)) {
        db::showLibraryMessage(db::libraryText(Text::NoAccessToPath) + ' ' + dataFolder_, MessageIcon::Error);
        return false;
    }
    // The folder above PDBA must exist already and is not created: for a price base of C:\Q,
    // priceFolder_ is C:\Q\PDBA and C:\Q is tested. Only the price and report folders themselves
    // are made below.
    if (const std::string base(path::withoutSeparator(path::folderOf(priceFolder_)));
        !files::isFolder(base)) {
        db::showLibraryMessage("Invalid PDBA directory:\n" + base, MessageIcon::Error);
        return false;
    }
    for (const std::string& folder : {priceFolder_, reportFolder_}) {
        if (!files::isFolder(folder))
            HashDir(folder).createTree();
    }
    // A missing set folder does not stop the session. After the message, sets go to the current
    // directory.
    if (!files::isFolder(setFolder_)) {
        db::showLibraryMessage(formatText("%s:\n\"%s\"", db::libraryText(Text::NoAccessToSets), setFolder_),
                               MessageIcon::Information);
        setFolder_ = ".";
    }
    return true;
}

std::array<RecTable*, 8> QXDatabase::tables() {
    return {&instruments_, &auxCodes_, &auxCodesByFeed_, &models_,
            &options_,     &info_,     &splits_,         &reportColumns_};
}

bool QXDatabase::openTables() {
    // A file that cannot be written may lack these, which are only needed by the operations that use them.
    const RecTable* const onDemand[] = {&options_, &info_, &splits_, &reportColumns_};
    // Damage is tested first, so it ends the opening even for an on-demand table, and without a
    // message from here. Any other failure of an on-demand table is passed over, while for the
    // remaining tables it is shown and refuses the session.
    for (RecTable* table : tables()) {
        if (!table->openOrCreate()) {
            if (table->status() == RecTable::Damaged)
                return false;
            if (std::ranges::find(onDemand, table) != std::end(onDemand))
                continue;
            if (table->status() == RecTable::Busy)
                db::showLibraryMessage(
                    formatText("%s\n%s", db::libraryText(Text::DatabaseInUse), RecTable::databasePath()),
                    MessageIcon::Error);
            else
                db::showLibraryMessage(formatText("%s (%d) :\n%s", db::libraryText(Text::CannotOpenDatabase),
                                                  table->status(), RecTable::databasePath()),
                                       MessageIcon::Error);
            return false;
        }
    }
    // Puts the cursors in the order their users expect. Names come first because flags_ starts
    // without CodeMode, and auxCodesByFeed_ is a second cursor on AUXCODE2, so that a walk by feed
    // does not disturb auxCodes_.
    return instruments_.open(db::secur2::ByName) && auxCodesByFeed_.open(db::auxcode2::ByFeed);
}

void QXDatabase::loadQXIList() {
    const std::optional<std::string> list = files::read(path::join(dataFolder_, "ilist.qxi"));
    // Without the file the earlier list stays, because it is cleared only after a successful read.
    if (!list)
        return;
    infoServices_.clear();
    for (std::string_view line : splitLines(*list)) {
        line = trimmed(line);
        JTokenizer fields(line, '\\');
        // The first field is dropped, the second is the name and the third the number: 7\News\30
        // gives the service News with 30.
        fields.next();
        // A line of one field belongs to the file's [Link] section.
        if (line.starts_with(';') || fields.atEnd() || infoServices_.size() == maxInfoServices)
            continue;
        const std::string_view name = fields.nextCut(maxServiceName);
        infoServices_.push_back({std::string(name), fields.nextInt()});
    }
}

void QXDatabase::resync() {
    for (RecTable* table : tables())
        table->refresh();
}

void QXDatabase::changeFlags(int flags) {
    const bool wasInCodeMode = inCodeMode();
    flags_ = flags;
    // Reopens only when the CodeMode bit really changes. Going from 1 to 3 reopens by code, but
    // from 3 to 2 leaves the cursor alone. Before the session is open, only the flags are kept.
    if (isOpen() && inCodeMode() != wasInCodeMode)
        instruments_.open(inCodeMode() ? db::secur2::ByCode : db::secur2::ByName);
}

bool QXDatabase::report(bool succeeded, int failure) {
    // Success also overwrites the failure of an earlier operation, so the status tells of the
    // latest one reported.
    status_ = succeeded ? Ok : failure;
    return succeeded;
}

}  // namespace morvalen
