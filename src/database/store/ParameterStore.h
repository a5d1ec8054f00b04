// What the optimiser has learnt about trading models: their parameters, and the best model of an instrument.
#pragma once

#include <memory>
#include <span>

#include "database/sql/RecTable.h"
#include "database/sql/Transaction.h"
#include "database/store/StoreCalls.h"

namespace morvalen::db {

/// Used by one thread at a time.
class ParameterStore {
public:
    explicit ParameterStore(std::string_view logFolder);

    /// Creates the tables that are missing.
    bool open();

    /// The model's number. A known name keeps its number and takes the new count, so that a model can be
    /// registered again; nothing when the count is negative or the register is full.
    std::optional<int> setModel(std::string_view name, int parameterCount);
    std::optional<int> modelNumber(std::string_view name);
    std::optional<std::string> modelName(int number);
    bool renameModel(std::string_view oldName, std::string_view newName);
    bool deleteModel(std::string_view name);

    bool setParameters(const QXOptParamRecord& record, const char* text);
    /// Also fills in the record's dates and flags.
    std::optional<std::string> parameters(QXOptParamRecord& record);
    bool deleteParameters(std::string_view code, int model, int timeScale, int parameterType);

    bool setStandardParameters(const QXOptStdParamRecord& record, const char* text);
    std::optional<std::string> standardParameters(int model);

    bool setBest(const QXOptBestParamRecord& record);
    /// Each row's parameters and best model, all in one transaction: all of them or none.
    bool setOptimalRows(std::span<const QXOptOptimalRow> rows);
    bool bestOfType(QXOptBestParamRecord& record);
    bool preferredBest(QXOptBestParamRecord& record);
    bool deleteBest(std::string_view code, int timeScale, int parameterType);
    bool deleteAllBest(std::string_view code);

    /// Makes the changes until `unlock` one transaction; the two pair up and may nest.
    bool lock();
    /// False, with the changes since the outermost `lock` taken back, when one of them failed.
    bool unlock();

private:
    bool store(RecTable& table, const RecTable::Fields& key, RecTable::Fields values);
    /// The same in the caller's transaction.
    bool write(RecTable& table, const RecTable::Fields& key, RecTable::Fields values);
    /// A line in the log, so that a failure to keep or drop a result leaves a trace.
    void logFailure(const RecTable& table, std::string_view what) const;
    bool writeParameters(const QXOptParamRecord& record, const char* text);
    bool writeBest(const QXOptBestParamRecord& record);
    bool readBest(const RecTable::Fields& key, QXOptBestParamRecord& record);

    std::string logPath_;
    RecTable parameters_{"OPTPARAM"};
    RecTable standard_{"DEFPARAM"};
    RecTable models_{"MODPARAM"};
    RecTable best_{"BESTPARAM"};
    std::unique_ptr<Transaction> held_;
    int lockDepth_ = 0;
};

}  // namespace morvalen::db
