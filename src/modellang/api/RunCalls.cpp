// The C interface: compiling and running.
#include <algorithm>

#include "modellang/api/Formix.h"
#include "modellang/api/Session.h"
#include "platform/MessageSink.h"

using namespace morvalen;
using namespace morvalen::modellang;

namespace {

/// Null, with the reason in the record, when the function is not ready to run.
std::shared_ptr<const BoundFunction> binding(Session& session, Handle handle, FXError& error) {
    // Bindings live only as long as the library revision stays the same. The exchange stores the
    // new revision while it compares the old one, so a single change empties the whole map once
    // and later calls fill it again.
    const std::uint64_t revision = session.master.members().revision();
    if (std::exchange(session.bindingsRevision, revision) != revision)
        session.bindings.clear();
    // A failed bind leaves a null entry, which counts as no entry, so the next call tries again
    // and reports its reason afresh.
    auto& kept = session.bindings[handle];
    if (!kept) {
        if (auto bound = BoundFunction::bind(handle, error))
            kept = std::make_shared<const BoundFunction>(std::move(*bound));
    }
    // The caller gets a share of its own, so a function that is running outlives a clearing of the
    // map.
    return kept;
}

DataProvider providerOf(FXDataCallback callback) {
    // An empty provider tells the run that the host supplies no data.
    if (!callback)
        return {};
    return [callback](const DataRequest& request) {
        const auto& text = request.texts;
        const auto& number = request.numbers;
        DataReply reply;
        callback(request.target, request.targetType, text[0], text[1], text[2], text[3], text[4], number[0],
                 number[1], number[2], number[3], number[4], number[5], request.times.data(),
                 static_cast<std::int32_t>(request.times.size()), request.timeUnit, request.minutes,
                 &reply.status, &reply.detail);
        return reply;
    };
}

/// Turns the results into what a C caller can read, and points its set values at their new lists.
RunOutputs handOver(RunResult result, std::span<FXParValue> values) {
    RunOutputs outputs;
    // The graphics move in before the records are built, because the records point into their
    // texts. Moving a vector hands over its buffer, so the pointers still hold once the outputs
    // are stored in the session.
    outputs.graphics = std::move(result.graphics);
    for (Graphic& graphic : outputs.graphics) {
        outputs.records.push_back({static_cast<std::int16_t>(graphic.kind),
                                   static_cast<std::int16_t>(graphic.parameter), graphic.text.data(),
                                   graphic.x1, graphic.x2, graphic.y1, graphic.y2});
    }
    // Each set becomes a list node that never moves, so the pointer written into the caller's
    // value lasts as long as the outputs do.
    for (ReturnedSet& set : result.sets)
        values[set.parameter]._lppszSet = outputs.sets.emplace_back(std::move(set.codes)).data();
    return outputs;
}

template <typename Element>
std::span<Element> spanOf(Element* first, std::int32_t count) {
    // A null pointer or a count of zero or less gives an empty span; a count of -3, for example,
    // never becomes a huge size.
    return {first, first && count > 0 ? static_cast<std::size_t>(count) : 0};
}

}  // namespace

void FXGetFunStatus(int32_t handle, FXError* error) {
    if (error)
        withSession(error, false,
                    [&](Session& session) { return binding(session, handle, *error) != nullptr; });
}

int32_t FXCompileFun(int32_t handle, const char* source, FXError* errors, int32_t capacity) {
    const std::span<FXError> records = spanOf(errors, capacity);
    // Without room for a record no error can be told, so the answer is 1, as for a failure.
    if (records.empty())
        return 1;
    // Every record is reset, not just the first, so that those beyond the returned count hold no
    // old errors.
    for (FXError& record : records)
        record._iKindOfError = FX_NO_ERROR;
    // A refusal is written into the first record, which is why the failure value is a count of 1.
    return withMaster(errors, 1, [&](auto& master) {
        // A null source leaves the stored text alone and compiles what is there.
        if (source)
            master.SetSourceText(handle, source);
        const std::vector<FXError> found = master.CompileFunction(handle, records.size());
        // The result is the number of records filled: 0 after a faultless compilation, 3 after
        // three errors.
        return std::ranges::copy(found, errors).out - errors;
    });
}

void FXExecuteFun(int32_t handle, FXParValue* values, int32_t valueCount, const uint32_t* times,
                  int32_t length, int32_t now, int32_t minutes, FXGraphic** graphics, int32_t* graphicCount,
                  FXError* error) {
    // The body below writes to a record in any case; this one takes the report when the caller
    // passed none.
    FXError unread{};
    FXError& record = error ? *error : unread;
    withSession(&record, false, [&](Session& session) {
        session.master.members().requireValid(handle);
        // The context holds a pointer to this flag, so the flag has to outlive the run.
        std::atomic<bool> stop = false;
        RunContext context{spanOf(times, length), now, minutes, providerOf(session.dataCallback), soundAlert};
        context.stop = &stop;
        // The host is polled only if it has set a callback, and once it asks to stop the flag
        // stays set.
        if (const FXBreakCallback asksToStop = session.breakCallback)
            context.poll = [&stop, asksToStop] {
                if (asksToStop())
                    stop = true;
            };
        // Missing output pointers are refused with the same message as a bad time vector, before
        // anything is bound or run.
        if (!graphics || !graphicCount || !context.isValid())
            throw invalidTimeVector();
        const auto function = binding(session, handle, record);
        if (!function)
            return false;

        RunResult result = function->run(spanOf(values, valueCount), context);
        // A failed run returns before the outputs are touched: the caller's pointers keep their
        // values and the session keeps the outputs of the last good run.
        if (!result.succeeded()) {
            record = result.error;
            return false;
        }
        // Only now may the earlier outputs go: the run may have been given one of their sets.
        session.lastRun = handOver(std::move(result), spanOf(values, valueCount));
        // The array handed out belongs to the session and lasts until the next successful run or
        // `FXCleanUpAfterExecuteFun`.
        auto& records = session.lastRun.records;
        *graphics = records.empty() ? nullptr : records.data();
        *graphicCount = static_cast<int32_t>(records.size());
        // A normal end leaves nothing of an earlier report in the host's record.
        record = FXError{};
        return true;
    });
}

void FXSetBreakCallback(FXBreakCallback callback) {
    // The callback belongs to the session: without a login it is dropped, and a new session starts
    // with none.
    if (const auto& session = currentSession())
        session->breakCallback = callback;
}

// Ends the life of the graphics and of the set lists that the last run handed out, so the host
// must have finished reading them.
void FXCleanUpAfterExecuteFun() {
    if (const auto& session = currentSession())
        session->lastRun = {};
}
