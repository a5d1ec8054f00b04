/*
 * Maps the C calls to the one conversion that a session's slot holds. Starting stores a new ZTConv
 * in the slot, the other calls look it up there by session number, and ending takes its result and
 * removes it. Calls that find no conversion answer a value set aside for that case.
 */
#include "database/import/ImportCalls.h"

#include "database/api/CallSupport.h"
#include "database/import/ZTConv.h"
#include "platform/Strings.h"

using namespace morvalen;
using namespace morvalen::db;

namespace {

ZTConv* conversionOf(int session) {
    SessionSlot* slot = slotOf(session);
    // The cast gives null for another kind of task in the slot, which the callers treat like
    // having no conversion.
    return slot != nullptr ? dynamic_cast<ZTConv*>(slot->conversion.get()) : nullptr;
}

template <class Source>
bool startConversion(int session, int noPrices, Source source) {
    SessionSlot* slot = slotOf(session);
    if (slot == nullptr)
        return false;
    // The old conversion goes first: its destructor still writes what it holds, and so that is
    // over before the new one is built.
    slot->conversion.reset();
    // A file that cannot be opened still makes the session's conversion, one that reads no line, so that
    // its caller ends it as it ends any other.
    auto conversion = std::make_unique<ZTConv>(*slot->session, noPrices != 0, std::move(source));
    ZTConv& started = *conversion;
    slot->conversion = std::move(conversion);
    return started.start();
}

}  // namespace

int ZTConvStartFromFile(int session, const char* path, int noPrices) {
    return guarded(0, [&] { return startConversion(session, noPrices, std::string(viewOf(path))); });
}

int ZTConvStartLineFeed(int session, int noPrices, ZTLineCallback callback) {
    return guarded(
        0, [&] { return startConversion(session, noPrices, std::make_unique<ZTDelegateFile>(callback)); });
}

int ZTConvRun(int session) {
    ZTConv* conversion = conversionOf(session);
    return guarded(0, [&] { return conversion != nullptr && conversion->run(); });
}

int ZTConvGetProc(int session) {
    const ZTConv* conversion = conversionOf(session);
    // The cast cuts off the fraction, so 0.996 gives 99 and not 100.
    return conversion != nullptr ? static_cast<int>(conversion->fractionDone() * 100) : -1;
}

const char* ZTConvGetProcStr(int session) {
    thread_local std::string text;
    const int percent = ZTConvGetProc(session);
    text = std::to_string(percent) + '%';
    return percent >= 0 ? text.c_str() : nullptr;
}

int ZTConvGetCurrRow(int session) {
    const ZTConv* conversion = conversionOf(session);
    return conversion != nullptr ? conversion->lineCount() : 0;
}

const char* ZTConvGetInfoStr(int session) {
    return conversionOf(session) != nullptr ? "" : nullptr;
}

int ZTConvEnd(int session) {
    ZTConv* conversion = conversionOf(session);
    if (conversion == nullptr)
        return static_cast<int>(static_cast<unsigned>(session) - 1);
    const int result = guarded<int>(ZTConvWriteFailed, [&] { return static_cast<int>(conversion->end()); });
    slotOf(session)->conversion.reset();
    return result;
}
