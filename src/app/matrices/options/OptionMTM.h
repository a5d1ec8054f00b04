// The option table: instruments, typically options with their underlyings, with their latest quotes from
// the feed or the database, and for options the theoretical price, the sensitivities and the implied
// volatilities at a valuation date. Quotes may be typed in by hand for what-if calculations.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/matrices/quotes/IDBTableModel.h"

namespace morvalen {

/// What the database says of an instrument of the table.
struct OptionDefinition {
    static constexpr int callBit = 1;

    int typeWord = 0;  ///< bit 0 a call; the instrument type above it
    float strike = undefinedFloat;
    Time expiry;
    std::string underlyingCode;

    [[nodiscard]] int instrumentType() const { return typeWord >> 1; }
    [[nodiscard]] bool isOption() const { return instrumentType() == 8 || instrumentType() == 9; }
    [[nodiscard]] bool isCall() const { return (typeWord & callBit) != 0; }
};

/// What the two tables of a whole list say of one instrument, with the option's prices.
struct ListedDefinition {
    OptionDefinition definition;
    float buy = undefinedFloat;
    float sell = undefinedFloat;
};

/// The definitions of the instruments and options of the codes, from two queries. A cell of another type
/// than its column's gives an undefined value; the others are read all the same.
[[nodiscard]] std::unordered_map<std::string, ListedDefinition> readListedDefinitions(
    const std::vector<std::string>& codes);

/// A quote of a row.
struct OptionRawdata {
    float last = undefinedFloat;
    float buy = undefinedFloat;
    float sell = undefinedFloat;
    float openInterest = undefinedFloat;
    float change = undefinedFloat;
    float high = undefinedFloat;
    float low = undefinedFloat;
    float first = undefinedFloat;
    float volume = undefinedFloat;
    float historicVolatility = undefinedFloat;
    Time time;
    Time feedTime;
};

/// The computed values of a row.
struct Optiondata {
    float changePercent = undefinedFloat;
    float spread = undefinedFloat;
    float breakevenFromSell = undefinedFloat;
    float breakevenFromBuy = undefinedFloat;
    float delta = undefinedFloat;
    float rho = undefinedFloat;
    float vega = undefinedFloat;
    float gamma = undefinedFloat;
    float impliedOfLast = undefinedFloat;
    float impliedOfBuy = undefinedFloat;
    float impliedOfSell = undefinedFloat;
    float theoretical = undefinedFloat;
    float theta = undefinedFloat;
    float impliedLessHistoric = undefinedFloat;
    float impliedOverHistoric = undefinedFloat;
    float theoreticalLessLast = undefinedFloat;
    float theoreticalLessSell = undefinedFloat;
    float theoreticalLessBuy = undefinedFloat;
};

/// The values at a valuation date: `valuationDate` is the date, `rate` the interest rate in percent.
[[nodiscard]] Optiondata computeOptionValues(const OptionDefinition& definition, const OptionRawdata& quote,
                                             const OptionRawdata& underlying, Time valuationDate, float rate);

/// The settings of an option table. Most are only kept for the settings form.
struct OptionMatrixConfig {
    enum Flag : std::uint32_t {
        WindowFlag = 0x1,
        EditOffered = 0x2,
        DateOffered = 0x4,
        Editing = 0x8,
        FollowsItem = 0x4000,
        FollowsList = 0x8000,
        UserDate = 0x10000,
        ShowConfig = 0x20000,
        FeedBound = 0x40000,
        RefreshPending = 0x100000,
        ReloadRows = 0x200000,
        Recomputing = 0x800000,
        WasEmpty = 0x1000000,
        RowRemoved = 0x2000000,
    };

    std::uint32_t flags =
        0x20 | 0x40 | 0x80 | 0x100 | 0x1000 | 0x2000 | FollowsItem | ShowConfig | RefreshPending;
    float deviationLimit = 0.3F;
    int numberLimit = 30;
    float courtage = 0;
    float interestAdjust = 0;
    std::string interestObject;
    Time valuationDate;  ///< undefined for today
};

class OptionMTM : public IDBTableModel, public OptionMatrixConfig {
public:
    V_CLASS(OptionMTM, IDBTableModel);

