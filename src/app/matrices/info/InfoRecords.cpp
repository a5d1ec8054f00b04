/*
 * Turns database records into item keys and finds items and their texts through a session. The
 * session holds one current item, which the locating and stepping calls move, so an item must be
 * located before its text or neighbour is read.
 */
#include "app/matrices/info/InfoRecords.h"

#include <algorithm>

#include "database/api/InfoCalls.h"

namespace morvalen {
namespace {

// Takes digits alone; a sign, a blank or an empty part gives nothing, which makes the whole date
// undefined.
std::optional<int> digits(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

}  // namespace

std::string infoDateText(Time date) {
    return date.formatDate();
}

Time infoDate(std::string_view text) {
    const std::size_t first = text.find('-');
    // Without a first hyphen the second search is skipped, since npos + 1 wraps to 0. "1981-01-01"
    // gives hyphens at 4 and 7.
    const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos)
        return {};
    const auto year = digits(text.substr(0, first));
    const auto month = digits(text.substr(first + 1, second - first - 1));
    const auto day = digits(text.substr(second + 1));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return {};
    return Time::date(*year, *month, *day);
}

QuickInfo quickInfoOf(const InfoDataRec& record) {
    return {infoDate(record.date), record.tag, record.title};
}

QuickInfo ownershipItem() {
    return {Time::date(1981, 1, 1), infoService::ownership, "OWNERSHIP"};
}

QuickInfo companyDescriptionItem() {
    return {Time::date(1980, 1, 1), infoService::companyDescriptions, "COMPDESCR"};
}

// The code is copied to a string because a view need not end in a zero. The item's service takes
// no part in the search.
bool locateInfoItem(int session, std::string_view code, const QuickInfo& item) {
    return infoQuickLocate(session, std::string(code).c_str(), infoDateText(item.date).c_str(),
                           item.title.c_str()) != 0;
}

std::string currentInfoText(int session) {
    const int size = infoGetMemoSize(session);
    if (size <= 0)
        return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    const int copied = infoGetMemo(session, text.data(), size);
    // A negative count becomes an empty text, and the spare byte is cut off.
    text.resize(static_cast<std::size_t>(std::clamp(copied, 0, size)));
    return text;
}

std::optional<QuickInfo> latestInfoItem(int session, std::string_view code) {
    if (!infoLocateLast(session, std::string(code).c_str()))
        return std::nullopt;
    InfoDataRec record{};
    if (!infoGet(session, &record))
        return std::nullopt;
    return quickInfoOf(record);
}

std::optional<QuickInfo> neighbourInfoItem(int session, std::string_view code, const QuickInfo& item,
                                           bool forward) {
    if (!locateInfoItem(session, code, item))
        return std::nullopt;
    if (!(forward ? infoNext(session) : infoPrev(session, 0)))
        return std::nullopt;
    InfoDataRec record{};
    // A step can land on another object's item, which counts as no neighbour.
    if (!infoGet(session, &record) || code != record.objectCode)
        return std::nullopt;
    return quickInfoOf(record);
}

}  // namespace morvalen
