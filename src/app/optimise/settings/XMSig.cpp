/*
 * Holds the choices for a signal scan, moves them between the ini section and the fields, and
 * carries out script statements on them. Construction loads the fields first and builds the jobs
 * second, because job building depends on `useSet`. A statement is offered to the shared words of
 * XParOptBase before the words known here, and an empty one starts the scan. `timeUnit` is the
 * switch that the times and lengths share: 0 selects the daily pair, another value the intraday
 * pair, so a script that changes the scale has to do so before it sets a time or a length.
 */
#include "app/optimise/settings/XMSig.h"

#include "app/host/AppContext.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/jobs/XMSigPresentation.h"
#include "app/optimise/run/Runs.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view msig = "MSIG";

// An empty value gives the fallback, while a stored 0 stays 0. Only the first 80 characters are
// parsed.
float readFloat(const IniFile& ini, std::string_view key, float fallback) {
    const std::string value = ini.getString(msig, key);
    return value.empty() ? fallback : static_cast<float>(leadingDouble(value.substr(0, 80)));
}

/// Today, or tomorrow from 16:00 on, moved past a weekend.
Time defaultSignalDay(Time now) {
    Time day = now.dateOnly();
    if (now.getHour() >= 16)
        day = day.add(TimeUnit::Days, 1);
    // Days count from Monday as 0. The hour is handled first so that its extra day is itself moved
    // past the weekend: Friday at 17:00 becomes Saturday (5) and then Monday.
    if (day.weekday() == 5)
        day = day.add(TimeUnit::Days, 2);
    else if (day.weekday() == 6)
        day = day.add(TimeUnit::Days, 1);
    return day;
}

/// Now with the seconds cleared and the minutes raised to the next multiple of 10.
Time defaultIntradayStart(Time now) {
    Time start = Time::dateTime(now.getYear(), now.getMonth(), now.getDay(), now.getHour(), 0);
    // The division drops the last digit, so 14:37 gives 14:00 plus 40 minutes, and 14:40 gives
    // 14:50, a full step ahead. From minute 50 on, 60 minutes are added, which leads into the next
    // hour.
    return start.add(TimeUnit::Minutes, (now.getMinute() / 10 + 1) * 10);
}

}  // namespace

// Both calls stand in the body, where the object already counts as an XMSig, so `buildJobs`
// reaches the `makeJob` of this class.
XMSig::XMSig(AppContext& context, OptimiseHost& host) : XParOptBase(context, JobKind::Signals), host_(host) {
    XMSig::load();
    buildJobs();
}

std::unique_ptr<XOptPresBase> XMSig::makeJob(std::unique_ptr<XPresentation> presentation,
                                             SignalPositions signals) {
    return std::make_unique<XMSigPresentation>(*this, std::move(presentation), signals);
}

void XMSig::load() {
    XParOptBase::load();
    const IniFile& ini = context().ini();
    // The base class lets 0 to 3 through, but a scan knows only daily (0) and intraday (3), so 1
    // and 2 become daily.
    if (timeUnit != 0 && timeUnit != 3)
        timeUnit = 0;
    const Time now = Time::now();

    const auto stored = ini.find(msig, "Start");
    const Time day = stored ? Time::parse(*stored) : Time();
    // Only dates are compared, so a stored today is kept, even after 16:00 when the default would
    // be a later day. A past, unreadable or missing day gives way to the default.
    start = stored && day.isValid() && !day.isUndefined() && !(day.dateOnly() < now.dateOnly())
                ? day
                : defaultSignalDay(now);
    length = ini.getInt(msig, "Length", 1);
    lengthIntraday = ini.getInt(msig, "LengthIDB", 1);
    minutes = ini.getInt(msig, "Minutes", 5);

    const auto storedIntraday = ini.find(msig, "StartIDB");
    const Time moment = storedIntraday ? Time::parse(*storedIntraday) : Time();
    // Here the full moment counts: a start earlier today has passed and is replaced, and a date
    // without a time of day is not accepted.
    startIntraday = storedIntraday && moment.isValid() && moment.hasTimeOfDay() && !(moment < now)
                        ? moment
                        : defaultIntradayStart(now);

    buy = ini.getInt(msig, "Buy", 1) != 0;
    buyInterval = readFloat(ini, "BuyInterval", 5);
    sell = ini.getInt(msig, "Sell", 1) != 0;
    sellInterval = readFloat(ini, "SellInterval", 5);
    absStep = ini.getInt(msig, "AbsStep", 1) != 0;
    step = readFloat(ini, "Step", 0.5f);
    percentStep = readFloat(ini, "PercentStep", 0.2f);
    nameInComment = ini.getInt(msig, "NameInC", 1) != 0;
    buySellInComment = ini.getInt(msig, "BuySellInC", 1) != 0;
    best = ini.getInt(msig, "Best", 0) != 0;
}

