/*
 * Stores optimisation results in tables that refer to a model by its number, while callers know it
 * by name; the MODPARAM table links the two. Public writers open a Transaction, call a helper that
 * does not commit, and then commit, so the helpers can be combined under one transaction. Leaving
 * early without a commit rolls back through the destructor. Between lock() and unlock() the
 * transaction in held_ surrounds these, and their commits become final only with the outermost
 * unlock(). Lookups first find a row and then read its fields from the same RecTable.
 */
#include "database/store/ParameterStore.h"
#include <algorithm>

#include "database/session/FixedText.h"
#include "database/settings/Settings.h"
#include "database/sql/Transaction.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

#include <limits>
#include <tuple>

namespace morvalen::db {
namespace {

// The four fields together name one row. Reading, writing and deleting all take their key from
// here, so they agree on what counts as the same entry.
RecTable::Fields parameterKey(std::string_view code, int model, int timeScale, int parameterType) {
    return {{optparam::ObjectCode, code},
            {optparam::ModelNumber, model},
            {optparam::TimeScale, timeScale},
            {optparam::ParameterType, parameterType}};
}

RecTable::Fields parameterKey(const QXOptParamRecord& record) {
    return parameterKey(fieldText(record.ObjectCode), record.ModelNumber, record.TimeScale,
                        record.ParameterType);
}

// The model number is not part of the key because it is the answer: storing another model for the
// same instrument, time scale and type replaces the earlier one.
RecTable::Fields bestKey(std::string_view code, int timeScale, int parameterType) {
    return {{bestparam::ObjectCode, code},
            {bestparam::TimeScale, timeScale},
            {bestparam::ParameterType, parameterType}};
}

/// The user's order of the parameter types. The settings count them from 1, and 0 ends the list; a
/// negative choice names no type and the list goes on.
std::vector<int> preferredParameterTypes() {
    const struct {
        const char16_t* key;
        int fallback;
    } choices[] = {{u"Opt1", 1}, {u"Opt2", 3}, {u"Opt3", 2}};

    // The fallbacks 1, 3, 2 give the types 0, 2, 1. With Opt1 = 3 and Opt2 = 0 the result is just
    // 2, and Opt3 is not read.
    const auto section = Settings::morval40IniFile().section(u"Economic Settings");
    std::vector<int> types;
    for (const auto& [key, fallback] : choices) {
        const int choice = section.key(key).getInt(fallback);
        if (choice == 0)
            break;
        types.push_back(choice - 1);
    }
    return types;
}

}  // namespace

ParameterStore::ParameterStore(std::string_view logFolder)
    : logPath_(logFolder.empty() ? "" : path::join(logFolder, "oparams.log")) {}

// Stops at the first table that fails. The last two are only made to exist; no method here reads
// or writes them.
bool ParameterStore::open() {
    return parameters_.openOrCreate() && standard_.openOrCreate() && models_.openOrCreate() &&
           best_.openOrCreate() && RecTable("SAVEDTABLE").openOrCreate() &&
           RecTable("SAVEDPARAM").openOrCreate();
}

// For a single write that needs its own transaction. Callers that already have one open use
// write() directly.
bool ParameterStore::store(RecTable& table, const RecTable::Fields& key, RecTable::Fields values) {
    Transaction transaction(table.database());
    return write(table, key, std::move(values)) && transaction.commit();
}

/// A result of a long optimisation must not be lost without a trace.
bool ParameterStore::write(RecTable& table, const RecTable::Fields& key, RecTable::Fields values) {
    if (table.upsert(key, std::move(values)))
        return true;
    logFailure(table, "Unable to store parameters");
    return false;
}

// The line goes to a text file outside the database, so it remains when the surrounding
// transaction is rolled back.
void ParameterStore::logFailure(const RecTable& table, std::string_view what) const {
    const std::string line =
        formatText("%s\t->\t(OPARAMS) #%d:\t%s\r\n", Time::now().formatPattern("%4Y-%2M-%2D %2H:%2I:%2S"),
                   table.status(), std::string(what));
    // A log that cannot be written changes nothing for the caller, who gets false for the failed
    // operation anyway.
    std::ignore = File(logPath_, File::Mode::Append).write(line);
}

std::optional<int> ParameterStore::setModel(std::string_view name, int parameterCount) {
    if (parameterCount < 0)
        return std::nullopt;
    // The write lock is held from the lookup to the insert, so no other program can take the same
    // name or number in between.
    Transaction transaction(models_.database());
    if (const std::optional<int> known = modelNumber(name))
        return models_.update({{modparam::Nparameters, parameterCount}}) && transaction.commit()
                   ? known
                   : std::nullopt;
    // Numbers of deleted models are not given out again, since stored parameters may still name them.
    const int highest =
        models_.database().value("SELECT MAX(ModelNumber) FROM MODPARAM").value_or(Value()).integer();
    // MAX over an empty table is NULL, which reads as 0, so the first model gets number 1. The
    // last possible number is 32767, because readBest() reads model numbers back as 16 bits.
    if (highest >= std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    const int number = highest + 1;
    const bool added = models_.insert({{modparam::ModelNumber, number},
                                       {modparam::ModelName, name},
                                       {modparam::Nparameters, parameterCount}});
    return added && transaction.commit() ? std::optional(number) : std::nullopt;
}

// Also leaves models_ on the row it found. setModel() and renameModel() rely on that, as their
// update() names no key.
std::optional<int> ParameterStore::modelNumber(std::string_view name) {
    if (!models_.find({{modparam::ModelName, name}}))
        return std::nullopt;
    return models_.getShort(modparam::ModelNumber);
}

std::optional<std::string> ParameterStore::modelName(int number) {
    if (!models_.find({{modparam::ModelNumber, number}}))
        return std::nullopt;
    return models_.getText(modparam::ModelName);
}

bool ParameterStore::renameModel(std::string_view oldName, std::string_view newName) {
    return modelNumber(oldName) && models_.update({{modparam::ModelName, newName}});
}

// The number must be looked up first, since the other tables do not know the name. deleteWhere()
// gives an optional count, so a model without stored parameters passes with 0 rows, and only a
// failed statement or an unknown name ends the chain, with nothing deleted.
bool ParameterStore::deleteModel(std::string_view name) {
    Transaction transaction(models_.database());
    const std::optional<int> number = modelNumber(name);
    return number && parameters_.deleteWhere({{optparam::ModelNumber, *number}}) &&
           standard_.deleteWhere({{defparam::ModelNumber, *number}}) &&
           best_.deleteWhere({{bestparam::ModelNumber, *number}}) &&
           models_.deleteWhere({{modparam::ModelName, name}}) && transaction.commit();
}

bool ParameterStore::setParameters(const QXOptParamRecord& record, const char* text) {
    Transaction transaction(parameters_.database());
    return writeParameters(record, text) && transaction.commit();
}

bool ParameterStore::writeParameters(const QXOptParamRecord& record, const char* text) {
    RecTable::Fields values{{optparam::StartDate, DB::Date::of(record.StartDate)},
                            {optparam::StopDate, DB::Date::of(record.StopDate)},
                            {optparam::Flags, record.Flags}};
    // A null text leaves the Parameters column out of the write, so only the dates and flags are
    // set. An empty text is written as such.
    if (text)
        values[optparam::Parameters] = text;
    return write(parameters_, parameterKey(record), std::move(values));
}

// The record supplies the key and receives the rest. It stays unchanged when no row is found.
std::optional<std::string> ParameterStore::parameters(QXOptParamRecord& record) {
    if (!parameters_.find(parameterKey(record)))
        return std::nullopt;
    record.StartDate = parameters_.getDate(optparam::StartDate).value_or(DB::Date()).time();
    record.StopDate = parameters_.getDate(optparam::StopDate).value_or(DB::Date()).time();
    record.Flags = parameters_.get(optparam::Flags).integer();
    return parameters_.getText(optparam::Parameters);
}

bool ParameterStore::deleteParameters(std::string_view code, int model, int timeScale, int parameterType) {
    // Nothing stored is nothing to delete, and no failure.
    if (parameters_.deleteWhere(parameterKey(code, model, timeScale, parameterType)))
        return true;
    logFailure(parameters_, "Unable to delete parameters");
    return false;
}

// The key is the model number alone, so a model has one standard set. Time scale and parameter
// type are mere values here, and storing another pair replaces the former one.
bool ParameterStore::setStandardParameters(const QXOptStdParamRecord& record, const char* text) {
    RecTable::Fields values{{defparam::TimeScale, record.TimeScale},
                            {defparam::ParameterType, record.ParameterType}};
    if (text)
        values[defparam::Parameters] = text;
    return store(standard_, {{defparam::ModelNumber, record.ModelNumber}}, std::move(values));
}

std::optional<std::string> ParameterStore::standardParameters(int model) {
    if (!standard_.find({{defparam::ModelNumber, model}}))
        return std::nullopt;
    return standard_.getText(defparam::Parameters);
}

bool ParameterStore::setBest(const QXOptBestParamRecord& record) {
    Transaction transaction(best_.database());
    return writeBest(record) && transaction.commit();
}

bool ParameterStore::writeBest(const QXOptBestParamRecord& record) {
    return write(best_, bestKey(fieldText(record.ObjectCode), record.TimeScale, record.ParameterType),
                 {{bestparam::ModelNumber, record.ModelNumber},
                  {bestparam::PercentualEarning, double{record.PercentualEarning}}});
}

bool ParameterStore::setOptimalRows(std::span<const QXOptOptimalRow> rows) {
    Transaction transaction(parameters_.database());
    // Stops at the first row that fails, and the missing commit then takes back the rows before
    // it: if the second of three fails, none is stored. An empty span counts as written.
    const bool written = std::ranges::all_of(rows, [&](const QXOptOptimalRow& row) {
        return writeParameters(row.Parameters, row.Text) && writeBest(row.Best);
    });
    return written && transaction.commit();
}

// Writes the parameter type back too, so that a caller who searched without one learns which type
// was found.
bool ParameterStore::readBest(const RecTable::Fields& key, QXOptBestParamRecord& record) {
    if (!best_.find(key))
        return false;
    record.ModelNumber = best_.get(bestparam::ModelNumber).smallInteger();
    record.ParameterType = best_.get(bestparam::ParameterType).smallInteger();
    record.PercentualEarning = static_cast<float>(best_.get(bestparam::PercentualEarning).real());
    return true;
}

bool ParameterStore::bestOfType(QXOptBestParamRecord& record) {
    return readBest(bestKey(fieldText(record.ObjectCode), record.TimeScale, record.ParameterType), record);
}

bool ParameterStore::preferredBest(QXOptBestParamRecord& record) {
    // The view points into the record. It stays valid through the lookups because readBest() does
    // not touch ObjectCode.
    const std::string_view code = fieldText(record.ObjectCode);
    // Without any row for this instrument and time scale, the settings need not be read. This
    // lookup already fills the record, so its contents count only when the method returns true.
    if (!readBest({{bestparam::ObjectCode, code}, {bestparam::TimeScale, record.TimeScale}}, record))
        return false;
    // The first type with a stored row wins: with the order 0, 2, 1 and rows for types 1 and 2,
    // the record ends up with type 2.
    return std::ranges::any_of(preferredParameterTypes(), [&](int type) {
        return readBest(bestKey(code, record.TimeScale, type), record);
    });
}

// An empty optional compares as less than 0, so both a failure and a missing row give false.
// deleteAllBest() differs: it is content with 0 rows.
bool ParameterStore::deleteBest(std::string_view code, int timeScale, int parameterType) {
    return best_.deleteWhere(bestKey(code, timeScale, parameterType)) > 0;
}

bool ParameterStore::deleteAllBest(std::string_view code) {
    return best_.deleteWhere({{bestparam::ObjectCode, code}}).has_value();
}

// The depth grows even when the transaction could not begin, so an unlock() is due after a false
// result too. The Transaction keeps the session's mutex locked, so that unlock() must come from
// the same thread.
bool ParameterStore::lock() {
    if (lockDepth_++ == 0)
        held_ = std::make_unique<Transaction>(models_.database());
    return !held_->failed();
}

bool ParameterStore::unlock() {
    if (lockDepth_ == 0)
        return false;
    // An inner unlock stores nothing yet; it only tells whether all has gone well so far.
    if (--lockDepth_ > 0)
        return !held_->failed();
    const bool committed = held_->commit();
    // commit() has ended the transaction either way, so destroying it has no further effect. The
    // next lock() makes a new one.
    held_.reset();
    return committed;
}

}  // namespace morvalen::db
