// A table's sort must cost about what a plain index sort does, and filling, writing out and deleting rows
// must grow with the rows, not with their square.
#include <algorithm>
#include <random>

#include "app/matrices/model/MatrixTableModel.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"
#include "support/Ratio.h"

namespace morvalen {
namespace {

// Times a table's sort, its filling and writing out, and its deletion of marked rows. BenchTable
// makes the same rows at every run; the sorts are set against std::sort over indices with keys
// from an equal table, and the other two against themselves with a tenth of the rows. Sorting and
// deleting change the table, so those bodies put back a saved matrix with the clock paused.
constexpr int columns = 10;

/// Ten columns: numbers, a text, an integer, a date and more numbers, in no order.
class BenchTable : public MatrixTableModel {
public:
    // createMatrix is called from this body because rows_ is then set and virtual calls reach the
    // overrides below, which they would not from the base constructor.
    explicit BenchTable(int rows) : rows_(rows) { createMatrix(rows, columns); }

    void setupColumns() override {
        for (int position = 0; position < columns; ++position)
            matrix()->setColumnTitle(position, formatText("Kolumn %d", position), NumberColumn);
        matrix()->setColumnKind(1, TextColumn);
        matrix()->setColumnKind(2, IntegerColumn);
        matrix()->setColumnKind(3, DateColumn);
    }

    void fill() override {
        // The fixed seed gives equal tables, so the table sort and the index sort work on the same
        // keys.
        std::mt19937 random(7);
        for (int row = 0; row < rows_; ++row) {
            const int added = matrix()->appendRow(formatText("Objekt %d", row), formatText("C%05d", row));
            // Fills the whole row with numbers from 0 to 999.99; columns 1 to 3 are then
            // overwritten with their own kinds.
            for (int position = 0; position < columns; ++position)
                matrix()->setCell(added, position, floatCell(static_cast<float>(random() % 100000) / 100));
            // With 3,000 possible names for 16,000 rows, many text keys are equal.
            matrix()->setCell(added, 1, addText(formatText("Namn %d", static_cast<int>(random() % 3000))));
            // About 320 of 16,000 rows share each of the 50 values, so a sort by two keys leans on
            // the second one.
            matrix()->setCell(added, 2, intCell(static_cast<std::int32_t>(random() % 50)));
            matrix()->setCell(added, 3, timeCell(Time::date(2000 + static_cast<int>(random() % 20), 1, 1)));
        }
    }

private:
    int rows_;
};

constexpr int sortRows = 16'000;

/// Sorts a fresh copy of the table's rows each time.
bench::Body tableSort(int first, int second) {
    return [=](benchmark::State& state) {
        BenchTable table(sortRows);
        const Matrix original = *table.matrix();
        for (auto _ : state) {
            // Without the fresh copy, every pass after the first would sort rows already in order.
            // The copying stays out of the time.
            state.PauseTiming();
            *table.matrix() = original;
            state.ResumeTiming();
            table.matrix()->sort(first, false, second, false);
        }
    };
}

/// `std::sort` of row indices by keys taken beforehand.
template <class Key>
bench::Body indexSort(Key (*keyOf)(const BenchTable&, int)) {
    return [=](benchmark::State& state) {
        BenchTable table(sortRows);
        std::vector<Key> keys;
        // Keys are taken before the loop, so the baseline pays for comparing and moving indices
        // alone.
        for (int row = 0; row < sortRows; ++row)
            keys.push_back(keyOf(table, row));
        std::vector<int> order(sortRows);
        for (auto _ : state) {
            state.PauseTiming();
            // Back to the unsorted order, for the same reason as in tableSort.
            for (int row = 0; row < sortRows; ++row)
                order[row] = row;
            state.ResumeTiming();
            std::sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
            benchmark::DoNotOptimize(order.data());
        }
    };
}

float numberKey(const BenchTable& table, int row) {
    return cellFloat(table.getCellRaw(row, 0));
}

// Lower case is made once per row here, not at each comparison.
std::string textKey(const BenchTable& table, int row) {
    return toLower(table.getCellText(row, 1));
}

// Pairs compare by the integer first and by the number where integers are equal, which matches a
// sort by column 2 and then 0.
std::pair<std::int32_t, float> twoKeys(const BenchTable& table, int row) {
    return {cellInt(table.getCellRaw(row, 2)), cellFloat(table.getCellRaw(row, 0))};
}

/// Builds, measures and writes out every cell of a table.
bench::Body fillAndWrite(int rows) {
    return [=](benchmark::State& state) {
        for (auto _ : state) {
            // Made inside the loop, so that filling the table is timed along with the writing.
            BenchTable table(rows);
            std::string text;
            for (int row = 0; row < table.rowCount(); ++row)
                for (int position = 0; position < table.columnCount(); ++position)
                    text += table.getCellText(row, position) + '\t';
            benchmark::DoNotOptimize(text.data());
        }
    };
}

/// Deletes every second row, as marked.
bench::Body deleteMarked(int rows) {
    return [=](benchmark::State& state) {
        BenchTable table(rows);
        const Matrix original = *table.matrix();
        // One mark per row of the full table, true at 0, 2, 4 and so on: 8,000 of 16,000.
        std::vector<bool> marks(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; row += 2)
            marks[row] = true;
        for (auto _ : state) {
            // The marks go by position and fit only the full table, so the deleted rows must be
            // back before the next pass.
            state.PauseTiming();
            *table.matrix() = original;
            state.ResumeTiming();
            table.deleteRows({&marks, RowCriterion::Marked});
        }
    };
}

// The last two compare ten times the rows and allow 12 and 15 times the time; work that grew with
// the square would take about 100 times.
const bench::Ratio ratios[] = {
    {"table sort of 16,000 rows by a number column, against std::sort of an index", 4.0,
     tableSort(0, noColumn), indexSort(numberKey)},
    {"table sort of 16,000 rows by a text column, against std::sort of an index", 4.0, tableSort(1, noColumn),
     indexSort(textKey)},
    {"table sort of 16,000 rows by two keys, against std::sort of an index", 4.0, tableSort(2, 0),
     indexSort(twoKeys)},
    {"table of ten columns filled, measured and written out, 16,000 rows against 1,600", 12.0,
     fillAndWrite(16'000), fillAndWrite(1'600)},
    {"8,000 marked rows of 16,000 deleted, against 800 of 1,600", 15.0, deleteMarked(16'000),
     deleteMarked(1'600)},
};

}  // namespace
}  // namespace morvalen
