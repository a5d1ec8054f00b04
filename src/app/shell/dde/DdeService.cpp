/*
 * Turns a client's line into a message, and a message into the one line that answers it. A
 * conversation starts with an Initiate that names a known service and topic; the caller keeps that
 * topic and passes it in with every later message. From then on a price request is met from the
 * feed or the database, and an Execute is handed to the verbs, whose result number goes back in
 * the acknowledgement.
 */
#include "app/shell/dde/DdeService.h"

#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/shell/dde/DdeTexts.h"
#include "app/shell/dde/DdeVerbs.h"
#include "app/shell/frame/KelmarView.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::dde {
namespace {

// Success is "ACK 0", and an unknown item in an Execute is "NAK 1". A refusal outside Execute
// carries no code of its own and reads "NAK 0".
std::string acknowledgement(bool accepted, Result code = Result::Done) {
    return formatText("%s %d", accepted ? "ACK" : "NAK", code);
}

float latestPrice(AppContext& context, std::string_view code) {
    LatestQuote quote;
    FeedToken token{};
    // The feed comes first; the close of the last stored record stands in when it has no defined
    // price. With neither, the undefined value itself goes into the DATA line.
    if (context.feed().getLatestQuote(code, quote, token) == FeedStatus::Ok && isDefined(quote.last))
        return quote.last;
    const auto record = lastPriceRecord(code, context);
    return record ? record->close : undefinedFloat;
}

}  // namespace

Message Message::parse(std::string_view line) {
    using enum MessageKind;
    constexpr std::pair<std::string_view, MessageKind> words[] = {
        {"INITIATE", Initiate}, {"REQUEST", Request}, {"EXECUTE", Execute},     {"ADVISE", Advise},
        {"UNADVISE", Unadvise}, {"POKE", Poke},       {"TERMINATE", Terminate},
    };
    // The database would take a zero byte for the end of a code.
    if (line.find('\0') != line.npos)
        return {};
    const auto [first, rest] = splitAtFirst(line, ' ');
    for (const auto& [word, kind] : words) {
        if (equalNoCase(first, word))
            return {kind, std::string(rest)};
    }
    return {};
}

std::string Service::answer(const Message& message, Topic& topic) {
    using enum MessageKind;
    if (topic == Topic::None && message.kind == Initiate) {
        topic = initiate(message.text);
        return acknowledgement(topic != Topic::None);
    }
    // Before a topic is set, only a Terminate is accepted. Afterwards a second Initiate falls
    // through to the refusal at the end, so a topic never changes.
    if (topic == Topic::None)
        return acknowledgement(message.kind == Terminate);

    switch (message.kind) {
    case Request:
        if (topic == Topic::Price)
            return formatText("DATA %s\t%f", message.text, latestPrice(frame_.context(), message.text));
        break;
    case Execute: {
        const Result result = execute(frame_, message.text);
        return acknowledgement(result == Result::Done, result);
    }
    case Advise:  // no data ever follows, so there is no link to keep
    case Unadvise:
    case Poke:
    case Terminate: return acknowledgement(true);
    case Initiate:
    case Invalid: break;
    }
    return acknowledgement(false);
}

Topic Service::initiate(std::string_view serviceAndTopic) {
    constexpr std::pair<TextId, Topic> topics[] = {{Text::DdePriceTopic, Topic::Price},
                                                   {Text::DdeCommandTopic, Topic::Command},
                                                   {Text::DdeOperatorsTopic, Topic::OperatorList}};
    const auto [service, wanted] = splitAtFirst(serviceAndTopic, ' ');
    if (!equalNoCase(service, text(Text::DdeChartService)) &&
        !equalNoCase(service, text(Text::DdeProgramService)))
        return Topic::None;
    for (const auto& [name, topic] : topics) {
        if (equalNoCase(wanted, text(name)))
            return topic;
    }
    // Reached only when the service name was ours, so a client looking for another service is
    // refused without a box.
    reportUnknownTopic();
    return Topic::None;
}

// The client is not kept waiting for the user, and cannot pile boxes up.
void Service::reportUnknownTopic() {
    if (std::exchange(reporting_, true))
        return;
    // The flag stays set until the user has closed the box. Until then further unknown topics
    // raise no second one, and the server does not count this box as the user being busy.
    VNotifier::post(frame_.handle(), [this] {
        showMessage(Text::DdeUnknownTopic);
        reporting_ = false;
    });
}

}  // namespace morvalen::dde
