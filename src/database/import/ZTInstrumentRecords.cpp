// The records of instruments, sets, options and information items.
#include "database/import/ZTRecords.h"
#include "platform/CodePage.h"
#include "platform/TextCase.h"

namespace morvalen::db {

namespace {

constexpr std::size_t maxNameLength = 30;
constexpr std::size_t maxSetLineLength = 80;
constexpr std::size_t maxTitleLength = 39;
constexpr std::size_t maxAuthorLength = 9;
constexpr std::size_t maxClockLength = 8;
constexpr int noAuxFlag = -1;

std::string storedName(std::string_view field) {
    // The cast matters for code page letters above 127: where char is signed they are negative,
    // and would be cut off as control characters.
    if (!field.empty() && static_cast<unsigned char>(field.back()) < ' ')
        field.remove_suffix(1);
    return toUpper(fromCodePage850(field));
}

// Finds a name only when its instrument is in both tables, so an instrument that is no option
// gives nothing.
std::optional<std::string> optionNamed(const QXDatabase& session, std::string_view name) {
    return session.database().text(
        "SELECT o.Code FROM SECUR2 AS s JOIN OPTION2 AS o ON o.Code = s.Itemcode WHERE s.ItemName = ?",
        {name});
}

}  // namespace

void ZTRecords::nameInstrument(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string_view code = fields.next();
    const std::string name = storedName(fields.nextWithin(maxNameLength));
    if (!isValidCode(code) || name.empty())
        return;
    if (line.kind == RecordKind::Rename)
        tables().chgItemName(code, name);
    else
        tables().addInstrument(code, name, attributes_);
}

void ZTRecords::deleteInstrument(const ZTLine& line) {
    const std::string_view code = JTokenizer(line.fields).next();
    if (!isValidCode(code))
        return;
    tables().delInstrument(code);
    // Without this, a later split line in the same file would still adjust and answer prices of
    // the deleted instrument.
    delivered_.remove(code);
}

// The fields come as code, feed, auxCode and active, and have to be taken in that order although
// saveAuxCode wants another.
void ZTRecords::addAuxCode(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string_view code = fields.next();
    const int feed = fields.nextInt();
    const std::string_view auxCode = fields.nextWithin(maxNameLength);
    const int active = fields.nextInt();
    if (isValidCode(code) && !auxCode.empty())
        tables().saveAuxCode(code, active, feed, auxCode, noAuxFlag);
}

void ZTRecords::setBranch(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string_view code = fields.next();
    if (isValidCode(code))
        tables().storeBranchInfo(code, fields.nextInt());
}

void ZTRecords::addSet(const ZTLine& line) {
    JTokenizer fields = fieldsBeforeContinuation(line);
    const std::string name = storedName(fields.nextCut(maxNameLength));
    std::vector<std::string> entries;
    std::string code;
    // The count is tested first, so no line beyond the set is taken. An invalid code still uses up
    // one of the count, and a source that ends early leaves a shorter set.
    for (int count = fields.nextInt(); count > 0 && nextLine(code, maxSetLineLength); --count) {
        dropContinuationMark(code);
        // SetFilter drops the first character of each line it reads, which is where this mark
        // stands.
        if (isValidCode(code))
            entries.push_back('+' + code);
    }
    if (!session_->addSet(name, entries))
        failed_ = true;
}

void ZTRecords::addOption(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string name = storedName(fields.nextWithin(maxNameLength));
    const std::string_view code = fields.next();
    // Initializers in braces run from left to right, so each call takes the next field of the
    // line.
    const OptionTerms terms{.underlying = std::string(fields.next()),
                            .expiry = Time::parse(fields.next()),
                            .strike = fields.nextFloat(),
                            .type = fields.nextInt()};
    if (!name.empty() && isValidCode(code) && isValidCode(terms.underlying))
        tables().addOption(code, name, terms, attributes_);
}

// For an OptionQuoteByName line, "ABC-12" is looked up as written and then as "ABC12". If neither
// is an option's name, "ABC12" itself serves as the code. Other lines are looked up only once,
// because name and compact are then equal.
void ZTRecords::quoteOption(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const std::string_view name = fields.next();
    std::string compact(name);
    if (line.kind == RecordKind::OptionQuoteByName)
        std::erase(compact, '-');
    if (!isValidCode(compact))
        return;
    QXDatabase& session = tables();
    std::optional<std::string> code = optionNamed(session, name);
    if (!code && compact != name)
        code = optionNamed(session, compact);
    session.updateOption(code.value_or(compact),
                         {fields.nextFloat(), fields.nextFloat(), fields.nextFloat()});
}

void ZTRecords::addInfo(const ZTLine& line) {
    JTokenizer fields = fieldsBeforeContinuation(line);
    InfoRecord record;
    record.objectCode = fields.next();
    record.date = fields.nextDate().value_or(Time());
    // Update files are written in the old DOS code page, the memo lines as well as these fields.
    record.title = fromCodePage850(fields.nextCut(maxTitleLength));
    // An empty field leaves the tag as InfoRecord sets it.
    if (const std::string_view tag = fields.next(); !tag.empty())
        record.tag = JTokenizer(tag).nextInt();
    record.author = fromCodePage850(fields.nextCut(maxAuthorLength));
    record.clock = fields.nextCut(maxClockLength);
    // storeInfoData is given lines_ when memo lines follow, and a refused record skips them, since
    // they would otherwise be read as records of their own.
    if (isValidCode(record.objectCode) && record.date.isValid())
        tables().storeInfoData(record, continues(line) ? &lines_ : nullptr, lineCount_);
    else
        skipContinuation(line);
}

void ZTRecords::deleteInfo(const ZTLine& line) {
    JTokenizer fields(line.fields);
    // Code and date are taken before the call, because C++ does not fix the order in which
    // arguments are evaluated and the title comes third in the line.
    const std::string_view code = fields.next();
    const std::string_view date = fields.next();
    if (isValidCode(code))
        tables().delInfoData(fromCodePage850(fields.nextCut(maxTitleLength)), code, date);
}

void ZTRecords::addDescription(const ZTLine& line) {
    JTokenizer fields(line.fields);
    const InfoRecord record{.objectCode = std::string(fields.next()),
                            .date = Time::date(1980, 1, 1),
                            .title = "COMPDESCR",
                            .tag = QXTagCompanyDescription,
                            .author = "Morvalen",
                            .clock = "12:00"};
    // The second and third fields are passed over; the fourth goes to storeInfoData along with the
    // lines.
    fields.next();
    fields.next();
    // Unlike in addInfo, a record without further lines is not stored.
    if (isValidCode(record.objectCode) && continues(line))
        tables().storeInfoData(record, &lines_, lineCount_, std::string(fields.next()));
    else
        skipContinuation(line);
}

}  // namespace morvalen::db
