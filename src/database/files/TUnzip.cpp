#include "database/files/TUnzip.h"

#include "platform/Path.h"

#include <minizip/unzip.h>
#include <algorithm>

namespace morvalen {

namespace {

constexpr std::size_t maxReadSize = 1U << 30;
constexpr unsigned long encryptedFlag = 1;
constexpr unsigned long utf8NameFlag = 1 << 11;

}  // namespace

bool TUnzip::open(const std::string& path) {
    close();
    archive_ = unzOpen64(path::toNative(path).c_str());
    if (archive_ != nullptr && !readDirectory())
        close();
    return archive_ != nullptr;
}

void TUnzip::close() {
    if (archive_ != nullptr)
        unzClose(archive_);
    archive_ = nullptr;
    entries_.clear();
    positions_.clear();
    state_ = State::Failed;
}

bool TUnzip::readDirectory() {
    unz_global_info64 directory{};
    if (unzGetGlobalInfo64(archive_, &directory) != UNZ_OK)
        return false;
    for (std::uint64_t number = 0; number < directory.number_entry; ++number) {
        const int moved = number == 0 ? unzGoToFirstFile(archive_) : unzGoToNextFile(archive_);
        unz_file_info64 info{};
        unz64_file_pos position{};
        if (moved != UNZ_OK || unzGetFilePos64(archive_, &position) != UNZ_OK ||
            unzGetCurrentFileInfo64(archive_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(archive_, nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
            UNZ_OK)
            return false;
        entries_.push_back({std::move(name), info.uncompressed_size, (info.flag & encryptedFlag) != 0,
                            (info.flag & utf8NameFlag) != 0});
        positions_.push_back({position.pos_in_zip_directory, position.num_of_file});
    }
    return true;
}

bool TUnzip::openEntry(std::size_t index) {
    if (state_ == State::Reading)
        unzCloseCurrentFile(archive_);
    state_ = State::Failed;
    if (index >= entries_.size() || entries_[index].isEncrypted)
        return false;
    const unz64_file_pos position{positions_[index].offset, positions_[index].number};
    if (unzGoToFilePos64(archive_, &position) != UNZ_OK || unzOpenCurrentFile(archive_) != UNZ_OK)
        return false;
    remaining_ = entries_[index].size;
    state_ = State::Reading;
    return true;
}

std::optional<std::size_t> TUnzip::read(std::span<char> buffer) {
    std::size_t delivered = 0;
    if (state_ == State::Reading && !buffer.empty()) {
        const auto wanted = static_cast<unsigned>(std::min(buffer.size(), maxReadSize));
        const int count = unzReadCurrentFile(archive_, buffer.data(), wanted);
        delivered = static_cast<std::size_t>(std::max(count, 0));
        remaining_ -= delivered;
        // Closing checks the checksum. Doing it with the last part keeps a damaged part from being used.
        if (count <= 0 || remaining_ == 0) {
            const bool sound = unzCloseCurrentFile(archive_) == UNZ_OK && count >= 0 && remaining_ == 0;
            state_ = sound ? State::Ended : State::Failed;
        }
    }
    return state_ == State::Failed ? std::nullopt : std::optional(delivered);
}

}  // namespace morvalen
