// The operator "SCAL": the latest value of each of any number of series.
#include "app/indicators/operators/OperatorBag.h"

namespace morvalen {

namespace {

/// "r" has an element for each of the "Model count" inputs: its value on the last date of the first. The
/// operator has no dates and keeps no inputs.
class OprSCAL : public Operator {
public:
    OprSCAL(OperatorBag& bag, const ParameterBlock& parameters) {
        if (takeLatestValues(bag, parameters))
            setStatus(ready);
        bag.purge();
    }

private:
    bool takeLatestValues(OperatorBag& bag, const ParameterBlock& parameters) {
        const int count = parameters.intOr("Model count");
        const auto inputs = count > 0 ? parseInputs(bag, parameters, count) : std::nullopt;
        if (!inputs || std::ssize(*inputs) < count)
            return false;

        FloatVec& latest = addOutput<FloatVec>("r");
        for (const VectorEntry& input : *inputs) {
            const auto* series = std::get_if<FloatVec>(&input.vector);
            if (!series)
                return false;
            latest.append(series->at(series->lastIndex()));
        }
        return true;
    }
};

const RegisterOperator<OprSCAL> registration("SCAL");

}  // namespace

}  // namespace morvalen
