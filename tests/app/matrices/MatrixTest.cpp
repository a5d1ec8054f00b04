/*
 * Exercises the Matrix store: sorting, sum and average rows and columns, saved column layouts, and
 * lookup by name, code and position. The sort tests identify rows by name or by a distinct cell
 * value, then compare the order after the sort. Columns have a fixed index and a separate display
 * position, and the layout tests follow how the two are saved in a ParameterBlock and matched
 * again. Sum and average rows and columns are added on request, hold derived values and stand
 * apart from the ordinary ones.
 */
#include <gmock/gmock.h>

#include <limits>
#include <random>

#include "app/matrices/store/Matrix.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/CodePage.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr float largest = std::numeric_limits<float>::max();
// About a hundredth of largest. Like largest it is treated as a marker and not as a quantity: it
// ranks below 99 in a number column and is left out of sums.
constexpr float huge = 3.4028236e36f;

/// A matrix of one column of that kind, a row per value, named by the values' order.
Matrix oneColumn(std::uint32_t kind, const std::vector<Cell>& cells) {
    // The matrix starts without rows, and each value appends its own, so "r2" names the row of the
    // third value wherever a sort puts it.
    Matrix matrix(0, 1);
    matrix.setColumnTitle(0, "Value", kind);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = matrix.appendRow("r" + std::to_string(i));
        matrix.setCell(row, 0, cells[i]);
    }
    return matrix;
}

std::vector<std::string> names(const Matrix& matrix) {
    std::vector<std::string> result;
    for (int row = 0; row < matrix.rowCount(); ++row)
        result.emplace_back(matrix.getRowName(row));
    return result;
}

std::vector<int> order(const Matrix& matrix) {
    return {matrix.columnOrder().begin(), matrix.columnOrder().end()};
}

TEST(Matrix, RanksMarkersOfKeyFiguresAndKeepsSpecialRowsLast) {
    Matrix matrix = oneColumn(
        NumberColumn, {floatCell(99), floatCell(largest), floatCell(99.02f), undefinedCell, floatCell(huge)});
    // An output of addSpecial: it tells whether the returned index is that of a row or of a
    // column.
    bool isRow = false;
    EXPECT_EQ(matrix.addSpecial(SumRow, isRow), 5);
    EXPECT_TRUE(isRow);
    EXPECT_EQ(matrix.addSpecial(AverageRow, isRow), 6);
    EXPECT_EQ(matrix.addSpecial(SumRow, isRow), -1);  // a second sum row
    EXPECT_EQ(matrix.rowCount(), 7);

    // The arguments are the first key, whether it descends, the second key and whether that
    // descends. Ascending, the undefined cell leads, then huge, 99, largest and 99.02: the marker
    // largest ranks between 99 and 99.02 and not by its size. Descending reverses these five,
    // while the sum and average rows stay at the bottom.
    matrix.sort(0, false, noColumn, false);
    EXPECT_THAT(names(matrix), ElementsAre("r3", "r4", "r0", "r1", "r2", "Summa", "Medelv."));
    matrix.sort(0, true, noColumn, false);
    EXPECT_THAT(names(matrix), ElementsAre("r2", "r1", "r0", "r4", "r3", "Summa", "Medelv."));
}

TEST(Matrix, SortsEachKindByItsOwnRule) {
    const struct {
        std::uint32_t kind;
        std::vector<Cell> cells;
        std::vector<std::string> ascending;
    } cases[] = {
        {IntegerColumn, {intCell(0), undefinedIntCell, intCell(-5)}, {"r1", "r2", "r0"}},
        {FixedNumberColumn, {floatCell(-1), undefinedCell, floatCell(largest)}, {"r1", "r0", "r2"}},
        {DateColumn,
         {timeCell(Time::date(2024, 3, 1)), 0, timeCell(Time::date(2023, 12, 31))},
         {"r1", "r2", "r0"}},
        // The flags do not change the kind.
        {NumberColumn | boldColumnFlag, {floatCell(2), floatCell(1)}, {"r1", "r0"}},
        // Blank columns and columns the model never typed stay as they are.
        {BlankColumn, {floatCell(2), floatCell(1)}, {"r0", "r1"}},
        {noColumnKind, {floatCell(2), floatCell(1)}, {"r0", "r1"}},
    };
    for (const auto& [kind, cells, ascending] : cases) {
        Matrix matrix = oneColumn(kind, cells);
        // Undefined cells and a date cell of 0 lead in ascending order, which is why r1 comes
        // first in the first three cases.
        matrix.sort(0, false, noColumn, false);
        EXPECT_THAT(names(matrix), ElementsAreArray(ascending)) << kind;
    }
}

