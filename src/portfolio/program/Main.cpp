// morport: portfolios of trades and cash, valued at any date from the market database, and published as
// instruments of it.
#include <iostream>

#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/Path.h"
#include "portfolio/program/ui/ChoiceDialogs.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/MainWindow.h"
#include "tools/common/Forms.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/SingleInstance.h"
#include "tools/common/session/TKessaDB.h"

namespace morvalen::morport {
namespace {

/// The title that the single-instance guard goes by, as the program's first form had it.
const std::string applicationTitle = "Morvalens Portföljhanterare"_1252;

int run(int argc, char** argv) {
    const std::string& title = applicationTitle;
    if (!canOpenWindows()) {
        std::cerr << path::nativeSpelling(title) << ": no display\n";
        return 1;
    }
    tools::ToolApplication application(argc, argv, title);
    QApplication::setWindowIcon(ProgramIcon());
    tools::TSingleInstance guard("MorPort", title);
    if (guard.anotherIsRunning())
        return 1;
    IniFile settings = tools::OpenIniFile("MORPORT.INI");
    SetLanguage(settings.getInt("MorPort", "Language", 1));
    TranslateToolkit();
    tools::TKessaDB db;
    MainWindow window(db, settings);
    guard.setMainWindow(window);
    window.Start();
    window.show();
    return QApplication::exec();
}

}  // namespace
}  // namespace morvalen::morport

int main(int argc, char** argv) {
    return morvalen::morport::run(argc, argv);
}
