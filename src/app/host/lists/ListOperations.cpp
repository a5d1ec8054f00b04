#include "app/host/lists/ListOperations.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "app/host/Instruments.h"
#include "database/session/QXDatabase.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using Codes = std::vector<std::string>;

/// Codes that are alike but for case are one item, as in the class library's strings.
class CodeSet {
public:
    CodeSet() = default;
    template <class Range>
    explicit CodeSet(const Range& codes) {
        codes_.reserve(std::size(codes));
        for (const auto& code : codes)
            insert(code);
    }

    [[nodiscard]] bool contains(std::string_view code) const { return codes_.contains(toUpper(code)); }
    /// False when it held the code already.
    bool insert(std::string_view code) { return codes_.insert(toUpper(code)).second; }
    bool erase(std::string_view code) { return codes_.erase(toUpper(code)) > 0; }
    [[nodiscard]] std::size_t size() const { return codes_.size(); }

private:
    std::unordered_set<std::string> codes_;
};

constexpr std::size_t maxUnionSize = 20000;
constexpr std::string_view deleteWord = "DELETE";

std::string listPath(const AppContext& context, std::string_view name) {
    return path::join(context.folders().sets, name);
}

std::string listPathWithExtension(const AppContext& context, std::string_view name) {
    return listPath(context, path::withExtension(name, setFileExtension));
}

/// A missing file is an empty list; an unreadable one is nothing.
std::optional<Codes> readTarget(std::string_view path) {
    Portfolio list;
    if (!list.load(path) && files::exists(path))
        return std::nullopt;
    return list.items();
}

ListResult saveTarget(std::string_view path, Codes codes) {
    Portfolio list;
    list.setItems(std::move(codes));
    return list.save(path) ? ListResult::Done : ListResult::CannotWrite;
}

/// When every item is unwanted, the first stays.
template <class Predicate>
void removeAllButOne(Codes& codes, Predicate unwanted) {
    if (codes.empty())
        return;
    std::string first = codes.front();
    std::erase_if(codes, unwanted);
    if (codes.empty())
        codes.push_back(std::move(first));
}

// Operations with an operand

Codes readOperand(AppContext& context, std::string_view name) {
    // Without a list or an item of the frame's own, the words are read as a code or a file's name.
    if (const Portfolio& list = context.frame().objectList();
        equalNoCase(name, "CURRENT") && !list.isUnnamed())
        return Portfolio(list.getName()).items();
    if (std::string item = context.frame().getCurrentItem();
        equalNoCase(name, "CURRENTINSTR") && !item.empty())
        return {std::move(item)};
    if (!getObjectNameString(name, context).empty())
        return {std::string(name)};
    return Portfolio(listPathWithExtension(context, name)).items();
}

void intersect(Codes& target, const Codes& operand) {
    const CodeSet wanted(operand);
    removeAllButOne(target, [&](const std::string& code) { return !wanted.contains(code); });
}

void unite(Codes& target, const Codes& operand) {
    CodeSet held(target);
    for (const std::string& code : operand) {
        if (target.size() < maxUnionSize && held.insert(code))
            target.push_back(code);
    }
}

/// The codes go in the operand's order, so the one that stays is the last that it reaches.
void subtract(Codes& target, const Codes& operand) {
    CodeSet kept(target);
    CodeSet removed;
    for (const std::string& code : operand) {
        if (kept.size() > 1 && kept.erase(code))
            removed.insert(code);
    }
    std::erase_if(target, [&](const std::string& code) { return removed.contains(code); });
    if (!target.empty() && CodeSet(operand).contains(target.front()))
        target.resize(1);
}

ListResult combine(std::string_view path, char operation, Codes operand) {
    if (operand.empty() || std::string_view("=&+-").find(operation) == std::string_view::npos)
        return ListResult::NothingToDo;
    std::optional<Codes> target = readTarget(path);
    if (!target)
        return ListResult::CannotRead;
    if (operation == '=')
        *target = std::move(operand);
    else if (operation == '&')
        intersect(*target, operand);
    else if (operation == '+')
        unite(*target, operand);
    else
        subtract(*target, operand);
    return saveTarget(path, std::move(*target));
}

// Operations on the target alone

/// Those with a name come first, by name; then the others, by code.
void sortByName(const AppContext& context, Codes& codes) {
    struct Entry {
        bool nameless = false;
        std::string key;
        std::string code;
    };
    std::vector<Entry> entries;
    entries.reserve(codes.size());
    for (const std::string& code : codes) {
        const std::string name = getObjectNameString(code, context);
        entries.push_back({name.empty(), name.empty() ? code : name, code});
    }
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        return a.nameless != b.nameless ? b.nameless : collate(a.key, b.key) < 0;
    });
    std::ranges::transform(entries, codes.begin(), &Entry::code);
}