    enum Column : int {
        Diff,
        DiffPercent,
        Buy,
        Sell,
        Last,
        Volume,
        High,
        Low,
        First,
        Type,
        Expiry,
        Strike,
        QuoteTime,
        Spread,
        ImpVolBuy,
        ImpVolSell,
        Delta,
        Gamma,
        Theta,
        HistVol,
        ImpVol,
        Theoretical,
        Epsilon,
        Eta,
        VolDifference,
        VolRatio,
        OpenInterest,
        TheoreticalLessLast,
        TheoreticalLessBuy,
        TheoreticalLessSell,
        BreakevenBuy,
        BreakevenSell,
    };
    static constexpr int columnCount = 32;
    enum class State { New, ToCompute, Computed };

    explicit OptionMTM(ParameterBlock* defaults = nullptr);
    ~OptionMTM() override;

    /// Whether the window keeps the table's own rows in its block, rather than the object list's.
    std::function<bool()> keepsOwnRows;

    // Rows

    /// At the position, or the current row for -1. Answers where the row went, or -1 when the code has
    /// one already.
    int addOption(const std::string& code, int position);
    /// The same with a definition from the list's tables, whose prices stand in for missing ones.
    int addListedOption(const std::string& code, const ListedDefinition& listed, int position);
    /// Each after the one before, the first at the current row; then every row is computed. The rows they
    /// went to.
    std::vector<int> addOptions(const std::vector<std::string>& codes);
    bool removeOption(const std::string& code);
    /// Every row again from the list, in its order.
    void loadFromObjectList(const Portfolio& list);
    [[nodiscard]] bool contains(const std::string& code) const { return codes_.contains(code); }
    [[nodiscard]] std::vector<std::string> rowCodes() const;

    // Values

    /// While editing is on, the options on the code are computed again too.
    void recomputeRow(const std::string& code);
    /// Every row whose underlying is the code.
    void recomputeDependants(const std::string& code);
    void recomputeAll();
    /// The valuation date moves by steps of the chosen unit, and every row is computed again.
    void stepDate(int count);
    /// Undefined for today.
    void setValuationDate(Time date);
    [[nodiscard]] Time effectiveDate() const;
    void setDateStep(TimeUnit unit) { dateStep_ = unit; }
    [[nodiscard]] TimeUnit dateStep() const { return dateStep_; }
    void setEditing(bool on);
    [[nodiscard]] bool isEditing() const { return (flags & Editing) != 0; }
    [[nodiscard]] State state() const { return state_; }
    /// Does a pending refresh; true when one was pending.
    bool refresh();

    [[nodiscard]] const OptionDefinition* definition(const std::string& code) const;
    [[nodiscard]] OptionRawdata readQuoteFromRow(int row) const;

    // MatrixTableModel

    void paste() override;
    void beforeDeleteRow(int row) override;
    [[nodiscard]] std::string title() const override;
    void setupColumns() override;
    void loadSettings(const ParameterBlock& block) override;
    void saveSettings(ParameterBlock& block) const override;
    bool setName(std::string_view name) override;
    bool setPortfolio(const Portfolio& list) override;
    void setCellValue(int row, int position, float value) override;
    /// The window asks before it repaints: a pending refresh is done then.
    [[nodiscard]] bool needsRefresh() const override;

    // IDBTableModel

    void subscribeRows() override;
    /// Registrations count from 1; an underlying's is the one's complement of its option's. 0 and -1
    /// begin and end a batch; a notification outside a batch is a batch of its own.
    int recordArrived(int registration, int& otherEnd) override;

private:
    [[nodiscard]] OptionDefinition readDefinition(const std::string& code) const;
    [[nodiscard]] OptionRawdata readQuoteFromDatabase(const std::string& code) const;
    /// From the underlying's row when the table has one, else from the database.
    [[nodiscard]] OptionRawdata underlyingQuote(const std::string& code);
    int insertOption(const std::string& code, const OptionDefinition& definition, int position,
                     const ListedDefinition* listed);
    void writeQuote(int row, const OptionRawdata& quote);
    void writeDefinition(int row, const OptionDefinition& definition);
    void writeComputed(int row, const Optiondata& values);
    void subscribe(int index);
    void reloadQuotes();
    void updateColumnFlags();
    /// Ends a batch of notifications: the lines, the sort and the export. True when it sorted.
    bool endBatch();

    std::vector<std::string> subscriptions_;  ///< registration = place + 1; empty once a row is removed
    std::set<std::string> codes_;
    std::unordered_map<std::string, OptionDefinition> definitions_;
    State state_ = State::New;
    TimeUnit dateStep_ = TimeUnit::Days;
    bool inBatch_ = false;
    int changedFirst_ = noRow;
    int changedLast_ = noRow;
};

}  // namespace morvalen
