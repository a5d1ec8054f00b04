// The tool programs' working buffer for one instrument at a time: a price series, its closed days and its
// splits, filled and edited through a session.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/session/TKessaDB.h"

namespace morvalen::tools {

class TRawData {
public:
    /// `failed` tells whether the vectors could not be had; the buffer then holds none.
    TRawData(TKessaDB& db, int vecLen, int maxSplits, bool& failed);

    std::vector<float> High, Low, Open, Close, Volume, EVolume;
    std::vector<QXTime> Dates;
    /// Room for VecLen dates, of which the library fills a third at most.
    std::vector<QXTime> ClosedDays;
    std::vector<SplitEntry> Splits;
    int Count = 0;
    int ClosedCount = 0;
    int SplitCount = 0;

    [[nodiscard]] int VecLen() const { return vecLen_; }
    [[nodiscard]] int MaxSplits() const { return maxSplits_; }
    [[nodiscard]] TKessaDB& DB() const { return *db_; }

    /// The records between the dates, the newest VecLen of them; `period` is QXKindDay, QXKindWeek or
    /// QXKindMonth. True when there is at least one.
    bool LoadData(std::string_view code, QXTime from, QXTime to, int period, bool raw);
    bool CorrectRec(std::string_view code, QXTime date, float high, float low, float open, float close,
                    float volume, float eVolume, bool adjusted);
    bool DelRec(std::string_view code, QXTime date);
    /// The close of the last trading day on or before the date, unadjusted; else UndefinedValue and false.
    bool GetClose(std::string_view code, QXTime date, float& value);
    /// Every split of the instrument, however many; true when there is one.
    bool LoadSplits(std::string_view code);
    bool AddSplit(std::string_view code, int year, int month, int day, int splitType, int active,
                  float priceFactor, float volumeFactor, float amount, int oldTerm, int newTerm);
    bool DelSplit(std::string_view code, int year, int month, int day, int splitType);

    [[nodiscard]] static bool IsUndefined(float value);
    /// "*" and the text for a closed day are undefined; so is anything below 0.00001 with `positiveOnly`.
    /// Nothing for a text that is no number in the separator's convention.
    [[nodiscard]] static std::optional<float> StrToValue(std::string_view text, bool positiveOnly,
                                                         char decimalSeparator);

    /// Makes every vector `newLen` long, emptied. On failure the old vectors and length stay.
    bool SetVecLen(int newLen);

private:
    bool allocate(int length);

    TKessaDB* db_;
    int vecLen_ = 0;
    int maxSplits_ = 0;
};

}  // namespace morvalen::tools
