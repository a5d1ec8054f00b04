// What every feature of the main application shares: database session, settings, folders, feed and frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/host/DetachedFrame.h"
#include "app/host/feed/IntradayFeed.h"
#include "app/host/settings/Folders.h"
#include "app/host/settings/ProgramIni.h"
#include "app/host/settings/QXSettings.h"
#include "app/host/settings/StoredBlock.h"

struct QXMessages;
struct QXOptStore;

namespace morvalen {

class QXDatabase;
class SessionModelStore;

/// The caption of messages, and the first word of the frame's.
inline constexpr const char* applicationTitle = "Morvalen";

/// As the last-error text: the user has been told already, and no message follows.
inline constexpr std::string_view errorAlreadyShown = "qw";

enum class StartError { None = 0, Database = 1, OptimiserStore = 102 };

/// The application object owns one; a test makes one inside a `test::World`. It belongs to the thread that
/// runs the windows.
class AppContext {
public:
    /// Reads the settings, logs on, binds the feed and loads the three blocks. Ask `startError` afterwards.
    AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;
    /// Unbinds the feed, logs off and saves the three blocks.
    ~AppContext();

    /// The newest one alive, or null.
    [[nodiscard]] static AppContext* running();

    [[nodiscard]] StartError startError() const { return startError_; }
    /// May be empty although there is an error: the database library reports its own.
    [[nodiscard]] const std::string& startErrorText() const { return startErrorText_; }

    // The database

    /// The handle for the calls of "database/Qxdll.h"; 0 when the logon failed.
    [[nodiscard]] int session() const { return session_; }
    /// The handle for information items; -1 when the logon failed.
    [[nodiscard]] int infoSession() const { return session_ != 0 ? session_ : -1; }
    /// The session itself. Only after a successful logon.
    [[nodiscard]] QXDatabase& database() const;
    [[nodiscard]] QXOptStore* optStore() const { return optStore_; }
    [[nodiscard]] IntradayFeed& feed() { return *feed_; }

    // Settings

    /// The program's settings file, which allow.sys names.
    [[nodiscard]] const IniFile& ini() const { return ini_; }
    [[nodiscard]] const std::string& programIniPath() const { return ini_.path(); }
    [[nodiscard]] const Folders& folders() const { return folders_; }
    [[nodiscard]] const ProgramOptions& options() const { return options_; }
    [[nodiscard]] QXSettings& settings() { return settings_; }
    [[nodiscard]] const QXSettings& settings() const { return settings_; }
    [[nodiscard]] EconomicSettings& economicSettings() { return economic_; }
    [[nodiscard]] const EconomicSettings& economicSettings() const { return economic_; }
    [[nodiscard]] ChartPeriodOverride& chartPeriodOverride() { return economic_.chartPeriod; }

    /// Brings folders, options, economic settings and the session's code mode in line with the settings
    /// file and `settings()`. Call it after the settings dialog.
    void readSettings();

    // The blocks that last from run to run

    /// DEFAULTS.PB: window placements and the user's defaults.
    [[nodiscard]] ParameterBlock& defaultsBlock() { return defaults_.block(); }
    /// KEYLISTS.PB: empty unless its "Version" is `keyListsVersion`; the frame then fills it at start-up.
    [[nodiscard]] ParameterBlock& keyListsBlock() { return keyLists_.block(); }
    /// TABLES.PB: the saved table windows.
    [[nodiscard]] ParameterBlock& tablesBlock() { return tables_.block(); }
    static constexpr int keyListsVersion = 4;
    bool saveParameterBlocks();

    // The frame and messages

    /// Until a frame is attached, a `DetachedFrame` stands in for it.
    [[nodiscard]] FrameHost& frame() const { return *frame_; }
    /// Null detaches it.
    void attachFrame(FrameHost* frame) { frame_ = frame ? frame : &detachedFrame_; }

    /// For `MsgShow`; "app/host/Messages.h" is handier.
    [[nodiscard]] QXMessages* messageHandle() const { return messages_; }
    /// Appends messages to that file instead of showing them; an empty path brings the boxes back.
    void setMessageLog(std::string_view path);

    /// The last-error text: why an operator, chart or table could not be built.
    std::string chartErrorText;
    /// Charts are drawn for picture files instead of for the screen.
    bool pictureMode = false;

private:
    void logonDatabase();
    void applyCodeMode() const;
    void loadParameterBlocks();

    AppContext* previous_ = nullptr;
    ParameterBlock::FailureReport previousBlockReport_ = nullptr;
    DetachedFrame detachedFrame_;
    FrameHost* frame_ = &detachedFrame_;
    QXMessages* messages_ = nullptr;

    IniFile ini_;
    QXSettings settings_;
    EconomicSettings economic_;
    Folders folders_;
    ProgramOptions options_;

    StartError startError_ = StartError::None;
    std::string startErrorText_;
    int session_ = 0;
    QXOptStore* optStore_ = nullptr;
    std::unique_ptr<SessionModelStore> modelStore_;
    std::optional<IntradayFeed> feed_;

    StoredBlock defaults_;
    StoredBlock keyLists_;
    StoredBlock tables_;
};

/// The running context, for window code. Engines take theirs as an argument.
[[nodiscard]] AppContext& appContext();

}  // namespace morvalen
