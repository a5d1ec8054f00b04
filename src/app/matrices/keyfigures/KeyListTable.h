// The common base of the key-figure tables: the key values that a table shows, how it chooses its
// reports, and the report context that computes them. It writes the markers of key values as their texts
// and the year and report-type columns of object-list tables as years and names.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/matrices/keyfigures/FundReportContext.h"
#include "app/matrices/keyfigures/KeyLists.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "database/prices/PriceData.h"

namespace morvalen {

namespace db {
class ReadTransaction;
}

class FKeyListBaseMTM : public MatrixTableModel {
public:
    V_CLASS(FKeyListBaseMTM, MatrixTableModel);

    /// `session` serves the prices; `reports` the fund reports, which a context of the table reads.
    FKeyListBaseMTM(ParameterBlock* defaults, int session, std::unique_ptr<FundReportSource> reports,
                    int fallbackAccountType);
    ~FKeyListBaseMTM() override;

    /// Takes the ids and settings of a key list; false, changing nothing, when the list is missing.
    bool loadKeyList(const ParameterBlock& lists, int list, bool skipYearAndType, int currentYear);
    /// Takes the ids and settings that `saveSettings` wrote; false when one of them is missing. The ids
    /// end at the first one missing.
    bool loadKeySettings(const ParameterBlock& block);
    void saveSettings(ParameterBlock& block) const override;

    [[nodiscard]] std::string getCellText(int row, int position) const override;
    /// The year and report-type columns are narrowed when they are first measured.
    void measureColumns() override;

    /// The days of an instrument's price file, for all the closes that its rows ask for; nothing without a
    /// file.
    [[nodiscard]] std::optional<PriceDays> priceDays(std::string_view code) const;
    /// The close at the end of the year, or the latest one when the table asks for it or the year has not
    /// ended; the undefined float without a record.
    [[nodiscard]] float priceAtYearEnd(std::optional<PriceDays>& days, int year, int currentYear) const;
    /// Makes the key-value cells of a row undefined.
    void clearRow(int row);

    [[nodiscard]] const std::vector<int>& keyIds() const { return keyIds_; }
    [[nodiscard]] bool lastPrice() const { return lastPrice_; }
    [[nodiscard]] int year() const { return year_; }
    [[nodiscard]] int searchYears() const { return searchYears_; }
    [[nodiscard]] int showYears() const { return showYears_; }
    [[nodiscard]] int reportType() const { return reportType_; }
    [[nodiscard]] int secondaryReportTypes() const { return secondaryReportTypes_; }
    [[nodiscard]] FundReportContext& reportContext() { return *reportContext_; }
    /// How the table chooses its reports.
    [[nodiscard]] KeyListSettings reportSettings() const {
        return {year_, searchYears_, showYears_, reportType_, secondaryReportTypes_, lastPrice_};
    }
    void setReportSettings(const KeyListSettings& settings);

protected:
    [[nodiscard]] int session() const { return session_; }
    /// Holds the database's shared lock from now until it goes, for the statements of a fill; null without
    /// a session.
    [[nodiscard]] std::unique_ptr<db::ReadTransaction> readAtOnce() const;
    /// The instrument's name in the database, or its code when it has none.
    [[nodiscard]] std::string objectName(std::string_view code) const;
    /// The names of all instruments as `objectName` gives them, read at once for a fill; an instrument
    /// without one is missing.
    [[nodiscard]] std::unordered_map<std::string, std::string> objectNames() const;
    [[nodiscard]] static std::string nameIn(const std::unordered_map<std::string, std::string>& names,
                                            std::string_view code);

    bool lastPrice_ = true;
    std::vector<int> keyIds_;
    int year_ = 0;
    int searchYears_ = 0;
    int showYears_ = 0;
    int reportType_ = annualReport;
    int secondaryReportTypes_ = 0;

private:
    int session_;
    std::unique_ptr<FundReportSource> reports_;
    std::unique_ptr<FundReportContext> reportContext_;
};

}  // namespace morvalen
