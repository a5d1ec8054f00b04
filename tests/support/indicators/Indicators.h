// An application with an operator bag, and series whose values the test decides:
//
//     test::Indicators engine;
//     const ParameterBlock closes = engine.series({1, 2, none, 4});
//     const OperatorRef half = engine.build("DIV", {closes}, {{"Param #1", 2}});
//     EXPECT_THAT(*half->floatOutput("r"), ElementsAre(0.5, 1, 1, 2));
#pragma once

#include <deque>

#include "app/indicators/operators/OperatorBag.h"
#include "support/app/TestApp.h"

namespace morvalen::test {

inline constexpr float none = undefinedFloat;

struct Setting {
    std::string key;
    std::variant<int, double, std::string, Time> value;
};
using Settings = std::vector<Setting>;

[[nodiscard]] ParameterBlock makeBlock(const Settings& settings);
/// An operator's specification over these input blocks.
[[nodiscard]] ParameterBlock spec(std::string_view name, const std::vector<ParameterBlock>& inputs,
                                  const Settings& settings = {});
/// The input block of one of an instrument's daily price columns.
[[nodiscard]] ParameterBlock prices(std::string_view code, std::string_view column = "Close");

class Indicators : public App {
public:
    /// Where a series begins unless told otherwise; a Monday.
    static constexpr Time firstDay = Time::date(2024, 1, 1);

    explicit Indicators(const AppSetup& setup = {});

    /// The input block of a series with one value for each weekday from `first` on.
    [[nodiscard]] ParameterBlock series(const std::vector<float>& values, Time first = firstDay);
    [[nodiscard]] ParameterBlock signals(const std::vector<std::uint8_t>& values, Time first = firstDay);
    /// Lengthens such a series. Operators see it after a recompute, or when built after `bag.purge(true)`.
    void append(const ParameterBlock& input, const std::vector<float>& values);

    /// Null when the operator cannot be built.
    [[nodiscard]] OperatorRef build(std::string_view name, const std::vector<ParameterBlock>& inputs,
                                    const Settings& settings = {}) {
        return bag.create(spec(name, inputs, settings));
    }

    OperatorBag bag{context};

private:
    struct Given {
        Time first;
        std::vector<float> values;
    };
    class GivenOperator;

    std::deque<Given> given_;
};

}  // namespace morvalen::test
