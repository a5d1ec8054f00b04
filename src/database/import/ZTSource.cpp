#include "database/import/ZTSource.h"

#include <algorithm>

namespace morvalen::db {

namespace {

constexpr std::uint64_t minBufferSize = 1 << 12;
constexpr std::uint64_t maxBufferSize = 1 << 20;

}  // namespace

bool ZTConvDataHandle::start() {
    failed_ = !handle_->isOpen();
    return !failed_;
}

bool ZTConvDataHandle::refill() {
    buffer_.resize(std::clamp<std::uint64_t>(handle_->size(), minBufferSize, maxBufferSize));
    const std::optional<std::size_t> count = failed_ ? std::nullopt : handle_->read(buffer_);
    failed_ = !count;
    unread_ = {buffer_.data(), count.value_or(0)};
    delivered_ += unread_.size();
    return !unread_.empty();
}

bool ZTConvDataHandle::readLine(std::string& line, std::size_t maxLength) {
    line.clear();
    while (line.size() < maxLength) {
        // A line that an error cut short might read as another price.
        if (unread_.empty() && !refill())
            return !line.empty() && !failed_;
        const std::string_view part = unread_.substr(0, maxLength - line.size());
        const std::size_t end = part.find('\n');
        line.append(part.substr(0, end));
        if (end != std::string_view::npos) {
            unread_.remove_prefix(end + 1);
            if (line.ends_with('\r'))
                line.pop_back();
            break;
        }
        unread_.remove_prefix(part.size());
    }
    return true;
}

float ZTConvDataHandle::fractionDone() const {
    if (handle_->size() == 0)
        return 0;
    return std::min(static_cast<float>(position()) / static_cast<float>(handle_->size()), 1.0F);
}

bool ZTDelegateFile::readLine(std::string& line, std::size_t maxLength) {
    line.assign(maxLength + 1, '\0');
    int delivered = 0;
    if (failed() || callback_(this, line.data(), static_cast<int>(maxLength), &delivered) == 0)
        return false;
    position_ += static_cast<std::uint64_t>(std::max(delivered, 0));
    line.resize(std::min(line.find_first_of(std::string_view("\0\n", 2)), maxLength));
    if (line.ends_with('\r'))
        line.pop_back();
    return true;
}

}  // namespace morvalen::db
