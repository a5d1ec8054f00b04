// A small table of quotes for the tests of the table framework.
#pragma once

#include <string>
#include <vector>

#include "app/matrices/model/MatrixTableModel.h"

namespace morvalen {

// code is a bare pointer, so the string it comes from must stay alive while the quote is in use.
// undefinedFloat and undefinedInt stand for a missing price or count.
struct Quote {
    const char* code;
    float last;
    Time date;
    std::int32_t count;
};

/// Four columns over a few quotes: "Sista kurs", "Datum", "Antal", "Namn".
class QuoteTable : public MatrixTableModel {
public:
    explicit QuoteTable(std::vector<Quote> quotes, ParameterBlock* defaults = nullptr)
        : MatrixTableModel(defaults), quotes_(std::move(quotes)) {
        setDecimalPoint(',');
        // The size comes from quotes_, because the parameter has already been moved from here.
        createMatrix(static_cast<int>(quotes_.size()), 4);
    }

    void setupColumns() override {
        matrix()->setColumnTitle(0, "Sista kurs", NumberColumn);
        matrix()->setColumnTitle(1, "Datum", DateColumn);
        matrix()->setColumnTitle(2, "Antal", IntegerColumn);
        matrix()->setColumnTitle(3, "Namn", TextColumn);
    }

    void fill() override {
        for (const Quote& quote : quotes_) {
            const int row = matrix()->appendRow(quote.code, quote.code);
            matrix()->setCell(row, 0, floatCell(quote.last));
            matrix()->setCell(row, 1, timeCell(quote.date));
            matrix()->setCell(row, 2, intCell(quote.count));
            matrix()->setCell(row, 3, addText(std::string(quote.code) + " AB"));
        }
    }

    // Notes the row numbers in the order they are deleted, for a test to compare.
    void beforeDeleteRow(int row) override { deleted.push_back(row); }

    std::vector<int> deleted;

private:
    std::vector<Quote> quotes_;
};

// Read once, so that dates built from it agree even if a run passes midnight.
inline const Time today = Time::today();

// The given order matches no sorted column: by date it would be ERIC, SAND, VOLV, ABB, and by
// count ABB, VOLV, ERIC. VOLV lacks a price and SAND a count.
inline std::vector<Quote> sampleQuotes() {
    return {
        {"ERIC", 62.5f, today.subtract(TimeUnit::Days, 10), 300},
        {"ABB", 1234, today, 100},
        {"VOLV", undefinedFloat, today.subtract(TimeUnit::Days, 2), 200},
        {"SAND", 80, today.subtract(TimeUnit::Days, 6), undefinedInt},
    };
}

inline std::vector<std::string> codes(const MatrixTableModel& table) {
    std::vector<std::string> result;
    for (int row = 0; row < table.rowCount(); ++row)
        result.push_back(table.getRowCode(row));
    return result;
}

}  // namespace morvalen
