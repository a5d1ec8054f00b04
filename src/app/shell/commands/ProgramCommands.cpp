// The commands that start other programs. One whose program is not installed stays greyed.
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/host/Programs.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/commands/ProgramTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "base/DirectoryPath.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using enum CommandId;

// The tool programs, by the names that settings and scripts know them by
constexpr std::string_view dataUpdater = "Quofeed.exe";
constexpr std::string_view portfolioProgram = "morport.exe";
constexpr std::string_view databaseManager = "kasdb.exe";
constexpr std::string_view indexProgram = "qxportf.exe";
constexpr std::string_view mailProgram = "zaruvez.exe";
constexpr std::string_view defaultHandbook = "KPX.EXE";
constexpr std::string_view defaultTradingProgram = ".\\handel.exe";

struct UpdaterTask {
    CommandId id;
    std::string_view word;
};

constexpr UpdaterTask updaterTasks[] = {
    {DataUpdater, ""},      {UpdateDaily, "AUTO"},    {UpdateSnapshots, "SNAP"},
    {UpdateSome, "SELECT"}, {UpdateInterval, "DATE"}, {UpdateIntraday, "INTRA"},
    {UpdateNames, "NAME"},  {UpdateHistory, "HIST"},  {UpdaterSettings, "SETTINGS"},
};

/// The file of that name, or of that name without ".exe"; empty when there is neither. A name that is no full
/// path is looked for among the suite's programs, never in the current directory.
std::string findProgram(std::string_view name) {
    if (name.empty())
        return {};
    const std::string bareName = path::hasExtension(name, ".exe") ? path::withExtension(name, "") : "";
    for (const std::string_view candidate : {name, std::string_view(bareName)}) {
        const std::string file =
            path::isAbsolute(candidate) ? std::string(candidate) : findProgramFile(candidate);
        if (files::isFile(file))
            return path::absolute(file);
    }
    return {};
}

/// A setting holds a program's path, which may have blanks, or else a command line.
Command commandFromSetting(const IniFile& ini, std::string_view key, std::string_view fallback) {
    const std::string setting = ini.getString(programSection, key);
    if (const std::string program = findProgram(setting.empty() ? fallback : setting); !program.empty())
        return {.program = program, .arguments = {}, .folder = {}};
    Command command = parseCommandLine(setting);
    command.program = findProgram(command.program);
    return command;
}

Command toolCommand(std::string_view name) {
    return {.program = findProgram(name), .arguments = {}, .folder = {}};
}

void startOrSayWhich(const Command& command) {
    if (!startDetached(command))
        showMessageText(text(Text::CouldNotStart) + command.program);
}

void startDataUpdater(Command command, std::string_view word) {
    if (!word.empty())
        command.arguments = {std::string(word), "DONT"};
    if (!startDetached(command))
        showMessage(Text::UpdaterNotStarted);
}

void openDatabaseManager(Command command, const std::string& item) {
    if (!item.empty())
        command.arguments.push_back(item);
    if (!startDetached(command))
        showMessage(Text::DatabaseManagerNotStarted);
}

/// The one program that the shell waits for; meanwhile its windows are painted, but take no input.
void openMailProgram(const Command& command, KelmarView& frame) {
    std::ignore = runProgram(command, frame);
}

void openHandbook(Command command, const std::string& item) {
    const std::string name = item.empty() ? "" : getObjectNameString(item);
    if (name.empty())
        return showMessage(Text::NoItemToCalculate);
    command.arguments.insert(command.arguments.end(), {"-I" + item, name});
    if (!startDetached(command))
        showMessage(Text::HandbookNotStarted);
}

}  // namespace

void addProgramCommands(KelmarView& frame) {
    const auto offer = [&frame](CommandId id, const Command& command, auto start) {
        if (!command.program.empty())
            frame.commands().handle(id, [command, start] { start(command); });
    };
    const Command updater = toolCommand(dataUpdater);
    for (const UpdaterTask& task : updaterTasks)
        offer(task.id, updater, [&task](const Command& command) { startDataUpdater(command, task.word); });

    // Started in the current folder as the other tools are, so that the folders of its morvalen.ini hold.
    offer(PortfolioProgram, toolCommand(portfolioProgram), startOrSayWhich);
    offer(IndexProgram, toolCommand(indexProgram), startOrSayWhich);
    offer(DatabaseManager, toolCommand(databaseManager),
          [&frame](const Command& command) { openDatabaseManager(command, frame.getCurrentItem()); });
    offer(Mail, toolCommand(mailProgram),
          [&frame](const Command& command) { openMailProgram(command, frame); });

    const IniFile& ini = frame.context().ini();
    offer(ShareTrading, commandFromSetting(ini, "ShardIrove", defaultTradingProgram), startOrSayWhich);
    offer(Handbook, commandFromSetting(ini, "KPXCommand", defaultHandbook),
          [&frame](const Command& command) { openHandbook(command, frame.getCurrentItem()); });
}

}  // namespace morvalen
