// Where a conversion gets its lines.
#pragma once

#include "database/files/DataHandle.h"
#include "database/files/IReadTextFile.h"
#include "database/import/ImportCalls.h"

#include <memory>
#include <string_view>
#include <vector>

namespace morvalen::db {

class ZTSource : public IReadTextFile {
public:
    /// False when there is nothing to read from.
    [[nodiscard]] virtual bool start() = 0;
    /// The number of bytes consumed.
    [[nodiscard]] virtual std::uint64_t position() const = 0;
    [[nodiscard]] virtual float fractionDone() const = 0;
    /// Whether the lines ended for an error.
    [[nodiscard]] virtual bool failed() const = 0;
};

/// The lines of a file or of an archive entry. They end with LF or CR LF.
class ZTConvDataHandle final : public ZTSource {
public:
    explicit ZTConvDataHandle(std::unique_ptr<DataHandle> handle) : handle_(std::move(handle)) {}

    bool readLine(std::string& line, std::size_t maxLength) override;
    [[nodiscard]] bool start() override;
    [[nodiscard]] std::uint64_t position() const override { return delivered_ - unread_.size(); }
    [[nodiscard]] float fractionDone() const override;
    [[nodiscard]] bool failed() const override { return failed_; }

private:
    bool refill();

    std::unique_ptr<DataHandle> handle_;
    std::vector<char> buffer_;
    std::string_view unread_;
    std::uint64_t delivered_ = 0;
    bool failed_ = false;
};

/// Lines fed by the caller.
class ZTDelegateFile final : public ZTSource {
public:
    explicit ZTDelegateFile(ZTLineCallback callback) : callback_(callback) {}

    bool readLine(std::string& line, std::size_t maxLength) override;
    [[nodiscard]] bool start() override { return callback_ != nullptr; }
    [[nodiscard]] std::uint64_t position() const override { return position_; }
    [[nodiscard]] float fractionDone() const override { return 0; }
    [[nodiscard]] bool failed() const override { return callback_ == nullptr; }

private:
    ZTLineCallback callback_;
    std::uint64_t position_ = 0;
};

}  // namespace morvalen::db
