/*
 * Gathers price records into one batch per instrument and hands them back by code or all at once.
 * The map leads from an upper-case code to a batch's position, which stays right because take
 * empties a batch without removing it; takeAll drops batches and map together.
 */
#include "database/prices/PriceQueue.h"

#include "platform/TextCase.h"

#include <utility>

namespace morvalen::db {

void PriceQueue::add(std::string_view code, const QXRec& record) {
    const auto holdsCode = [&](std::size_t index) {
        return index < batches_.size() && batches_[index].code == code;
    };
    // A file in code order repeats the instrument, and one in date order lists them alike every day.
    if (holdsCode(latest_ + 1)) {
        ++latest_;
    } else if (!holdsCode(latest_)) {
        const auto [entry, isNew] = batchOfCode_.try_emplace(toUpper(code), batches_.size());
        if (isNew)
            batches_.push_back({std::string(code), {}});
        latest_ = entry->second;
    }
    batches_[latest_].records.push_back(record);
    ++size_;
}

std::vector<QXRec> PriceQueue::take(std::string_view code) {
    const auto entry = size_ == 0 ? batchOfCode_.end() : batchOfCode_.find(toUpper(code));
    if (entry == batchOfCode_.end())
        return {};
    std::vector<QXRec> records = std::exchange(batches_[entry->second].records, {});
    size_ -= records.size();
    return records;
}

std::vector<PriceQueue::Batch> PriceQueue::takeAll() {
    // latest_ may now lie past the end, which the bounds check in holdsCode catches at the next
    // add.
    batchOfCode_.clear();
    size_ = 0;
    return std::exchange(batches_, {});
}

}  // namespace morvalen::db
