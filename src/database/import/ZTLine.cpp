#include "database/import/ZTLine.h"

#include "database/files/HashDir.h"

#include <algorithm>
#include <string>

namespace morvalen::db {

namespace {

using enum RecordKind;

struct Prefix {
    std::string_view text;
    RecordKind kind;
    std::size_t fieldsFrom = text.size();
};

/// The first match counts.
constexpr Prefix prefixes[] = {
    {"**", Switch},
    {"#NEWSSTART", News},
    {"#", Date},
    {"+", Instrument},
    {"&C", Event, 3},
    {"&F", BonusIssue},
    {"&N", NewIssue},
    {"&S", Split},
    {"&", Ignored},
    {"%A", Rename},
    {"%B1", ReportOwner},
    {"%C", Country},
    {"%D", DeleteInstrument},
    {"%F", Report},
    {"%I", ItemType},
    {"%KA0", Model},
    {"%KA1", Parameters},
    {"%KA2", StandardParameters},
    {"%KA3", DeleteModel},
    {"%KA4", BestParameters},
    {"%KA", BinaryFile, 4},
    {"%KB", BinaryFile, 4},
    {"%KD", DeletePrice, 4},
    {"%KF1", Branch},
    {"%KF", ReportColumn, 4},
    {"%KI1", Info},
    {"%KI2", DeleteInfo},
    {"%KI", ReportColumn, 4},
    {"%KL", ReportColumn, 4},
    {"%KO", Option},
    {"%KQ", OptionQuote},
    {"%KR", CorrectedPrice, 4},
    {"%KS", MarkSplits, 4},
    {"%KX", DeleteReport, 4},
    {"%L", IgnoredWithContinuation},
    {"%M", Market},
    {"%N", AuxCode},
    {"%O", Option},
    {"%Q", OptionQuoteByName},
    {"%S", Sector},
    {"%T", IgnoredWithContinuation},
    {"%X", IgnoredWithContinuation},
    {"%Y", Description},
    {"%Z1", Set},
    {"%", Ignored},
};

bool needsPrices(RecordKind kind) {
    return kind == Price || kind == Split || kind == BonusIssue || kind == NewIssue || kind == Report ||
           kind == ReportOwner;
}

Prefix prefixOf(std::string_view line) {
    constexpr Prefix none{"", Price};
    // Nearly all lines are prices, which have no prefix.
    if (line.empty() || line.front() > '+')
        return none;
    // "%G" is another spelling of "%K", except before an L.
    if (line.starts_with("%G") && !line.starts_with("%GL"))
        return prefixOf("%K" + std::string(line.substr(2, 2)));
    const auto found =
        std::ranges::find_if(prefixes, [&](const Prefix& p) { return line.starts_with(p.text); });
    return found != std::end(prefixes) ? *found : none;
}

}  // namespace

ZTLine classify(std::string_view line, bool noPrices) {
    const Prefix prefix = prefixOf(line);
    const RecordKind kind = noPrices && needsPrices(prefix.kind) ? Ignored : prefix.kind;
    return {kind, line, line.substr(std::min(prefix.fieldsFrom, line.size()))};
}

bool isValidCode(std::string_view code) {
    const auto isAllowed = [](char c) {
        return c >= '!' && c <= '~' && c != ',' && c != '.' && c != '/' && c != ':' && c != ';' &&
               c != '\\' && c != '|';
    };
    return !code.empty() && code.size() <= maxCodeLength && std::ranges::all_of(code, isAllowed);
}

}  // namespace morvalen::db
