// One open view of the market data: its folders, record tables, price store and reports.
#pragma once

#include "database/prices/PriceData.h"
#include "database/reports/JReportFile.h"
#include "database/reports/ReportCalls.h"
#include "database/session/MarketTypes.h"
#include "database/sql/RecTable.h"

#include <array>
#include <unordered_map>

namespace morvalen {

class InfoDataTable;

namespace db {
class AllSetsWriter;
}

/// Used by one thread at a time. Each operation is stored whole or not at all; a `db::Transaction` on
/// `database()` makes many of them one write, and tells a failing disk from a refused row.
class QXDatabase {
public:
    /// Besides these, `status` gives those of `RecTable` and `PriceError`.
    enum Status {
        Ok = 0,
        NoBaseFolder = 1,
        CannotOpenTables = 2,
        ModelFailure = 4,
        BadFolder = 5,
        NoOptionTable = 102,
        NoSuchOption = 103,
    };

    /// In code mode instruments are listed in code order, with their codes for names.
    enum Flag { CodeMode = 2 };

    /// A null base folder means the configured data folder. A failure is shown in a message and leaves an
    /// object that is not open, of which only the status may be asked.
    explicit QXDatabase(const char* priceBase = nullptr, const char* dataBase = nullptr,
                        PriceData::FetchCallback fetchCallback = nullptr);
    QXDatabase(const QXDatabase&) = delete;
    QXDatabase& operator=(const QXDatabase&) = delete;
    ~QXDatabase();

    bool isOpen() const { return prices_.has_value(); }
    int status() const { return status_; }
    void setStatus(int status) { status_ = status; }

    int getFlags() const { return flags_; }
    bool inCodeMode() const { return (flags_ & CodeMode) != 0; }
    void setFlag(int flag) { changeFlags(flags_ | flag); }
    void unsetFlag(int flag) { changeFlags(flags_ & ~flag); }

    /// The offset of the language in the library's texts.
    int country() const { return language_; }
    bool getDosMorSplits() const { return oldStyleSplits_; }
    PriceData::FetchCallback getLoadCallback() const { return fetchCallback_; }
    const std::vector<InfoService>& getQXIList() const { return infoServices_; }
    void loadQXIList();

    /// Folders have no trailing separator.
    const std::string& getPDBAPath() const { return priceFolder_; }
    const std::string& getFDBAPath() const { return reportFolder_; }
    const std::string& getQXDataPath() const { return dataFolder_; }
    const std::string& getSetPath() const { return setFolder_; }
    const std::string& getIDBPath() const { return intradayFolder_; }
    const std::string& getOptParPath() const { return parameterFolder_; }

    const db::Database& database() const { return instruments_.database(); }
    RecTable& getInstrumentDB() { return instruments_; }
    PriceData& getPDBA() { return prices_.value(); }
    JReportFile& getFund() { return reports_.value(); }
    int getCurrentReport() const { return currentReport_; }
    void setCurrentReport(int index) { currentReport_ = index; }

    /// Has every cursor read its row again, to see what other programs wrote.
    void resync();
    /// Writes the price records that wait in memory.
    bool closeBuf() { return getPDBA().closeFile(); }

    // Instruments. The lookups that end in SQL leave the instrument cursor alone; the others move it.

    bool searchItem(std::string_view code);
    bool instrumentExists(std::string_view code);
    std::optional<std::string> getItemName(std::string_view code);
    std::optional<std::string> getItemCode(std::string_view name);
    std::optional<std::string> getItemCode(int row);
    std::optional<std::string> getItemNameSQL(std::string_view code) const;
    /// The names of every instrument, by code, from one statement: for a table of many.
    std::unordered_map<std::string, std::string> getAllItemNames() const;
    std::optional<std::string> getItemCodeSQL(std::string_view name) const;
    /// `otherCountry` for an unknown instrument.
    int getCountryCode(std::string_view code) const;
    std::optional<ItemAttributes> getItemAttr(std::string_view code);
    /// A code that is known already is refused, unless it is the current instrument, which is then changed.
    bool addInstrument(std::string_view code, std::string_view name, ItemAttributes attributes);
    /// Adds or changes the instrument, and clears its branch.
    bool setItemAttr(std::string_view code, std::string_view name, ItemAttributes attributes);
    /// Adds the instrument when it is unknown.
    bool chgItemName(std::string_view code, std::string_view name);
    bool storeBranchInfo(std::string_view code, int branch);
    /// Deletes the instrument with everything that is stored about it.
    bool delInstrument(std::string_view code);
    /// Code, name, type, sector, country, market and branch of the known ones; null without codes.
    std::unique_ptr<DB::DBTable> getAllSecurObjectsFromSet(std::span<const std::string> codes) const;

