// winztcnv: imports ZT update files, and archives of them, into the market database.
#include <iostream>
#include <optional>

#include "converter/TFrmAbout.h"
#include "converter/TWndMain.h"
#include "converter/TerminalView.h"
#include "converter/run/Texts.h"
#include "database/api/SessionCalls.h"
#include "dbmanager/common/Forms.h"
#include "dbmanager/common/SingleInstance.h"
#include "platform/Environment.h"
#include "platform/Path.h"

namespace morvalen::converter {
namespace {

Outcome performOnTerminal(const Job& job, int session) {
    if (job.kind == Job::Kind::Idle || job.kind == Job::Kind::ChosenFile) {
        std::cerr << "usage: winztcnv FILE-OR-PATTERN [-noprice]\n"
                     "       winztcnv LIST-FILE -loadspec\n"
                     "       winztcnv FOLDER -loaddata\n";
        return Outcome::Failed;
    }
    TerminalView view;
    return ConversionRun(session, view).run(job);
}

Outcome performInWindow(const Job& job, int session, tools::TSingleInstance& guard) {
    TWndMain window(session);
    guard.setMainWindow(window);
    return window.perform(job);
}

Outcome convert(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index)
        arguments.push_back(path::fromNative(argv[index]));
    const Job job = parseCommandLine(arguments);
    // Before there is a window, so that a program that waits for this one is not held up by a box.
    if (job.matchesNothing()) {
        showError(phrase(Phrase::CannotOpen) + job.argument);
        return Outcome::Failed;
    }

    std::optional<tools::ToolApplication> application;
    if (hasDisplay()) {
        application.emplace(argc, argv, phrase(Phrase::Title));
        QApplication::setWindowIcon(programIcon());
    }
    tools::TSingleInstance guard("Winztcnv", phrase(Phrase::Title));
    if (guard.anotherIsRunning())
        return Outcome::Failed;

    const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
    if (session == 0) {
        showError("No handle");
        return Outcome::Failed;
    }
    const Outcome outcome =
        application ? performInWindow(job, session, guard) : performOnTerminal(job, session);
    KessaDBLogoff(session);
    return outcome;
}

}  // namespace
}  // namespace morvalen::converter

int main(int argc, char** argv) {
    return static_cast<int>(morvalen::converter::convert(argc, argv));
}
