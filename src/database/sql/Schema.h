// The seventeen record tables of morvalen.db: their fields and indexes.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace morvalen::db {

enum class FieldType { Text = 1, SmallInteger, Integer, Blob, Real, Date };

struct FieldDefinition {
    std::string name;
    FieldType type = FieldType::Text;
    /// The declared length of a text.
    int size = 0;
};

struct IndexDefinition {
    std::vector<int> fields;
    bool unique = false;
};

/// Fields and indexes are numbered from 1. Column 0 of every table is its RECID.
struct TableDefinition {
    std::string name;
    std::vector<FieldDefinition> fields;
    std::vector<IndexDefinition> indexes;

    bool hasField(int number) const { return number >= 1 && number <= std::ssize(fields); }
    bool hasIndex(int number) const { return number >= 1 && number <= std::ssize(indexes); }
    const FieldDefinition& field(int number) const { return fields.at(static_cast<std::size_t>(number - 1)); }
    const IndexDefinition& index(int number) const {
        return indexes.at(static_cast<std::size_t>(number - 1));
    }

    /// The name of a field, or of the RECID for number 0.
    std::string columnName(int number) const { return number == 0 ? "RECID" : field(number).name; }
    /// The columns' names, each followed by `suffix`, with `separator` between them.
    std::string columnList(std::span<const int> numbers, std::string_view separator = ",",
                           std::string_view suffix = "") const;
};

/// In the order of their table numbers, 0 to 16.
std::span<const TableDefinition> tableDefinitions();
/// Null unless the name matches exactly.
const TableDefinition* findTableDefinition(std::string_view name);

// The numbers of each table's fields and indexes, by name.

namespace secur2 {
enum Field { Itemcode = 1, ItemName, Type, Sector, Country, Market, Branch };
enum Index { ByCode = 1, ByName };
}  // namespace secur2

namespace auxcode2 {
enum Field { FeedNo = 1, ActiveFlag, ItemCode, AuxCode, Flag };
enum Index { ByItem = 1, ByAuxCode, ByFeed };
}  // namespace auxcode2

namespace bindata {
enum Field { Tag1 = 1, Tag2, Tag3, Name, Hidden, Data };
}

namespace option2 {
enum Field { Code = 1, Type, ExpDate, ExpPrice, BidBuy, AskSell, Close };
}

namespace qxinfo {
enum Field { Obj = 1, Dat, Title, Text, Tag, Author, Clock };
}

namespace split2 {
enum Field { ItemCode = 1, Date, Type, Done };
}

namespace funddata {
enum Field { AccountType = 1, Branch, ShortName, Index, LongName, PrintOrder };
}

namespace fondsec {
enum Field { FondCode = 1, ObjectCode, Quantity, Currency, SplitQuantity };
}

namespace fondcurr {
enum Field { No = 1, ObjCode, Name, Number };
}

namespace fond {
enum Field { FondCode = 1, FondName, StartDate };
}

namespace fondtran {
enum Field { Fond = 1, Date, Code, Type, TransactionNumber, Quantity };
}

namespace optparam {
enum Field { ObjectCode = 1, ModelNumber, TimeScale, ParameterType, StartDate, StopDate, Flags, Parameters };
}

namespace defparam {
enum Field { ModelNumber = 1, TimeScale, ParameterType, Parameters };
}

namespace modparam {
enum Field { ModelNumber = 1, ModelName, Nparameters };
}

namespace bestparam {
enum Field { ObjectCode = 1, TimeScale, ModelNumber, ParameterType, PercentualEarning };
}

}  // namespace morvalen::db
