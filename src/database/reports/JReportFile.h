// The financial reports of one instrument at a time, loaded from and saved to the report folder.
#pragma once

#include "database/files/HashDir.h"
#include "database/files/IReadTextFile.h"
#include "database/reports/FundReport.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvalen {

/// Reports are numbered from 1; index 0 means none.
class JReportFile {
public:
    /// Which report stands for a whole year, best first.
    enum class AnnualKind { Annual = 1, Interim = 2, Forecast = 3 };

    explicit JReportFile(std::string_view folder) : folder_(folder) {}

    /// False for a missing or damaged file, and for a file that links to another instrument, whose code then
    /// goes to `storedCode`.
    bool load(std::string_view code, std::string* storedCode = nullptr);
    bool loadFollowingLinks(std::string_view code);
    /// Saves what is in memory. Refused after a load that found a damaged file.
    [[nodiscard]] bool save(std::string_view code);
    /// Deletes the instrument's file; true when there was one.
    bool removeFile(std::string_view code);
    /// Whether a save has failed since the last call.
    [[nodiscard]] bool takeWriteFailure();

    [[nodiscard]] int type() const { return contents_.type; }
    [[nodiscard]] int kind() const { return contents_.kind; }
    [[nodiscard]] int reportCount() const { return static_cast<int>(contents_.reports.size()); }
    /// Null for an index out of range.
    [[nodiscard]] const FundReport* report(int index) const;
    [[nodiscard]] int findReport(int year, int periodCode) const;
    [[nodiscard]] int findAnnual(int year, AnnualKind* kind = nullptr) const;
    /// Undefined for an index or number out of range, and for a value that the report lacks.
    [[nodiscard]] float value(int index, int valueNumber) const;
    [[nodiscard]] float cumulativeFactor(int index) const;

    /// Adds the report in memory, or updates the one of that year and period. Undefined dates are left out.
    int addReport(std::string_view code, int type, int year, int periodCode, Time periodDate, float factor,
                  Time publishedDate);
    /// True when the report is gone or never was there.
    bool deleteReport(std::string_view code, int year, int periodCode);
    bool storeObjDef(std::string_view code, int type, std::string_view storedCode, int kind);
    /// Stores the report of a "%F" line, reading its continuation lines from `source` and counting them.
    bool importReportLine(std::string_view line, IReadTextFile& source, int& lineCount);

private:
    /// Loads the instrument at the end of the links and answers its code.
    std::optional<std::string> followLinks(std::string_view code);

    HashDir folder_;
    ReportFileContents contents_;
    std::string editedCode_;  ///< whose added reports are not saved yet
    bool damaged_ = false;
    bool writeFailed_ = false;
};

}  // namespace morvalen
