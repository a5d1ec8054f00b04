/*
 * Starts other programs through QProcess, with prepare turning narrow paths and arguments into
 * native ones for every kind of start. A Process owns its program: start hands one out once the
 * program runs, and the destructor kills it and waits, unless detach has marked it as ended. An
 * opener watched for openWithDesktop belongs to no Process and deletes itself when it finishes.
 */
#include "platform/Process.h"

#include <QProcess>

#include "platform/Path.h"

namespace morvalen {
namespace {

void prepare(QProcess& process, const Command& command) {
    // A bare name stays bare for the search along PATH. Any other is made absolute first, so it is
    // taken from our current directory and not from the command's folder.
    const bool bare = path::folderOf(command.program).empty();
    process.setProgram(QString::fromStdString(bare ? path::nativeSpelling(command.program)
                                                   : path::toNative(path::absolute(command.program))));
    QStringList arguments;
    for (const auto& argument : command.arguments)
        arguments << QString::fromStdString(path::nativeSpelling(argument));
    process.setArguments(arguments);
    process.setWorkingDirectory(QString::fromStdString(path::toNative(command.folder)));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
}

}  // namespace

// Makes the protected setter reachable, which detach needs.
struct Process::Running : QProcess {
    using QProcess::setProcessState;
};

Process::Process() : running_(std::make_unique<Running>()) {}

Process::~Process() {
    kill();
}

std::unique_ptr<Process> Process::start(const Command& command) {
    std::unique_ptr<Process> process(new Process);
    prepare(*process->running_, command);
    process->running_->start();
    return process->running_->waitForStarted(-1) ? std::move(process) : nullptr;
}

bool Process::waitFor(std::chrono::milliseconds timeout) {
    // The state is asked first because waitForFinished answers false for a program that has
    // already ended. A timeout of -1 waits without limit.
    return running_->state() == QProcess::NotRunning ||
           running_->waitForFinished(static_cast<int>(timeout.count()));
}

int Process::wait() {
    waitFor(std::chrono::milliseconds(-1));
    return running_->exitStatus() == QProcess::NormalExit ? running_->exitCode() : -1;
}

void Process::kill() {
    if (running_->state() != QProcess::NotRunning)
        running_->kill();
    // Waiting after the kill collects the ended program before the QProcess goes.
    wait();
}

void Process::detach() {
    // With this state neither kill nor the destructor of QProcess touches the program.
    running_->setProcessState(QProcess::NotRunning);
}

std::optional<int> runProgram(const Command& command) {
    const auto process = Process::start(command);
    return process ? std::optional(process->wait()) : std::nullopt;
}

bool startDetached(const Command& command) {
    QProcess process;
    prepare(process, command);
    return process.startDetached();
}

bool openWithDesktop(const std::string& pathOrAddress, std::function<void()> failed) {
    // xdg-open would take a leading '-' for an option.
    if (pathOrAddress.starts_with('-'))
        return false;
    const Command command{"xdg-open", {pathOrAddress}};
    if (!failed)
        return startDetached(command);

    // The opener is watched from the event loop, so the windows go on while it looks for a viewer. It is
    // never killed: the viewer that it may wait for belongs to the user.
    auto* opener = new QProcess;
    prepare(*opener, command);
    // Connected before the start, so that even an opener that ends at once is noticed.
    QObject::connect(opener, &QProcess::finished,
                     [opener, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         // Deleted later, as this runs inside a signal of the opener itself.
                         opener->deleteLater();
                     });
    opener->start();
    if (opener->waitForStarted())
        return true;
    // An opener that did not start sends no finished signal, so it is deleted here and `failed`
    // does not run.
    delete opener;
    return false;
}

}  // namespace morvalen
