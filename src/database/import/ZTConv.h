// The conversion engine: reads a ZT update file in portions and has each record applied.
#pragma once

#include "database/api/SessionTable.h"
#include "database/import/ZTRecords.h"
#include "database/import/ZTSource.h"

namespace morvalen::db {

class ZTConv final : public SessionTask, private IReadTextFile {
public:
    enum class Result { Done = 0, ReadFailed = ZTConvReadFailed, WriteFailed = ZTConvWriteFailed };

    ZTConv(QXDatabase& session, bool noPrices, std::unique_ptr<ZTSource> source);
    ZTConv(QXDatabase& session, bool noPrices, const std::string& path);
    ZTConv(QXDatabase& session, bool noPrices, TUnzip& archive, std::size_t entryIndex);
    ZTConv(const ZTConv&) = delete;
    ZTConv& operator=(const ZTConv&) = delete;
    ~ZTConv() override;

    [[nodiscard]] bool start();
    /// Applies one portion, and leaves no transaction open; true while more remains.
    bool run();
    Result end();

    [[nodiscard]] float fractionDone() const { return source_->fractionDone(); }
    [[nodiscard]] int lineCount() const { return lineCount_; }
    void rebind(QXDatabase& session) override { records_.rebind(session); }

private:
    bool readLine(std::string& line, std::size_t maxLength) override;
    bool runPortion();
    bool processLine();

    std::unique_ptr<ZTSource> source_;
    bool noPrices_;
    bool running_ = false;
    bool active_ = false;
    bool interrupted_ = false;
    int lineCount_ = 0;
    std::string line_;
    ZTRecords records_;
};

}  // namespace morvalen::db
