/*
 * Binds a presentation's model function for a run and supplies prices and value lists for one
 * object after another. bindFunction has to succeed first, because makeValues reads the bound
 * parameters and the parameter block it leaves behind. loadObject gives an object's own price
 * series and makeValues its list of inputs, both through getPriceOperator and its map of loaded
 * operators. That map has no lock, so these calls belong on one thread. freeRun drops the
 * operators and the function again.
 */
#include "app/optimise/jobs/XOptPresBase.h"

#include "app/indicators/operators/OperatorBag.h"
#include "app/models/data/DataProvider.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/optimise/profit/YieldTest.h"
#include "modellang/api/Formix.h"
#include "modellang/api/Messages.h"
#include "platform/Numbers.h"

namespace morvalen {

XOptPresBase::XOptPresBase(JobKind kind, std::unique_ptr<XPresentation> presentation, SignalPositions signals)
    : kind_(kind), presentation_(std::move(presentation)), signals_(signals) {}

XOptPresBase::~XOptPresBase() {
    // Named in full because a destructor reaches no derived override: the derived part is already
    // gone and must have freed its own share.
    XOptPresBase::freeRun();
}

std::string XOptPresBase::displayName() const {
    return formatText("%s - %s", presentation_->name, presentation_->category).substr(0, 199);
}

// Starts from a clean state, so binding twice releases the first handle. Each failure after the
// handle is opened goes through freeRun, which leaves no half-bound function behind.
bool XOptPresBase::bindFunction() {
    freeRun();
    noResultObjects.clear();
    const XFunctionCall& call = presentation_->call;
    FXError error{};
    handle_ = FXGetFun(call.libraryName.c_str(), call.functionName.c_str(), &error);
    if (handle_ == FX_NO_FUNCTION)
        return false;
    FXGetFunStatus(handle_, &error);
    if (reports(error, modellang::Message::NotCompiled) &&
        !compileModelFunction(handle_, std::nullopt, ErrorListing::Leave, Feedback::Silent)) {
        freeRun();
        return false;
    }
    // The error may still hold the "not compiled" report that the compilation has just settled.
    error = {};
    if (FXGetParameterListLength(handle_, &error) != std::ssize(call.arguments())) {
        freeRun();
        return false;
    }
    bound_ = modellang::BoundFunction::bind(handle_, error);
    if (!bound_) {
        freeRun();
        return false;
    }
    ParameterBlock holder;
    std::ignore = presentation_->createModelSpec();
    presentation_->addOprSpec(holder);
    const ParameterBlock* spec = holder.block("OprSpec");
    const ParameterBlock* block = spec ? spec->block("OprPB") : nullptr;
    if (!block) {
        freeRun();
        return false;
    }
    // Copied, since the block belongs to the local `holder`.
    parameters_ = *block;
    return true;
}

// Returns the loaded operator or makes it. With `replaceCurrent` the earlier main object goes
// first, even when it is the same code, which is then loaded afresh. An operator already held for
// a named instrument is returned without becoming the current one, so the next object does not
// release it.
const Operator* XOptPresBase::getPriceOperator(OperatorBag& bag, const std::string& code,
                                               bool replaceCurrent) {
    if (replaceCurrent && !currentCode_.empty()) {
        if (auto found = operators_.find(currentCode_); found != operators_.end()) {
            bag.releaseOperator(found->second);
            operators_.erase(found);
        }
        currentCode_.clear();
    }
    if (const auto found = operators_.find(code); found != operators_.end())
        return found->second.get();

    ParameterBlock holder;
    presentation_->period.addRawSpec(holder, specTag::itemCode, code);
    const ParameterBlock* spec = holder.block("OprSpec");
    OperatorRef made = spec ? bag.create(*spec) : nullptr;
    if (!made)
        return nullptr;
    const Operator* loaded = made.get();
    operators_[code] = std::move(made);
    if (replaceCurrent)
        currentCode_ = code;
    return loaded;
}

std::optional<ObjectPrices> XOptPresBase::loadObject(OperatorBag& bag, const std::string& code) {
    const Operator* prices = getPriceOperator(bag, code, true);
    if (!prices || prices->timeAxis().isEmpty())
        return std::nullopt;
    ObjectPrices object{code, prices->timeAxis(), {}, {}, {}, {}, {}};
    for (const Time time : object.times)
        object.timeWords.push_back(time.word());
    const std::pair<const char*, std::vector<float>*> fields[] = {
        {"Close", &object.close}, {"High", &object.high}, {"Low", &object.low}, {"Vol", &object.volume}};
    for (const auto& [name, target] : fields) {
        FloatVec aligned;
        if (!prices->alignFloatOutput(name, object.times, aligned))
            return std::nullopt;
        // Filled in place: source and target are the same vector.
        target->assign(aligned.begin(), aligned.end());
        fillUndefined(*target, *target);
    }
    return object;
}

std::unique_ptr<WorkerValues> XOptPresBase::makeValues(OperatorBag& bag, const std::string& code,
                                                       const TimeVec& dates) {
    // An instrument record holds at most 11 characters of a code, and a shorter one would name another
    // object.
    const auto holdsInstrument = [](const FXParameterInfo& parameter) {
        return parameter._iType == FX_VARTYPE_INSTRUMENT;
    };
    if (code.size() >= FX_INSTRUMENT_CODE_LENGTH &&
        std::ranges::any_of(bound_->parameters(), holdsInstrument))
        return nullptr;
    // A copy, so that the code set here does not stay in parameters_ for the next object.
    ParameterBlock parameters = parameters_;
    parameters.setStringByTag(specTag::itemCode, VString(code));
    const indicators::ModelArguments::PriceSource pricesOf =
        [&](const std::string& wanted) -> const Operator& {
        // An empty name means the main object. False keeps the operator in the map, where later
        // objects find it again.
        const Operator* prices = getPriceOperator(bag, wanted.empty() ? code : wanted, false);
        if (!prices)
            throw indicators::ModelFailure{};
        return *prices;
    };
    try {
        return std::make_unique<WorkerValues>(parameters, dates, pricesOf, bag.context(),
                                              bound_->parameters());
    } catch (const indicators::ModelFailure&) {
        return nullptr;
    }
}

// The context holds a span, so `times` must outlive it. `now` is the index of the last bar: 249
// for 250 bars, and -1 for an empty axis.
modellang::RunContext XOptPresBase::runContext(const AppContext& context,
                                               std::span<const std::uint32_t> times, int minutes) const {
    // No BEEP: it would reach the window system from a worker.
    return {.times = times,
            .now = static_cast<std::int32_t>(times.size()) - 1,
            .minutes = minutes,
            .provider = modelDataProvider(context),
            .beep = {}};
}

void XOptPresBase::freeRun() {
    for (auto& [code, prices] : operators_)
        prices.reset();
    operators_.clear();
    currentCode_.clear();
    bound_.reset();
    if (handle_ != FX_NO_FUNCTION) {
        FXError error{};
        FXReleaseFun(handle_, &error);
        handle_ = FX_NO_FUNCTION;
    }
}

}  // namespace morvalen
