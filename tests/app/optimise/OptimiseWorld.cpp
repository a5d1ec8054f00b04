/*
 * Ties the model language's log-on and log-off to the lifetime of the test world, and keeps profit
 * reports in memory so that tests can inspect them.
 */
#include "OptimiseWorld.h"

#include "app/models/data/DataProvider.h"
#include "app/models/library/XPresentationFile.h"
#include "base/DirectoryPath.h"
#include "modellang/api/Formix.h"
#include "platform/File.h"

namespace morvalen::test {

OptimiseWorld::OptimiseWorld(const AppSetup& setup) : app(setup) {
    FXLogin("tester", directoryPath(DirectoryKind::NewModel).c_str(), "", FX_LANGUAGE_SWEDISH,
            modelDataCallback, nullptr);
}

OptimiseWorld::~OptimiseWorld() {
    XPresentationFile::destroyInstance();
    FXLogout();
}

void OptimiseWorld::showProfitReport(std::string_view path, std::string_view title,
                                     std::span<const Time> axis) {
    reportAxes.push_back(std::ssize(axis));
    reports.emplace_back(title);
    // A failed read still adds an empty text, so titles and texts keep alternating.
    reports.push_back(files::read(path).value_or(""));
}

}  // namespace morvalen::test
