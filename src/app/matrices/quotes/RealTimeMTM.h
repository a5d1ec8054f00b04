// The real-time quote table: the latest intraday quote of every object of an object list, kept up to
// date by the feed's notifications, one registration for each object in list order.
#pragma once

#include <string>
#include <vector>

#include "app/matrices/quotes/IDBTableModel.h"

namespace morvalen {

class RealTimeMTM : public IDBTableModel {
public:
    V_CLASS(RealTimeMTM, IDBTableModel);

    enum Column : int {
        Diff,
        DiffPercent,
        Buy,
        Sell,
        Last,
        Volume,
        High,
        Low,
        First,
        TimeOfQuote,
        DateOfQuote
    };
    static constexpr int columnCount = 11;

    RealTimeMTM(const Portfolio& list, ParameterBlock* defaults = nullptr);

    void setupColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;
    void subscribeRows() override;
    /// The registration is the object's place in the list, which sorting does not change.
    int recordArrived(int registration, int& otherEnd) override;

    [[nodiscard]] const std::vector<std::string>& codes() const { return codes_; }

private:
    void writeQuote(int row, const LatestQuote& quote);

    std::vector<std::string> codes_;
};

}  // namespace morvalen
