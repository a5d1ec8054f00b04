/*
 * Wraps the market database's C calls in one session object. The constructor logs on, opens the
 * filter and keeps the handle that the other methods pass along; the destructor undoes this in
 * reverse. Text arguments are cut and null-terminated on the way in, and texts come back through
 * local buffers that are copied into the caller's strings. The filter's position lives in the
 * library, so the filter methods build on each other's calls: a move made by one decides what the
 * next one reads.
 */
#include "tools/common/session/TKessaDB.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "database/api/CompatibilityCalls.h"
#include "database/api/FilterCalls.h"
#include "database/api/InfoCalls.h"
#include "database/api/InstrumentCalls.h"
#include "database/api/SessionCalls.h"
#include "database/prices/PriceCalls.h"
#include "platform/File.h"

namespace morvalen::tools {
namespace {

/// Names and codes go to the library as they would through a buffer of 81 characters.
constexpr std::size_t textRoom = 80;

// Makes an owned copy because a string view need not end in a null, which the C calls rely on. A
// text of 100 characters goes in as its first 80. In calls such as `input(code).c_str()` the
// temporary lives until the library returns.
std::string input(std::string_view text) {
    return std::string(text.substr(0, std::min(text.size(), textRoom)));
}

using TextBuffer = std::array<char, textRoom + 1>;

// The room is deduced from the array itself, so a record's fields of different sizes each get
// their own limit. A field of 9 characters takes at most 8 of the text and the closing null.
template <std::size_t size>
void copyCut(char (&target)[size], std::string_view text) {
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

}  // namespace

// The order matters: the defaults are set before the engine starts, and the handle must exist
// before the filter and the path are asked for with it.
TKessaDB::TKessaDB() {
    PXSetDefaults(0, 0, 0, 0, 0, 115);
    PXWinInit("databas.exe", 2);
    handle_ = KessaDBLogon(nullptr, nullptr, 0, nullptr);
    FilterStart();
    // This runs after the logon, since the folder comes from the session; without a folder there
    // is nothing to clear.
    if (const std::string prices = GetPath(QXPathPrices); !prices.empty())
        files::removeLeftoverSaves(prices);
}

// The filter still needs the handle, so it ends before the logoff, and the engine stops last.
TKessaDB::~TKessaDB() {
    FilterEnd();
    KessaDBLogoff(handle_);
    PXExit();
}

bool TKessaDB::FilterStart() {
    return KessaDBFilterStart(handle_) != 0;
}

bool TKessaDB::FilterEnd() {
    return KessaDBFilterEnd(handle_) != 0;
}

bool TKessaDB::FilterFirst() {
    return KessaDBFilterFirst(handle_) != 0;
}

bool TKessaDB::FilterLast() {
    return KessaDBFilterLast(handle_) != 0;
}

bool TKessaDB::FilterNext() {
    return KessaDBFilterNext(handle_) != 0;
}

bool TKessaDB::FilterPrev() {
    return KessaDBFilterPrev(handle_) != 0;
}

// The library's answer is not looked at. The buffer starts zeroed, so a call that writes nothing
// leaves an empty name.
bool TKessaDB::FilterGetName(std::string& name) {
    TextBuffer buffer{};
    KessaDBFilterGet(handle_, buffer.data(), static_cast<int>(buffer.size()));
    name = buffer.data();
    return true;
}

bool TKessaDB::FilterGetCode(std::string& code) {
    TextBuffer buffer{};
    KessaDBFilterGetCode(handle_, buffer.data(), static_cast<int>(buffer.size()));
    code = buffer.data();
    return true;
}

// Fetches a whole block in one library call, starting at the current row. The result is true even
// when fewer names came, so callers go by the size of `names`.
bool TKessaDB::FilterGetNames(std::vector<std::string>& names, int count) {
    constexpr int room = 200;
    names.clear();
    if (count <= 0)
        return true;
    // The buffers get their full number at once and the vector never grows afterwards, which keeps
    // the pointers collected below valid.
    std::vector<std::array<char, room>> buffers(static_cast<std::size_t>(count));
    std::vector<char*> pointers;
    for (auto& buffer : buffers) {
        buffer[0] = '\0';
        pointers.push_back(buffer.data());
    }
    int loaded = 0;
    KessaDBFilterGetNamesIndex(handle_, FilterCurrent(), pointers.data(), room, count, &loaded);
    // Holds the reported number within the buffers that exist, as the loop indexes by it. With a
    // count of 20, an answer of 7 gives 7 names and a negative one gives none.
    loaded = std::clamp(loaded, 0, count);
    for (int index = 0; index < loaded; ++index)
        names.emplace_back(buffers[static_cast<std::size_t>(index)].data());
    return true;
}

int TKessaDB::FilterCurrent() {
    return KessaDBFilterCurrent(handle_);
}

int TKessaDB::FilterSize() {
    return KessaDBFilterSize(handle_);
}

bool TKessaDB::FilterGoto(int row) {
    return KessaDBFilterGoto(handle_, row) != 0;
}

bool TKessaDB::FilterSearch(std::string_view text) {
    return KessaDBFilterSearch(handle_, input(text).c_str()) != 0;
}

bool TKessaDB::GetObjName(std::string_view code, std::string& name) {
    TextBuffer buffer{};
    const bool found =
        KessaDBGetObjName(handle_, input(code).c_str(), buffer.data(), static_cast<int>(buffer.size())) != 0;
    // A failed lookup empties the name, whereas the two code lookups below leave the caller's text
    // as it was.
    name = found ? buffer.data() : "";
    return found;
}

bool TKessaDB::GetObjCode(std::string_view name, std::string& code) {
    TextBuffer buffer{};
    const bool found =
        KessaDBGetObjCode(handle_, input(name).c_str(), buffer.data(), static_cast<int>(buffer.size())) != 0;
    if (found)
        code = buffer.data();
    return found;
}

bool TKessaDB::GetObjCodeFromIdx(int row, std::string& code) {
    TextBuffer buffer{};
    const bool found =
        KessaDBGetObjCodeFromIdx(handle_, row, buffer.data(), static_cast<int>(buffer.size())) != 0;
    if (found)
        code = buffer.data();
    return found;
}

bool TKessaDB::GetObjData(std::string_view code, std::int16_t& type, std::int16_t& country,
                          std::int16_t& sector, std::int16_t& market) {
    return KessaDBGetObjData(handle_, input(code).c_str(), &type, &country, &sector, &market) != 0;
}

bool TKessaDB::SetObjData(std::string_view code, std::string_view name, int type, int country, int sector,
                          int market) {
    return KessaDBSetObjData(handle_, input(code).c_str(), input(name).c_str(), type, country, sector,
                             market) != 0;
}

bool TKessaDB::DelObject(std::string_view code) {
    return KessaDBDelObject(handle_, input(code).c_str()) != 0;
}

// The arrays belong to the caller and go to the library as they are, so they must be large enough
// for `capacity`. The dates and the closed day count are passed by address too, and the library's
// answer is returned without a clamp.
int TKessaDB::LoadPriceData(std::string_view code, int period, float* high, float* low, float* open,
                            float* close, float* volume, float* quantity2, QXTime* closedDays,
                            int& closedCount, QXTime* dates, QXTime& from, QXTime& to, int capacity,
                            bool raw) {
    const auto load = raw ? KessaDBLoadPriceDataRaw : KessaDBLoadPriceData;
    return load(handle_, period, input(code).c_str(), high, low, open, close, volume, quantity2, closedDays,
                &closedCount, dates, &from, &to, capacity);
}

bool TKessaDB::GetPriceInfo(std::string_view code, std::string& path, std::int32_t& size, QXTime& date) {
    std::array<char, QXPricePathSize> buffer{};
    const bool found = KessaDBGetPriceInfo(handle_, input(code).c_str(), buffer.data(), &size, &date) != 0;
    path = buffer.data();
    return found;
}

// The flag travels as -1 or 0, not as 1 or 0.
bool TKessaDB::CorrectRec(std::string_view code, const QXRec& record, bool adjusted) {
    return KessaDBCorrectRec(handle_, input(code).c_str(), &record, adjusted ? -1 : 0) != 0;
}

bool TKessaDB::DelRec(std::string_view code, QXTime date) {
    return KessaDBDelRec(handle_, input(code).c_str(), &date) != 0;
}

// The two lists carry separate counts and need not be equally long; a day without a record in the
// second list ends up empty.
bool TKessaDB::ReplaceDays(std::string_view code, const std::vector<QXTime>& days,
                           const std::vector<QXRec>& records) {
    return KessaDBReplaceDays(handle_, input(code).c_str(), days.data(), static_cast<int>(days.size()),
                              records.data(), static_cast<int>(records.size())) != 0;
}

// Asks twice: a call without a buffer gives the number of records, and a second fills a vector of
// that size. The dates are the method's own copies, so nothing done through their addresses
// reaches the caller.
bool TKessaDB::LoadDays(std::string_view code, QXTime from, QXTime to, std::vector<QXRec>& records) {
    const std::string name = input(code);
    records.clear();
    const int count = KessaDBLoadDays(handle_, name.c_str(), &from, &to, nullptr, 0);
    if (count < 0)
        return false;
    records.resize(static_cast<std::size_t>(count));
    const int loaded = KessaDBLoadDays(handle_, name.c_str(), &from, &to, records.data(), count);
    // The second answer decides the final size: 250 counted but 248 loaded leaves 248 records. A
    // negative one empties the list and makes the result false, while a range with no records is
    // still a success.
    records.resize(static_cast<std::size_t>(std::clamp(loaded, 0, count)));
    return loaded >= 0;
}

int TKessaDB::TakeWriteError(std::string_view code, std::string& path) {
    // The library call is told no buffer size, so the array has to keep the room that the
    // library's own constant names.
    std::array<char, QXPricePathSize> buffer{};
    const int error = KessaDBGetWriteError(handle_, input(code).c_str(), buffer.data());
    path = buffer.data();
    return error;
}

// The record serves as both question and answer: the caller sets its date first, and the same
// object takes the result.
bool TKessaDB::GetRec(std::string_view code, QXRec& record, bool raw) {
    const auto get = raw ? KessaDBGetRecRaw : KessaDBGetRec;
    return get(handle_, input(code).c_str(), &record, nullptr) != 0;
}

bool TKessaDB::AddRec(std::string_view code, const QXRec& record) {
    return KessaDBAddRec(handle_, input(code).c_str(), &record) != 0;
}

// A null is caught first, because a `std::string` must not be built from one. The copy also frees
// the caller from how long the library keeps its text.
std::string TKessaDB::GetPath(int kind) {
    const char* path = KessaDBGetPath(handle_, kind);
    return path ? std::string(path) : std::string();
}

std::string TKessaDB::Version() {
    const char* version = KessaDBVersion(handle_);
    return version ? std::string(version) : std::string();
}

// Counts first and then loads, as `LoadDays` does, but no splits and a failed count both give an
// empty list.
std::vector<SplitEntry> TKessaDB::LoadSplits(std::string_view code) {
    const std::string name = input(code);
    const int count = KessaDBLoadSplits(handle_, name.c_str(), nullptr, 0);
    if (count <= 0)
        return {};
    std::vector<SplitEntry> entries(static_cast<std::size_t>(count));
    const int loaded = KessaDBLoadSplits(handle_, name.c_str(), entries.data(), count);
    entries.resize(static_cast<std::size_t>(std::clamp(loaded, 0, count)));
    return entries;
}

bool TKessaDB::AddSplit(std::string_view code, const SplitEntry& entry) {
    return KessaDBAddSplitPas(handle_, input(code).c_str(), &entry) != 0;
}

// Date and type together pick the split, so splits of different types on one day stay apart.
bool TKessaDB::DelSplit(std::string_view code, int year, int month, int day, int type) {
    return KessaDBDelSplit(handle_, input(code).c_str(), year, month, day, type) != 0;
}

bool TKessaDB::MoveSplit(std::string_view code, int year, int month, int day, int type,
                         const SplitEntry& entry) {
    return KessaDBMoveSplit(handle_, input(code).c_str(), year, month, day, type, &entry) != 0;
}

bool TKessaDB::AddInfo(std::string_view code, std::string_view date, std::string_view title, std::int32_t tag,
                       std::string_view author, std::string_view clock, std::string_view memo) {
    // Starting from zeros leaves no stray bytes in the parts of the record that are not filled
    // below.
    InfoDataRec record{};
    copyCut(record.objectCode, code);
    copyCut(record.date, date);
    copyCut(record.title, title);
    record.tag = tag;
    copyCut(record.author, author);
    copyCut(record.clock, clock);
    // The memo has no field in the record; it goes beside it as a text of its own, not cut here.
    return infoAdd(handle_, &record, std::string(memo).c_str()) != 0;
}

}  // namespace morvalen::tools
