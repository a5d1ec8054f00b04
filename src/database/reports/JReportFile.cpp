/*
 * Keeps the reports of one instrument in memory and moves them between there and the report
 * folder. A load replaces everything held, and a file that names another instrument's code is a
 * link, which can be followed to the file that has the reports. Changes are made in memory, and a
 * save then arranges the reports, encodes them and writes the file. Additions for one code pile up
 * until a save or another load, and a file found damaged blocks saving until a later load clears
 * that state. Lookups hand out indexes from 1, which hold until the reports are next arranged,
 * erased or loaded.
 */
#include "database/reports/JReportFile.h"

#include "database/files/JTokenizer.h"
#include "database/reports/ReportFormat.h"
#include "foundation/core/Undefined.h"
#include "platform/File.h"
#include "platform/MessageSink.h"
#include "platform/Path.h"

#include <algorithm>
#include <utility>

namespace morvalen {

namespace {

// The first file is not counted as a link, so at most 11 files are loaded. The limit also ends a
// chain of links that runs in a circle.
constexpr int maxLinksFollowed = 10;
constexpr std::size_t maxLineLength = 255;
constexpr std::size_t recordTagLength = 2;
// Code, type, year, period code, period date, factor and published date are seven fields, with six
// commas between them.
constexpr int fieldSeparatorsNeeded = 6;

// Codes outside the known ones keep the kind passed in: -12 gives 0, while -5 leaves an existing
// report's kind alone.
std::uint8_t periodKindOf(int periodCode, std::uint8_t otherwise) {
    if (periodCode == ReportPeriod::Annual || (periodCode >= -19 && periodCode <= -8))
        return 0;
    if (periodCode == ReportPeriod::Interim)
        return 1;
    return periodCode == ReportPeriod::Forecast ? 2 : otherwise;
}

/// Removes what ends a report line; true when the report goes on in the next line.
bool trimLineEnd(std::string& line) {
    // The mark goes first, so that a comma standing before it becomes the last character and can
    // be dropped too.
    const bool continues = dropContinuationMark(line);
    if (line.ends_with(','))
        line.pop_back();
    return continues;
}

/// Reads pairs of value number and value. False when there is none, or a number lacks its value.
bool readValues(JTokenizer fields, std::map<int, double>& values) {
    int number = fields.nextInt();
    if (number == 0)
        return false;
    // The first number below 1 ends the list. Pairs read before that, or before a number without a
    // value, stay in the map, and a repeated number takes the later value.
    for (; number >= 1; number = fields.nextInt()) {
        if (fields.atEnd())
            return false;
        const float value = fields.nextFloat();
        // A number above 210 is dropped only after its value has been read, which keeps the pairs
        // in step: 1,5,300,7,2,8 stores values 1 and 2.
        if (number <= FundReport::maxValueNumber)
            values[number] = toStoredValue(value);
    }
    return true;
}

/// Reads all continuation lines, also after a bad one, so that none is taken for a record of its own.
bool readContinuedValues(IReadTextFile& source, int& lineCount, std::map<int, double>& values) {
    bool complete = true;
    std::string line;
    for (bool continues = true; continues;) {
        if (!source.readLine(line, maxLineLength))
            return false;
        ++lineCount;
        continues = trimLineEnd(line);
        // The call stands before complete because && would skip it once an earlier line had
        // failed, and the good values of later lines would be lost.
        complete = readValues(JTokenizer(line), values) && complete;
    }
    return complete;
}

}  // namespace

bool JReportFile::load(std::string_view code, std::string* storedCode) {
    // Always read again: another program may have changed the file, and its changes must not be saved over.
    contents_ = {};
    // The additions this code stood for are gone with the old contents. addReport sets it again
    // after its own load.
    editedCode_.clear();
    const std::string path = folder_.filePath(code);
    const std::optional<std::string> bytes = path.empty() ? std::nullopt : files::read(path);
    db::DecodedReportFile decoded = bytes ? db::decodeReportFile(*bytes) : db::DecodedReportFile();
    // A file that exists but cannot be read or decoded counts as damaged, and save then leaves it
    // alone. A missing file does not, so a new one can be written.
    damaged_ = !decoded.contents && !path.empty() && files::exists(path);
    if (decoded.excessValueCount != 0) {
        showMessage("Error in funddata file:\n" + path +
                        " (_nValueNum: " + std::to_string(decoded.excessValueCount) + ") ",
                    "Quexal Error", {MessageIcon::Error});
    }
    if (decoded.contents)
        contents_ = std::move(*decoded.contents);
    // A file that names its own code holds its own reports. Taken as a link, it would be loaded
    // again and again until the limit.
    if (contents_.storedCode == code)
        contents_.storedCode.clear();
    // Missing and damaged files give an empty code here, which ends the loop in followLinks.
    if (storedCode != nullptr)
        *storedCode = contents_.storedCode;
    return decoded.contents && contents_.storedCode.empty();
}

bool JReportFile::loadFollowingLinks(std::string_view code) {
    return followLinks(code).has_value();
}

// If A links to B and B has the reports, A is loaded first, then B, and the answer is B. On
// failure the memory holds whatever the last load left.
std::optional<std::string> JReportFile::followLinks(std::string_view code) {
    std::string current(code);
    for (int links = 0; links <= maxLinksFollowed && !current.empty(); ++links) {
        std::string next;
        if (load(current, &next))
            return current;
        current = std::move(next);
    }
    return std::nullopt;
}

bool JReportFile::save(std::string_view code) {
    const std::string path = folder_.filePath(code);
    if (path.empty())
        return false;
    // Sorting can move reports, so an index obtained before a save may mean another report after
    // it.
    arrangeReports(contents_.reports);
    const std::string bytes = db::encodeReportFile(contents_);
    // Update files repeat most reports, and a save waits for the disk.
    const bool saved =
        !damaged_ && (files::read(path) == bytes ||
                      (files::createFolders(path::folderOf(path)) && files::save(path, bytes)));
    // Cleared after a failed save as well, so the next addReport starts from the file and not from
    // changes that were not written.
    editedCode_.clear();
    // One failure stays recorded through later successful saves until takeWriteFailure fetches it.
    // A refusal because of damage counts as a failure.
    writeFailed_ = writeFailed_ || !saved;
    return saved;
}

bool JReportFile::removeFile(std::string_view code) {
    return isFileCode(code) && files::remove(folder_.filePath(code));
}

bool JReportFile::takeWriteFailure() {
    return std::exchange(writeFailed_, false);
}

// The pointer leads into the vector, so it must not be kept across a load, an addition, a deletion
// or a save.
const FundReport* JReportFile::report(int index) const {
    if (index < 1 || index > reportCount())
        return nullptr;
    return &contents_.reports[static_cast<std::size_t>(index - 1)];
}

int JReportFile::findReport(int year, int periodCode) const {
    const auto& reports = contents_.reports;
    const auto found = std::ranges::find_if(reports, [&](const FundReport& candidate) {
        return candidate.fiscalYear == year && candidate.periodCode == periodCode;
    });
    return found == reports.end() ? 0 : static_cast<int>(found - reports.begin()) + 1;
}

int JReportFile::findAnnual(int year, AnnualKind* kind) const {
    constexpr std::pair<int, AnnualKind> candidates[] = {{ReportPeriod::Annual, AnnualKind::Annual},
                                                         {ReportPeriod::Interim, AnnualKind::Interim},
                                                         {ReportPeriod::Forecast, AnnualKind::Forecast}};
    // The kind is set before each search, so when no report is found it is left at Forecast.
    for (const auto& [periodCode, candidateKind] : candidates) {
        if (kind != nullptr)
            *kind = candidateKind;
        if (const int index = findReport(year, periodCode); index != 0)
            return index;
    }
    return 0;
}

float JReportFile::value(int index, int valueNumber) const {
    const FundReport* found = report(index);
    if (found == nullptr)
        return undefinedFloat;
    const auto slot = found->values.find(valueNumber);
    return slot == found->values.end() ? undefinedFloat : fromStoredValue(slot->second);
}

float JReportFile::cumulativeFactor(int index) const {
    const FundReport* found = report(index);
    return found != nullptr ? found->cumulativeFactor : undefinedFloat;
}

int JReportFile::addReport(std::string_view code, int type, int year, int periodCode, Time periodDate,
                           float factor, Time publishedDate) {
    // Only the first addition for a code loads its file, and later ones build on it. The result of
    // the load is not needed: a missing file starts empty, and a linking file is itself edited,
    // not the one it links to.
    if (code != editedCode_) {
        load(code);
        editedCode_ = code;
    }
    const auto fiscalYear = static_cast<std::int16_t>(year);
    const auto period = static_cast<std::int16_t>(periodCode);
    int index = findReport(fiscalYear, period);
    const bool isNew = index == 0;
    if (isNew) {
        // The file keeps the number of reports in 16 bits.
        if (contents_.reports.size() == ReportFileContents::maxReports)
            return 0;
        contents_.reports.emplace_back();
        index = reportCount();
    }
    FundReport& entry = contents_.reports[static_cast<std::size_t>(index - 1)];
    if (entry.values.empty())
        entry.furtherFactors = {};
    // An existing report without values keeps the period date it has.
    if (!periodDate.isUndefined() && (isNew || !entry.values.empty()))
        entry.periodDate = Time(periodDate.dayKey());
    if (!publishedDate.isUndefined())
        entry.publishedDate = Time(publishedDate.dayKey());
    entry.fiscalYear = fiscalYear;
    entry.periodCode = period;
    entry.periodKind = periodKindOf(period, entry.periodKind);
    // The cumulative factors are not brought up to date here. That happens when save arranges the
    // reports.
    entry.factor = factor;
    contents_.type = static_cast<std::uint8_t>(type);
    return index;
}

bool JReportFile::deleteReport(std::string_view code, int year, int periodCode) {
    const std::optional<std::string> owner = followLinks(code);
    if (!owner)
        return false;
    const int index = findReport(year, periodCode);
    if (index == 0)
        return true;
    contents_.reports.erase(contents_.reports.begin() + (index - 1));
    // Saved under the code at the end of the links, since that is whose reports are in memory.
    return save(*owner);
}

bool JReportFile::storeObjDef(std::string_view code, int type, std::string_view storedCode, int kind) {
    // Loaded first so that the reports and tables already in the file survive the rewrite.
    load(code);
    contents_.storedCode = storedCode.substr(0, ReportFileContents::maxStoredCodeLength);
    contents_.type = static_cast<std::uint8_t>(type);
    contents_.kind = static_cast<std::int16_t>(kind);
    return save(code);
}

bool JReportFile::importReportLine(std::string_view line, IReadTextFile& source, int& lineCount) {
    std::string text(line.substr(std::min(recordTagLength, line.size()), maxLineLength));
    // The last character is left out, so a closing comma does not pass for a separator: six commas
    // with one at the very end count as five.
    const bool hasAllFields =
        !text.empty() && std::count(text.begin(), text.end() - 1, ',') >= fieldSeparatorsNeeded;
    const bool continues = trimLineEnd(text);

    JTokenizer fields(text);
    const std::string_view code = fields.next();
    const int type = fields.nextInt();
    const int year = fields.nextInt();
    const int periodCode = fields.nextInt();
    const std::optional<Time> periodDate = fields.nextDate();
    const float factor = fields.nextFloat();
    const Time publishedDate = fields.nextDate().value_or(Time::today());

    std::map<int, double> values;
    readValues(fields, values);
    // Continuation lines are consumed before the record is judged, so that the source stands at
    // the next record even when this one is rejected.
    if (continues && !readContinuedValues(source, lineCount, values))
        return false;
    if (!hasAllFields || !periodDate || !isFileCode(code))
        return false;

    const int index = addReport(code, type, year, periodCode, *periodDate, factor, publishedDate);
    if (index == 0)
        return false;
    // Values are merged: numbers that the lines do not mention keep what the report had. The index
    // still holds because no save has come between.
    for (const auto& [number, amount] : values)
        contents_.reports[static_cast<std::size_t>(index - 1)].values[number] = amount;
    return save(code);
}

}  // namespace morvalen