    // Auxiliary codes. A walk starts with `first` and goes on without it.

    bool auxCodeExists(std::string_view itemCode);
    bool saveAuxCode(std::string_view itemCode, int active, int feed, std::string_view auxCode, int flag);
    /// Of a feed that the instrument has already, only the active flag changes.
    bool setAuxcode(const AuxcodeRec& record);
    /// Deletes all of the instrument's codes.
    bool delAuxCode(std::string_view itemCode);
    /// Deletes its code in one feed.
    bool delAuxcode(std::string_view itemCode, int feed);
    /// The code that was stored first, whatever its feed.
    std::optional<std::string> getAuxFromItemCode(std::string_view itemCode) const;
    std::optional<std::string> getItemCodeFromAux(std::string_view auxCode, int feed, bool first);
    /// Walks the codes of the record's instrument.
    bool getAuxcode(AuxcodeRec& record, bool first);
    /// Walks the codes of one feed.
    bool getAuxcode(int feed, AuxcodeRec& record, bool first);

    // Options. The tables' columns are listed at the C calls of the same names.

    bool addOption(std::string_view code, std::string_view name, const OptionTerms& terms,
                   ItemAttributes attributes);
    bool updateOption(std::string_view code, QXOptionPrices prices);
    std::optional<StoredOption> getOption(std::string_view code);
    bool delOption(std::string_view code) { return delInstrument(code); }
    std::unique_ptr<DB::DBTable> getAllOptionCodesAndOptionNames();
    std::unique_ptr<DB::DBTable> getAllOptionsFromObject(std::string_view underlying);
    std::unique_ptr<DB::DBTable> getAllOptionsFromSet(std::span<const std::string> codes);

    // Stored models, by their stored kind and their name.

    /// Adds or replaces.
    bool putModel(int kind, std::string_view name, std::string_view data);
    bool searchModel(int kind, std::string_view name);
    /// Answers the size of the model, which `getModel` then hands out.
    std::optional<std::size_t> openModel(int kind, std::string_view name);
    std::optional<std::string> getModel();
    void closeModel() { openModel_.reset(); }
    /// Deletes the first model when it has no name.
    void fixBinData();

    // Information items and notes, through one cursor in the order of object code, date and title.

    int infoCount() { return info_.countRecords(); }
    bool infoFirst() { return info_.firstRecord(); }
    bool infoNext() { return info_.nextRecord(); }
    bool infoPrev() { return info_.prevRecord(); }
    bool infoLocate(std::string_view objectCode);
    bool infoLocateNext();
    /// The object's last item, where a walk with `infoLocateNext` would end.
    bool infoLocateLast(std::string_view objectCode);
    bool infoQuickLocate(std::string_view objectCode, std::string_view date, std::string_view title);
    bool infoGet(InfoDataRec& record);
    /// Nothing when the current item has no text.
    std::optional<std::string> infoGetMemo();
    bool infoAdd(const InfoDataRec& record, std::optional<std::string_view> memo);
    /// Adds or changes the item, and makes it current. Its text stays.
    bool infoUpdate(const InfoDataRec& record);
    bool infoUpdateMemo(std::string_view memo);
    bool infoDelete() { return info_.deleteRecord(); }
    /// Deletes the items before that day, except the undated ones; false when there are none.
    bool infoDelete(Time before);
    bool delInfoData(const InfoRecord& key);
    /// The date has 6 or 8 digits.
    bool delInfoData(std::string_view title, std::string_view objectCode, std::string_view date);
    /// Adds or changes the item. What the record leaves empty or unknown keeps its stored value.
    bool saveInfoData(const InfoRecord& record, std::optional<std::string_view> memo);
    /// Saves the item with the text that follows in an update file, if `source` is given.
    bool storeInfoData(InfoRecord record, IReadTextFile* source, int& lineCount,
                       std::optional<std::string> firstLine = std::nullopt);
    /// The tag of the first service whose name starts with `name`, or `QXTagUnknown`.
    int searchInfoTag(std::string_view name) const;
    std::unique_ptr<DB::DBTable> getAllNotes() const;
    std::unique_ptr<InfoDataTable> infoGetAll();
    /// The items of exactly that code. The cursor stays where it is.
    std::vector<InfoRecord> infoOfObject(std::string_view objectCode) const;
    db::TableVersion infoVersion() const { return database().versionOf("QXINFO"); }

