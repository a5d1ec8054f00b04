// Translates GETDATA, with which a function asks its host for data.
#include "foundation/core/Time.h"
#include "modellang/interpreter/InstrumentRecord.h"
#include "modellang/interpreter/Translator.h"

#include <cstring>
#include <ranges>

namespace morvalen::modellang {
namespace {

// The host writes prices straight into the variable's vectors, through the column pointers, but
// the code passes through the record's own buffer and is copied back, whatever the reply's status.
DataReply askForInstrument(const DataProvider& provider, DataRequest request, const Slot* members) {
    char* const code = members[codeMember].pointer<char>();
    FXInstrument record{};
    std::strcpy(record._szCode, code);
    for (int column = 0; column < columnCount; ++column)
        record.*instrumentColumns[column] = members[column].pointer<float>();
    request.target = &record;
    const DataReply reply = provider(request);
    // The host may have filled the whole field, so the end is set before strcpy looks for it. A
    // longer code is cut to maxCodeLength characters.
    record._szCode[maxCodeLength] = '\0';
    std::strcpy(code, record._szCode);
    return reply;
}

/// The codes that the host sends are added to those that the set has.
DataReply askForSet(const DataProvider& provider, DataRequest request, CodeSet& set) {
    // Filled with zeros, so a host that writes nothing adds no codes. The string keeps its own
    // terminator behind the buffer, which ends the list even when the host uses the full length.
    std::string buffer(FX_SET_BUFFER_LENGTH, '\0');
    request.target = buffer.data();
    const DataReply reply = provider(request);
    for (const auto piece : std::views::split(std::string_view(buffer.c_str()), ';')) {
        // Doubled or trailing separators leave empty pieces: "A;;B;" adds just A and B.
        if (!piece.empty())
            set.add({piece.begin(), piece.end()});
    }
    return reply;
}

// Carries out one GETDATA statement: it evaluates the texts and numbers into a request, then the
// target, calls the provider, and turns the reply into either a stored status or a failure of the
// run.
class GetData {
public:
    /// `arguments` holds the code of each of the statement's operands.
    GetData(const Statement& statement, std::vector<ValueCode> arguments)
        : arguments_(std::move(arguments)),
          targetType_(statement.operands[GetDataOperand::Target].type),
          position_(statement.position) {
        for (const Expression& operand : statement.operands)
            positions_.push_back(operand.position);
    }

    Flow operator()(Frame& frame) const {
        // Spans the whole statement, because the request holds bare pointers to texts and explain
        // may still quote them after the provider has replied.
        const Arena::Scope scope(frame.storage());
        DataRequest request;
        // This status stands when the host has no provider. The texts, numbers and target are then
        // not evaluated at all.
        DataReply reply{FX_DATA_NO_PROVIDER};
        if (frame.run().context.provider) {
            request = makeRequest(frame);
            reply = ask(frame, request);
        }
        // The status operand is optional and comes last. With it, the outcome is stored, good or
        // bad, and the function goes on. Without it, anything but FX_DATA_OK ends the run.
        if (arguments_.size() > GetDataOperand::Status)
            *evaluate(arguments_[GetDataOperand::Status], frame).pointer<std::int32_t>() = reply.status;
        else if (!frame.run().context.provider)
            frame.fail({Message::DataNoProvider, position_});
        else if (reply.status != FX_DATA_OK)
            frame.fail(explain(request, reply));
        return Flow::Next;
    }

private:
    DataRequest makeRequest(Frame& frame) const {
        const RunContext& context = frame.run().context;
        // Needs at least one time in the context, since the unit is taken from the first. A time
        // whose tag has no unit counts as daily.
        DataRequest request{.targetType = static_cast<FXVarType>(targetType_),
                            .times = context.times,
                            .timeUnit = timeUnitOf(context.times.front()).value_or(FX_UNIT_DAY),
                            .minutes = context.minutes};
        // One counter runs through both loops, so the operands must stay in this order: all texts
        // from Text1 on, then all numbers, with no other operand between them.
        std::size_t next = GetDataOperand::Text1;
        for (const char*& text : request.texts)
            text = evaluate(arguments_[next++], frame).pointer<char>();
        for (std::int32_t& number : request.numbers)
            number = evaluate(arguments_[next++], frame).integer;
        return request;
    }

