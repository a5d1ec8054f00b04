// qxportf: custom indices, built from instruments of the market database and charted like any other.
// "AUTO" updates every index and ends, "PRINT" saves every index's transactions and value table and ends;
// neither waits for a user, and both also run without a display.
#include <iostream>
#include <optional>

#include "indexprog/core/IndexProgram.h"
#include "indexprog/core/IndexTexts.h"
#include "indexprog/ui/AboutBox.h"
#include "indexprog/ui/MainWindow.h"
#include "platform/Environment.h"
#include "platform/MessageSink.h"
#include "platform/Path.h"
#include "platform/SwedishTexts.h"
#include "tools/common/Forms.h"
#include "tools/common/SingleInstance.h"

namespace morvalen::indexprog {
namespace {

enum class Run { Window, Auto, Print };

Run runOf(int argc, char** argv) {
    const std::string_view word = argc > 1 ? argv[1] : "";
    return word == "AUTO" ? Run::Auto : word == "PRINT" ? Run::Print : Run::Window;
}

int run(int argc, char** argv) {
    const Run kind = runOf(argc, argv);
    std::optional<tools::ToolApplication> application;
    if (canOpenWindows()) {
        application.emplace(argc, argv, text(Text::Title));
        QApplication::setWindowIcon(programIcon());
        // The program speaks Swedish in every language, and so do the buttons of its message boxes.
        translateToolkitToSwedish();
    } else if (kind == Run::Window) {
        std::cerr << path::nativeSpelling(text(Text::Title)) << ": AUTO | PRINT\n";
        return 1;
    }
    // A run that nobody watches tells standard error, and takes the default answer of every question.
    if (kind != Run::Window)
        setMessageSink(nullptr);
    tools::TSingleInstance guard("Qxportf", text(Text::Title));
    if (guard.anotherIsRunning())
        return 1;
    std::unique_ptr<IndexProgram> program = IndexProgram::start();
    if (!program)
        return 1;
    if (kind == Run::Print)
        return program->runPrint() ? 0 : 1;
    if (kind == Run::Auto && !application)
        return program->runAuto(nullptr) ? 0 : 1;
    MainWindow window(*program);
    guard.setMainWindow(window);
    if (kind == Run::Auto) {
        window.show();
        return window.runAuto() ? 0 : 1;
    }
    window.show();
    QApplication::exec();
    // Only a user ends the program this way; the runs of the command words have nobody to tell.
    showMessage("END", text(Text::Title), {MessageIcon::Information});
    return 0;
}

}  // namespace
}  // namespace morvalen::indexprog

int main(int argc, char** argv) {
    return morvalen::indexprog::run(argc, argv);
}
