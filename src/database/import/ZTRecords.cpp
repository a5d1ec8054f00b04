#include "database/import/ZTRecords.h"

namespace morvalen::db {

ZTRecords::ZTRecords(QXDatabase& session, IReadTextFile& lines, int& lineCount)
    : session_(&session), lines_(lines), lineCount_(lineCount) {
    // What the session failed to write earlier is not this file's failure.
    finish();
    failed_ = false;
}

ZTRecords::Handler ZTRecords::handlerOf(RecordKind kind) {
    using enum RecordKind;
    // clang-format off
    switch (kind) {
    case IgnoredWithContinuation:                     return &ZTRecords::skipContinuation;
    case News:                                        return &ZTRecords::skipNews;
    case Date:                                        return &ZTRecords::setDate;
    case Market: case ItemType: case Sector:
    case Country:                                     return &ZTRecords::setAttribute;
    case Instrument: case Rename:                     return &ZTRecords::nameInstrument;
    case DeleteInstrument:                            return &ZTRecords::deleteInstrument;
    case AuxCode:                                     return &ZTRecords::addAuxCode;
    case Branch:                                      return &ZTRecords::setBranch;
    case Set:                                         return &ZTRecords::addSet;
    case Option:                                      return &ZTRecords::addOption;
    case OptionQuote: case OptionQuoteByName:         return &ZTRecords::quoteOption;
    case Info:                                        return &ZTRecords::addInfo;
    case DeleteInfo:                                  return &ZTRecords::deleteInfo;
    case Description:                                 return &ZTRecords::addDescription;
    case Price:                                       return &ZTRecords::addPrice;
    case CorrectedPrice:                              return &ZTRecords::correctPrice;
    case DeletePrice:                                 return &ZTRecords::deletePrice;
    case Event:                                       return &ZTRecords::addEvent;
    case Split: case BonusIssue: case NewIssue:       return &ZTRecords::addSplit;
    case MarkSplits:                                  return &ZTRecords::markSplits;
    case Report:                                      return &ZTRecords::addReport;
    case ReportOwner:                                 return &ZTRecords::setReportOwner;
    case ReportColumn:                                return &ZTRecords::addReportColumn;
    case DeleteReport:                                return &ZTRecords::deleteReport;
    case Model:                                       return &ZTRecords::addModel;
    case DeleteModel:                                 return &ZTRecords::deleteModel;
    case Parameters:                                  return &ZTRecords::setParameters;
    case StandardParameters:                          return &ZTRecords::skipStandardParameters;
    case BestParameters:                              return &ZTRecords::setBestParameters;
    case BinaryFile:                                  return &ZTRecords::writeBinaryFile;
    case Ignored: case Switch:                        break;
    }
    // clang-format on
    return nullptr;
}

void ZTRecords::apply(const ZTLine& line) {
    if (const Handler handler = handlerOf(line.kind))
        (this->*handler)(line);
}

QXDatabase& ZTRecords::tables() {
    if (!transaction_)
        transaction_.emplace(session_->database());
    return *session_;
}

void ZTRecords::commit() {
    if (transaction_ && !transaction_->commit())
        failed_ = true;
    transaction_.reset();
}

bool ZTRecords::finish() {
    commit();
    const bool queuedStored = session_->closeBuf();
    const bool pricesFailed = session_->getPDBA().takeWriteFailure();
    const bool reportsFailed = session_->getFund().takeWriteFailure();
    failed_ = failed_ || !queuedStored || pricesFailed || reportsFailed;
    return !failed_;
}

void ZTRecords::rebind(QXDatabase& session) {
    finish();
    parameterStore_.reset();
    session_ = &session;
}

bool ZTRecords::nextLine(std::string& line, std::size_t maxLength) {
    if (!lines_.readLine(line, maxLength))
        return false;
    ++lineCount_;
    return true;
}

void ZTRecords::skipLines(int count) {
    std::string line;
    while (count > 0 && nextLine(line))
        --count;
}

void ZTRecords::skipContinuation(const ZTLine& line) {
    std::string further;
    bool more = continues(line);
    while (more)
        more = nextLine(further) && further.ends_with('\\');
}

void ZTRecords::skipNews(const ZTLine&) {
    constexpr int headerLines = 4;  // title, date, time and source
    skipLines(headerLines);
    std::string line;
    bool more = true;
    while (more)
        more = nextLine(line) && !line.starts_with("#NEWSSTOP");
}

void ZTRecords::setDate(const ZTLine& line) {
    date_ = parseShortDate(line.fields).value_or(Time());
}

void ZTRecords::setAttribute(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::int16_t value = nextShort(fields);
    if (line.kind == RecordKind::Market)
        attributes_.market = value;
    else if (line.kind == RecordKind::ItemType)
        attributes_.type = value;
    else if (line.kind == RecordKind::Sector)
        attributes_.sector = value;
    else
        attributes_.country = value;
}

}  // namespace morvalen::db