/// Null for a word that is no removal.
std::function<bool(const std::string&)> removalTest(const AppContext& context, std::string_view word) {
    if (equalNoCase(word, "DELETENODATA"))
        return [&context](const std::string& code) { return !lastPriceRecord(code, context); };
    if (equalNoCase(word, "DELETENONAME"))
        return [&context](const std::string& code) { return getObjectNameString(code, context).empty(); };
    const Time limit =
        startsWithNoCase(word, deleteWord) ? Time::parse(word.substr(deleteWord.size())) : Time();
    if (!limit.isValid())
        return nullptr;
    return [&context, limit](const std::string& code) {
        const std::optional<QXRec> last = lastPriceRecord(code, context);
        return !last || last->date < limit;
    };
}

ListResult edit(const AppContext& context, std::string_view path, std::string_view word) {
    if (equalNoCase(word, deleteWord))
        return files::remove(path) || !files::exists(path) ? ListResult::Done : ListResult::CannotWrite;
    const auto unwanted = removalTest(context, word);
    if (!unwanted && !equalNoCase(word, "SORT"))
        return ListResult::NothingToDo;
    std::optional<Codes> target = readTarget(path);
    if (!target)
        return ListResult::CannotRead;
    if (target->empty())
        return ListResult::NothingToDo;
    if (unwanted)
        removeAllButOne(*target, unwanted);
    else
        sortByName(context, *target);
    return saveTarget(path, std::move(*target));
}

// Option sets

struct OptionChoice {
    static constexpr int kindWithoutStrike = 2;

    std::array<bool, 3> kinds{};
    std::optional<float> maxDistance;  ///< percent
    float price = 0;                   ///< of the underlying; 0 when it has none

    [[nodiscard]] bool takes(int kind, float strike) const {
        if (kind >= 0 && kind < std::ssize(kinds) && !kinds[static_cast<std::size_t>(kind)])
            return false;
        if (kind == kindWithoutStrike || !maxDistance)
            return true;
        // Without a division, so that a strike exactly at the limit is not lost to rounding.
        return price != 0 && std::abs(strike - price) * 100 <= *maxDistance * std::abs(price);
    }
};

void appendOptions(const AppContext& context, std::string_view underlying, const OptionChoice& choice,
                   Codes& codes) {
    enum Column { Code, Kind, Expiry, Strike };
    const auto options = context.database().getAllOptionsFromObject(underlying);
    if (!options)
        return;
    const Time today = Time::today();
    for (const DB::DBRow& row : *options) {
        const auto expiry = row[Expiry].date();
        if (Time::date(expiry.year, expiry.month, expiry.day) >= today &&
            choice.takes(row[Kind].integer(), static_cast<float>(row[Strike].real())))
            codes.push_back(row[Code].text());
    }
}

}  // namespace

bool isListOperation(std::string_view commandWord) {
    // In small letters or in capitals, as the extension is written in scripts; "x.Qxs" is no list.
    return commandWord.find(".qxs") != std::string_view::npos ||
           commandWord.find(".QXS") != std::string_view::npos;
}

ListResult runListOperation(AppContext& context, std::string_view target, std::string_view arguments) {
    std::vector<std::string_view> fields = split(arguments, ',');
    std::erase(fields, "");
    if (fields.empty())
        return ListResult::NothingToDo;
    const std::string path = listPath(context, target);
    if (fields.size() == 1)
        return edit(context, path, fields[0]);
    return combine(path, fields[0].front(), readOperand(context, fields[1]));
}

ListResult createOptionSet(AppContext& context, std::string_view arguments) {
    enum Field { Target, Underlying, WithUnderlying, Kind2, Kind1, Kind0, MaxDistance, FieldCount };
    std::vector<std::string_view> fields = split(arguments, ',');
    fields.resize(FieldCount);
    const auto isSet = [&](Field field) { return leadingInt(fields[field]) != 0; };
    const std::string underlying =
        fields[Underlying].empty() ? context.frame().getCurrentItem() : std::string(fields[Underlying]);
    if (fields[Target].empty() || underlying.empty())
        return ListResult::NothingToDo;

    OptionChoice choice;
    choice.kinds = {isSet(Kind0), isSet(Kind1), isSet(Kind2)};
    if (!fields[MaxDistance].empty())
        choice.maxDistance = static_cast<float>(leadingDouble(fields[MaxDistance]));
    if (const auto last = lastPriceRecord(underlying, context); last && isDefined(last->close))
        choice.price = last->close;

    Codes codes;
    if (isSet(WithUnderlying))
        codes.push_back(underlying);
    appendOptions(context, underlying, choice, codes);
    return saveTarget(listPathWithExtension(context, fields[Target]), std::move(codes));
}

}  // namespace morvalen
