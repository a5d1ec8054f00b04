// Key figures computed from an instrument's fund reports: the annual reports, interim reports and
// forecasts that the database keeps for it. A context holds one instrument's accounts and its selected
// report, chooses a report by year and type, and computes each of the 59 key values on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/host/settings/ProgramIni.h"

namespace morvalen {

/// The reports of one instrument at a time, as the database serves them. One report is selected, and
/// `value` reads its columns.
class FundReportSource {
public:
    struct Found {
        int index = 0;
        float factor = 1;
    };

    virtual ~FundReportSource() = default;
    /// Loads the instrument's report file; false when it has none.
    virtual bool load(std::string_view code, std::int32_t& sector, std::int16_t& accountType) = 0;
    /// Selects the report of that period code and year; without one no report is selected.
    virtual std::optional<Found> find(int periodCode, int year) = 0;
    /// Selects a report by its index, counted from 1, and answers its factor.
    virtual float select(int index) = 0;
    /// The number of reports, which is the index of the last.
    [[nodiscard]] virtual int reportCount() = 0;
    /// A column of the selected report, or the undefined float.
    [[nodiscard]] virtual float value(int column) = 0;
};

/// The reports of the database session.
class SessionFundReports final : public FundReportSource {
public:
    explicit SessionFundReports(int session) : session_(session) {}

    bool load(std::string_view code, std::int32_t& sector, std::int16_t& accountType) override;
    std::optional<Found> find(int periodCode, int year) override;
    float select(int index) override;
    [[nodiscard]] int reportCount() override;
    [[nodiscard]] float value(int column) override;

private:
    int session_;
};

/// Report types are bits: a type mask names the types that may stand in for the preferred one.
enum ReportType : std::uint8_t { forecastReport = 1, interimReport = 2, annualReport = 4 };

/// The period code of a report type in the report file: -1, -21 or -20; 0 for no type.
[[nodiscard]] int periodCodeOf(int reportType);

/// The account type that a country's reports follow: 22, 5, 17 or 7, or 0 for none.
[[nodiscard]] int accountTypeOfCountry(CountryCode country);
/// The account type of a report file that has none: that of the database's country, else of the
/// program's language.
[[nodiscard]] int defaultAccountType(const IniFile& ini);

/// The values that a key figure shows in place of a number.
namespace keymark {
inline constexpr std::uint32_t notMeaningfulBits = 0x7C23D70A;  ///< "NM", 3.4028236e36
inline constexpr std::uint32_t belowBits = 0x7DCCCCCC;          ///< "< 0,01", 3.4028235e37
inline constexpr std::uint32_t aboveBits = 0x7F7FFFFF;          ///< "> 99", the largest float
[[nodiscard]] float notMeaningful();
[[nodiscard]] float below();
[[nodiscard]] float above();
/// True for the three markers, and for any value at or above the smallest of them.
[[nodiscard]] bool isMarker(float value);
}  // namespace keymark

/// Which report a table asks for: its year, its preferred type, the other types allowed, and how many
/// years back to look. A successful choice gives back the year and type that were found.
struct ReportChoice {
    int year = 0;
    int reportType = annualReport;
    int typeMask = 0;
    int searchYears = 0;
};

/// The number of key values; their ids run from 0.
inline constexpr int keyValueCount = 59;

class FundReportContext {
public:
    /// `fallbackAccountType` stands in for the account type of a report file that has none.
    FundReportContext(FundReportSource& source, int fallbackAccountType);

    /// Loads the instrument's reports and chooses one; false when it has no report file, its sector lies
    /// outside its account type, or no report is found.
    bool loadFundReport(std::string_view code, ReportChoice& choice, float latestClose, float priceAtYear);
    /// Chooses a report of the loaded instrument: each year from the given one back, the preferred type
    /// first, then the others of the mask in the order 4, 2, 1 after it.
    bool findFundReport(ReportChoice& choice);

    /// A key value of the selected report. With `raw` a value comes before its final scaling.
    [[nodiscard]] float computeKeyValue(int id, bool raw = false);

    /// True when the report year is before 1994 or an annual or interim report follows it.
    [[nodiscard]] bool nextYearReportExists();
    /// The number of shares in the last report, times its factor; undefined when it does not say.
    [[nodiscard]] float latestShareCount();
    /// The average of "Avk. JEK" over the selected report and the four years before it.
    [[nodiscard]] float fiveYearAverage();
    /// The average yearly growth of a column, or of a key value, over the years before the report.
    [[nodiscard]] float averageGrowth(int source, int years, bool sourceIsColumn);

    void setPriceAtYear(float price) { priceAtYear_ = price; }
    /// Selects the last report of the file for the values of the latest report.
    void enterLatestReport();
    void leaveLatestReport();

    [[nodiscard]] int accountType() const { return accountType_; }
    [[nodiscard]] int sector() const { return sector_; }
    [[nodiscard]] int reportIndex() const { return reportIndex_; }
    [[nodiscard]] int reportYear() const { return reportYear_; }
    [[nodiscard]] int reportType() const { return reportType_; }
    [[nodiscard]] float unitFactor() const { return unitFactor_; }
    [[nodiscard]] float reportFactor() const { return reportFactor_; }
    [[nodiscard]] float taxFactor() const { return taxFactor_; }

private:
    [[nodiscard]] float formula(int id);
    [[nodiscard]] float column(int number);
    [[nodiscard]] float sectorColumn(int table);
    [[nodiscard]] float shares();
    [[nodiscard]] float unitFactorOfSelected();
    [[nodiscard]] float reportFactorOf(float found);
    /// Selects the report of a year with the period code of the selected report, or else the annual one.
    [[nodiscard]] std::optional<FundReportSource::Found> earlierReport(int year);
    /// A key value computed on the report that is selected now, with that report's factors.
    [[nodiscard]] float keyValueOnSelected(int id, float reportFactor);

    FundReportSource& source_;
    int fallbackAccountType_;

    bool addColumn32ToEquity_ = true;
    int factorColumn_ = 0;
    int shareColumn_ = 0;
    int unitColumn_ = 0;
    int reportType_ = 0;
    float reportFactor_ = 0;
    float unitFactor_ = 0;
    float priceAtYear_ = 0;
    float lastClose_ = 0;
    float taxFactor_ = 0;
    int sector_ = 0;
    int sectorCount_ = 0;
    int reportIndex_ = 0;
    int reportYear_ = 0;
    int accountType_ = 0;

    float savedUnitFactor_ = 0;
    float savedReportFactor_ = 0;
};

}  // namespace morvalen