    // The request is a copy, so the target set here does not show in the one that explain gets
    // later.
    DataReply ask(Frame& frame, DataRequest request) const {
        const DataProvider& provider = frame.run().context.provider;
        // An instrument fills several slots, its code and its columns, hence the room for
        // maxSlotCount. Other targets use the first slot only.
        Slot target[maxSlotCount];
        arguments_[GetDataOperand::Target](frame, target);
        if (targetType_ == Type::Instrument)
            return askForInstrument(provider, request, target);
        if (targetType_ == Type::Set)
            return askForSet(provider, request, *target->pointer<CodeSet>());
        request.target = target->address;
        return provider(request);
    }

    /// Points at the argument that the host objects to.
    Diagnostic explain(const DataRequest& request, DataReply reply) const {
        using enum Message;
        using At = GetDataOperand;
        // Operands are counted from 1 and the request's arrays from 0, so Text3 goes with texts[2]
        // and Number1 with numbers[0]. A status without a case of its own is reported as data not
        // available.
        switch (reply.status) {
        case FX_DATA_WRONG_TARGET_TYPE:
            return {DataWrongTargetType, positions_[At::Target], std::string(typeName(Type{reply.detail}))};
        case FX_DATA_UNKNOWN_KIND: return {DataUnknownKind, positions_[At::Text1]};
        case FX_DATA_UNKNOWN_ITEM: return {DataUnknownItem, positions_[At::Text2]};
        case FX_DATA_UNKNOWN_FIELD: return {DataUnknownField, positions_[At::Text3]};
        case FX_DATA_NOT_FOR_INTRADAY: return {DataNotForIntraday, position_};
        case FX_DATA_NO_KEY_FIGURE: return {DataNoKeyFigure, positions_[At::Text3]};
        case FX_DATA_TWO_KEY_FIGURES: return {DataTwoKeyFigures, positions_[At::Text3]};
        case FX_DATA_BAD_REPORT_KIND: return {DataBadReportKind, positions_[At::Number2]};
        case FX_DATA_BAD_REPORT_PERIOD: return {DataBadReportPeriod, positions_[At::Number3]};
        case FX_DATA_BAD_VALUE_SELECTOR: return {DataBadValueSelector, positions_[At::Number4]};
        case FX_DATA_UNKNOWN_KEY_FIGURE_NAME:
            return {DataUnknownKeyFigureName, positions_[At::Text3], request.texts[2]};
        case FX_DATA_UNKNOWN_KEY_FIGURE_NUMBER:
            return {DataUnknownKeyFigureNumber, positions_[At::Number1], std::to_string(request.numbers[0])};
        case FX_DATA_TARGET_TOO_SMALL: return {DataTargetTooSmall, positions_[At::Target]};
        case FX_DATA_NO_OPTIONS: return {DataNoOptions, positions_[At::Target], request.texts[1]};
        default: return {DataNotAvailable, position_};
        }
    }

    std::vector<ValueCode> arguments_;
    std::vector<XPosition> positions_;
    Type targetType_ = Type::None;
    XPosition position_;
};

}  // namespace

std::optional<FXTimeUnit> timeUnitOf(std::uint32_t firstTime) {
    constexpr FXTimeUnit unitByTag[] = {FX_UNIT_DAY, FX_UNIT_WEEK, FX_UNIT_MONTH};
    const Time time(firstTime);
    // Tested before the tag, so a time of day means intraday whatever the tag. Otherwise tags 0, 1
    // and 2 give day, week and month, and 3 gives no unit.
    if (time.hasTimeOfDay())
        return FX_UNIT_INTRADAY;
    if (time.getTag() >= std::ssize(unitByTag))
        return std::nullopt;
    return unitByTag[time.getTag()];
}

StatementCode Translator::getData(const Statement& statement) {
    std::vector<ValueCode> arguments;
    // The codes keep the order of the operands, so GetDataOperand indexes both. Without the
    // snapshot, a text that is the target's own code would be overwritten by the reply before
    // explain quotes it.
    for (std::size_t i = 0; i < statement.operands.size(); ++i) {
        const Expression& argument = statement.operands[i];
        if (i == GetDataOperand::Target || i == GetDataOperand::Status)
            arguments.push_back(reference(argument));
        else if (argument.type == Type::String)  // the target may be the instrument whose code this is
            arguments.push_back(snapshot(value(argument, argument.type), argument.type));
        else
            arguments.push_back(value(argument, argument.type));
    }
    return GetData(statement, std::move(arguments));
}

}  // namespace morvalen::modellang
