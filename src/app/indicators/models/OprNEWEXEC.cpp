// The operator "NEWEXEC": runs a function of the model language over an instrument's prices, and offers its
// vector parameters and its drawings. GETDATA is answered by the provider that was given to `FXLogin`.
#include "app/host/Instruments.h"
#include "app/indicators/kernels/Signals.h"
#include "app/indicators/models/ModelArguments.h"
#include "app/indicators/operators/OperatorTexts.h"
#include "modellang/api/Formix.h"
#include "modellang/api/Messages.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::indicators {

namespace {

/// The parameter index of the drawings that belong to no variable.
constexpr int wholeFunction = -1;
// Stands in for a missing "Interval Length" both in the price specification and in the minutes
// that the function is told, so the two agree.
constexpr int defaultMinutes = 5;

bool isIntraday(const ParameterBlock& parameters) {
    return parameters.intOr("IntraDay") != 0;
}

// Built from the same settings for each instrument of the model, so that the specifications differ
// in nothing but the item code.
ParameterBlock makePriceSpec(std::string_view itemCode, const ParameterBlock& parameters) {
    ParameterBlock prices;
    prices.setText("DateType", parameters.textOr("DateType", "Day"), specTag::dateType);
    prices.setTime("StartDate", validDateOr(parameters, "StartDate", Time::date(1990, 1, 1)),
                   specTag::startDate);
    prices.setTime("StopDate", validDateOr(parameters, "StopDate", latestStopDate), specTag::stopDate);
    prices.setInt("Forward", parameters.intOr("Forward"), specTag::forward);
    prices.setInt("ForwardOn", parameters.intOr("ForwardOn"), specTag::forwardOn);
    prices.setInt("Interval Length", parameters.intOr("Interval Length", defaultMinutes),
                  specTag::intervalLength);
    prices.setText("ItemCode", itemCode, specTag::itemCode);
    return makeOperatorSpec(isIntraday(parameters) ? "INTRA" : "RAW", std::move(prices));
}

void check(const FXError& error) {
    if (error._iKindOfError != FX_NO_ERROR)
        throw ModelFailure{error._szText};
}

// Compiles only when the status says that this is what is lacking. The compilation then writes its
// own outcome into `error`, so the final check judges either that or the status as it was.
void ensureCompiled(std::int32_t handle) {
    FXError error{};
    FXGetFunStatus(handle, &error);
    if (reports(error, modellang::Message::NotCompiled))
        FXCompileFun(handle, nullptr, &error, 1);
    check(error);
}

IndexVec positionsOf(const BoolVec& buy, const BoolVec& sell) {
    IndexVec positions(buy.length());
    positionColours(buy, sell, positions);
    return positions;
}

/// Frees the results of a run when it goes.
struct RunResults {
    RunResults() = default;
    RunResults(const RunResults&) = delete;
    ~RunResults() { FXCleanUpAfterExecuteFun(); }

    FXGraphic* graphics = nullptr;
    std::int32_t graphicCount = 0;
};

// The build loads the main item and runs the function; a recompute reloads the prices and runs it
// again. Both go through `attempt`, and the main item's axis sets the length of the vectors.
class OprNEWEXEC : public Operator {
public:
    OprNEWEXEC(OperatorBag& bag, const ParameterBlock& parameters)
        : context_(bag.context()), parameters_(parameters) {
        // Cleared first because `loadItem` takes a text found here as the reason why an instrument
        // would not load.
        context_.chartErrorText.clear();
        const auto build = [&] {
            loadMainItem(bag);
            run([&](const std::string& code) -> const Operator& { return loadItem(bag, code); });
        };
        if (attempt(build))
            setStatus(ready);
    }

    // The answer tells whether prices changed, not whether the run succeeded. A run that fails
    // here leaves the status as it was, so the next call tries again.
    bool recompute() override {
        if (!isReady() || parameters_.intOr("Upd", 1) == 0)
            return false;
        bool changed = false;
        for (const auto& [code, prices] : items_)
            changed |= prices->recompute();
        // Taken after the reloads and before the run, which sets up the vectors along these dates.
        axis() = mainItem_->timeAxis();
        // The build has met every instrument that the parameters name.
        attempt([&] { run([&](const std::string& code) -> const Operator& { return *items_.at(code); }); });
        return changed;
    }

