// Applies the records of a ZT update file to a session's database.
#pragma once

#include "database/files/JTokenizer.h"
#include "database/import/DeliveredPrices.h"
#include "database/import/ZTLine.h"
#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "database/store/StoreCalls.h"

#include <memory>
#include <optional>
#include <set>

namespace morvalen::db {

/// A record with bad fields is passed over. Prices wait in the price store and rows in one transaction, so
/// that neither costs a write of its own.
class ZTRecords {
public:
    /// A record of several lines reads the further ones from `lines` and adds them to `lineCount`.
    ZTRecords(QXDatabase& session, IReadTextFile& lines, int& lineCount);

    void apply(const ZTLine& line);
    /// Ends the open transaction, if any.
    void commit();
    /// Writes all that waits. False when anything could not be stored, now or earlier.
    bool finish();
    void rebind(QXDatabase& session);

private:
    using Handler = void (ZTRecords::*)(const ZTLine&);

    static Handler handlerOf(RecordKind kind);
    /// The session, for a record that writes rows.
    QXDatabase& tables();
    QXOptStore* parameterStore();
    std::optional<std::int16_t> modelNumber(std::string_view name);

    bool nextLine(std::string& line, std::size_t maxLength = maxZTLineLength);
    void skipLines(int count);
    void skipContinuation(const ZTLine& line);
    void skipNews(const ZTLine& line);
    void setDate(const ZTLine& line);
    void setAttribute(const ZTLine& line);

    // ZTInstrumentRecords.cpp
    void nameInstrument(const ZTLine& line);
    void deleteInstrument(const ZTLine& line);
    void addAuxCode(const ZTLine& line);
    void setBranch(const ZTLine& line);
    void addSet(const ZTLine& line);
    void addOption(const ZTLine& line);
    void quoteOption(const ZTLine& line);
    void addInfo(const ZTLine& line);
    void deleteInfo(const ZTLine& line);
    void addDescription(const ZTLine& line);

    // ZTPriceRecords.cpp
    void noteDelivered(std::string_view code, const QXRec& record);
    void rewriteForSplit(std::string_view code, const SplitRec& split);
    void addPrice(const ZTLine& line);
    void correctPrice(const ZTLine& line);
    void deletePrice(const ZTLine& line);
    void addEvent(const ZTLine& line);
    void addSplit(const ZTLine& line);
    void markSplits(const ZTLine& line);
    void addReport(const ZTLine& line);
    void setReportOwner(const ZTLine& line);
    void addReportColumn(const ZTLine& line);
    void deleteReport(const ZTLine& line);

    // ZTParameterRecords.cpp
    void addModel(const ZTLine& line);
    void deleteModel(const ZTLine& line);
    void setParameters(const ZTLine& line);
    void skipStandardParameters(const ZTLine& line);
    void setBestParameters(const ZTLine& line);
    std::string readParameterText(int maxLines);

    // ZTBinaryFile.cpp
    void writeBinaryFile(const ZTLine& line);

    QXDatabase* session_;
    IReadTextFile& lines_;
    int& lineCount_;
    std::unique_ptr<QXOptStore, int (*)(QXOptStore*)> parameterStore_{nullptr, QXOptExit};
    std::optional<Transaction> transaction_;
    bool failed_ = false;

    Time date_ = Time::today();
    ItemAttributes attributes_;
    /// The days and codes whose corrected prices a later plain price line must not undo.
    std::set<std::pair<std::uint32_t, std::string>> corrected_;
    DeliveredPrices delivered_;
};

/// Whether the record goes on in the next line.
inline bool continues(const ZTLine& line) {
    return line.text.ends_with('\\');
}

/// The record's fields without the mark that says so.
inline JTokenizer fieldsBeforeContinuation(const ZTLine& line) {
    return JTokenizer(line.fields.substr(0, line.fields.size() - (line.fields.ends_with('\\') ? 1 : 0)));
}

inline std::int16_t nextShort(JTokenizer& fields) {
    return static_cast<std::int16_t>(fields.nextInt());
}

}  // namespace morvalen::db
