/*
 * Holds the layout of the record tables as data and looks it up by name or number. Small helpers
 * make the field and index entries, and tableDefinitions builds the list once, on its first call.
 * findTableDefinition hands out pointers into that list, which stay valid because it is neither
 * changed nor destroyed. Position carries meaning throughout: index entries and the enums of the
 * header refer to fields by their place, so inserting a field in the middle shifts every number
 * after it.
 */
#include "database/sql/Schema.h"

#include <algorithm>

namespace morvalen::db {
namespace {

// Names go into the SQL without quotes, so a reserved word cannot be one: a column called Index
// would break CREATE TABLE, while Index_ does not.
FieldDefinition text(const char* name, int size) {
    return {name, FieldType::Text, size};
}

// The size stays 0, since only texts declare one.
template <FieldType type>
FieldDefinition fieldOfType(const char* name) {
    return {name, type, 0};
}

// Function pointers to the instances of the template, which let the list below name a type like a
// function.
constexpr auto small = fieldOfType<FieldType::SmallInteger>;
constexpr auto integer = fieldOfType<FieldType::Integer>;
constexpr auto blob = fieldOfType<FieldType::Blob>;
constexpr auto real = fieldOfType<FieldType::Real>;
constexpr auto date = fieldOfType<FieldType::Date>;

IndexDefinition plain(std::vector<int> fields) {
    return {std::move(fields), false};
}

// Making an existing index unique costs data: the upkeep deletes rows with equal keys, all but the
// one with the lowest RECID, before it creates the index.
IndexDefinition unique(std::vector<int> fields) {
    return {std::move(fields), true};
}

}  // namespace

// In SECUR2 field 1 is Itemcode and field 2 ItemName, so unique({1}) refuses a second row with the
// same code and plain({2}) orders by name. bringUpToDate repairs indexes and views, not columns,
// so a field added here does not reach a table that exists already.
std::span<const TableDefinition> tableDefinitions() {
    // Never destroyed: cursors in static objects may outlive any other static.
    static const auto& tables = *new std::vector<TableDefinition>{
        {"SECUR2",
         {text("Itemcode", 15), text("ItemName", 30), small("Type"), small("Sector"), small("Country"),
          small("Market"), small("Branch")},
         {unique({1}), plain({2})}},
        {"AUXCODE2",
         {small("FeedNo"), small("ActiveFlag"), text("ItemCode", 15), text("AuxCode", 30), small("Flag")},
         {plain({3}), plain({1, 4}), unique({1, 2, 3})}},
        {"BIN_DATA",
         {small("Tag1"), small("Tag2"), small("Tag3"), text("Name", 30), small("Hidden"), blob("Data")},
         {unique({1, 2, 3, 4})}},
        {"OPTION2",
         {text("Code", 15), small("Type"), date("ExpDate"), real("ExpPrice"), real("BidBuy"), real("AskSell"),
          real("Close")},
         {unique({1})}},
        {"QXINFO",
         {text("Obj", 10), date("Dat"), text("Title", 81), blob("Text"), small("Tag"), text("Author", 31),
          text("Clock", 13)},
         {unique({1, 2, 3}), plain({1}), plain({1, 2, 3, 5, 6, 7})}},
        {"SPLIT2", {text("ItemCode", 15), date("Date"), small("Type"), small("Done")}, {unique({1, 2, 3})}},
        {"FUNDDATA",
         {small("AccountType"), small("Branch"), text("ShortName", 16), small("Index_"), text("LongName", 46),
          small("PrintOrder")},
         {unique({1, 2, 3})}},
        {"FONDSEC",
         {text("FondCode", 11), text("ObjectCode", 11), integer("Quantity"), small("Currency"),
          small("SplitQuantity")},
         {unique({1, 2}), plain({1})}},
        {"FONDCURR", {small("No"), text("ObjCode", 14), text("Name", 30), small("Number")}, {plain({1})}},
        {"FOND", {text("FondCode", 11), text("FondName", 30), date("StartDate")}, {unique({1})}},
        {"FONDTRAN",
         {text("Fond", 11), date("Date"), text("Code", 11), small("Type"), integer("TransactionNumber"),
          integer("Quantity")},
         {unique({1, 2, 3, 4, 5}), plain({1, 2, 3}), plain({1, 2, 3, 4}), plain({1}), plain({1, 3}),
          plain({1, 2})}},
        {"OPTPARAM",
         {text("ObjectCode", 15), small("ModelNumber"), small("TimeScale"), small("ParameterType"),
          date("StartDate"), date("StopDate"), integer("Flags"), text("Parameters", 2048)},
         {plain({1, 3, 4}), unique({1, 2, 3, 4}), plain({2})}},
        {"DEFPARAM",
         {small("ModelNumber"), small("TimeScale"), small("ParameterType"), text("Parameters", 2048)},
         {plain({1}), unique({1, 2, 3})}},
        {"MODPARAM",
         {small("ModelNumber"), text("ModelName", 80), small("Nparameters")},
         {unique({1, 2}), unique({2}), unique({1})}},
        {"BESTPARAM",
         {text("ObjectCode", 15), small("TimeScale"), small("ModelNumber"), small("ParameterType"),
          real("PercentualEarning")},
         {unique({1, 2, 4}), plain({1, 2}), plain({3}), plain({1})}},
        {"SAVEDTABLE",
         {integer("ChartId"), text("ChartName", 50), small("TimeScale")},
         {plain({1}), plain({2})}},
        {"SAVEDPARAM",
         {integer("ChartId"), integer("RowNumber"), real("YearInterest"), integer("NumberProfitable"),
          integer("NumberDeals"), real("InTime"), real("LongPos"), text("ObjectCode", 15),
          small("ModelNumber"), integer("Rank"), text("Parameters", 2048), date("StartDate"),
          date("StopDate")},
         {plain({1, 2})}},
    };
    return tables;
}

// Case matters here, although SQLite ignores it in table names: "fond" finds nothing. The span is
// a temporary, but the pointer leads to the lasting list behind it.
const TableDefinition* findTableDefinition(std::string_view name) {
    const auto tables = tableDefinitions();
    const auto found = std::ranges::find(tables, name, &TableDefinition::name);
    return found == tables.end() ? nullptr : &*found;
}

// For SECUR2, numbers 1 and 2 with suffix " DESC" give "Itemcode DESC,ItemName DESC". Number 0
// gives RECID, other numbers without a field throw, and an empty list gives an empty text.
std::string TableDefinition::columnList(std::span<const int> numbers, std::string_view separator,
                                        std::string_view suffix) const {
    std::string list;
    for (const int number : numbers) {
        if (!list.empty())
            list += separator;
        list += columnName(number);
        list += suffix;
    }
    return list;
}

}  // namespace morvalen::db
