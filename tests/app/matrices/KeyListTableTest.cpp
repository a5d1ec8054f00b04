/*
 * Drives a small key figure table through its text, settings and column width paths. KeyTable
 * builds its columns from default list 0, with the report type and the year placed at fixed
 * positions, and its overrides supply titles, kinds and one row. The first test writes raw cells
 * into that row and reads them back as text. The others save and reload settings through a
 * ParameterBlock, or measure the columns again.
 */
#include "app/matrices/keyfigures/KeyListTable.h"

#include <gmock/gmock.h>

#include "FakeReports.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/core/Undefined.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

/// A column per key id of list 0, the year and report type as text columns, and one row.
class KeyTable : public FKeyListBaseMTM {
public:
    KeyTable() : FKeyListBaseMTM(nullptr, 0, std::make_unique<NoReports>(), 22) {
        // The order matters: the ids must be complete before createMatrix, because the column
        // count is taken from keyIds_.
        ParameterBlock lists;
        createDefaultKeyLists(lists);
        loadKeyList(lists, 0, false, 2026);
        // The seventh entry of the default list gives way to the report type, and the second load
        // picks up the change. Key ids 0, 1, 2, 3, 4 and 45 thus fill columns 0 to 5, the report
        // type column 6 and the year pushed below column 7.
        lists.block("KEYLIST0")->setInt("KEYVALUE6", reportTypeKeyId);
        loadKeyList(lists, 0, false, 2026);
        keyIds_.push_back(yearKeyId);
        setDecimalPoint(',');
        createMatrix(1, static_cast<int>(keyIds_.size()));
    }

    void setupColumns() override {
        for (std::size_t i = 0; i < keyIds_.size(); ++i) {
            const int id = keyIds_[i];
            // Year and report type come out as words or with a suffix, so they are text columns
            // although their cells hold floats.
            const bool text = id == yearKeyId || id == reportTypeKeyId;
            matrix()->setColumnTitle(static_cast<int>(i), keyValueName(id), text ? TextColumn : NumberColumn);
        }
    }
    void fill() override { matrix()->appendRow("A", "A"); }
};

constexpr int typeColumn = 6;
constexpr int yearColumn = 7;

TEST(KeyListTable, WritesMarkersYearsAndReportTypes) {
    KeyTable table;
    Matrix& matrix = *table.matrix();
    const struct {
        int position;
        Cell cell;
        int reportType;
        std::string text;
    } cases[] = {
        {0, keymark::aboveBits, 4, "> 99"},
        {0, keymark::belowBits, 4, "< 0,01"},
        {0, keymark::notMeaningfulBits, 4, "NM"},
        {0, floatCell(12.5f), 4, "12,50"},
        {0, undefinedCell, 4, ""},
        {yearColumn, floatCell(2004), interimReport, "2004 (k)"},
        {yearColumn, floatCell(2004), forecastReport, "2004 (p)"},
        {yearColumn, floatCell(2004), annualReport, "2004"},
        {yearColumn, floatCell(2004), 3, "2004 ()"},
        {yearColumn, undefinedCell, interimReport, ""},
        {typeColumn, floatCell(2), interimReport, "Kommunike"},
        {typeColumn, floatCell(4), annualReport, "Årsrapport"_1252},
        {typeColumn, floatCell(1), forecastReport, "Prognos"},
        {typeColumn, floatCell(8), 8, ""},
    };
    for (const auto& [position, cell, type, text] : cases) {
        // One row serves the whole list of cases, since each pass overwrites both the cell and the
        // attribute.
        matrix.setCell(0, position, cell);
        // The report type travels as the month of the date in row attribute 1. That is how the
        // same year cell 2004 reads "2004 (k)" or "2004 (p)", and month 3 gives empty brackets.
        matrix.setRowAttribute(0, 1, timeCell(Time::date(2004, type, 1)));
        EXPECT_EQ(table.getCellText(0, position), text) << position << " " << text;
    }
}

TEST(KeyListTable, SettingsRoundTripAndAMissingKeyIsReported) {
    KeyTable table;
    table.clearRow(0);
    EXPECT_EQ(table.getCellText(0, 0), "");
    EXPECT_EQ(table.year(), 2026);
    EXPECT_EQ(table.searchYears(), 50);
    EXPECT_FALSE(table.lastPrice());

    ParameterBlock block;
    table.saveSettings(block);
    EXPECT_EQ(block.intOr("KEYVALUECOUNT"), 8);
    EXPECT_EQ(block.intOr("KEYVALUE7"), yearKeyId);

    KeyTable restored;
    // Three entries are read: 0, 59 and 2. No key has the id 59, so it is dropped and the load
    // still succeeds.
    block.setInt("KEYVALUECOUNT", 3);
    block.setInt("KEYVALUE1", 59);
    block.setInt("YEAR", 2004);
    block.setInt("LASTPRICE", 1);
    ASSERT_TRUE(restored.loadKeySettings(block));
    EXPECT_THAT(restored.keyIds(), ElementsAre(0, 2));
    EXPECT_EQ(restored.year(), 2004);
    EXPECT_TRUE(restored.lastPrice());

    // The block holds entries 0 to 7, so a count of 9 asks for one that is absent. The load
    // returns false but keeps the seven valid ids it found.
    block.setInt("KEYVALUECOUNT", 9);
    EXPECT_FALSE(restored.loadKeySettings(block));
    EXPECT_THAT(restored.keyIds(), ElementsAre(0, 2, 3, 4, 45, reportTypeKeyId, yearKeyId));
    block.remove("LASTPRICE");
    EXPECT_FALSE(restored.loadKeySettings(block));
}

TEST(KeyListTable, ATableThatComesBackWithItsWidthsKeepsThem) {
    KeyTable table;
    const int number = table.columnWidth(0);
    table.setColumnWidth(yearColumn, 300);
    // Measuring again must neither replace the width of 300 set by hand nor let the untouched
    // number column drift.
    table.measureColumns();
    table.measureColumns();
    EXPECT_EQ(table.columnWidth(yearColumn), 300);
    EXPECT_EQ(table.columnWidth(0), number);
}

}  // namespace
}  // namespace morvalen
