// The records of optimised model parameters.
#include "database/import/ZTRecords.h"
#include "platform/Strings.h"

namespace morvalen::db {

namespace {

constexpr std::size_t maxModelNameLength = 79;
constexpr std::size_t maxDateTextLength = 19;
constexpr std::size_t maxBestCodeLength = 14;
constexpr int maxParameters = 50;
/// The parameter type under which an update file's best model is stored.
constexpr std::int16_t deliveredParameterType = 2;

}  // namespace

QXOptStore* ZTRecords::parameterStore() {
    if (!parameterStore_) {
        // The store may have to create its tables, which no rollback of a later record must take away.
        commit();
        parameterStore_.reset(QXOptInit(session_->getQXDataPath().c_str()));
        failed_ = failed_ || !parameterStore_;
    }
    tables();
    return parameterStore_.get();
}

std::optional<std::int16_t> ZTRecords::modelNumber(std::string_view name) {
    std::int16_t number = 0;
    const bool known = QXOptGetModelId(parameterStore(), std::string(name).c_str(), &number) != 0;
    return known ? std::optional(number) : std::nullopt;
}

void ZTRecords::addModel(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string name(fields.nextCut(maxModelNameLength));
    const int parameterCount = fields.nextInt();
    std::int16_t number = 0;
    if (!name.empty() && parameterCount <= maxParameters)
        QXOptSetModel(parameterStore(), name.c_str(), parameterCount, &number);
}

void ZTRecords::deleteModel(const ZTLine& line) {
    const std::string name(JTokenizer(line.fields).nextCut(maxModelNameLength));
    QXOptDelModel(parameterStore(), name.c_str());
}

std::string ZTRecords::readParameterText(int maxLines) {
    std::string text;
    std::string line;
    for (bool more = true; more && maxLines > 0 && nextLine(line); --maxLines) {
        more = dropContinuationMark(line);
        text += more ? line + ',' : line;
    }
    return text.substr(0, QXOptMaxParameterText);
}

void ZTRecords::setParameters(const ZTLine& line) {
    if (!continues(line))
        return;
    JTokenizer fields = fieldsBeforeContinuation(line);
    const std::string_view code = fields.next();
    const std::optional<std::int16_t> model = modelNumber(fields.nextCut(maxModelNameLength));
    QXOptParamRecord record{};
    record.TimeScale = nextShort(fields);
    record.ParameterType = nextShort(fields);
    const int lines = fields.nextInt();
    record.StartDate = Time::parse(fields.nextCut(maxDateTextLength));
    record.StopDate = Time::parse(fields.nextCut(maxDateTextLength));
    if (!model || !isValidCode(code) || !record.StartDate.isValid() || !record.StopDate.isValid() ||
        lines > maxParameters) {
        skipLines(lines);
        return;
    }
    copyText(code, record.ObjectCode);
    record.ModelNumber = *model;
    QXOptSetParam(parameterStore(), &record, readParameterText(lines).c_str());
}

void ZTRecords::skipStandardParameters(const ZTLine& line) {
    constexpr int fieldsBeforeLineCount = 3;
    JTokenizer fields = fieldsBeforeContinuation(line);
    for (int field = 0; field < fieldsBeforeLineCount; ++field)
        fields.next();
    if (continues(line))
        skipLines(fields.nextInt());
}

void ZTRecords::setBestParameters(const ZTLine& line) {
    JTokenizer fields(line.fields);
    QXOptBestParamRecord record{};
    copyText(fields.nextCut(maxBestCodeLength), record.ObjectCode);
    record.TimeScale = nextShort(fields);
    const std::optional<std::int16_t> model = modelNumber(fields.nextCut(maxModelNameLength));
    if (!model)
        return;
    record.ModelNumber = *model;
    record.ParameterType = deliveredParameterType;
    record.PercentualEarning = fields.nextFloat();
    QXOptSetBestParam(parameterStore(), &record);
}

}  // namespace morvalen::db
