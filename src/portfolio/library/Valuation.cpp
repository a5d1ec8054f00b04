// The valuation. Every price is read raw, so that quantities are in the units of their day and a split is
// followed by a generated purchase that keeps the value; each series is read once and walked forward.
#include "portfolio/library/Valuation.h"

#include "database/prices/QXRec.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "portfolio/library/Portfolio.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace morvalen::portfolio {
namespace {

constexpr std::string_view iniSection = "QXPORT";
/// How far before the start a series is read for the close that the start day needs.
constexpr int daysBeforeStart = 31;

Time previousDay(Time date) {
    return date.subtract(TimeUnit::Days, 1);
}

/// The closes of one instrument from the day before the valuation's start to its end.
class Closes {
public:
    Closes(PriceData& prices, const std::string& code, Time from, Time to) : prices_(prices), code_(code) {
        // One read usually finds the close before the start as well.
        const Time first = from.subtract(TimeUnit::Days, daysBeforeStart);
        const int capacity = std::max(1, first.daysBetween(to) + 1);
        dates_.resize(static_cast<std::size_t>(capacity));
        closes_.resize(dates_.size());
        PriceLoad load(code, first, to, capacity, PeriodKind::Stored);
        load.vectors = {.close = closes_.data(), .dates = dates_.data()};
        load.splitCopy = &splits_;
        const int count = prices.load(load, true);
        dates_.resize(static_cast<std::size_t>(count));
        closes_.resize(dates_.size());
        // Every day of the valuation steps through the closes of every object: their days are compared as
        // keys.
        dayKeys_.reserve(dates_.size());
        for (const Time date : dates_)
            dayKeys_.push_back(date.dayKey());
        QXRec before;
        if ((dates_.empty() || dates_.front().dayKey() >= from.dayKey()) &&
            prices.getRecord(code, previousDay(from), before, true))
            seed_ = before;
    }

    /// The last close on or before `day`, for days that never go back.
    [[nodiscard]] const QXRec* walkTo(Time day) {
        const std::uint32_t key = day.dayKey();
        while (next_ < dayKeys_.size() && dayKeys_[next_] <= key)
            ++next_;
        if (next_ == 0)
            return seed_ ? &*seed_ : nullptr;
        current_ = {dates_[next_ - 1], 0, 0, closes_[next_ - 1], 0, 0, 0};
        return &current_;
    }

    /// The last close on or before any day.
    [[nodiscard]] std::optional<QXRec> at(Time day) {
        const auto after = std::ranges::upper_bound(dayKeys_, day.dayKey());
        if (after != dayKeys_.begin()) {
            const auto at = static_cast<std::size_t>(after - dayKeys_.begin() - 1);
            return QXRec{dates_[at], 0, 0, closes_[at], 0, 0, 0};
        }
        if (seed_ && seed_->date.dayKey() <= day.dayKey())
            return seed_;
        QXRec earlier;
        if (prices_.getRecord(code_, day, earlier, true))
            return earlier;
        return std::nullopt;
    }

    [[nodiscard]] const std::vector<SplitRec>& splits() const { return splits_; }

    [[nodiscard]] bool tradesOn(Time day) const { return std::ranges::binary_search(dayKeys_, day.dayKey()); }

private:
    PriceData& prices_;
    std::string code_;
    std::optional<QXRec> seed_;
    std::vector<Time> dates_;
    std::vector<std::uint32_t> dayKeys_;
    std::vector<float> closes_;
    std::vector<SplitRec> splits_;
    std::size_t next_ = 0;
    QXRec current_{};
};

struct SplitDay {
    float price = 1;
    float quantity = 1;
};

/// One object of the valuation: its holding's currency, its closes and its splits.
struct Object {
    std::string code;
    std::optional<std::int16_t> currency;  ///< nothing when the portfolio does not hold it
    Closes closes;
    std::map<std::uint32_t, SplitDay> splits;  ///< by day
    float unitValue = undefinedFloat;
};

struct Rate {
    std::int16_t units = 1;
    Closes closes;
};

class Valuation {
public:
    Valuation(Portfolio& portfolio, Time start)
        : portfolio_(portfolio), start_(start), end_(Time::today().add(TimeUnit::Days, splitSearchDays)) {
        for (Holding& holding : portfolio.holdings().all())
            holdingOrder_.push_back(&object(holding.code, holding.currency));
        loadTransactions();
    }

    [[nodiscard]] bool run(Time today) {
        const std::string& code = portfolio_.current().code;
        if (QXRec before; portfolio_.prices().getRecord(code, previousDay(start_), before, true))
            previous_ = before;
        std::vector<QXRec> records;
        bool storable = true;
        for (Time day = start_; day.dayKey() <= today.dayKey(); day = day.add(TimeUnit::Days, 1)) {
            const std::optional<QXRec> record = valueDay(day);
            if (!record)
                continue;
            // A day that the price file cannot hold ends the valuation; the days before it are kept.
            if (!isPriceDate(record->date)) {
                storable = false;
                break;
            }
            records.push_back(*record);
            previous_ = record;
        }
        if (!portfolio_.prices().replaceRecordsFrom(code, start_, records) || !storable)
            return false;
        if (!records.empty())
            noteLastDay(code, records.back().date);
        return true;
    }

private:
    void noteLastDay(const std::string& code, Time day) const {
        if (portfolio_.iniPath().empty())
            return;
        const IniFile ini(portfolio_.iniPath());
        const std::string text = formatText("%04d-%02d-%02d", day.getYear(), day.getMonth(), day.getDay());
        if (ini.getString(iniSection, code) != text)
            ini.setString(iniSection, code, text);
    }