    ForwardShift forwardShift() const override { return mainItem_->forwardShift(); }

    std::span<const modellang::Graphic> variableRecord(std::string_view name) const override {
        const ParameterBlock* names = parameters_.block("VNames");
        int index = wholeFunction;
        // `getInt` answers 0 when it found the key. An empty name keeps `wholeFunction`, and a
        // name that "VNames" lacks has no drawings.
        if (!name.empty() && (!names || names->getInt(name, index) != 0))
            return {};
        // The answer is a view into `graphics_`, good only until the next run replaces the
        // drawings.
        const auto found = graphics_.find(index);
        return found == graphics_.end() ? std::span<const modellang::Graphic>() : found->second;
    }

private:
    /// A failed run leaves its reason as the error text, and no values.
    bool attempt(const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const ModelFailure& failure) {
            context_.chartErrorText = failure.text;
            // The vectors stay in the map and are only reset to the axis length, so `findVector`
            // still finds them by name after a failure.
            graphics_.clear();
            for (auto& [place, output] : vectors_)
                std::visit([&](auto& vector) { vector.reset(dates().length()); }, output.vector);
            return false;
        }
    }

    void loadMainItem(OperatorBag& bag) {
        const std::string code = parameters_.textOr("ItemCode", text(Text::DefaultItemCode));
        mainItem_ = bag.create(makePriceSpec(code, parameters_));
        if (!mainItem_)
            throw ModelFailure{formatText(text(Text::CannotLoadOperator), code)};
        // Entered here too, so that a parameter naming the main instrument shares its operator and
        // `recompute` reloads it with the others.
        items_[code] = mainItem_;
        axis() = mainItem_->timeAxis();
    }

    const Operator& loadItem(OperatorBag& bag, const std::string& code) {
        // A new code gets an empty reference, which the next test then fills. Codes differing only
        // in case share one entry.
        OperatorRef& prices = items_[code];
        if (!prices)
            prices = bag.create(makePriceSpec(code, parameters_));
        if (prices)
            return *prices;
        if (!context_.chartErrorText.empty())
            throw ModelFailure{context_.chartErrorText};
        throw ModelFailure{formatText(text(Text::CannotLoadItemData), getObjectNameOrCode(code, context_))};
    }

    void run(const ModelArguments::PriceSource& pricesOf) {
        if (dates().isEmpty())
            throw ModelFailure{formatText(text(Text::CannotLoadTimeVector), mainItem_->itemName())};
        ModelArguments arguments(parameters_, dates(), pricesOf, vectors_, context_);
        std::vector<Portfolio> changedLists = execute(arguments);

        // Done after the run because the function writes straight into these buffers; readers then
        // meet `undefinedLong` as the one mark for a missing integer.
        for (auto& [place, output] : vectors_) {
            if (auto* integers = std::get_if<LongVec>(&output.vector))
                std::ranges::replace(*integers, undefinedInt, undefinedLong);
        }
        context_.frame().clearCompileErrors(true);
        // Lists are saved last, so a run that the engine ended with an error changes no stored
        // list.
        for (Portfolio& list : changedLists)
            writeBack(list);
    }

