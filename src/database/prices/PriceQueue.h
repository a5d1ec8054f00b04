// Price records that wait, sorted by instrument, to be written one file at a time.
#pragma once

#include "database/prices/PriceTypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvalen::db {

/// Codes that differ only in case name the same file, and so share a batch.
class PriceQueue {
public:
    struct Batch {
        std::string code;
        std::vector<QXRec> records;  ///< in order of arrival
    };

    void add(std::string_view code, const QXRec& record);
    /// Removes and returns the records of one instrument.
    [[nodiscard]] std::vector<QXRec> take(std::string_view code);
    /// Removes and returns everything; a batch may be empty.
    [[nodiscard]] std::vector<Batch> takeAll();
    /// The number of waiting records.
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    std::vector<Batch> batches_;
    std::unordered_map<std::string, std::size_t> batchOfCode_;
    std::size_t latest_ = 0;
    std::size_t size_ = 0;
};

}  // namespace morvalen::db
