// An intraday feed library for tests, which serves the ticks of feed.txt in the intraday folder.
#include <cstring>
#include <set>
#include <utility>

#include "TickScript.h"
#include "app/host/feed/FeedLibrary.h"
#include "database/api/SessionCalls.h"
#include "platform/Path.h"
#include "platform/Strings.h"

using namespace morvalen;
using namespace morvalen::test;

// One answer of QXFeedCollectData, with at least one record in it. The caller owns it until
// QXFeedDiscardData.
struct QXFeedData {
    FeedRecords records;
};

namespace {

struct Registration {
    int notifier = 0;
    std::string code;
    QXFeedCallback callback = nullptr;
    std::intptr_t first = 0;
    std::intptr_t second = 0;
    int token = 0;
};

struct Feed {
    explicit Feed(std::string path) : script(std::move(path)) {}

    TickScript script;
    int lastNotifier = 0;
    std::set<int> notifiers;
    std::vector<Registration> registrations;
};

// Filled by QXIDBRInit and emptied by QXIDBRExit; the functions that use it belong between the
// two.
std::optional<Feed> state;

// Tick and bar fields share their members, since a single tick is a record whose four prices are
// the same. A field outside the table gives undefinedFloat.
float valueOf(const FeedRecord& record, int field) {
    constexpr std::pair<int, float FeedRecord::*> members[] = {
        {QXFeedTickPrice, &FeedRecord::close}, {QXFeedClose, &FeedRecord::close},
        {QXFeedTickSell, &FeedRecord::sell},   {QXFeedSell, &FeedRecord::sell},
        {QXFeedTickBuy, &FeedRecord::buy},     {QXFeedBuy, &FeedRecord::buy},
        {QXFeedVolume, &FeedRecord::volume},   {QXFeedTickVolume, &FeedRecord::volume},
        {QXFeedOpen, &FeedRecord::open},       {QXFeedHigh, &FeedRecord::high},
        {QXFeedLow, &FeedRecord::low},         {QXFeedChange, &FeedRecord::change}};
    for (const auto& [code, member] : members) {
        if (code == field)
            return record.*member;
    }
    return undefinedFloat;
}

}  // namespace

int QXIDBRInit(int session) {
    const std::string script = path::join(viewOf(KessaDBGetPath(session, QXPathIntraday)), "feed.txt");
    // The state is made even when the file is missing, and the script looks for it again at each
    // request. A second call starts over without notifiers.
    state.emplace(script);
    return files::isFile(script);
}

void QXIDBRExit() {
    state.reset();
}

int QXFeedGetStampToken(int, const char* code) {
    // The stamp follows the number of ticks alone: 3 ticks give 4, 254 give 255, and 255 give 1
    // again. Rewriting a price in the file does not change it.
    const auto count = static_cast<int>(state->script.ticksOf(code).size());
    return count == 0 ? -1 : 1 + count % 255;  // never the 0 that callers start with
}

std::uint32_t QXFeedGetTimeStamp() {
    return Time::now().word();
}

QXFeedData* QXFeedCollectData(int, const char* code, int, int request, QXFeedContext* context, int count) {
    FeedRecords records = state->script.ticksOf(code);
    if (request == QXFeedLatest && !context)
        records = toLatestQuote(records);
    else if (request > 0)
        records = toBars(records, request);
    // Both ends belong to the range. Bars are made first, so a bar counts by its start and not by
    // the ticks in it.
    if (context)
        std::erase_if(records, [&](const FeedRecord& record) {
            return record.time < context->first || record.time > context->last;
        });
    // The newest records are kept: of 10 with a count of 3, the first 7 go. A negative count
    // leaves none, which gives a null answer.
    if (std::ssize(records) > count)
        records.erase(records.begin(), records.end() - std::max(count, 0));
    return records.empty() ? nullptr : new QXFeedData{std::move(records)};
}

int QXFeedGetDataVectorSize(QXFeedData* data) {
    return static_cast<int>(data->records.size());
}

int QXFeedGetDataVector(QXFeedData* data, int field, int, QXFeedContext*, void* values, Time* times,
                        int count) {
    count = std::min(count, QXFeedGetDataVectorSize(data));
    for (int index = 0; index < count; ++index) {
        const FeedRecord& record = data->records[static_cast<std::size_t>(index)];
        // Times and floats both travel as 32-bit words, so one copy below serves either kind of
        // field.
        const std::uint32_t word =
            field == QXFeedTime ? record.time.word() : std::bit_cast<std::uint32_t>(valueOf(record, field));
        if (values)
            std::memcpy(static_cast<std::uint32_t*>(values) + index, &word, sizeof word);
        if (times)
            times[index] = record.time;
    }
    return count;
}

int QXFeedDiscardData(QXFeedData* data) {
    delete data;
    return 1;
}

int QXFeedUpdateData() {
    return 1;
}

int QXFeedOpenNotifier(int) {
    // Numbers start at 1 and are not used again before the next QXIDBRInit.
    return *state->notifiers.insert(++state->lastNotifier).first;
}

int QXFeedCloseNotifier(int notifier) {
    std::erase_if(state->registrations,
                  [&](const Registration& entry) { return entry.notifier == notifier; });
    return state->notifiers.erase(notifier) > 0;
}

int QXFeedNotify(int notifier, int feed, const char* code, QXFeedCallback callback, std::intptr_t first,
                 std::intptr_t second) {
    if (!state->notifiers.contains(notifier))
        return 0;
    // Taking the stamp now means that ticks already in the file cause no callback.
    state->registrations.push_back(
        {notifier, code, callback, first, second, QXFeedGetStampToken(feed, code)});
    return notifier;
}

int QXFeedStopNotify(int notifier, std::intptr_t first, int) {
    return std::erase_if(state->registrations, [&](const Registration& entry) {
               return entry.notifier == notifier && entry.first == first;
           }) > 0;
}

int QXFeedKickNotifier(int notifier) {
    int checked = 0;
    for (Registration& entry : state->registrations) {
        if (notifier != -1 && entry.notifier != notifier)
            continue;
        ++checked;
        const int token = QXFeedGetStampToken(0, entry.code.c_str());
        // The new stamp is stored before the callback runs, so a change is reported once to each
        // registration. The callback must leave the registrations alone, as the loop is still
        // walking them.
        if (std::exchange(entry.token, token) != token)
            entry.callback(entry.first, entry.second);
    }
    return checked;
}
