// The records of a function package; see docs/formats/function-packages.md.
#pragma once

#include "modellang/api/Refusal.h"
#include "modellang/library/XScrambler.h"

#include <optional>
#include <vector>

namespace morvalen::modellang {

inline constexpr std::size_t maxPackageRecords = 100;

struct PackageRecord {
    FunctionName name;
    std::string folder;    ///< where the exporter kept it; the importer chooses its own
    std::string fileName;  ///< likewise
    bool readOnly = false;
    bool secret = false;
    std::string source;
    std::string help;
};

struct Package {
    std::vector<PackageRecord> records;  ///< the whole ones, up to the first that is not
    std::size_t length = 0;              ///< the bytes that they take
    bool broken = false;                 ///< whether a damaged record, or one too many, follows them
};

[[nodiscard]] Package parsePackage(std::string_view bytes, const XScrambler& scrambler);

/// The groups of fields that can keep a record out of a package.
enum class RecordPart { Library, Function, Texts };

/// The first part with a name or text that is empty or too long for the format.
[[nodiscard]] std::optional<RecordPart> findUnfitPart(const PackageRecord& record);

/// The record must fit.
[[nodiscard]] std::string encodeRecord(const PackageRecord& record, const XScrambler& scrambler);

}  // namespace morvalen::modellang
