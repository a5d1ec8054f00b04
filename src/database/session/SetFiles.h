// Names set files, and writes the sets that together hold all instruments.
#pragma once

#include "database/files/JTextFile.h"
#include "database/sql/DBTable.h"

#include <map>
#include <memory>

namespace morvalen::db {

/// At most eight characters that are safe in a file name; empty when the name has none.
std::string setFileName(std::string_view setName);

/// Writes a thousand instruments to each "all-xx.qxs", one instrument a step, so that a caller can show
/// progress.
class AllSetsWriter {
public:
    static constexpr int finished = 101;
    static constexpr int failed = -1;

    /// Deletes the sets of the last run. The table's columns are name and code.
    AllSetsWriter(std::string folder, std::unique_ptr<DB::DBTable> instruments);

    /// The percentage done, `finished` on the step after the last instrument, or `failed`.
    int step(std::string& progress);

private:
    bool startFile(std::string_view firstName);

    std::string folder_;
    std::unique_ptr<DB::DBTable> instruments_;
    int written_ = 0;
    std::map<std::string, int> filesByPrefix_;
    std::string path_;
    JTextFile file_;
};

}  // namespace morvalen::db
