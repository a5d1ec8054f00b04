// The 32-bit words of a table's cells and the kinds of its columns.
#pragma once

#include <bit>
#include <cstdint>

#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"

namespace morvalen {

/// One cell. What it holds is decided by its column's kind.
using Cell = std::uint32_t;

/// Every cell of a new row holds this: the undefined float.
inline constexpr Cell undefinedCell = undefinedFloatBits;
/// The undefined integer of a kind-12 cell.
inline constexpr Cell undefinedIntCell = 0x80000000;

[[nodiscard]] constexpr Cell floatCell(float value) {
    return std::bit_cast<Cell>(value);
}
[[nodiscard]] constexpr float cellFloat(Cell cell) {
    return std::bit_cast<float>(cell);
}
[[nodiscard]] constexpr Cell intCell(std::int32_t value) {
    return std::bit_cast<Cell>(value);
}
[[nodiscard]] constexpr std::int32_t cellInt(Cell cell) {
    return std::bit_cast<std::int32_t>(cell);
}
[[nodiscard]] constexpr Cell timeCell(Time time) {
    return time.word();
}
[[nodiscard]] constexpr Time cellTime(Cell cell) {
    return Time(cell);
}

/// The low 12 bits of a column's kind word. The numbers are stored in the layouts of other tables.
enum ColumnKind : int {
    NumberColumn = 0,          ///< a float
    AttributeTimeColumn = 1,   ///< shows the hour and minute of the row's attribute 1
    AttributeDateColumn = 2,   ///< the date of attribute 1 as "yymmdd"
    SecondDateColumn = 3,      ///< the same of attribute 2
    ThirdDateColumn = 4,       ///< the same of attribute 3
    AttributeStampColumn = 5,  ///< date, hour and minute of attribute 1
    TextColumn = 6,            ///< an index into the model's text pool
    BlankColumn = 7,
    FixedNumberColumn = 8,  ///< a float always shown with the table's decimals
    TimeOfDayColumn = 9,    ///< a `Time`
    DateColumn = 10,        ///< a `Time`
    TodayTimeColumn = 11,   ///< a `Time`: the time of day when it is today, else the date
    IntegerColumn = 12,
    BlankTimeColumn = 13,
    StringIdColumn = 14,  ///< a float holding the id of a numbered text
    PictureColumn = 15,   ///< a float holding the id of a text that names a picture
};

inline constexpr std::uint32_t columnKindMask = 0xFFF;
/// Either flag greys the cells; the bold one also makes them bold and lets the user edit them.
inline constexpr std::uint32_t greyColumnFlag = 0x4000;
inline constexpr std::uint32_t boldColumnFlag = 0x8000;
/// The kind word of a column that the model has not yet set: nothing shows and nothing sorts.
inline constexpr std::uint32_t noColumnKind = 0xFFFFFFFF;

/// The special lines, as bits of `Matrix::specials`. The numbers are stored as "Specials".
enum SpecialLine : int { SumRow = 1, AverageRow = 2, SumColumn = 4, AverageColumn = 8 };

enum class RowKind : int { Ordinary = 0, Average = 1, Sum = 2 };

/// The key of a sort that means the row names, and the one that means none.
inline constexpr int nameColumn = -1;
inline constexpr int noColumn = -2;
inline constexpr int noRow = -2;

}  // namespace morvalen
