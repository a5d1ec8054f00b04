// Any bytes may be loaded as a report file, and whatever loads can be written and loaded again.
#include <cstdlib>

#include "database/reports/ReportFormat.h"
#include "database/reports/ShareFigures.h"
#include "support/World.h"

using namespace morvalen;

// Loads the input in two ways: from disk through a report store, whose figures are computed but
// not judged, and directly from memory. What decodes from memory is arranged, encoded and decoded
// again, and must keep its kind and its number of reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::World world(test::Defaults::None);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    world.write(hashDirPath("reports", "A"), bytes);
    if (JReportFile reports(world.path("reports")); reports.loadFollowingLinks("A")) {
        TradvisYear years[4];
        std::ignore = db::shareFigures(reports, 3, 2024, years);
    }
    // The world outlives this input, so its messages are emptied here.
    world.takeMessages();

    if (std::optional<ReportFileContents> contents = db::decodeReportFile(bytes).contents) {
        arrangeReports(contents->reports);
        const auto again = db::decodeReportFile(db::encodeReportFile(*contents)).contents;
        if (!again || again->reports.size() != contents->reports.size() || again->kind != contents->kind)
            std::abort();
    }
    return 0;
}
