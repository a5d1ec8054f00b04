// An application with an operator bag, and series whose values the test decides.
#include "support/indicators/Indicators.h"

namespace morvalen::test {

// Puts a given series out twice, as numbers and as flags. It refers to the entry in `given_`
// instead of copying it, so a recompute sees values appended later; the deque keeps that reference
// valid while more series are added at its end.
class Indicators::GivenOperator : public Operator {
public:
    explicit GivenOperator(const Given& given) : given_(given) {
        GivenOperator::recompute();
        setStatus(ready);
    }

    bool recompute() override {
        const int oldLength = values_.length();
        const int length = static_cast<int>(given_.values.size());
        // A week has five weekdays, so length / 5 + 1 weeks are enough: 7 values get 2 weeks with
        // 10 weekdays. The resize cuts off the rest.
        axis() = TimeVec(given_.first, given_.first.add(TimeUnit::Weeks, length / 5 + 1), TimeUnit::Days);
        axis().resize(length);
        values_.copyFrom(given_.values);
        // Emptied first, since the loop appends. A flag is set only for a value of exactly 1.
        signals_.reset();
        for (const float value : values_)
            signals_.append(value == 1);
        return length != oldLength;
    }

private:
    const Given& given_;
    FloatVec& values_ = addOutput<FloatVec>("Values");
    BoolVec& signals_ = addOutput<BoolVec>("Signals");
};

ParameterBlock makeBlock(const Settings& settings) {
    ParameterBlock block;
    for (const auto& [key, value] : settings) {
        // The type written in the test decides the kind of entry: 2 is stored as an integer, 2.0
        // as a float.
        if (const auto* integer = std::get_if<int>(&value))
            block.setInt(key, *integer);
        else if (const auto* real = std::get_if<double>(&value))
            block.setFloat(key, static_cast<float>(*real));
        else if (const auto* time = std::get_if<Time>(&value))
            block.setTime(key, *time);
        else
            block.setText(key, std::get<std::string>(value));
    }
    return block;
}

ParameterBlock spec(std::string_view name, const std::vector<ParameterBlock>& inputs,
                    const Settings& settings) {
    ParameterBlock parameters = makeBlock(settings);
    int number = 0;
    for (const ParameterBlock& input : inputs)
        parameters.setBlock(inputKey(++number), input);
    return makeOperatorSpec(name, std::move(parameters));
}

ParameterBlock prices(std::string_view code, std::string_view column) {
    return makeInputSpec(spec("RAW", {}, {{"ItemCode", std::string(code)}}), column);
}

Indicators::Indicators(const AppSetup& setup) : App(setup) {
    // The entry is looked up by its number when an operator is built; `at` throws for a number
    // that was never given.
    registerOperator("GIVEN", [this](OperatorBag&, const ParameterBlock& parameters) {
        return std::make_shared<GivenOperator>(
            given_.at(static_cast<std::size_t>(parameters.intOr("Number"))));
    });
}

ParameterBlock Indicators::series(const std::vector<float>& values, Time first) {
    given_.push_back({first, values});
    return makeInputSpec(spec("GIVEN", {}, {{"Number", static_cast<int>(given_.size()) - 1}}), "Values");
}

ParameterBlock Indicators::signals(const std::vector<std::uint8_t>& values, Time first) {
    // Keeps the flags as floats in an ordinary series, then takes the operator out of its input
    // block and asks for the other output.
    const ParameterBlock numbers = series({values.begin(), values.end()}, first);
    return makeInputSpec(*numbers.block("OprSpec"), "Signals", VectorType::Bool);
}

void Indicators::append(const ParameterBlock& input, const std::vector<float>& values) {
    // The number lies in the operator's parameters, so blocks from `series` and from `signals`
    // both work.
    const int number = input.block("OprSpec")->block("OprPB")->intOr("Number");
    std::ranges::copy(values, std::back_inserter(given_.at(static_cast<std::size_t>(number)).values));
}

}  // namespace morvalen::test
