/*
 * Translates between the bytes of a report file and its contents. Reader and writer go through the
 * same fields in the same order, so a change to one needs the same change in the other. The
 * descriptive tables are walked just to find where they end and are kept as raw bytes, which lets
 * a rewrite return them unchanged. A failed read marks the reader, loops stop at that mark, and
 * the decoder gives out contents only when all up to the end of the note table was read without
 * failure.
 */
#include "database/reports/ReportFormat.h"

#include "platform/Bytes.h"

namespace morvalen::db {
namespace {

// Padding is skipped when read and written as zeros, so anything other than zeros in it is not
// carried through a rewrite.
constexpr std::size_t datePadding = 8;
constexpr std::size_t slotPadding = 6;
constexpr std::size_t reportPadding = 30;
constexpr std::size_t paddingAfterType = 14;
constexpr std::size_t paddingBeforeKind = 4;
// The sizes from here on belong to the captured tables. A wrong one would cut a table at the wrong
// place and shift everything after it.
constexpr std::size_t headerItemTail = 12;
constexpr std::size_t tableItemSize = 32;
constexpr std::size_t noteItemMiddle = 14;
constexpr std::size_t noteItemTail = 5;

/// A factor is stored as the six high bytes of a double, which hold every bit of a float.
constexpr int droppedFactorBits = 16;

std::string_view readCountedText(ByteReader& in) {
    return in.bytes(in.read<std::uint8_t>());
}

/// The bytes that `walk` passes over.
template <class Walk>
std::string_view capture(ByteReader& in, Walk walk) {
    // A copy of the reader marks the start, and the length is the difference in what remains: 100
    // bytes before the walk and 40 after it give 60.
    ByteReader start = in;
    walk(in);
    return start.bytes(start.remaining() - in.remaining());
}

void skipLeadingTables(ByteReader& in) {
    // Stopping at the first failure keeps a damaged count from running through up to 65535 useless
    // rounds.
    for (int items = in.read<std::uint16_t>(); items > 0 && in.ok(); --items) {
        in.read<std::uint16_t>();
        readCountedText(in);
        in.skip(headerItemTail);
    }
    in.skip(in.read<std::uint16_t>() * tableItemSize);
    // With both counts 0, the tables are three 16-bit numbers, which are the six zero bytes that
    // new contents start with.
    in.read<std::uint16_t>();
}

void skipNoteTable(ByteReader& in) {
    for (int items = in.read<std::uint16_t>(); items > 0 && in.ok(); --items) {
        readCountedText(in);
        in.skip(noteItemMiddle);
        readCountedText(in);
        in.skip(noteItemTail);
    }
}

Time readDate(ByteReader& in) {
    const int year = in.read<std::uint16_t>();
    const int month = in.read<std::uint8_t>();
    const int day = in.read<std::uint8_t>();
    in.skip(datePadding);
    return Time::date(year, month, day);
}

void writeDate(ByteWriter& out, Time date) {
    out.write<std::uint16_t>(static_cast<std::uint16_t>(date.getYear()));
    out.write<std::uint8_t>(static_cast<std::uint8_t>(date.getMonth()));
    out.write<std::uint8_t>(static_cast<std::uint8_t>(date.getDay()));
    out.zeros(datePadding);
}

/// Six zero bytes are read as `whenZero`, which is how older files store a factor of 1. A factor whose zero
/// bytes would read as something else is written as a negative zero, so that it comes back as 0.
float readFactor(ByteReader& in, float whenZero) {
    // The low four of the six bytes come first, then the high two, and the shift puts them back at
    // the top of the double. A factor of 2 is stored as 0 and 0x4000.
    std::uint64_t bits = in.read<std::uint32_t>();
    bits |= std::uint64_t{in.read<std::uint16_t>()} << 32;
    if (bits == 0)
        return whenZero;
    const float value = fromStoredValue(std::bit_cast<double>(bits << droppedFactorBits));
    // Negative zero equals 0, so this also removes the sign that writeFactor added.
    return value == 0 ? 0.0F : value;
}

void writeFactor(ByteWriter& out, float factor, float whenZero) {
    // The sign bit keeps the six bytes from being all zero. Where zero bytes already mean 0,
    // nothing needs changing.
    if (factor == 0 && whenZero != 0)
        factor = -0.0F;
    const auto bits = std::bit_cast<std::uint64_t>(toStoredValue(factor)) >> droppedFactorBits;
    out.write<std::uint32_t>(static_cast<std::uint32_t>(bits));
    out.write<std::uint16_t>(static_cast<std::uint16_t>(bits >> 32));
}

FundReport readReport(ByteReader& in, int& excessValueCount) {
    FundReport report;
    report.periodDate = readDate(in);
    report.fiscalYear = in.read<std::int16_t>();
    report.periodCode = in.read<std::int16_t>();
    report.periodKind = in.read<std::uint8_t>();
    report.publishedDate = readDate(in);
    report.factor = readFactor(in, 1);
    // These two read zero bytes as 0, while the factors around them read them as 1. writeReport
    // must pass the same numbers.
    for (float& further : report.furtherFactors)
        further = readFactor(in, 0);
    report.cumulativeFactor = readFactor(in, 1);

    const int valueCount = in.read<std::uint16_t>();
    // The count is kept so that the user can be told of it. Failing the reader keeps the loop
    // below from starting and rejects the whole file.
    if (valueCount > FundReport::maxValueNumber) {
        excessValueCount = valueCount;
        in.fail();
    }
    for (int slot = 0; slot < valueCount && in.ok(); ++slot) {
        const int number = in.read<std::uint16_t>();
        in.skip(slotPadding);
        report.values[number] = in.read<double>();
        // One number outside 1 to 210 makes the file damaged. The value stored just before does no
        // harm, as the contents are then dropped.
        if (number < 1 || number > FundReport::maxValueNumber)
            in.fail();
    }
    in.skip(reportPadding);
    return report;
}

// A report takes 85 bytes and 16 more for each value, so one with three values takes 133.
void writeReport(ByteWriter& out, const FundReport& report) {
    writeDate(out, report.periodDate);
    out.write<std::int16_t>(report.fiscalYear);
    out.write<std::int16_t>(report.periodCode);
    out.write<std::uint8_t>(report.periodKind);
    writeDate(out, report.publishedDate);
    writeFactor(out, report.factor, 1);
    for (const float further : report.furtherFactors)
        writeFactor(out, further, 0);
    writeFactor(out, report.cumulativeFactor, 1);

    out.write<std::uint16_t>(static_cast<std::uint16_t>(report.values.size()));
    // The map is in order of value number, so equal reports give equal bytes, which save relies on
    // to skip needless writes.
    for (const auto& [number, value] : report.values) {
        out.write<std::uint16_t>(static_cast<std::uint16_t>(number));
        out.zeros(slotPadding);
        out.write<double>(value);
    }
    out.zeros(reportPadding);
}

}  // namespace

DecodedReportFile decodeReportFile(std::string_view bytes) {
    DecodedReportFile decoded;
    ReportFileContents contents;
    ByteReader in(bytes);
    contents.leadingTables = capture(in, skipLeadingTables);
    contents.type = in.read<std::uint8_t>();
    in.skip(paddingAfterType);
    for (int reports = in.read<std::uint16_t>(); reports > 0 && in.ok(); --reports)
        contents.reports.push_back(readReport(in, decoded.excessValueCount));
    // A code that is too long is ignored without calling the file damaged. A shorter one ends at
    // its first zero byte, or is taken whole when it has none.
    if (const std::string_view code = readCountedText(in); code.size() <= contents.maxStoredCodeLength)
        contents.storedCode = code.substr(0, code.find('\0'));
    contents.noteTable = capture(in, skipNoteTable);
    // Tested before the kind is read, so that a file without one is still accepted.
    if (in.ok()) {
        // Older files end here.
        in.skip(paddingBeforeKind);
        contents.kind = in.read<std::int16_t>();
        decoded.contents = std::move(contents);
    }
    return decoded;
}

std::string encodeReportFile(const ReportFileContents& contents) {
    ByteWriter out;
    out.bytes(contents.leadingTables);
    out.write<std::uint8_t>(contents.type);
    out.zeros(paddingAfterType);
    // The count fits because addReport stops at maxReports.
    out.write<std::uint16_t>(static_cast<std::uint16_t>(contents.reports.size()));
    for (const FundReport& report : contents.reports)
        writeReport(out, report);
    // The length fits in one byte, since storeObjDef cuts the code to 12 characters and the
    // decoder drops longer ones.
    out.write<std::uint8_t>(static_cast<std::uint8_t>(contents.storedCode.size()));
    out.bytes(contents.storedCode);
    out.bytes(contents.noteTable);
    out.zeros(paddingBeforeKind);
    out.write<std::int16_t>(contents.kind);
    return out.take();
}

}  // namespace morvalen::db