TEST(Matrix, SortsOnNamesWithoutCaseAndOnASecondKeyWithinEqualFirstKeys) {
    Matrix matrix(0, 2);
    matrix.setColumnKind(0, NumberColumn);
    matrix.setColumnKind(1, NumberColumn);
    const struct {
        const char* name;
        float a;
        float b;
    } rows[] = {
        {"beta", 1, 3}, {"Alfa", 2, 1}, {"gamma", 1, 1}, {"Delta", 2, 2}, {"eta", 0, 9},
    };
    for (const auto& [name, a, b] : rows) {
        const int row = matrix.appendRow(name);
        matrix.setValue(row, 0, true, a);
        matrix.setValue(row, 1, true, b);
    }
    matrix.sort(nameColumn, false, noColumn, false);
    EXPECT_THAT(names(matrix), ElementsAre("Alfa", "beta", "Delta", "eta", "gamma"));
    // The second key has its own direction. Beta and gamma tie on 1 and are ordered 3 before 1 by
    // the descending second column; Delta and Alfa tie on 2 and follow the same rule.
    matrix.sort(0, false, 1, true);
    EXPECT_THAT(names(matrix), ElementsAre("eta", "beta", "gamma", "Delta", "Alfa"));
}

TEST(Matrix, RowsOfOneKeyComeOutInTheOrderThePartitionLeavesThem) {
    // The sort is not stable, and users see it: four alarm levels of one instrument, sorted on the name in
    // either order, come out third, fourth, first, second.
    for (const bool descending : {false, true}) {
        // Built anew for each direction, because the order of tied rows depends on how they stood
        // before the sort.
        Matrix matrix(0, 1);
        matrix.setColumnKind(0, NumberColumn);
        for (const float level : {100.0f, 101.0f, 102.0f, 103.0f})
            matrix.setValue(matrix.appendRow("SKOGSRÅET MASSA"_1252), 0, true, level);
        matrix.sort(nameColumn, descending, noColumn, false);
        std::vector<float> levels;
        for (int row = 0; row < matrix.rowCount(); ++row)
            levels.push_back(cellFloat(matrix.getValue(row, 0)));
        EXPECT_THAT(levels, ElementsAre(102, 103, 100, 101)) << descending;
    }
}

/// The row names, as the texts of a text column.
class NamesAsTexts : public CellTextSource {
public:
    // Keeps a reference only, so the matrix must outlive this object and stay where it is.
    explicit NamesAsTexts(const Matrix& matrix) : matrix_(matrix) {}
    // The position is ignored, which is enough for a matrix with a single text column.
    [[nodiscard]] std::string sortText(int row, int /*position*/) const override {
        return std::string(matrix_.getRowName(row));
    }

private:
    const Matrix& matrix_;
};

TEST(Matrix, TextsSortInTheSwedishWordOrder) {
    Matrix matrix(0, 1);
    const NamesAsTexts texts(matrix);
    // The matrix reads texts through this pointer during a sort, and the source in turn reads the
    // row names of the matrix. Both must therefore stay alive and in place until the last sort is
    // done.
    matrix.setTextSource(&texts);
    matrix.setColumnKind(0, TextColumn);
    for (const char* name : {"Zorro", "äppel", "Ärla", "åke", "Åsa", "Örjan", "ABB"})
        matrix.appendRow(fromUtf8(name));
    // In UTF-8, unlike the matrix, which holds code page 1252 text; the names are converted back
    // before the comparison. Å, Ä and Ö follow Z in that order, and case does not separate them.
    const std::vector<std::string> ascending = {"ABB", "Zorro", "åke", "Åsa", "äppel", "Ärla", "Örjan"};
    // The row name and the text column hold the same words but reach the comparison by different
    // routes, and both must give one order. The descending sort at the end of a pass also means
    // the next pass starts from unsorted rows.
    for (const int key : {nameColumn, 0}) {
        matrix.sort(key, false, noColumn, false);
        std::vector<std::string> sorted = names(matrix);
        for (std::string& name : sorted)
            name = toUtf8(name);
        EXPECT_EQ(sorted, ascending) << key;
        matrix.sort(key, true, noColumn, false);
        EXPECT_EQ(toUtf8(matrix.getRowName(0)), "Örjan") << key;
    }
}

