/*
 * Fills a world with three instruments and a list, and runs the main application in it as often as
 * a test asks. The world belongs to the Shell and not to a run, so what one run leaves there meets
 * the next.
 */
#include "support/shell/RunningShell.h"

#include <numeric>
#include <stdexcept>

#include "database/session/Configuration.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen::test {
namespace {

// Overrides the caller's defaults before the world is built from the setup.
AppSetup withAllDefaults(AppSetup setup) {
    setup.defaults = Defaults::All;
    return setup;
}

}  // namespace

Shell::Shell(AppSetup setup) : world(withAllDefaults(setup)) {
    std::vector<float> closes(60);
    // Closes climb from 100 to 159, the same for each code.
    std::iota(closes.begin(), closes.end(), 100.0F);
    for (const char* code : {"ALFA", "BETA", "GAMMA"})
        world.importCloses(code, closes);
    writeList(listPath(), {"ALFA", "BETA", "GAMMA"});
}

std::string Shell::writeList(const std::string& path, std::vector<std::string> codes) {
    Portfolio list;
    list.setItems(std::move(codes));
    if (!list.save(world.path(path)))
        throw std::runtime_error("the test cannot write a list");
    return list.getName();
}

KelmarView& Shell::start(const StartOptions& options) {
    stop();
    frame_ = std::make_unique<KelmarView>();
    if (!frame_->startUp(options))
        throw std::runtime_error("the test's application did not start");
    // Lets the new window settle before the test touches it.
    user.settle();
    return *frame_;
}

void Shell::stop() {
    frame_.reset();
    // Comes after the frame is gone, so that a quit asked for during the old run does not reach
    // the next.
    VNotifier::instance().cancelQuit();
}

IniFile Shell::ini() const {
    return IniFile(db::getAllowSys());
}

std::string Shell::listPath(std::string_view fileName) {
    return directoryPath(DirectoryKind::Sets) + std::string(fileName);
}

}  // namespace morvalen::test
