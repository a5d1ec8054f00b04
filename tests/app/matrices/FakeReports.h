// Fund reports in memory for the tests of key figures, and none at all.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/matrices/keyfigures/FundReportContext.h"
#include "foundation/core/Undefined.h"

namespace morvalen {

// One report: `values` maps a column number to its figure, and a column left out reads as
// undefined.
struct Report {
    int year = 0;
    int periodCode = -1;
    std::map<int, float> values;
    float factor = 1;
};

struct Instrument {
    std::int32_t sector = 1;
    std::int16_t accountType = 22;
    std::vector<Report> reports;
};

/// Report files in memory, with the database's one selected report.
class FakeReports : public FundReportSource {
public:
    std::map<std::string, Instrument> instruments;

    // An unknown code leaves the earlier instrument, the selection and both out parameters as they
    // were. A known one starts with no report selected.
    bool load(std::string_view code, std::int32_t& sector, std::int16_t& accountType) override {
        const auto found = instruments.find(std::string(code));
        if (found == instruments.end())
            return false;
        loaded_ = &found->second;
        selected_ = 0;
        sector = loaded_->sector;
        accountType = loaded_->accountType;
        return true;
    }
    // Clears the selection first, so after a miss value() answers undefined instead of a figure
    // from the report before. Indexes count from 1, and the first of several matches wins. load()
    // must have succeeded before.
    std::optional<Found> find(int periodCode, int year) override {
        selected_ = 0;
        for (std::size_t i = 0; i < loaded_->reports.size(); ++i) {
            const Report& report = loaded_->reports[i];
            if (report.year == year && report.periodCode == periodCode) {
                selected_ = static_cast<int>(i) + 1;
                return Found{selected_, report.factor};
            }
        }
        return std::nullopt;
    }
    // Stores an index even when it is out of range; value() checks it again, so select(0) simply
    // leaves no report selected.
    float select(int index) override {
        selected_ = index;
        return index >= 1 && index <= reportCount() ? loaded_->reports[index - 1].factor : undefinedFloat;
    }
    int reportCount() override { return static_cast<int>(loaded_->reports.size()); }
    float value(int column) override {
        if (selected_ < 1 || selected_ > reportCount())
            return undefinedFloat;
        const auto& values = loaded_->reports[selected_ - 1].values;
        const auto found = values.find(column);
        return found == values.end() ? undefinedFloat : found->second;
    }

private:
    // Points into `instruments`, so the entry must stay there as long as it is in use.
    Instrument* loaded_ = nullptr;
    int selected_ = 0;
};

/// No instrument has report files.
class NoReports : public FundReportSource {
public:
    bool load(std::string_view, std::int32_t&, std::int16_t&) override { return false; }
    std::optional<Found> find(int, int) override { return std::nullopt; }
    float select(int) override { return undefinedFloat; }
    int reportCount() override { return 0; }
    float value(int) override { return undefinedFloat; }
};

}  // namespace morvalen