TEST(Matrix, TextsInTheWordOrderAndTiesOnTheSecondKey) {
    // Names that tie in the word order but for case, hyphens before words, and random names.
    std::vector<std::string> rows = {"co-op",    "Coop",     "CO-OP", "cop",    "its", "it's",
                                     "Åre"_1252, "åre"_1252, "Are",   "É"_1252, "e",   "Ö-x"_1252,
                                     "öx"_1252,  "",         "-",     "10",     "9"};
    // The fixed seed gives the same names on each run, so a failure can be repeated.
    std::mt19937 random(5);
    // In code page 1252 each of these ten letters is one byte, so picking a single char picks a
    // whole letter. In UTF-8 it could cut one in half.
    const std::string alphabet = "aAåÅäö-' 0"_1252;
    for (int i = 0; i < 300; ++i) {
        std::string name;
        // Lengths run from 0 to 3. With so few letters many names tie, including a good number of
        // empty ones, which gives the second key work to do.
        for (std::size_t length = random() % 4; length > 0; --length)
            name += alphabet[random() % alphabet.size()];
        rows.push_back(name);
    }
    Matrix matrix(0, 1);
    matrix.setColumnKind(0, IntegerColumn);
    // The second key cycles through 0 to 6 in the order of appending, so tied names do not start
    // out sorted on it.
    for (std::size_t row = 0; row < rows.size(); ++row)
        matrix.setCell(matrix.appendRow(rows[row]), 0, intCell(static_cast<std::int32_t>(row % 7)));
    for (const bool descending : {false, true}) {
        // Only the name changes direction here; the second key stays ascending in both passes.
        matrix.sort(nameColumn, descending, 0, false);
        for (int row = 1; row < matrix.rowCount(); ++row) {
            const std::string_view before = matrix.getRowName(row - 1);
            const std::string_view after = matrix.getRowName(row);
            // Swapping the arguments for a descending sort lets one check, not greater than zero,
            // serve both directions.
            const int order = descending ? collate(after, before) : collate(before, after);
            ASSERT_LE(order, 0) << before << " : " << after;
            // A result of 0 means that the word order cannot separate the names, and only then
            // does the second key decide.
            if (order == 0) {
                EXPECT_LE(cellInt(matrix.getValue(row - 1, 0)), cellInt(matrix.getValue(row, 0))) << after;
            }
        }
    }
}

TEST(Matrix, SumsAndAveragesLeaveOutUndefinedCellsAndMeetEmpty) {
    Matrix matrix(0, 3);
    matrix.setColumnTitle(0, "Heltal", IntegerColumn);
    matrix.setColumnTitle(1, "Tal", NumberColumn);
    matrix.setColumnTitle(2, "Tom", NumberColumn);
    // Rows 0 and 1 get 3 and 1.5, then 4 and 2. The third column is never filled and remains
    // undefined.
    for (const std::int32_t value : {3, 4}) {
        const int row = matrix.appendRow("x");
        matrix.setCell(row, 0, intCell(value));
        matrix.setCell(row, 1, floatCell(static_cast<float>(value) / 2));
    }
    matrix.setCell(1, 1, floatCell(huge));  // a marker counts in no sum
    bool isRow = false;
    const int sumColumn = matrix.addSpecial(SumColumn, isRow);
    const int sum = matrix.addSpecial(SumRow, isRow);
    const int average = matrix.addSpecial(AverageRow, isRow);
    EXPECT_EQ(matrix.getValue(sum, 0), intCell(7));
    // The average of an integer column stays an integer: 7 / 2 comes out as 3.
    EXPECT_EQ(matrix.getValue(average, 0), intCell(3));
    // The marker replaced the 2 in row 1, so 1.5 is the only value left to add.
    EXPECT_EQ(matrix.getValue(sum, 1), floatCell(1.5f));
    EXPECT_EQ(matrix.getValue(sum, 2), undefinedCell);
    // Across the row the integer and the float column are added together, 3 + 1.5. In the next row
    // the marker drops out and leaves 4.
    EXPECT_EQ(matrix.cellAt(0, sumColumn), floatCell(4.5f));
    EXPECT_EQ(matrix.cellAt(1, sumColumn), floatCell(4));
    // Where the sum row meets the sum column there is no grand total; the cell is undefined.
    EXPECT_EQ(matrix.cellAt(sum, sumColumn), undefinedCell);
    EXPECT_EQ(matrix.getColumnTitle(3), "Summa");

    Matrix none = oneColumn(IntegerColumn, {undefinedIntCell});
    // A sum over nothing is undefined and not 0, and in an integer column it is the integer form
    // of undefined.
    EXPECT_EQ(none.getValue(none.addSpecial(SumRow, isRow), 0), undefinedIntCell);

    EXPECT_EQ(matrix.removeSpecial(SumRow, isRow), sum);
    // The special rows and columns present are held as bit flags, so removing one leaves the
    // others set.
    EXPECT_EQ(matrix.specials(), SumColumn | AverageRow);
    EXPECT_EQ(matrix.removeSpecial(SumRow, isRow), -1);
}

