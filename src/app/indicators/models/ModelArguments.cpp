// The argument list of one run of a model function, made from the "Parameters" of a specification.
#include "app/indicators/models/ModelArguments.h"

#include <unordered_map>

#include "app/host/AppContext.h"
#include "app/indicators/operators/OperatorTexts.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::indicators {

namespace {

// Turns the parameter blocks of a specification into the typed values that a model function
// receives, and owns the buffers they point to. readValue checks a block and makeValue picks the
// maker for its type. Vectors go into the caller's `vectors_`, while texts, instruments and lists
// stay in members. Since the values hold raw pointers, these stores must keep their buffers in
// place for as long as the values are used. The copying constructor gives a second run its own
// buffers and redirects the pointers. After a run, changedLists reads back the lists that the
// model altered.
[[noreturn]] void fail(const TextId& format, const auto& argument) {
    throw ModelFailure{formatText(text(format), argument)};
}

}  // namespace

// The copying constructor redirects exactly these types. A pointer type left out here would go on
// pointing into the buffers of the other object.
bool pointsToBuffer(int type) {
    switch (type) {
    case FX_VARTYPE_INTEGERVECTOR:
    case FX_VARTYPE_REALVECTOR:
    case FX_VARTYPE_BOOLEANVECTOR:
    case FX_VARTYPE_STRING:
    case FX_VARTYPE_INSTRUMENT:
    case FX_VARTYPE_SET: return true;
    default: return false;
    }
}

ModelArguments::ModelArguments(const ParameterBlock& parameters, const TimeVec& dates,
                               const PriceSource& pricesOf, ModelVectors& vectors, AppContext& context)
    : parameters_(parameters), dates_(dates), pricesOf_(pricesOf), vectors_(vectors), context_(context) {
    // A missing or negative count fails without a message, while a count of 0 makes an empty list.
    const int count = parameters.intOr("NumPar", -1);
    if (count < 0)
        throw ModelFailure{};
    // Each parameter yields one value, so a position in `values_` is also the parameter's index.
    // changedLists relies on that.
    for (int index = 0; index < count; ++index)
        values_.push_back(readValue(index));
}

ModelArguments::ModelArguments(const ModelArguments& other, const ParameterBlock& parameters,
                               ModelVectors& vectors)
    : parameters_(parameters),
      dates_(other.dates_),
      pricesOf_(other.pricesOf_),
      vectors_(vectors),
      context_(other.context_),
      values_(other.values_),
      texts_(other.texts_),
      instruments_(other.instruments_),
      lists_(other.lists_) {
    // This replaces whatever the caller's `vectors` held. It must come before the pairing below,
    // which walks both containers in step and expects the same order in each.
    vectors_ = other.vectors_;
    // Where each buffer of `other` has its copy.
    std::unordered_map<const void*, void*> copies;
    const auto dataOf = [](auto& vector) {
        return std::visit([](auto& v) -> void* { return v.data(); }, vector);
    };
    for (auto from = other.vectors_.begin(), to = vectors_.begin(); from != other.vectors_.end();
         ++from, ++to)
        copies[dataOf(from->second.vector)] = dataOf(to->second.vector);
    // A null pointer stays null. Any other must be a buffer recorded in `copies`, as at() throws
    // for an unknown one.
    const auto copyOf = [&](auto* pointer) {
        return pointer ? static_cast<decltype(pointer)>(copies.at(pointer)) : nullptr;
    };
    for (std::size_t i = 0; i < texts_.size(); ++i)
        copies[other.texts_[i].data()] = texts_[i].data();
    // An instrument is itself pointed to and also holds six column pointers. The columns lie in
    // `vectors_`, so those must have been paired already.
    for (std::size_t i = 0; i < instruments_.size(); ++i) {
        FXInstrument& instrument = instruments_[i];
        for (float** column : {&instrument._lpfOpen, &instrument._lpfClose, &instrument._lpfHigh,
                               &instrument._lpfLow, &instrument._lpfVol, &instrument._lpfEvol})
            *column = copyOf(*column);
        copies[&other.instruments_[i]] = &instrument;
    }
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        ListArgument& argument = lists_[i];
        argument.slot.value = nullptr;  // a node of the other's parameters
        argument.pointers.clear();
        // The copied pointers still led to the strings of `other`, so they are rebuilt from this
        // object's own codes.
        for (std::string& code : argument.codes)
            argument.pointers.push_back(code.data());
        argument.pointers.push_back(nullptr);
        copies[other.lists_[i].pointers.data()] = argument.pointers.data();
    }
    // This comes last because a value may point to a vector, a text, an instrument or a list, and
    // all of these must be in `copies` by now.
    for (FXParValue& value : values_) {
        if (pointsToBuffer(value._iType))
            value._lpData = copyOf(value._lpData);
    }
}

