// Runs the compiled code of a model sheet, a whole series at a time. Nothing in the code is trusted.
#include "app/indicators/sheets/Interpreter.h"

#include "builtins/Functions.h"
#include "platform/Bytes.h"
#include "platform/MessageSink.h"
#include "platform/Strings.h"

namespace morvalen::sheets {

namespace {

// Executes sheet code as a stack program. run() reads opcodes until the code ends; pushes add a
// value, a call replaces its arguments by one result, and Store moves the top value into the
// numbered vectors that run() finally hands out. Price columns and the date series are obtained on
// first use and kept for later pushes. Bad operands, missing values and failing functions throw
// ExecFailure, which abandons the run along with whatever was stored. An instance serves for one
// run, because run() uses up the code and moves the vectors out.
class Interpreter {
public:
    Interpreter(std::string_view code, const ExecInputs& inputs) : code_(code), inputs_(inputs) {}

    SheetVectors run() {
        while (!code_.atEnd())
            execute(static_cast<Opcode>(readNumber()));
        return std::move(stored_);
    }

private:
    /// Any other byte, such as the filler at the end, is skipped.
    void execute(Opcode opcode) {
        // There is no default on purpose of the filler: opcodes start at 1, so seven bytes of code
        // padded to ten end in three zeros that match no case.
        switch (opcode) {
        case Opcode::PushPrice: return pushPrice();
        case Opcode::CallByName: return callByName();
        case Opcode::PushVector: return pushVector();
        case Opcode::PushInteger: return pushValue(ExecData(read<std::int32_t>()));
        case Opcode::PushReal: return pushValue(ExecData(read<float>()));
        case Opcode::PushIntegerParameter:
            // The dereference relies on readParameter, which returns only a node of the requested
            // type and throws when there is none.
            return pushValue(ExecData(*readParameter(ParameterBlock::Type::Int).asInt()));
        case Opcode::PushRealParameter:
            return pushValue(ExecData(*readParameter(ParameterBlock::Type::Float).asFloat()));
        case Opcode::Store: return store();
        case Opcode::PushDates: return pushDates();
        case Opcode::PushFundamental:
            showMessage("Not available!", "Get fundamental data");
            throw ExecFailure{ExecStatus::NoData};
        case Opcode::CallById: return callById();
        }
    }

    template <class Operand>
    Operand read() {
        const auto operand = code_.read<Operand>();
        // The reader reports running out only after the attempt, so the operand must not be used
        // before this check. PushInteger with two bytes left ends here.
        if (!code_.ok())
            throw ExecFailure{ExecStatus::IllegalCode};
        return operand;
    }

    int readNumber() { return read<std::uint8_t>(); }

    std::string readName() {
        std::string name;
        // The NUL is consumed but not kept. A name without one runs to the end of the code, where
        // read() throws.
        while (const char c = read<char>())
            name += c;
        return name;
    }

    const ParameterBlock::Node& readParameter(ParameterBlock::Type type) {
        const ParameterBlock::Node* value = findParameter(inputs_.parameterValues, type, readNumber());
        if (!value)
            throw ExecFailure{ExecStatus::BadParameter};
        return *value;
    }

    void pushValue(ExecData value) { stack_.push_back(std::move(value)); }

    ExecData popValue() {
        if (stack_.empty())
            throw ExecFailure{ExecStatus::StackEmpty};
        ExecData top = std::move(stack_.back());
        stack_.pop_back();
        return top;
    }

    void pushPrice() {
        const int item = readNumber();
        const auto field = static_cast<CodeField>(readNumber());
        // Any byte survives the cast, but inputs_.prices may index a table by the field, as
        // OprEXEC does with six entries. Evol, number 5, is the last one allowed.
        if (field > CodeField::Evol)
            throw ExecFailure{ExecStatus::IllegalCode};
        auto cached = prices_.find({item, field});
        if (cached == prices_.end())
            cached = prices_.emplace(std::pair(item, field), ExecData(inputs_.prices(item, field))).first;
        pushValue(cached->second);
    }