TEST(Matrix, SumsOfLargeNumbersKeepTheDigitsOfTheirCells) {
    // Added one by one in float, each 1 would be lost against the first cell.
    Matrix matrix(0, 3);
    matrix.setColumnTitle(0, "Tal", NumberColumn);
    matrix.setColumnTitle(1, "Heltal", IntegerColumn);
    matrix.setColumnTitle(2, "Heltal", IntegerColumn);
    // From 16777216, which is 2 to the power 24, floats advance in steps of 2, so adding 1 changes
    // nothing. The full total 16777218 can be represented again, and a third of it is exactly
    // 5592406.
    for (const float value : {16777216.0f, 1.0f, 1.0f}) {
        const int row = matrix.appendRow("x");
        matrix.setCell(row, 0, floatCell(value));
        matrix.setCell(row, 1, intCell(1));
        matrix.setCell(row, 2, intCell(1));
    }
    bool isRow = false;
    const int sum = matrix.addSpecial(SumRow, isRow);
    const int average = matrix.addSpecial(AverageRow, isRow);
    const int sumColumn = matrix.addSpecial(SumColumn, isRow);
    EXPECT_EQ(cellFloat(matrix.getValue(sum, 0)), 16777218.0f);
    EXPECT_EQ(cellFloat(matrix.getValue(average, 0)), 5592406.0f);
    // The same holds across a row: 16777216 + 1 + 1, with the two ones coming from integer
    // columns.
    EXPECT_EQ(cellFloat(matrix.cellAt(0, sumColumn)), 16777218.0f);
}

TEST(Matrix, LayoutBringsBackOrderHiddenColumnsAndSpecialColumns) {
    const auto fresh = [] {
        Matrix matrix(0, 5);
        for (int i = 0; i < 5; ++i)
            matrix.setColumnTitle(i, std::string(1, static_cast<char>('A' + i)), NumberColumn);
        matrix.appendRow("x");
        return matrix;
    };
    Matrix matrix = fresh();
    matrix.moveColumn(4, 0);  // E A B C D
    // The hidden columns are simply those from position 3 on, here C and D.
    matrix.setVisibleColumnCount(3);
    bool isRow = false;
    // The sum column gets index 5, after the five ordinary ones, but is displayed right behind the
    // last visible column. That raises the visible count from 3 to 4.
    matrix.addSpecial(SumColumn, isRow);  // E A B Summa C D
    ASSERT_THAT(order(matrix), ElementsAre(4, 0, 1, 5, 2, 3));
    ParameterBlock block;
    matrix.saveLayout(block);

    Matrix loaded = fresh();
    // The target has no sum column of its own; loading the layout has to add it before the stored
    // order can fit.
    loaded.loadLayout(block);
    EXPECT_THAT(order(loaded), ElementsAre(4, 0, 1, 5, 2, 3));
    EXPECT_EQ(loaded.visibleColumnCount(), 4);
    EXPECT_EQ(loaded.sumColumn(), 5);
    EXPECT_EQ(loaded.getColumnTitle(3), "Summa");

    // Repeated and foreign positions still give every column once; a column with no stored position shows.
    ParameterBlock broken;
    // Position 1 repeats column 2 and position 2 names a column that does not exist. Columns 1 and
    // 3 fill those places, and column 4, for which no position was stored, goes in behind the two
    // visible ones. The order becomes 2, 1, 4, 3, 0 with three visible.
    for (const auto& [k, index] : {std::pair{0, 2}, {1, 2}, {2, 77}, {3, 0}})
        broken.setInt("ColumnIndex" + std::to_string(k), index);
    broken.setInt("nVisibleColumns", 2);
    Matrix repaired = fresh();
    repaired.loadLayout(broken);
    EXPECT_THAT(order(repaired), ElementsAre(2, 1, 4, 3, 0));
    EXPECT_EQ(repaired.visibleColumnCount(), 3);
}

/// The titles in display order, with "||" where the hidden columns begin.
std::vector<std::string> shown(const Matrix& matrix) {
    std::vector<std::string> titles;
    for (int position = 0; position < matrix.columnCount(); ++position) {
        // The mark is written only when a hidden column follows, so a fully visible matrix gives a
        // list without it.
        if (position == matrix.visibleColumnCount())
            titles.emplace_back("||");
        titles.emplace_back(matrix.getColumnTitle(position));
    }
    return titles;
}