FXParValue ModelArguments::readValue(int index) {
    const ParameterBlock* all = parameters_.block("Parameters");
    const ParameterBlock* block = all ? all->block(formatText("P%d", index)) : nullptr;
    // Only P0 may be absent. It still takes its place as an undefined value, so P1 stays at index
    // 1.
    if (!block && index == 0)
        return {FX_VARTYPE_UNDEF, {}};
    if (!block)
        fail(Text::ParameterMissing, index);

    // The first node carries the direction as its name and the type as its value. The second node
    // holds the parameter's value.
    const ParameterBlock::Node* kind = block->nodeAt(0);
    const int type = kind ? kind->asInt().value_or(FX_VARTYPE_UNDEF) : FX_VARTYPE_UNDEF;
    // A block without a first node gets FX_VARTYPE_UNDEF, which has to fall outside this range, as
    // `kind` is read right after it.
    if (type < FX_VARTYPE_INTEGER || type > FX_VARTYPE_SET)
        fail(Text::ParameterLacksType, index);
    const Slot slot{index, equalNoCase(kind->name, "IN"), block->nodeAt(1)};
    // An output may come without a value, so the makers have to cope with a null `slot.value`.
    if (slot.isInput && !slot.value)
        fail(Text::InputLacksValue, index);
    return makeValue(type, slot);
}

FXParValue ModelArguments::makeValue(int type, const Slot& slot) {
    // This stands in for a missing value, so that the plain types reach their defaults without a
    // test of their own.
    const ParameterBlock::Node absent{.name = "", .value = VString()};
    const ParameterBlock::Node& node = slot.value ? *slot.value : absent;

    FXParValue value{type, {}};
    switch (type) {
    case FX_VARTYPE_INTEGER:
        value._lInteger = node.asInt().value_or(undefinedInt);
        // Both markers for an undefined number are turned into one, so the model has a single
        // value to test for.
        if (value._lInteger == undefinedLong)
            value._lInteger = undefinedInt;
        break;
    case FX_VARTYPE_REAL: value._fReal = node.asFloat().value_or(undefinedFloat); break;
    case FX_VARTYPE_BOOLEAN: value._cBoolean = node.asInt().value_or(0) != 0; break;
    case FX_VARTYPE_TIME: value._ulTime = node.asTime().value_or(Time()).word(); break;
    case FX_VARTYPE_INTEGERVECTOR: value._lplIntegerVector = makeIntegerVector(slot); break;
    case FX_VARTYPE_REALVECTOR: value._lpfRealVector = makeRealVector(slot); break;
    case FX_VARTYPE_BOOLEANVECTOR: value._lpcBooleanVector = makeVector<BoolVec>(slot).data(); break;
    case FX_VARTYPE_STRING: value._lpszString = makeText(slot); break;
    case FX_VARTYPE_INSTRUMENT: value._lpInstrument = makeInstrument(slot); break;
    case FX_VARTYPE_SET: value._lppszSet = makeList(slot); break;
    }
    return value;
}

// The vector is stored under the parameter's index and the column, and has one element for each
// date. Asking again for the same pair replaces the earlier vector.
template <class Vec>
Vec& ModelArguments::makeVector(const Slot& slot, int column, int part) {
    ModelVector& made = vectors_[{slot.index, column}];
    made.name = nameOf(slot, column, part);
    return made.vector.emplace<Vec>(dates_.length());
}

std::int32_t* ModelArguments::makeIntegerVector(const Slot& slot) {
    LongVec& vector = makeVector<LongVec>(slot);
    std::ranges::fill(vector, undefinedInt);  // the language's marker
    return vector.data();
}