bool XMSig::save() {
    const bool common = XParOptBase::save();
    // `common` is tested after the update, so this section is written even if the shared part
    // failed; the result is true only if both succeeded.
    return context().ini().update([&](IniDocument& document) {
        const auto flag = [&](std::string_view key, bool value) {
            document.set(msig, key, value ? "1" : "0");
        };
        const auto real = [&](std::string_view key, float value) {
            document.set(msig, key, formatText("%f", value));
        };
        const auto whole = [&](std::string_view key, int value) {
            document.set(msig, key, std::to_string(value));
        };
        flag("Buy", buy);
        real("BuyInterval", buyInterval);
        flag("Sell", sell);
        real("SellInterval", sellInterval);
        flag("AbsStep", absStep);
        real("Step", step);
        real("PercentStep", percentStep);
        document.set(msig, "Start", start.formatDate());
        whole("Length", length);
        // Written with its time of day, because `load` turns away a `StartIDB` that lacks one.
        document.set(msig, "StartIDB", startIntraday.format());
        whole("LengthIDB", lengthIntraday);
        whole("Minutes", minutes);
        flag("NameInC", nameInComment);
        flag("BuySellInC", buySellInComment);
        flag("Best", best);
        return true;
    }) && common;
}

void XMSig::setWatchLength(int count) {
    (timeUnit != 0 ? lengthIntraday : length) = count;
}

// The daily length includes the first day: 3 from a Monday ends on Wednesday, and 1 or less ends
// on the start itself. Intraday the whole span is added, so 3 times 5 minutes from 10:00 ends at
// 10:15.
Time XMSig::watchEnd() const {
    if (timeUnit != 0)
        return startIntraday.add(TimeUnit::Minutes, (minutes == 0 ? 5 : minutes) * lengthIntraday);
    return length > 1 ? start.add(TimeUnit::Days, length - 1) : start;
}

CommandResult XMSig::runAutopilotCommand(std::string_view commandText) {
    // With `best` set no chosen model is needed, but there must be an object in either case. The
    // table is asked for only when the run succeeded and finished and `toTable` is on.
    if (trimmed(commandText).empty()) {
        if (!best && !getChosen(0))
            tell(text(Text::NoModelsChosen));
        else if (objectCount() == 0)
            tell(text(Text::NoObjectsChosen));
        else if (runSignals(*this) && runFinished && toTable)
            return CommandResult::TableWanted;
        return CommandResult::Done;
    }
    const std::vector<std::string> fields = splitCommand(commandText);
    if (fields.empty())
        return CommandResult::Done;
    const std::span<const std::string> arguments = std::span(fields).subspan(1);
    if (const CommandResult common = runCommonCommand(fields.front(), arguments);
        common != CommandResult::UnknownWord)
        return common;
    // This list decides which words reach `runWord`. A word added there must be added here too, or
    // it is answered with `UnknownWord`.
    static constexpr std::string_view words[] = {"TIME",           "TABLE",         "GUARDLENGTH", "COMMENT",
                                                 "MODELINCOMMENT", "TYPEINCOMMENT", "BUY",         "SELL",
                                                 "STEP%",          "STEPABS",       "USEBEST"};
    if (std::ranges::none_of(words, [&](std::string_view word) { return equalNoCase(word, fields.front()); }))
        return CommandResult::UnknownWord;
    runWord(fields.front(), arguments);
    return CommandResult::Done;
}

void XMSig::runWord(std::string_view word, std::span<const std::string> arguments) {
    const auto is = [&](std::string_view candidate) { return equalNoCase(word, candidate); };
    const bool given = !arguments.empty();
    const std::string argument = given ? arguments[0] : std::string();
    // A missing argument counts as 1, so bare TABLE, MODELINCOMMENT and TYPEINCOMMENT switch on,
    // and bare GUARDLENGTH sets 1.
    const int count = given ? leadingInt(argument) : 1;
    const double number = leadingDouble(argument);

    if (is("TIME")) {
        const Time time = Time::parse(argument);
        if (!given || time.isUndefined() || !time.isValid())
            return tell(formatText("%s - \"%s\"", text(Text::BadTime), argument));
        (timeUnit == 0 ? start : startIntraday) = time;
    } else if (is("TABLE")) {
        toTable = count > 0;
    } else if (is("GUARDLENGTH")) {
        if (count > 0)
            setWatchLength(count);
    } else if (is("COMMENT")) {
        comment = argument;
    } else if (is("MODELINCOMMENT")) {
        nameInComment = count > 0;
    } else if (is("TYPEINCOMMENT")) {
        buySellInComment = count > 0;
    } else if (is("USEBEST")) {
        // `front` needs a non-empty string, which holds because `splitCommand` drops empty fields.
        best = !given || argument.front() != '0';
    } else if (!given) {
        // The words below need a number; a bare BUY or STEP% ends here and changes nothing.
        tell(formatText(text(Text::BadNumber), argument));
    } else if (is("BUY") || is("SELL")) {
        (is("BUY") ? buy : sell) = number > 0;
        // BUY,3 switches buying on with interval 3, while BUY,0 switches it off and keeps the
        // interval.
        if (number > 0)
            (is("BUY") ? buyInterval : sellInterval) = static_cast<float>(number);
    } else if (is("STEP%")) {
        // STEP% and STEPABS set one switch from opposite sides: a positive number selects its own
        // kind of step, and 0 or less selects the other kind with the size it already has.
        absStep = !(number > 0);
        if (number > 0)
            percentStep = static_cast<float>(number);
    } else if (is("STEPABS")) {
        absStep = number > 0;
        if (number > 0)
            step = static_cast<float>(number);
    }
}

}  // namespace morvalen
