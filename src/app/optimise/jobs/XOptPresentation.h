// The optimisation job of one presentation: its parameters' ranges, and the best combinations per object.
#pragma once

#include <atomic>
#include <functional>

#include "app/models/store/OptStore.h"
#include "app/optimise/jobs/OptResults.h"
#include "app/optimise/jobs/XOptPresBase.h"
#include "app/optimise/search/ParameterIterator.h"
#include "modellang/api/StandardResults.h"

namespace morvalen {

class WorkerPool;
class XParOpt;

/// A pass of a mean run holds at most this many combinations.
inline constexpr int combinationsPerPass = 16000;

/// The range that a parameter of this value gets when the store has none.
[[nodiscard]] StdParameter defaultRange(double value, bool isInteger);

/// The passes of a mean run: as many as needed, only the last one short. Each pass is worked out as it
/// comes, since a search may have more passes than memory has room for numbers.
[[nodiscard]] double meanPassCount(double combinations);
/// The combinations of pass `pass`, counted from 0.
[[nodiscard]] double meanPassSize(double combinations, double pass);

class XOptPresentation : public XOptPresBase {
public:
    XOptPresentation(XParOpt& settings, std::unique_ptr<XPresentation> presentation, SignalPositions signals);

    // Ranges

    /// From the store, or made from the parameters' values and stored.
    void loadRanges();
    bool saveRanges() const;
    [[nodiscard]] const std::vector<StdParameter>& getRanges() const { return ranges_; }
    void setRanges(std::vector<StdParameter> ranges) { ranges_ = std::move(ranges); }
    [[nodiscard]] int parameterCount() const { return static_cast<int>(ranges_.size()); }
    /// What one object runs: the combinations that the walk visits.
    [[nodiscard]] double GetCombinations() const;

    // A run

    bool startRun(bool reportOnly = false);
    /// Loads the object for every worker; false when it is skipped.
    bool prepareObject(const std::string& code, bool reportOnly = false);
    /// Runs the combinations of the prepared object from `first` on: all of them, or in a mean run one pass.
    /// `done` counts them for the progress dialog; `waiting` keeps the windows alive.
    void runCombinations(WorkerPool& pool, double first, std::atomic<long long>& done,
                         const std::function<void()>& waiting);
    void finishMeanPass(bool last);
    void freeRun() override;

    // Results

    [[nodiscard]] const std::vector<OptResultList>& resultLists() const { return lists_; }
    [[nodiscard]] std::vector<OptResultList>& resultLists() { return lists_; }
    [[nodiscard]] const OptResultList* findResultList(std::string_view code) const;
    /// The codes of the objects with a list, but `leaveOut`.
    void addObjectCodes(std::vector<std::string>& codes, std::string_view leaveOut = {}) const;
    /// At most `most` of the object's rows; 0 without a list.
    [[nodiscard]] int rowCountOf(std::string_view code, int most) const;
    [[nodiscard]] int totalRows(int most) const;

    // The cursor over the rows that a table shows

    /// On the object's first row, where the walk stays; false when it has no rows.
    bool selectObject(std::string_view code);
    /// On the first row of the first object; false when no object has rows.
    bool selectAll();
    [[nodiscard]] const OptResultList& currentList() const {
        return lists_[static_cast<std::size_t>(cursorList_)];
    }
    [[nodiscard]] const OptResultRow& currentRow() const {
        return currentList().rows[static_cast<std::size_t>(cursorRow_)];
    }
    /// From 1.
    [[nodiscard]] int currentRowNumber() const { return cursorRow_ + 1; }
    /// To the next row, at most `most` of each object; false at the end.
    bool nextRow(int most);
    void clearChosenRows();

    /// The mean, over the chosen objects that have them, of their stored optimal values. Nothing when none
    /// has.
    [[nodiscard]] std::optional<std::vector<double>> meanStoredParameters() const;
    /// The index of the object's list that has rows, or -1.
    [[nodiscard]] int listIndexOf(std::string_view code) const;
    /// Every optimisable parameter's value in a row: the start of one that is not optimised, the list's
    /// value of a kept one, the row's own of the others.
    [[nodiscard]] std::vector<OptValue> rowValues(const OptResultList& list, const OptResultRow& row) const;
    void compactLists();
    void markChosenRow(std::string_view code, int row);
    /// Stores row 0, or each list's chosen row, as the objects' optimal parameters, in one transaction.
    /// False when a write failed.
    [[nodiscard]] bool saveResultsToStore(bool useBest);
    /// Deletes the stored parameters of the objects that gave no result. False when a write failed.
    [[nodiscard]] bool deleteFailedFromStore();
    /// Opens a chart of the row's parameters.
    void applyResult(std::string_view code, int row);
    /// Shows the row's profit report.
    void showProfitReport(std::string_view code, int row);

private:
    [[nodiscard]] OptStore store() const;
    [[nodiscard]] OptRequest request(std::string_view code, int modelNumber) const;
    [[nodiscard]] int iteratedIndex(int parameter) const;
    /// Gives the worker's evaluator the object and the worker's signals; false when it refuses them.
    bool bindEvaluator(std::size_t worker);
    /// Copies the first worker's list for each of the others, on the workers. Answers how many are ready.
    int prepareWorkers(WorkerPool& pool, const std::function<void()>& waiting);
    void writeToAll(int position, double value);
    /// Runs one combination on a worker. Nothing when the function fails or the test rejects it.
    std::optional<ProfitResult> evaluate(int worker, std::span<const double> values, bool acceptAll,
                                         const std::string* report);
    /// Scores the rows of the current object's list, of these combinations, on the workers.
    void scoreRows(WorkerPool& pool, int workers, std::vector<OptResultRow>& rows,
                   std::span<const double> combinations, const std::function<void()>& waiting) const;
    void dropEmptyLastList();

    XParOpt& settings_;
    std::vector<StdParameter> ranges_;
    std::vector<int> positions_;  ///< of the parameters in the value list
    XOptimData iterator_;
    int modelNumber_ = 0;
    int keptCount_ = 0;
    bool reportOnly_ = false;

    std::optional<ObjectPrices> object_;
    std::optional<modellang::RunContext> context_;
    /// The vectors of standard functions over the current object's inputs, which every combination shares.
    modellang::StandardResults reuse_;
    std::vector<std::unique_ptr<WorkerValues>> values_;
    std::vector<std::unique_ptr<ProfitEvaluator>> evaluators_;

    std::vector<OptResultList> lists_;
    int cursorList_ = 0;
    int cursorRow_ = 0;
    bool cursorOnOneObject_ = false;
    OptResultList pooled_;
    std::vector<MeanAccumulator> accumulators_;
    std::vector<std::vector<double>> passValues_;
};

}  // namespace morvalen
