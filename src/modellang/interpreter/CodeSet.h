// The value of a set variable: instrument codes in the order of their arrival.
#pragma once

#include "modellang/language/Types.h"

#include <array>
#include <deque>

namespace morvalen::modellang {

/// The cell of a code never moves and is never given back, so a VAR argument that refers to one stays valid
/// whatever the callee does to the set.
class CodeSet {
public:
    CodeSet() = default;
    CodeSet(const CodeSet&) = delete;
    CodeSet& operator=(const CodeSet&) = delete;

    [[nodiscard]] std::int32_t size() const { return static_cast<std::int32_t>(size_); }
    [[nodiscard]] char* operator[](std::int32_t index) {
        return cells_[static_cast<std::size_t>(index)].data();
    }

    /// Skips a text that is too long to be a code.
    void add(std::string_view code) {
        if (code.size() > maxCodeLength)
            return;
        Cell cell{};
        code.copy(cell.data(), code.size());
        if (size_ == cells_.size())
            cells_.emplace_back();
        cells_[size_++] = cell;
    }

    void remove(std::int32_t index) {
        for (auto i = static_cast<std::size_t>(index); i + 1 < size_; ++i)
            cells_[i] = cells_[i + 1];
        --size_;
    }

    void clear() { size_ = 0; }

    void assign(const CodeSet& other) {
        if (this == &other)
            return;
        clear();
        for (std::size_t i = 0; i < other.size_; ++i)
            add(other.cells_[i].data());
    }

    [[nodiscard]] std::vector<std::string> codes() const {
        std::vector<std::string> list;
        for (std::size_t i = 0; i < size_; ++i)
            list.emplace_back(cells_[i].data());
        return list;
    }

private:
    using Cell = std::array<char, FX_INSTRUMENT_CODE_LENGTH>;

    std::deque<Cell> cells_;
    std::size_t size_ = 0;
};

}  // namespace morvalen::modellang
