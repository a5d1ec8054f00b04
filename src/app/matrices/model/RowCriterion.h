// Which rows a deletion or a text output takes.
#pragma once

#include <vector>

namespace morvalen {

struct RowCriterion {
    enum Mode : int {
        Marked = 1,   ///< the marked rows, else the current row
        Range = 2,    ///< the rows from `column` (the first row) to `value` (the last)
        Greater = 3,  ///< the key number of `column` is greater than `value`
        Less = 4,
        Equal = 5,  ///< within 0.00001
        Different = 6,
        Undefined = 7,  ///< the key cell is undefined
    };

    /// By row position; rows beyond its end are not marked.
    const std::vector<bool>* marks = nullptr;
    int mode = Marked;
    int column = 0;   ///< a display position, or the first row of a range
    float value = 0;  ///< or the last row of a range
};

}  // namespace morvalen
