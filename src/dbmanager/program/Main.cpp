// kasdb: the database manager, which edits the instruments of the market database and keeps object lists.
#include <QApplication>
#include <string>

#include "database/api/SessionCalls.h"
#include "database/session/Configuration.h"
#include "database/texts/ManagerTexts.h"
#include "database/texts/TextCalls.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/info/InfoWindows.h"
#include "dbmanager/main/TFrmMain.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/SwedishTexts.h"
#include "tools/common/Forms.h"
#include "tools/common/SingleInstance.h"
#include "tools/common/session/DbText.h"
#include "tools/common/widgets/LockWaitNotice.h"

namespace morvalen::kasdb {
namespace {

int run(int argc, char** argv) {
    // The session would choose this language at logon; the window's texts come before it.
    JSetLanguage(db::configuredLanguage(QXSwedish));
    const std::string title = tools::GetDbText(Text::Title);
    tools::ToolApplication application(argc, argv, title);
    QApplication::setWindowIcon(programIcon());
    if (JGetLanguage() == QXSwedish)
        translateToolkitToSwedish();
    tools::TSingleInstance guard("Kasdb", title);
    if (guard.anotherIsRunning())
        return 1;

    // Another program's hold on a price file or on the database is waited for as the database waits for it,
    // 30 s, with the windows repainting and a notice that says what the manager waits for.
    const tools::LockWaitNotice waiting(
        [](std::string_view path) { return formatText(tools::GetDbText(Text::WaitingForFile), path); },
        30'000);
    tools::TKessaDB db;
    bool failed = false;
    TFrmMain window(db, failed);
    if (failed) {
        ShowMsg(tools::GetDbText(Text::NoMemory), title, InformationOk);
        return 1;
    }
    guard.setMainWindow(window);
    if (argc > 1)
        window.startWith(path::fromNative(argv[1]));
    window.show();
    return QApplication::exec();
}

}  // namespace
}  // namespace morvalen::kasdb

int main(int argc, char** argv) {
    return morvalen::kasdb::run(argc, argv);
}
