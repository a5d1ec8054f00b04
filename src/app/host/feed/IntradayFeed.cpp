#include "app/host/feed/IntradayFeed.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/feed/FeedLibrary.h"
#include "base/DirectoryPath.h"
#include "platform/SharedLibrary.h"

namespace morvalen {

/// The entries that the library exports. All are null while the feed is not active.
struct IntradayFeedLib {
    SharedLibrary module;
    bool active = false;
    decltype(QXIDBRExit)* exit = nullptr;
    decltype(QXFeedGetStampToken)* stampToken = nullptr;
    decltype(QXFeedCollectData)* collect = nullptr;
    decltype(QXFeedDiscardData)* discard = nullptr;
    decltype(QXFeedGetDataVectorSize)* vectorSize = nullptr;
    decltype(QXFeedGetDataVector)* vector = nullptr;
    decltype(QXFeedOpenNotifier)* openNotifier = nullptr;
    decltype(QXFeedCloseNotifier)* closeNotifier = nullptr;
    decltype(QXFeedNotify)* notify = nullptr;
    decltype(QXFeedStopNotify)* stopNotify = nullptr;
    decltype(QXFeedKickNotifier)* kickNotifier = nullptr;

    void load(int session);
    [[nodiscard]] bool canCollect() const { return stampToken && collect && discard && vector; }

private:
    template <class Function>
    void bind(Function*& entry, const char* name) const {
        entry = module.function<Function>(name);
    }
};

namespace {

constexpr int primaryFeed = 0;
constexpr int everyNotifier = -1;
constexpr int notifierWithoutFeed = 1;

using Collected = std::unique_ptr<QXFeedData, decltype(QXFeedDiscardData)*>;

SharedLibrary findFeedLibrary() {
    const std::string file = findProgramFile(SharedLibrary::fileNameOf("qxidbdll"));
    return file.empty() ? SharedLibrary() : SharedLibrary(file);
}

int postFeedNotification(std::intptr_t number, std::intptr_t window) {
    const AppContext* const context = AppContext::running();
    if (context)
        context->frame().postToWindow(static_cast<std::uint32_t>(window), feedNotification, 0, number);
    return context != nullptr;
}

FeedStatus statusOf(bool succeeded) {
    return succeeded ? FeedStatus::Ok : FeedStatus::Failed;
}

LatestQuote readQuote(const IntradayFeedLib& library, QXFeedData* data) {
    const auto read = [&]<class Value>(QXFeedField field, Value missing, Time* time = nullptr) {
        Value value = missing;
        return library.vector(data, field, QXFeedLatest, nullptr, &value, time, 1) != 0 ? value : missing;
    };
    const auto readCount = [&](QXFeedField field) {
        const float count = read(field, undefinedFloat);
        return isDefined(count) ? truncateToInt(count) : LatestQuote::noCount;
    };
    LatestQuote quote;
    quote.last = read(QXFeedClose, undefinedFloat, &quote.time);
    quote.time = read(QXFeedTime, quote.time);
    quote.volume = readCount(QXFeedVolume);
    quote.high = read(QXFeedHigh, undefinedFloat);
    quote.low = read(QXFeedLow, undefinedFloat);
    quote.sell = read(QXFeedSell, undefinedFloat, &quote.feedTime);
    quote.buy = read(QXFeedBuy, undefinedFloat);
    quote.change = read(QXFeedChange, undefinedFloat);
    quote.first = read(QXFeedOpen, undefinedFloat);
    quote.openInterest = readCount(QXFeedOpenInterest);
    return quote;
}

FeedVectors readVectors(const IntradayFeedLib& library, QXFeedContext& context, int minutes) {
    const int held = library.vectorSize ? library.vectorSize(context.handle) : context.count;
    const int room = std::clamp(held, 0, context.count);
    FeedVectors vectors;
    vectors.times.resize(static_cast<std::size_t>(room));
    const auto read = [&](std::vector<float>& column, QXFeedField ofBar, QXFeedField ofTick, Time* times) {
        column.assign(vectors.times.size(), undefinedFloat);
        return library.vector(context.handle, minutes != 0 ? ofBar : ofTick, minutes, &context, column.data(),
                              times, room);
    };
    read(vectors.close, QXFeedClose, QXFeedTickPrice, vectors.times.data());
    const int count = read(vectors.open, QXFeedOpen, QXFeedTickPrice, vectors.times.data());
    read(vectors.high, QXFeedHigh, QXFeedTickSell, nullptr);
    read(vectors.low, QXFeedLow, QXFeedTickBuy, nullptr);
    read(vectors.volume, QXFeedVolume, QXFeedTickVolume, nullptr);

    vectors.times.resize(static_cast<std::size_t>(std::clamp(count, 0, room)));
    for (auto* column : {&vectors.close, &vectors.open, &vectors.high, &vectors.low, &vectors.volume})
        column->resize(vectors.times.size());
    return vectors;
}

}  // namespace

void IntradayFeedLib::load(int session) {
    module = findFeedLibrary();
    if (!module)
        return;
    bind(exit, "QXIDBRExit");
    const auto init = module.function<decltype(QXIDBRInit)>("QXIDBRInit");
    active = init && init(session) != 0;
    if (!active)
        return;
    bind(stampToken, "QXFeedGetStampToken");
    bind(collect, "QXFeedCollectData");
    bind(discard, "QXFeedDiscardData");
    bind(vectorSize, "QXFeedGetDataVectorSize");
    bind(vector, "QXFeedGetDataVector");
    bind(openNotifier, "QXFeedOpenNotifier");
    bind(closeNotifier, "QXFeedCloseNotifier");
    bind(notify, "QXFeedNotify");
    bind(stopNotify, "QXFeedStopNotify");
    bind(kickNotifier, "QXFeedKickNotifier");
}

IntradayFeed::IntradayFeed(int session) : library_(std::make_unique<IntradayFeedLib>()) {
    library_->load(session);
}

IntradayFeed::~IntradayFeed() {
    if (library_->exit)
        library_->exit();
}

bool IntradayFeed::isActive() const {
    return library_->active;
}

FeedStatus IntradayFeed::checkForNews(std::string_view code, FeedToken token) const {
    if (!library_->stampToken)
        return FeedStatus::NotAvailable;
    const bool same = library_->stampToken(primaryFeed, std::string(code).c_str()) == token;
    return same ? FeedStatus::Unchanged : FeedStatus::Ok;
}

FeedStatus IntradayFeed::getLatestQuote(std::string_view code, LatestQuote& quote, FeedToken& token) {
    if (!library_->canCollect())
        return FeedStatus::NotAvailable;
    const std::string item(code);
    const int stamp = library_->stampToken(primaryFeed, item.c_str());
    const Collected data(
        library_->collect(primaryFeed, item.c_str(), QXFeedAllFields, QXFeedLatest, nullptr, 1),
        library_->discard);
    if (!data)
        return FeedStatus::NotAvailable;
    quote = readQuote(*library_, data.get());
    token = static_cast<FeedToken>(stamp);
    return FeedStatus::Ok;
}

FeedStatus IntradayFeed::getLatestIfChanged(std::string_view code, LatestQuote& quote, FeedToken& token) {
    const FeedStatus news = checkForNews(code, token);
    return news == FeedStatus::Ok ? getLatestQuote(code, quote, token) : news;
}

FeedStatus IntradayFeed::collectVectors(std::string_view code, const FeedRequest& request,
                                        FeedVectors& vectors, FeedToken& token) {
    if (!library_->canCollect() || request.maxCount <= 0)
        return FeedStatus::NotAvailable;
    const std::string item(code);
    // Taken first, so that a tick which arrives during the collection still counts as news next time.
    const int stamp = library_->stampToken(primaryFeed, item.c_str());
    QXFeedContext context{request.last, request.first, request.maxCount};
    const int fields = request.minutes != 0 ? QXFeedBarFields : QXFeedTickFields;
    const Collected data(
        library_->collect(primaryFeed, item.c_str(), fields, request.minutes, &context, request.maxCount),
        library_->discard);
    if (!data)
        return FeedStatus::NotAvailable;
    context.handle = data.get();
    FeedVectors collected = readVectors(*library_, context, request.minutes);
    if (collected.times.empty())
        return FeedStatus::NotAvailable;
    vectors = std::move(collected);
    token = static_cast<FeedToken>(stamp);
    return FeedStatus::Ok;
}

FeedStatus IntradayFeed::collectIfChanged(std::string_view code, const FeedRequest& request,
                                          FeedVectors& vectors, FeedToken& token) {
    const FeedStatus news = checkForNews(code, token);
    return news == FeedStatus::Ok ? collectVectors(code, request, vectors, token) : news;
}

int IntradayFeed::openNotifier() {
    return library_->openNotifier ? library_->openNotifier(primaryFeed) : notifierWithoutFeed;
}

FeedStatus IntradayFeed::closeNotifier(int notifier) {
    return statusOf(!library_->closeNotifier || library_->closeNotifier(notifier) != 0);
}

FeedStatus IntradayFeed::notify(int notifier, std::string_view code, int number, std::uint32_t window) {
    return statusOf(library_->notify && library_->notify(notifier, primaryFeed, std::string(code).c_str(),
                                                         postFeedNotification, number, window) != 0);
}

FeedStatus IntradayFeed::stopNotify(int notifier, int number) {
    return statusOf(library_->stopNotify && library_->stopNotify(notifier, number, primaryFeed) != 0);
}

FeedStatus IntradayFeed::kickNotifier() {
    if (!library_->kickNotifier)
        return FeedStatus::NotAvailable;
    return statusOf(library_->kickNotifier(everyNotifier) != 0);
}

}  // namespace morvalen