    // Sets

    /// Writes the entries ("+CODE") to a set file named after the set, and answers its path.
    std::optional<std::string> addSet(std::string_view name, std::span<const std::string> entries) const;
    /// One step of writing the sets of all instruments: the percentage done, then 101, or -1 on failure.
    int createAllSets(std::string& progress);

    // Splits, prices and reports

    bool addSplit(std::string_view code, const SplitRec& split) { return getPDBA().addSplit(code, split); }
    /// Notes the split and, when it is done, rewrites the stored prices, but only once, even if the program
    /// is killed meanwhile. That holds only outside a transaction, since a rollback cannot restore the
    /// prices.
    bool calcSplit(std::string_view code, const SplitRec& split);
    /// Whether `calcSplit` has rewritten the prices for this split.
    bool isSplitApplied(std::string_view code, const SplitRec& split);
    /// Switches the splits of one date, or all, on or off.
    bool zeroSplit(std::string_view code, bool done, std::optional<Time> date = std::nullopt) {
        return getPDBA().setSplitsDone(code, done, date);
    }
    bool addHistData(std::string_view code, const QXRec& record) { return getPDBA().addRecord(code, record); }
    bool storeObjDef(std::string_view code, int type, std::string_view storedCode, int kind) {
        return getFund().storeObjDef(code, type, storedCode, kind);
    }
    bool storeVTConv(std::string_view line, IReadTextFile& source, int& lineCount) {
        return getFund().importReportLine(line, source, lineCount);
    }
    /// Names a value of the reports.
    bool addFundTrans(int accountType, int branch, std::string_view shortName, int columnIndex,
                      std::string_view longName, int printOrder);
    /// One value from each matching report of the loaded instrument, as far as the outputs have room.
    /// Answers their number, or -1 when none is defined.
    int getFundVec(const FundQuery& query, std::span<Time> dates, std::span<FundVec> pairs);

private:
    Status open(const char* priceBase, const char* dataBase);
    bool findFolders(const char* priceBase, const char* dataBase);
    void readSettings();
    bool checkPath();
    bool openTables();
    std::array<RecTable*, 8> tables();
    void changeFlags(int flags);
    /// Sets the status when the file has no option table that could be opened.
    bool hasOptionTable();
    /// Sets the status to `Ok` or to `failure`, and passes the result on.
    bool report(bool succeeded, int failure);

    int status_ = Ok;
    int flags_ = 0;
    int language_ = 0;
    bool oldStyleSplits_ = false;
    PriceData::FetchCallback fetchCallback_ = nullptr;
    std::vector<InfoService> infoServices_;

    std::string priceFolder_;
    std::string reportFolder_;
    std::string dataFolder_;
    std::string setFolder_;
    std::string intradayFolder_;
    std::string parameterFolder_;

    RecTable instruments_{"SECUR2"};
    RecTable auxCodes_{"AUXCODE2"};
    RecTable auxCodesByFeed_{"AUXCODE2"};
    RecTable models_{"BIN_DATA"};
    RecTable options_{"OPTION2"};
    RecTable info_{"QXINFO"};
    RecTable splits_{"SPLIT2"};
    RecTable reportColumns_{"FUNDDATA"};

    std::optional<PriceData> prices_;
    std::optional<JReportFile> reports_;
    int currentReport_ = -1;
    std::optional<std::string> openModel_;
    std::unique_ptr<db::AllSetsWriter> allSets_;
};

}  // namespace morvalen
