// winztcnv: imports ZT update files, and archives of them, into the market database.
#include <iostream>
#include <optional>

#include "converter/TFrmAbout.h"
#include "converter/TWndMain.h"
#include "converter/TerminalView.h"
#include "converter/run/Texts.h"
#include "database/api/SessionCalls.h"
#include "database/session/Configuration.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/SwedishTexts.h"
#include "tools/common/Forms.h"
#include "tools/common/SingleInstance.h"

namespace morvalen::converter {
namespace {

void printNotice(Phrase id) {
    std::cerr << path::nativeSpelling(phrase(id)) << '\n';
}

Outcome performOnTerminal(const Job& job, int session) {
    if (job.kind == Job::Kind::Idle || job.kind == Job::Kind::ChosenFile) {
        printNotice(Phrase::Usage);
        return Outcome::Failed;
    }
    TerminalView view;
    return ConversionRun(session, view).run(job);
}

Outcome performInWindow(const Job& job, int session, tools::TSingleInstance& guard) {
    if (JGetLanguage() == QXSwedish)
        translateToolkitToSwedish();
    TWndMain window(session);
    guard.setMainWindow(window);
    return window.perform(job);
}

Outcome convert(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index)
        arguments.push_back(path::fromNative(argv[index]));
    const Job job = parseCommandLine(arguments);
    // The session would choose this language at logon; a message before it speaks the same one.
    JSetLanguage(db::configuredLanguage(QXSwedish));
    // Before there is a window, so that a program that waits for this one is not held up by a box.
    if (job.matchesNothing()) {
        showError(phrase(Phrase::CannotOpen) + job.argument);
        return Outcome::Failed;
    }

    std::optional<tools::ToolApplication> application;
    if (canOpenWindows()) {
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
    // The shell has probably expanded a pattern.
    if (job.kind == Job::Kind::Files && arguments.size() > 1 && files::isFile(arguments[1]))
        printNotice(Phrase::OnlyFirstFile);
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