    Object& object(const std::string& code, std::optional<std::int16_t> currency = std::nullopt) {
        // Every transaction names its object, so they are found by their code and not by a search.
        const auto found = objectOfCode_.find(code);
        if (found != objectOfCode_.end())
            return *found->second;
        auto& added = objects_.emplace_back(std::make_unique<Object>(
            Object{code, currency, Closes(portfolio_.prices(), code, start_, end_), {}, undefinedFloat}));
        objectOfCode_.emplace(code, added.get());
        for (const SplitRec& split : added->closes.splits()) {
            if (!isDone(split))
                continue;
            SplitDay& day = added->splits[split.date.dayKey()];
            day.price *= split.priceRatio;
            day.quantity *= split.quantityRatio;
        }
        if (currency && *currency != homeCurrency && !rates_.contains(*currency)) {
            if (const std::optional<Currency> row = portfolio_.holdings().currency(*currency))
                rates_.emplace(*currency,
                               Rate{row->units, Closes(portfolio_.prices(), row->rateCode, start_, end_)});
        }
        return *added;
    }

    void loadTransactions() {
        transactions_.clear();
        for (Transaction& transaction : portfolio_.transactions().all()) {
            Object* traded = &object(transaction.code);
            transactions_.push_back({std::move(transaction), traded});
        }
    }

    [[nodiscard]] float rate(std::int16_t currency, Time day) {
        if (currency == homeCurrency)
            return 1;
        const auto found = rates_.find(currency);
        if (found == rates_.end())
            return undefinedFloat;
        const std::optional<QXRec> close = found->second.closes.at(day);
        return close ? close->close / static_cast<float>(found->second.units) : undefinedFloat;
    }

    /// A split of a held object is followed, on its first trading day, by a purchase that keeps the value.
    void processSplits(Time day) {
        bool added = false;
        for (Object* held : holdingOrder_) {
            const auto split = held->splits.find(day.dayKey());
            if (split == held->splits.end() || split->second.price <= smallestSplitRatio)
                continue;
            for (int offset = 1; offset <= splitSearchDays; ++offset) {
                const Time tradingDay = day.add(TimeUnit::Days, offset);
                if (!held->closes.tradesOn(tradingDay))
                    continue;
                float quantity = 0;
                for (const auto& [transaction, object] : transactions_) {
                    if (object == held && transaction.date.dayKey() < tradingDay.dayKey())
                        quantity += transaction.quantity;
                }
                const float adjustment = (1 / split->second.price - 1) * quantity;
                added = portfolio_.transactions().addGenerated(held->code, tradingDay, adjustment) || added;
                break;
            }
        }
        if (added)
            loadTransactions();
    }

    [[nodiscard]] std::optional<QXRec> valueDay(Time day) {
        processSplits(day);
        for (const auto& object : objects_) {
            const QXRec* close = object->closes.walkTo(day);
            const float unitRate = close && object->currency ? rate(*object->currency, close->date) : 0;
            object->unitValue =
                close && object->currency && isUsable(unitRate) ? close->close * unitRate : undefinedFloat;
        }
        // Summed in the order of the stored transactions, so that any valuation gives the same bits.
        float value = 0;
        float flow = 0;
        for (const auto& [transaction, object] : transactions_) {
            if (transaction.date.dayKey() > day.dayKey())
                break;
            const float amount = transaction.quantity * object->unitValue;
            value += amount;
            if (transaction.date.dayKey() == day.dayKey() && transaction.type == TransactionType::Ordinary)
                flow += amount;
        }
        if (!isUsable(value) || static_cast<double>(value) < smallestValue)
            return std::nullopt;

        QXRec record{Time::date(day.getYear(), day.getMonth(), day.getDay()), 0, 0, 0, value, flow, 0};
        if (!previous_ || !isUsable(previous_->volume) || !isUsable(previous_->close))
            record.close = baseValue;
        else if (static_cast<double>(value - flow) < smallestValue ||
                 static_cast<double>(previous_->volume) < smallestValue)
            record.close = previous_->close;  // nothing was held before the day
        else
            record.close = (value - flow) / previous_->volume * previous_->close;
        record.high = record.low = record.open = record.close;
        return record;
    }

    struct Held {
        Transaction transaction;
        Object* object;
    };

    Portfolio& portfolio_;
    Time start_;
    Time end_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::unordered_map<std::string, Object*> objectOfCode_;
    std::vector<Object*> holdingOrder_;
    std::map<std::int16_t, Rate> rates_;
    std::vector<Held> transactions_;
    std::optional<QXRec> previous_;
};

}  // namespace

bool calculate(Portfolio& portfolio, Time start, bool fromStart) {
    const std::string& code = portfolio.current().code;
    if (fromStart) {
        portfolio.prices().removeFile(code);
        if (!portfolio.transactions().removeAllGenerated())
            return false;
        start = portfolio.current().startDate;
    }
    const Time today = Time::today();
    if (!start.isValid() || start.dayKey() > today.dayKey())
        return true;
    return Valuation(portfolio, start).run(today);
}

}  // namespace morvalen::portfolio
