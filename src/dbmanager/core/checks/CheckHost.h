// What a check run needs of the window that shows it: the object being checked, the result lines, the
// gauge, a chance for the user to press Cancel, and whether he did.
#pragma once

#include <string>
#include <string_view>

namespace morvalen::kasdb {

class CheckHost {
public:
    virtual ~CheckHost() = default;
    virtual void showName(std::string_view name) = 0;
    /// A result line and the code of its object; false when the list takes no more lines.
    virtual bool addLine(const std::string& line, const std::string& code) = 0;
    virtual void setProgress(int percent) = 0;
    /// Lets pending window messages through; called after every object, it may answer at once.
    virtual void letEventsThrough() = 0;
    [[nodiscard]] virtual bool cancelled() const = 0;
};

/// Percent of a running sum, halves to even, as the gauges show it.
[[nodiscard]] int gaugePercent(float sum);

/// Adds 100 / total to a sum held as a 32-bit float, as a gauge advances by one object.
class GaugeSum {
public:
    explicit GaugeSum(int total) : step_(total > 0 ? 100.0F / static_cast<float>(total) : 100.0F) {}
    int advance() {
        sum_ += step_;
        return gaugePercent(sum_);
    }
    int advanceBy(float step) {
        sum_ += step;
        return gaugePercent(sum_);
    }

private:
    float step_;
    float sum_ = 0;
};

}  // namespace morvalen::kasdb
