/*
 * Builds and tears down the state that the application's features share. The constructor makes
 * itself the running context first, then reads the settings, logs on, binds the feed and loads the
 * parameter blocks. Contexts form a chain: a new one keeps its predecessor and puts it back when
 * it ends, so they must end in the reverse order of their making. A failed logon does not stop
 * construction; it leaves a start error and a session of 0, which `applyCodeMode` and the
 * destructor test.
 */
#include "app/host/AppContext.h"

#include <stdexcept>
#include <utility>

#include "app/host/Messages.h"
#include "database/Qxdll.h"
#include "database/api/SessionModelStore.h"
#include "database/api/SessionTable.h"
#include "database/session/Configuration.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

AppContext* runningContext = nullptr;

/// The feed timer runs at every start, whatever the last run left.
IniFile openProgramIni() {
    IniFile ini(db::getAllowSys());
    if (ini.getInt(programSection, "ShowUpdateIntraday") != 1)
        ini.setInt(programSection, "ShowUpdateIntraday", 1);
    return ini;
}

}  // namespace

// Members are initialised in the order the class declares them: `ini_` has to stand before
// `settings_`, which is built from it.
AppContext::AppContext()
    : previous_(std::exchange(runningContext, this)),
      messages_(MsgInit(0, nullptr)),
      ini_(openProgramIni()),
      settings_(ini_) {
    // A file that cannot be read as a block is told through the frame's messages, which a silent script logs.
    previousBlockReport_ = ParameterBlock::setFailureReport(
        [](std::string_view message) { showErrorText(message, "Morvalen"); });
    readSettings();
    // Needs the folders that `readSettings` has just filled in.
    validateLastStatus(ini_, folders_);
    pictureMode = ini_.getInt("Orvex", "BMPMode") != 0;
    logonDatabase();
    // Bound even when the session is 0, because `feed()` dereferences the optional without a test.
    feed_.emplace(session_);
    loadParameterBlocks();
}

AppContext::~AppContext() {
    // The feed and the model store were made from the session number, so they go before the
    // logoff.
    feed_.reset();
    modelStore_.reset();
    if (session_ != 0) {
        KessaDBFilterEnd(session_);
        KessaDBLogoff(session_);
    }
    QXOptExit(optStore_);
    // Saved while the failure report and the message handle are still in place, so that a report
    // made here can be shown.
    saveParameterBlocks();
    ParameterBlock::setFailureReport(previousBlockReport_);
    MsgExit(messages_);
    runningContext = previous_;
}

AppContext* AppContext::running() {
    return runningContext;
}

QXDatabase& AppContext::database() const {
    QXDatabase* const database = db::sessionOf(session_);
    if (!database)
        throw std::logic_error("the application is not logged on to the database");
    return *database;
}

void AppContext::readSettings() {
    folders_ = Folders::read(ini_);
    options_ = ProgramOptions::read(ini_);
    settings_.fillEconomicSettings(economic_);
    applyCodeMode();
}

void AppContext::logonDatabase() {
    optStore_ = QXOptInit(folders_.optimiser.c_str());
    if (!optStore_) {
        startError_ = StartError::OptimiserStore;
        startErrorText_ = "Error Initializing OptDB";
    }
    const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
    // A handle other than 0 is not enough, the status must be 0 too. `session_` is set only after
    // both tests.
    if (session == 0 || KessaDBStatus(session) != 0) {
        KessaDBLogoff(session);
        startError_ = StartError::Database;
        return;
    }
    session_ = session;
    KessaDBFilterStart(session_);
    // The call in `readSettings` came before the logon and returned at once, so the mode is set
    // here.
    applyCodeMode();
    modelStore_ = std::make_unique<SessionModelStore>(session_);
}

void AppContext::applyCodeMode() const {
    if (session_ == 0)
        return;
    if (ini_.getInt(programSection, "CodeAsName") != 0)
        KessaDBSetFlag(session_, QXCodeMode);
    else
        KessaDBUnsetFlag(session_, QXCodeMode);
}

void AppContext::loadParameterBlocks() {
    defaults_.load(path::join(folders_.workspace, "DEFAULTS.PB"));
    keyLists_.load(path::join(folders_.workspace, "KEYLISTS.PB"));
    tables_.load(path::join(folders_.workspace, "TABLES.PB"));
    if (keyListsBlock().intOr("Version") != keyListsVersion)
        keyListsBlock().clearNodes();
}

bool AppContext::saveParameterBlocks() {
    bool saved = true;
    // `save()` stands before `&&`, so one failed block does not keep the later ones from being
    // saved.
    for (const StoredBlock* block : {&tables_, &keyLists_, &defaults_})
        saved = block->save() && saved;
    return saved;
}

void AppContext::setMessageLog(std::string_view path) {
    MsgExit(messages_);
    messages_ = MsgInit(!path.empty(), std::string(path).c_str());
}

AppContext& appContext() {
    if (!runningContext)
        throw std::logic_error("the application is not running");
    return *runningContext;
}

}  // namespace morvalen
