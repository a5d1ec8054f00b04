// The portfolios of table FOND, and the instrument names of table SECUR2.
#include "portfolio/library/Portfolio.h"

#include "database/api/SessionCalls.h"
#include "database/prices/QXRec.h"
#include "database/sql/Transaction.h"
#include "platform/Path.h"
#include "portfolio/library/Records.h"

#include <array>

namespace morvalen::portfolio {
namespace {

// Ties the portfolio table, the instrument table, holdings, transactions and prices to one current
// portfolio. The calls that add, delete, set or walk portfolios replace current_, and holdings_
// follows at once because it refers to current_.code. Instrument lookups share one table position:
// search and gotoRow set it, currentName reads it, and nameOf and codeOf move it too. Both fill
// methods call nameOf, so filling a record also moves that position.
enum FondField { FondCode = 1, FondName, StartDate };
enum InstrumentField { ItemCode = 1, ItemName, ItemType, Sector, Country, Market };

/// The type whose text is "Portfolio Index".
constexpr std::int16_t portfolioIndexType = 18;
// With its terminator, a code of 11 characters exactly fills the 12 bytes of a record's Code.
constexpr std::size_t codeLength = 11;
constexpr std::size_t nameLength = 30;

// Takes off one separator at most, so "data//" becomes "data/".
std::string withoutTrailingSeparator(std::string_view folder) {
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.remove_suffix(1);
    return std::string(folder);
}

// The text is copied into the returned string before the buffer goes away. A failed call gives an
// empty path.
std::string programIniPath() {
    std::array<char, 1024> buffer{};
    return KessaDBGetIniFile(buffer.data(), static_cast<int>(buffer.size())) ? buffer.data() : "";
}

}  // namespace

// Members are built in the order of their declaration, so current_ and holdings_ exist before
// transactions_ receives them. Moving transactions_ above either in the class would hand it an
// object not yet built.
Portfolio::Portfolio(std::string_view priceFolder, std::string dataFolder)
    : prices_(priceFolder),
      iniPath_(programIniPath()),
      transactions_(current_.code, holdings_, path::join(dataFolder, "transact.bin")) {}

std::unique_ptr<Portfolio> Portfolio::open(std::string_view priceFolder, std::string_view dataFolder) {
    // The constructor is private, which rules out make_unique. The object stays at one heap
    // address, so the reference to current_.code inside holdings_ remains valid.
    std::unique_ptr<Portfolio> portfolio(new Portfolio(priceFolder, withoutTrailingSeparator(dataFolder)));
    if (!portfolio->funds_.openOrCreate(1) || !portfolio->instruments_.openOrCreate(2) ||
        !portfolio->holdings_.open() || !portfolio->transactions_.open())
        return nullptr;
    return portfolio;
}

// Runs before any check, so a refused record still becomes the current portfolio. packDate masks
// each date field, which drops stray upper bytes: a Month of 0x0103 is read as 3.
void Portfolio::takeFond(const QXPortFond& fond) {
    current_.code = std::string(fieldText(fond.Code));
    current_.name = std::string(fieldText(fond.Name));
    current_.startDate = packDate(fond.StartDate);
}

bool Portfolio::addFond(const QXPortFond& fond) {
    takeFond(fond);
    if (current_.code.empty() || current_.name.empty() || !current_.startDate.isValid())
        return false;
    db::Transaction scope(funds_.database());
    // The code is the key, so adding a stored portfolio again replaces its name and start date.
    if (!funds_.store({{FondCode, current_.code}},
                      {{FondName, current_.name}, {StartDate, DB::Date::of(current_.startDate)}}))
        return false;
    // A portfolio is an instrument too, found under its latest name.
    std::ignore = instruments_.store({{ItemCode, current_.code}}, {{ItemName, current_.name},
                                                                   {ItemType, portfolioIndexType},
                                                                   {Sector, std::int16_t{0}},
                                                                   {Country, std::int16_t{0}},
                                                                   {Market, std::int16_t{0}}});
    return scope.commit();
}

bool Portfolio::deleteFond(const QXPortFond& fond) {
    takeFond(fond);
    // Holdings can exist under a code that has no row in FOND. They are therefore deleted before
    // that row is looked up, and go even when the lookup then fails.
    std::ignore = transactions_.removeAll(current_.code);
    std::ignore = holdings_.removeAll(current_.code);
    if (!funds_.find({{FondCode, current_.code}}) || !funds_.deleteRecord())
        return false;
    if (instruments_.find({{ItemCode, current_.code}}))
        return instruments_.deleteRecord();
    prices_.removeFile(current_.code);
    return false;
}

bool Portfolio::setFond(std::string_view code) {
    // Name and date are cleared along with the new code, so an unknown code doesn't keep those of
    // the previous portfolio.
    current_ = {std::string(code), {}, {}};
    if (code.empty() || !funds_.find({{FondCode, code}}))
        return false;
    current_.name = funds_.getText(FondName).value_or("").substr(0, nameLength);
    current_.startDate = funds_.getDate(StartDate).value_or(DB::Date{}).time();
    return true;
}

// `moved` is the result of the cursor step made by firstFond or nextFond. At the end of the walk,
// current_ and the caller's record stay as they were, so the last portfolio read remains current.
bool Portfolio::readFond(bool moved, QXPortFond& fond) {
    if (!moved)
        return false;
    current_.code = funds_.getText(FondCode).value_or("").substr(0, codeLength);
    current_.name = funds_.getText(FondName).value_or("").substr(0, nameLength);
    current_.startDate = funds_.getDate(StartDate).value_or(DB::Date{}).time();
    copyOut(current_.code, fond.Code);
    copyOut(current_.name, fond.Name);
    fond.StartDate = fullDate(current_.startDate);
    return true;
}

// No value means there is no such instrument, while an empty text means a row without a name.
std::optional<std::string> Portfolio::nameOf(std::string_view code) {
    if (code.empty() || !instruments_.find({{ItemCode, code}}))
        return std::nullopt;
    return instruments_.getText(ItemName).value_or("");
}

std::optional<std::string> Portfolio::codeOf(std::string_view name) {
    if (name.empty() || !instruments_.find({{ItemName, name}}))
        return std::nullopt;
    return instruments_.getText(ItemCode).value_or("");
}

std::optional<int> Portfolio::search(std::string_view prefix) {
    if (prefix.empty() || !instruments_.find({{ItemName, prefix}}, RecTable::Search::Prefix))
        return std::nullopt;
    return instruments_.rowPosition();
}

bool Portfolio::gotoRow(int row) {
    // Rows count from 1, so 0 and count + 1 are refused before the cursor moves.
    return row >= 1 && row <= instruments_.countRecords() && instruments_.gotoRecord(row);
}

std::optional<std::string> Portfolio::currentName() {
    if (instruments_.rowPosition() < 1)
        return std::nullopt;
    return instruments_.getText(ItemName);
}

void Portfolio::fill(const Holding& holding, QXPortShare& share) {
    copyOut(holding.code, share.Code);
    copyOut(nameOf(holding.code).value_or(""), share.Name, nameLength);
    // An unknown currency number leaves CurrencyName as the caller passed it, although Currency
    // still gets the number.
    if (const std::optional<Currency> currency = holdings_.currency(holding.currency))
        copyOut(currency->name, share.CurrencyName, nameLength);
    share.Currency = holding.currency;
    share.Quantity = holding.quantity;
    share.SplitQuantity = static_cast<std::int32_t>(holding.splitQuantity);
}

void Portfolio::fill(const Transaction& transaction, QXPortTrans& record) {
    copyOut(transaction.code, record.Code);
    copyOut(nameOf(transaction.code).value_or(""), record.Name, nameLength);
    // Replaces only the low bytes: a Month field of 0x12345607 becomes 0x12345605 for May.
    writeBackDate(transaction.date, record.Date);
    record.Type = static_cast<std::int32_t>(transaction.type);
    record.Quantity = transaction.quantity;
    record.TransactionNumber = transaction.number;
}

}  // namespace morvalen::portfolio