    /// 15 March 2009 is 90315.
    void pushDates() {
        if (!dateSeries_) {
            FloatVec numbers;
            // Dropping the century keeps the number below 1,000,000, which a float holds exactly;
            // 20090315 lies above 2^24 and would be rounded.
            for (const Time date : inputs_.dates)
                numbers.append(static_cast<float>(date.toYyyymmdd() % 1'000'000));
            dateSeries_.emplace(std::move(numbers));
        }
        pushValue(*dateSeries_);
    }

    void pushVector() {
        const auto vector = stored_.find(readNumber());
        if (vector == stored_.end())
            throw ExecFailure{ExecStatus::NoSuchValue};
        pushValue(vector->second);
    }

    void store() {
        const int number = readNumber();
        // Storing to a number again replaces its value, while copies already pushed keep the old
        // series alive. operator[] would not compile here, as ExecData has no default constructor.
        stored_.insert_or_assign(number, popValue());
    }

    void callByName() {
        const std::string name = readName();
        // The bytes must be read even though the name is unused, or they would be executed as
        // opcodes.
        readName();  // the result's name; a function has only one
        const builtins::Function* function = builtins::findFunction(name);
        if (!function)
            throw ExecFailure{ExecStatus::UnknownFunction, "Unknown function " + name};
        call(*function, name);
    }

    void callById() {
        const int id = read<std::uint16_t>();
        const int result = readNumber();
        const builtins::Function* function = builtins::findFunction(id);
        if (!function)
            throw ExecFailure{ExecStatus::UnknownFunction, formatText("Unknown function %d", id)};
        if (result != 0)
            throw ExecFailure{ExecStatus::NoSuchValue};
        call(*function, formatText("Function %d", id));
    }

    void call(const builtins::Function& function, std::string_view name) {
        const FunctionHeader& header = function.header;
        if (std::ssize(stack_) < header.numPars)
            throw ExecFailure{ExecStatus::StackEmpty};
        // The argument pushed first comes first: with a, b, c on the stack and two parameters,
        // this points at b. The size check above keeps it from going before the beginning.
        const auto arguments = stack_.end() - header.numPars;
        void* addresses[MODF_MAX_PARAMETERS] = {};
        bool typesMatch = true;
        for (int i = 0; i < header.numPars; ++i) {
            addresses[i] = arguments[i].address(header.parTypes[i]);
            typesMatch = typesMatch && addresses[i];
        }
        auto result = ExecData::makeResult(header.retTypes[0], inputs_.dates.length());
        if (!typesMatch || !result)
            throw ExecFailure{ExecStatus::TypeMismatch, "EXEC: Type error"};

        int start = 0;
        const builtins::Status status =
            function.run(start, inputs_.dates.lastIndex(), addresses, result->address(header.retTypes[0]));
        if (status != builtins::Status::Ok) {
            char reason[MODF_ERROR_TEXT_SIZE];
            ErrorString(static_cast<int>(status), reason, sizeof reason);
            throw ExecFailure{ExecStatus::FunctionFailed,
                              formatText("Error in %s: %s", name, viewOf(reason))};
        }
        // The arguments may go only after the function has run, because `addresses` points into
        // these stack entries and the series they own. The iterator would also not survive an
        // earlier push.
        stack_.erase(arguments, stack_.end());
        pushValue(std::move(*result));
    }

    ByteReader code_;
    // Only a reference, so the inputs must outlive the run.
    const ExecInputs& inputs_;
    std::vector<ExecData> stack_;
    SheetVectors stored_;
    std::map<std::pair<int, CodeField>, ExecData> prices_;
    std::optional<ExecData> dateSeries_;
};

}  // namespace

SheetVectors runCode(std::string_view code, const ExecInputs& inputs) {
    return Interpreter(code, inputs).run();
}

// The type is compared as well because HP3 and FP3 share the number 3. The result points into
// `values` and is good only while that block stays unchanged.
const ParameterBlock::Node* findParameter(const ParameterBlock& values, ParameterBlock::Type type,
                                          int number) {
    const ParameterBlock::Node* found = nullptr;
    for (const ParameterBlock::Node& node : values) {
        if (node.type() == type && parameterNumber(node.name) == number)
            found = &node;
    }
    return found;
}

}  // namespace morvalen::sheets
