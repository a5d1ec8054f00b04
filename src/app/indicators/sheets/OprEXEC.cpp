// The operator "EXEC": runs a model sheet's code once, and offers the vectors that it stored.
#include "app/host/AppContext.h"
#include "app/indicators/prices/PriceOperator.h"
#include "app/indicators/sheets/Interpreter.h"

namespace morvalen::sheets {

namespace {

// Does its whole work on construction: it decodes the code, creates the price operator of item 1,
// takes that operator's time axis as its own, and runs the code with price columns aligned to
// those dates. Operators for other items are created when the code first asks for them. An
// ExecFailure on the way becomes the operator's status and possibly the chart's error text. Later
// requests for an output go from display name to vector number to stored series.
constexpr int mainItem = 1;

/// By `CodeField`.
constexpr PriceField priceFields[] = {PriceField::High, PriceField::Low, PriceField::Close,
                                      PriceField::Open, PriceField::Vol, PriceField::Evol};

std::string describe(const ExecFailure& failure) {
    if (!failure.detail.empty())
        return failure.detail;
    switch (failure.status) {
    case ExecStatus::StackEmpty: return "EXEC: Stack Empty";
    case ExecStatus::NoData: return "EXEC: No data for this item";
    case ExecStatus::CodeMissing:
    case ExecStatus::IllegalCode: return "EXEC: Illegal or missing code";
    case ExecStatus::ParametersMissing:
    case ExecStatus::BadParameter: return "EXEC: Parameter error";
    default: return "EXEC: Internal error";
    }
}

std::string readCode(const ParameterBlock& parameters) {
    const ParameterBlock* lines = parameters.block("Code");
    if (!lines)
        throw ExecFailure{ExecStatus::CodeMissing};
    // A damaged line and an empty program are treated alike from here on; only an absent block
    // counts as CodeMissing.
    std::string code = decodeCode(*lines).value_or("");
    if (code.empty())
        throw ExecFailure{ExecStatus::IllegalCode};
    return code;
}

ParameterBlock makePriceSpec(std::string_view itemCode, const ParameterBlock& parameters) {
    ParameterBlock prices;
    prices.setText("ItemCode", itemCode, specTag::itemCode);
    prices.setTime("StartDate", validDateOr(parameters, "StartDate", Time::date(1960, 1, 1)),
                   specTag::startDate);
    prices.setTime("StopDate", validDateOr(parameters, "StopDate", latestStopDate), specTag::stopDate);
    prices.setText("DateType", parameters.textOr("DateType", "Day"), specTag::dateType);
    prices.setInt("Forward", parameters.intOr("Forward"), specTag::forward);
    return makeOperatorSpec("RAW", std::move(prices));
}

class OprEXEC : public Operator {
public:
    OprEXEC(OperatorBag& bag, const ParameterBlock& parameters) {
        // Only ExecFailure is turned into a status; other exceptions leave the constructor.
        // `ready` is set last, so it implies a completed run.
        try {
            run(bag, parameters);
            setStatus(ready);
        } catch (const ExecFailure& failure) {
            setStatus(static_cast<int>(failure.status));
            // The first message wins: a text that is already there is not overwritten by this
            // failure.
            if (std::string& errorText = bag.context().chartErrorText; errorText.empty())
                errorText = describe(failure);
        }
    }

private:
    void run(OperatorBag& bag, const ParameterBlock& parameters) {
        const std::string code = readCode(parameters);
        const ParameterBlock* values = parameters.block("PVals");
        if (!values)
            throw ExecFailure{ExecStatus::ParametersMissing};

        const auto pricesOf = [&](int item) -> const Operator& {
            OperatorRef& prices = priceOperators_[item];
            const ParameterBlock::Node* itemCode = findParameter(*values, ParameterBlock::Type::String, item);
            if (!prices && itemCode)
                prices = bag.create(makePriceSpec(*itemCode->asText(), parameters));
            // Covers both an item without an IPn entry, whose reference is still empty, and one
            // whose operator has no dates. The non-empty axis that ExecInputs demands follows from
            // this check.
            if (!prices || prices->timeAxis().isEmpty())
                throw ExecFailure{ExecStatus::NoData};
            return *prices;
        };
        const auto column = [&](int item, CodeField field) {
            FloatVec aligned;
            // The index stays within the table because the interpreter refuses fields above Evol
            // before it calls this.
            const PriceField priceField = priceFields[static_cast<std::size_t>(field)];
            pricesOf(item).alignFloatOutput(getPriceFieldName(priceField), dates(), aligned);
            return aligned;
        };

        // Must precede the run, which sizes results and aligns prices by these dates. Item 1 is
        // therefore needed even by a sheet that never reads its prices.
        axis() = pricesOf(mainItem).timeAxis();
        vectors_ = runCode(code, {dates(), *values, column});
        if (const ParameterBlock* names = parameters.block("VNames"))
            names_ = *names;
    }

    const AnyVector* findOutput(std::string_view name) const override {
        // Stored numbers come from one byte, 0 to 255, so -1 for an unknown name matches nothing.
        // A vector that holds a plain number also gives null, since it has no series.
        const auto vector = vectors_.find(names_.intOr(name, -1));
        return vector == vectors_.end() ? nullptr : vector->second.series();
    }

    std::map<int, OperatorRef> priceOperators_;
    ParameterBlock names_;
    SheetVectors vectors_;
};

// In the lines of compiled code the case of a letter is one of its bits.
const RegisterOperator<OprEXEC> registration("EXEC", {"Code"});

}  // namespace

}  // namespace morvalen::sheets