TEST(Matrix, ColumnsGainedSinceTheLayoutWasSavedShowAfterTheVisibleOnes) {
    const auto fresh = [](int columns) {
        Matrix matrix(0, columns);
        for (int i = 0; i < columns; ++i)
            matrix.setColumnTitle(i, "c" + std::to_string(i), NumberColumn);
        matrix.appendRow("x");
        return matrix;
    };
    const struct {
        int savedColumns;
        int visible;
        int specials;
        int loadedColumns;
        std::vector<std::string> expected;
    } cases[] = {
        {3, 2, 0, 4, {"c0", "c1", "c3", "||", "c2"}},
        {3, 2, SumColumn, 4, {"c0", "c1", "c3", "Summa", "||", "c2"}},
        {3, 2, SumColumn | AverageColumn, 5, {"c0", "c1", "c3", "c4", "Summa", "Medelv.", "||", "c2"}},
        {3, 3, 0, 4, {"c0", "c1", "c2", "c3"}},
        {3, 0, 0, 4, {"c3", "||", "c0", "c1", "c2"}},
        {4, 2, 0, 3, {"c0", "c1", "||", "c2"}},  // a table that lost a column
    };
    for (const auto& [savedColumns, visible, specials, loadedColumns, expected] : cases) {
        Matrix saved = fresh(savedColumns);
        // This has to come before the specials are added, since they are placed behind the visible
        // columns and counted among them. Set afterwards, a count of 2 would hide them too.
        saved.setVisibleColumnCount(visible);
        for (const int type : {SumColumn, AverageColumn})
            if ((specials & type) != 0) {
                bool isRow = false;
                saved.addSpecial(type, isRow);
            }
        ParameterBlock block;
        saved.saveLayout(block);
        Matrix loaded = fresh(loadedColumns);
        // With three saved columns the sum column was stored under index 3, which belongs to c3 in
        // the larger matrix. Loading must keep the two apart: c3 appears as a new column and
        // "Summa" moves behind it.
        loaded.loadLayout(block);
        EXPECT_THAT(shown(loaded), ElementsAreArray(expected))
            << savedColumns << " " << visible << " " << specials;
    }
}

TEST(Matrix, RowsAndColumnsByNameCodeAndPosition) {
    Matrix matrix(0, 2);
    // The name contains a backslash and an n as two characters. In a row name they become a space,
    // while in a column title further down they become a real line break.
    matrix.appendRow("Ett\\ntva", "ABB");
    matrix.appendRow("ett", "abb");
    EXPECT_EQ(matrix.getRowName(0), "Ett tva");
    // The search ignores case but wants the whole name, so "Ett tva" in row 0 does not match.
    EXPECT_EQ(matrix.findRow("ETT"), 1);
    // Codes are compared with case, so "abb" passes over "ABB" in row 0 and "Abb" finds nothing.
    EXPECT_EQ(matrix.findRowByCode("abb"), 1);
    EXPECT_EQ(matrix.findRowByCode("Abb"), noRow);
    EXPECT_TRUE(matrix.insertRowAt(0, "forst"));
    // With three rows, position 9 lies beyond the end and the insertion is refused.
    EXPECT_FALSE(matrix.insertRowAt(9, "far"));
    EXPECT_EQ(matrix.getRowName(0), "forst");
    EXPECT_EQ(matrix.getValue(0, 1), undefinedCell);

    matrix.setColumnTitleText(1, "Two\\nlines");
    EXPECT_EQ(matrix.getColumnTitle(1), "Two\nlines");
    // A column that does not exist has the kind -1.
    EXPECT_EQ(matrix.getColumnKind(5), -1);
    bool isRow = false;
    matrix.addSpecial(AverageColumn, isRow);
    // The average column had index 2 behind two ordinary ones. Deleting column 0 shifts it to 1,
    // and its remembered index has to follow.
    matrix.deleteColumn(0, true);
    EXPECT_EQ(matrix.averageColumn(), 1);
    EXPECT_EQ(matrix.specialColumnFlag(1, false), AverageColumn);
    EXPECT_TRUE(matrix.deleteRow(0));
    EXPECT_FALSE(matrix.deleteRow(7));
    // Two rows appended, one inserted and one deleted; the refused calls changed nothing.
    EXPECT_EQ(matrix.rowCount(), 2);
}

}  // namespace
}  // namespace morvalen
