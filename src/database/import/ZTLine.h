// Tells what kind of record a line of a ZT update file holds. The format is in docs/formats/zt-files.md.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvalen::db {

/// A longer line is read as several.
inline constexpr std::size_t maxZTLineLength = 256;

enum class RecordKind {
    Ignored,
    IgnoredWithContinuation,
    Switch,
    Date,
    News,
    Market,
    ItemType,
    Sector,
    Country,
    Instrument,
    Rename,
    DeleteInstrument,
    AuxCode,
    Branch,
    Set,
    Option,
    OptionQuote,
    OptionQuoteByName,
    Price,
    CorrectedPrice,
    DeletePrice,
    Event,
    Split,
    BonusIssue,
    NewIssue,
    MarkSplits,
    Report,
    ReportOwner,
    ReportColumn,
    DeleteReport,
    Info,
    DeleteInfo,
    Description,
    Model,
    Parameters,
    StandardParameters,
    DeleteModel,
    BestParameters,
    BinaryFile,
};

struct ZTLine {
    RecordKind kind = RecordKind::Ignored;
    std::string_view text;    ///< the whole line
    std::string_view fields;  ///< what follows the prefix
};

/// With `noPrices`, prices, splits and reports count as ignored.
[[nodiscard]] ZTLine classify(std::string_view line, bool noPrices);

/// 1 to 11 printable ASCII characters, none of them a separator of fields or paths.
[[nodiscard]] bool isValidCode(std::string_view code);

}  // namespace morvalen::db