    /// Answers the object lists that the function changed.
    std::vector<Portfolio> execute(ModelArguments& arguments) {
        int handle = FX_NO_FUNCTION;
        if (parameters_.getInt("Handle", handle) != 0)
            throw ModelFailure{text(Text::HandleMissing)};
        ensureCompiled(handle);
        FXError error{};
        const auto valueCount = static_cast<std::int32_t>(arguments.values().size());
        // The values go to the engine as a bare array, so a list of another length is refused
        // before the call.
        if (FXGetParameterListLength(handle, &error) != valueCount)
            throw ModelFailure{text(Text::WrongParameterCount)};

        std::vector<std::uint32_t> times(dates().size());
        std::ranges::transform(dates(), times.begin(), &Time::word);
        // The last bar that is not in the future: with a last index of 99 and 5 forward bars it is
        // 94. An axis shorter than the shift gives 0. The future bars still count in the length
        // passed.
        const int now = std::max(dates().lastIndex() - forwardShift().count, 0);
        const int minutes =
            isIntraday(parameters_) ? parameters_.intOr("Interval Length", defaultMinutes) : 0;
        // Declared before the call, so the results are freed on a throw as well. On success the
        // changed lists are taken out before the destructor runs.
        RunResults results;
        FXExecuteFun(handle, arguments.values().data(), valueCount, times.data(), dates().length(), now,
                     minutes, &results.graphics, &results.graphicCount, &error);
        check(error);

        keepGraphics({results.graphics, static_cast<std::size_t>(results.graphicCount)});
        return arguments.changedLists();
    }

    // Copies the records, texts included, since the engine's own are freed when `execute` ends.
    // Each parameter's drawings keep the order in which the engine gave them.
    void keepGraphics(std::span<const FXGraphic> records) {
        graphics_.clear();
        for (const FXGraphic& record : records) {
            graphics_[record._iParameter].push_back(
                {static_cast<FXGraphicKind>(record._iKind), record._iParameter,
                 std::string(viewOf(record._lpszText)), record._lX1, record._lX2, record._fY1, record._fY2});
        }
    }

    void writeBack(Portfolio& list) const {
        const std::string path = list.getName();
        if (!list.save(path))
            throw ModelFailure{formatText(text(Text::CannotOpenObjectList), path)};

        FrameHost& frame = context_.frame();
        // The frame is touched only when it shows the very list that was saved.
        if (frame.objectList().getName() != path)
            return;
        frame.objectList().setItems(list.items());
        // Tries to keep the current item selected in the new contents. If it is no longer there,
        // the first item is selected, and an empty list selects nothing.
        if (!frame.objectList().selectItem(frame.getCurrentItem()) && !list.isEmpty())
            frame.selectObject(0);
    }

    const AnyVector* findOutput(std::string_view name) const override {
        if (const AnyVector* vector = findVector(name))
            return vector;

        // "Buy*Sell" tells for each bar whether those two signals hold a position. It is brought up to date
        // whenever it is asked for.
        const std::size_t asterisk = name.find('*');
        if (asterisk == std::string_view::npos)
            return nullptr;
        // For "Buy*Sell" the asterisk is at 3, which gives "Buy" and "Sell". `get_if` answers null
        // for a null pointer as well as for another type, so an unknown name needs no test of its
        // own.
        const auto* buy = std::get_if<BoolVec>(findVector(name.substr(0, asterisk)));
        const auto* sell = std::get_if<BoolVec>(findVector(name.substr(asterisk + 1)));
        return buy && sell ? &(positions_[std::string(name)] = positionsOf(*buy, *sell)) : nullptr;
    }

    // A vector without a name is never found. If two share a name, the one with the lower key in
    // `vectors_` wins.
    const AnyVector* findVector(std::string_view name) const {
        for (const auto& [place, output] : vectors_) {
            if (!name.empty() && equalNoCase(output.name, name))
                return &output.vector;
        }
        return nullptr;
    }

    AppContext& context_;
    const ParameterBlock parameters_;
    OperatorRef mainItem_;
    std::map<std::string, OperatorRef, LessNoCase> items_;
    ModelVectors vectors_;
    // Mutable because the const `findOutput` fills it. Map nodes do not move, so an answered
    // pointer survives later insertions, and asking for the same name again rewrites the same
    // vector.
    mutable std::map<std::string, AnyVector, LessNoCase> positions_;
    std::map<int, std::vector<modellang::Graphic>> graphics_;
};

const RegisterOperator<OprNEWEXEC> registration("NEWEXEC");

}  // namespace

}  // namespace morvalen::indicators
