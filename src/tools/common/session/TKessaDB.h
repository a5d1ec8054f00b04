// The tool programs' session on the market database: one per program, over the library's C interface, with
// the program's own strings in place of the library's buffers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/prices/PriceTypes.h"

namespace morvalen::tools {

/// Logs on when it is made and off when it goes, and then clears the hidden copies that saves of price
/// files cut short by a crash left behind. Without a session (a failed logon) every call fails and
/// every text comes back empty, so that the program runs on with an empty database.
class TKessaDB {
public:
    TKessaDB();
    TKessaDB(const TKessaDB&) = delete;
    TKessaDB& operator=(const TKessaDB&) = delete;
    ~TKessaDB();

    [[nodiscard]] int handle() const { return handle_; }

    // The filter over all instruments, in name order. Rows count from 1.
    bool FilterStart();
    bool FilterEnd();
    bool FilterFirst();
    bool FilterLast();
    bool FilterNext();
    bool FilterPrev();
    /// Both are always true; without a filter or an entry the text is empty.
    bool FilterGetName(std::string& name);
    bool FilterGetCode(std::string& code);
    /// Up to `count` names from the filter's current row on.
    bool FilterGetNames(std::vector<std::string>& names, int count);
    [[nodiscard]] int FilterCurrent();
    [[nodiscard]] int FilterSize();
    bool FilterGoto(int row);
    /// Moves to the first instrument whose name starts with the text, whatever its case.
    bool FilterSearch(std::string_view text);

    // The object register. Codes and names are cut to 80 characters.
    bool GetObjName(std::string_view code, std::string& name);
    bool GetObjCode(std::string_view name, std::string& code);
    bool GetObjCodeFromIdx(int row, std::string& code);
    bool GetObjData(std::string_view code, std::int16_t& type, std::int16_t& country, std::int16_t& sector,
                    std::int16_t& market);
    /// Updates the instrument when its code exists, else adds it.
    bool SetObjData(std::string_view code, std::string_view name, int type, int country, int sector,
                    int market);
    /// Deletes the instrument with its prices, reports, notes and auxiliary codes.
    bool DelObject(std::string_view code);

    // Price records. `raw` leaves out the adjustment for splits.
    /// Fills the vectors, oldest first, with the newest `capacity` records between the dates, and answers
    /// how many. `closedDays` has room for capacity / 3 dates.
    int LoadPriceData(std::string_view code, int period, float* high, float* low, float* open, float* close,
                      float* volume, float* quantity2, QXTime* closedDays, int& closedCount, QXTime* dates,
                      QXTime& from, QXTime& to, int capacity, bool raw);
    /// The path is always given; size and date only for an existing file.
    bool GetPriceInfo(std::string_view code, std::string& path, std::int32_t& size, QXTime& date);
    bool CorrectRec(std::string_view code, const QXRec& record, bool adjusted);
    bool DelRec(std::string_view code, QXTime date);
    /// Makes `records` the only records of `days`, in one change of the price file.
    bool ReplaceDays(std::string_view code, const std::vector<QXTime>& days,
                     const std::vector<QXRec>& records);
    /// Every record from `from` to `to` exactly as stored, of any day kind; nothing without a readable file.
    bool LoadDays(std::string_view code, QXTime from, QXTime to, std::vector<QXRec>& records);
    /// The system's error number of the last price file that could not be written, 0 for none, and its path.
    int TakeWriteError(std::string_view code, std::string& path);
    /// The last trading day on or before the date that the record holds.
    bool GetRec(std::string_view code, QXRec& record, bool raw);
    bool AddRec(std::string_view code, const QXRec& record);

    /// A folder of the session (`QXPathKind`), without a trailing separator; empty when there is none.
    [[nodiscard]] std::string GetPath(int kind);
    [[nodiscard]] std::string Version();

    /// All splits of the instrument, oldest first.
    [[nodiscard]] std::vector<SplitEntry> LoadSplits(std::string_view code);
    bool AddSplit(std::string_view code, const SplitEntry& entry);
    bool DelSplit(std::string_view code, int year, int month, int day, int type);
    /// Puts `entry` in the place of the split of that date and type, in one change of the price file.
    bool MoveSplit(std::string_view code, int year, int month, int day, int type, const SplitEntry& entry);

    /// Adds a note to the instrument; each text is cut to the room the register gives it.
    bool AddInfo(std::string_view code, std::string_view date, std::string_view title, std::int32_t tag,
                 std::string_view author, std::string_view clock, std::string_view memo);

private:
    int handle_ = 0;
};

}  // namespace morvalen::tools