/// The value's name is the number of a price column, and its text the instrument.
float* ModelArguments::makeRealVector(const Slot& slot) {
    // An output without a value takes column 0.
    return makePriceColumn(slot, slot.value ? leadingInt(slot.value->name) : 0, 0);
}

float* ModelArguments::makePriceColumn(const Slot& slot, int column, int part) {
    FloatVec& vector = makeVector<FloatVec>(slot, column, part);
    // An input is always loaded, even with an empty code. An output is loaded only if it names an
    // instrument, and otherwise keeps its initial contents.
    if (const std::string code = slot.text(); slot.isInput || !code.empty())
        pricesOf_(code).alignFloatOutput(getPriceFieldName(static_cast<PriceField>(column)), dates_, vector);
    return vector.data();
}

char* ModelArguments::makeText(const Slot& slot) {
    std::string& buffer = texts_.emplace_back(slot.text());
    // One more character is kept for the terminator, and the minimum leaves the model room to
    // write a longer text. The added characters are zeros.
    buffer.resize(std::max<std::size_t>(buffer.size() + 1, FX_MIN_VAR_STRING_LENGTH));
    return buffer.data();
}

FXInstrument* ModelArguments::makeInstrument(const Slot& slot) {
    FXInstrument& instrument = instruments_.emplace_back();
    copyText(slot.text(), instrument._szCode);
    int column = 0;
    // The columns are numbered 0 to 5 in this order and cast to PriceField, so the order must
    // match that enumeration. The same number also picks the column's name in nameOf.
    for (float** prices : {&instrument._lpfOpen, &instrument._lpfClose, &instrument._lpfHigh,
                           &instrument._lpfLow, &instrument._lpfVol, &instrument._lpfEvol}) {
        *prices = makePriceColumn(slot, column, column);
        ++column;
    }
    return &instrument;
}

char** ModelArguments::makeList(const Slot& slot) {
    // Without a value the model gets a null pointer and no list is recorded.
    if (!slot.value)
        return nullptr;
    ListArgument& argument = lists_.emplace_back();
    argument.slot = slot;
    // An empty name stands for the frame's current object list.
    const std::string name = slot.text();
    // An empty name fails if the current list is itself unnamed. Any other name is tried as it
    // stands first, and then in the folder of sets.
    if (const Portfolio& current = context_.frame().objectList(); name.empty() && !current.isUnnamed())
        argument.list = current;
    else if (name.empty() ||
             (!argument.list.load(name) && !argument.list.load(path::join(context_.folders().sets, name))))
        fail(Text::CannotOpenObjectList, name);

    argument.codes = argument.list.items();
    // The pointers are taken only when `codes` is complete, as a string added later could move the
    // others. The closing null marks the end for changedLists too.
    for (std::string& code : argument.codes)
        argument.pointers.push_back(code.data());
    argument.pointers.push_back(nullptr);
    return argument.pointers.data();
}

std::string ModelArguments::nameOf(const Slot& slot, int column, int part) const {
    if (slot.isInput)
        return formatText("! *%d%d", slot.index, column);
    if (const ParameterBlock* names = parameters_.block("VNames")) {
        for (const ParameterBlock::Node& name : *names) {
            // `part` is counted down only on names of this index: a part of 2 passes over two of
            // them and returns the third. If there are too few, the name is empty.
            if (name.asInt() == slot.index && part-- == 0)
                return name.name;
        }
    }
    return {};
}

std::vector<Portfolio> ModelArguments::changedLists() const {
    std::vector<Portfolio> changed;
    for (const ListArgument& argument : lists_) {
        std::vector<std::string> codes;
        // The codes are read through the value's pointers, so the loop also sees entries that the
        // model has redirected or cut short with a null.
        for (char** code = values_[static_cast<std::size_t>(argument.slot.index)]._lppszSet; code && *code;
             ++code)
            codes.emplace_back(*code);
        // Inputs are never reported. The comparison includes the order, so a list that was only
        // sorted differently counts as changed.
        if (!argument.slot.isInput && codes != argument.list.items())
            changed.emplace_back(argument.list).setItems(std::move(codes));
    }
    return changed;
}

}  // namespace morvalen::indicators
