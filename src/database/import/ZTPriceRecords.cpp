// The records of prices, splits and financial reports.
#include "database/import/ZTRecords.h"
#include "database/prices/QXRec.h"

#include <algorithm>

namespace morvalen::db {

namespace {

constexpr std::size_t maxCorrections = 500;
constexpr std::size_t maxShortNameLength = 20;
constexpr std::size_t maxLongNameLength = 60;

/// Nothing when a number is not a finite float, which makes the line invalid.
std::optional<QXRec> readPrices(Time date, JTokenizer& fields) {
    QXRec record = undefinedRecord(date);
    for (const auto value : recordValues) {
        const std::optional<float> number = fields.nextFiniteFloat();
        if (!number)
            return std::nullopt;
        record.*value = *number;
    }
    return record;
}

int splitTypeOf(RecordKind kind) {
    if (kind == RecordKind::NewIssue)
        return QXSplitNewIssue;
    return kind == RecordKind::BonusIssue ? QXSplitBonusIssue : QXSplitPlain;
}

}  // namespace

void ZTRecords::noteDelivered(std::string_view code, const QXRec& record) {
    if (session_->getDosMorSplits())
        delivered_.add(code, record);
}

void ZTRecords::rewriteForSplit(std::string_view code, const SplitRec& split) {
    commit();
    const bool appliedBefore = session_->isSplitApplied(code, split);
    if (!session_->calcSplit(code, split)) {
        failed_ = true;
    } else if (isDone(split)) {
        const std::vector<QXRec> adjusted = delivered_.adjust(code, split);
        if (appliedBefore) {
            for (const QXRec& record : adjusted)
                session_->getPDBA().queueRecord(code, record);
        }
    }
}

void ZTRecords::addPrice(const ZTLine& line) {
    const auto commas = std::ranges::count(line.text, ',');
    JTokenizer fields(line.fields);
    const std::string_view code = fields.next();
    if (commas < 3 || commas > 6 || !isValidCode(code))
        return;
    if (!corrected_.empty() && corrected_.contains({date_.dayKey(), std::string(code)}))
        return;
    std::optional<QXRec> read = readPrices(date_, fields);
    if (!read)
        return;
    QXRec& record = *read;
    if (record.high == 0)
        record.high = record.close;
    if (record.low == 0)
        record.low = record.close;
    if (session_->getPDBA().queueRecord(code, record))
        noteDelivered(code, record);
}

void ZTRecords::correctPrice(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const bool adjusted = fields.nextInt() != 0;
    const std::string_view code = fields.next();
    const std::optional<QXRec> record = readPrices(date_, fields);
    if (!record || !isValidCode(code) || !session_->getPDBA().correctRecord(code, *record, adjusted))
        return;
    noteDelivered(code, *record);
    if (corrected_.size() < maxCorrections)
        corrected_.emplace(date_.dayKey(), code);
}

void ZTRecords::deletePrice(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string_view code = fields.nextCut(maxCodeLength);
    if (const std::optional<Time> date = fields.nextDate(); date && isValidCode(code)) {
        session_->getPDBA().deleteRecord(code, *date);
        delivered_.remove(code, *date);
    }
}

void ZTRecords::addEvent(const ZTLine& line) {
    const std::string_view code = JTokenizer(line.fields).next();
    const Time date = Time::date(date_.getYear(), date_.getMonth(), date_.getDay(), QXKindEvent);
    if (isValidCode(code) && session_->getPDBA().queueRecord(code, undefinedRecord(date)))
        noteDelivered(code, undefinedRecord(date));
}

void ZTRecords::addSplit(const ZTLine& line) {
    const int type = splitTypeOf(line.kind);
    JTokenizer fields(line.fields);
    const std::string_view code = fields.next();
    const std::optional<Time> date = fields.nextDate();
    if (!isValidCode(code) || !date)
        return;

    SplitRec split{};
    split.date = Time::date(date->getYear(), date->getMonth(), date->getDay(), QXKindSplit);
    split.priceRatio = fields.nextFloat();
    split.quantityRatio = type == QXSplitNewIssue ? fields.nextFloat() : split.priceRatio;
    split.flags = splitFlags(type, fields.nextInt() == 0);
    split.extraB = fields.nextInt();
    split.extraA = fields.nextInt();
    split.extraValue = type == QXSplitNewIssue ? fields.nextFloat() : undefinedFloat;

    const bool rewrites = session_->getDosMorSplits() && isDone(split);
    if (!isStorable(split) || (rewrites && !isRewritable(split)))
        return;
    if (session_->getDosMorSplits())
        rewriteForSplit(code, split);
    else
        session_->addSplit(code, split);
}

void ZTRecords::markSplits(const ZTLine& line) {
    enum Mode { AllSplits = 0, SplitsOfDate = 1 };
    JTokenizer fields(line.fields);
    const std::string_view code = fields.nextCut(maxCodeLength);
    const int mode = fields.nextInt();
    const bool done = fields.nextInt() == 1;
    const std::optional<Time> date = fields.nextDate();
    if (mode == AllSplits)
        session_->zeroSplit(code, done);
    else if (mode == SplitsOfDate && date)
        session_->zeroSplit(code, done, date);
}

void ZTRecords::addReport(const ZTLine& line) {
    if (isValidCode(JTokenizer(line.fields).next()))
        session_->storeVTConv(line.text, lines_, lineCount_);
    else
        skipContinuation(line);
}

void ZTRecords::setReportOwner(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string_view code = fields.next();
    const int type = fields.nextInt();
    const std::string_view owner = fields.nextWithin(maxCodeLength);
    if (isValidCode(code))
        session_->storeObjDef(code, type, owner, fields.nextInt());
}

void ZTRecords::addReportColumn(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const int accountType = fields.nextInt();
    const int branch = fields.nextInt();
    const int column = fields.nextInt();
    const std::string_view shortName = fields.nextCut(maxShortNameLength);
    const std::string_view longName = fields.nextCut(maxLongNameLength);
    tables().addFundTrans(accountType, branch, shortName, column, longName, fields.nextInt());
}

void ZTRecords::deleteReport(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string_view code = fields.next();
    const int year = fields.nextInt();
    session_->getFund().deleteReport(code, year, fields.nextInt());
}

}  // namespace morvalen::db
