/*
 * Keeps the settings of a parameter optimisation and moves them between the ini section, the
 * fields and the script words. The constructor loads the settings, builds the jobs and then fills
 * the profit test. Script text is offered to the shared words of the base class first and to
 * `runWord` afterwards, which reports a refused argument through `tell`. The kind of profit is
 * held twice, in `typeOfProfit` and in `profitTest.mode`, so a change belongs in
 * `setTypeOfProfit`, which sets both.
 */
#include "app/optimise/settings/XParOpt.h"

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/run/Runs.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// The fallback covers a missing key as well as text that gives no valid date. Characters after the
// 40th are ignored.
Time readDate(const IniFile& ini, std::string_view key, Time fallback) {
    const auto value = ini.find("OPT", key);
    const Time parsed = value ? Time::parse(value->substr(0, 40)) : Time();
    return value && parsed.isValid() ? parsed : fallback;
}

/// The message, " - " and the argument in double quotes.
std::string rejected(const TextId& message, std::string_view argument) {
    return formatText("%s - \"%s\"", text(message), argument);
}

}  // namespace

XParOpt::XParOpt(AppContext& context, OptimiseHost& host)
    : XParOptBase(context, JobKind::Optimisation), host_(host) {
    // The base constructor could not do this work, since a virtual call made there would not yet
    // reach the `makeJob` of this class.
    XParOpt::load();
    buildJobs();
    profitTest.mode = typeOfProfit;
    profitTest.load(context.ini(), profitDefaults());
}

ProfitDefaults XParOpt::profitDefaults() const {
    return {.courtage = context().economicSettings().courtage, .interest = getInterestRate(context())};
}

std::unique_ptr<XOptPresBase> XParOpt::makeJob(std::unique_ptr<XPresentation> presentation,
                                               SignalPositions signals) {
    return std::make_unique<XOptPresentation>(*this, std::move(presentation), signals);
}

// A nonzero OPTSU opens the types 1 and 2; otherwise 0 is the only one. The key is read at each
// call, so `load` and the word TYPE follow the ini data as it stands.
int XParOpt::highestType() const {
    return context().ini().getInt("OPT", "OPTSU", 0) != 0 ? 2 : 0;
}

void XParOpt::load() {
    XParOptBase::load();
    const IniFile& ini = context().ini();
    type = ini.getInt("OPT", "Type", 0);
    // With OPTSU at 0 a stored 2 becomes 0; with it set, 2 stays and 3 becomes 0.
    if (type < 0 || (type > 0 && type > highestType()))
        type = 0;
    remNotOptable = ini.getInt("OPT", "RemNotOptable", 0) != 0;
    numberInTable = ini.getInt("OPT", "NumberInTable", 5);
    // A missing key gives 5, but a stored 0 or negative number gives 1. Bare TABLE relies on a
    // number above 0.
    if (numberInTable <= 0)
        numberInTable = 1;
    mean = ini.getInt("OPT", "Mean", 0) != 0;
    const int profit = ini.getInt("OPT", "TypeOfProfit", 0);
    // A number other than 1 reads as Normal, so an unknown one never becomes an enum value.
    typeOfProfit = profit == 1 ? ProfitMode::Yield : ProfitMode::Normal;
    start = readDate(ini, "Start", Time::date(1980, 1, 1));
    stop = readDate(ini, "Stop", Time::date(2099, 12, 31));
    minutes = ini.getInt("OPT", "Minutes", 5);
}

bool XParOpt::save() {
    const bool common = XParOptBase::save();
    // The section is written whether or not the shared part was saved, since `common` is tested
    // last.
    return context().ini().update([&](IniDocument& document) {
        document.set("OPT", "Type", std::to_string(type));
        document.set("OPT", "RemNotOptable", remNotOptable ? "1" : "0");
        document.set("OPT", "NumberInTable", std::to_string(numberInTable));
        document.set("OPT", "Mean", mean ? "1" : "0");
        document.set("OPT", "TypeOfProfit", std::to_string(static_cast<int>(typeOfProfit)));
        document.set("OPT", "Start", start.formatDate());
        document.set("OPT", "Stop", stop.formatDate());
        document.set("OPT", "Minutes", std::to_string(minutes));
        return true;
    }) && common;
}

// Setting only one of the two would leave the profit test in another mode than the one that `save`
// stores.
void XParOpt::setTypeOfProfit(ProfitMode mode) {
    typeOfProfit = mode;
    profitTest.mode = mode;
}

CommandResult XParOpt::runAutopilotCommand(std::string_view commandText) {
    // Models are checked before objects, and only the first lack is reported.
    if (trimmed(commandText).empty()) {
        if (!getChosen(0))
            tell(text(Text::NoModelsChosen));
        else if (objectCount() == 0)
            tell(text(Text::NoObjectsChosen));
        else if (runOptimisation(*this) && runFinished && toTable)
            return CommandResult::TableWanted;
        return CommandResult::Done;
    }
    const std::vector<std::string> fields = splitCommand(commandText);
    if (fields.empty())
        return CommandResult::Done;
    const std::span<const std::string> arguments = std::span(fields).subspan(1);
    // Shared words win, so a word below with the name of a shared one would never be reached.
    if (const CommandResult common = runCommonCommand(fields.front(), arguments);
        common != CommandResult::UnknownWord)
        return common;
    const auto is = [&](std::string_view word) { return equalNoCase(fields.front(), word); };
    // The names here must match the branches of `runWord`; one that is handled there but not
    // listed here never gets that far.
    const bool known = is("TIME") || is("TYPE") || is("PROFTYPE") || is("TABLE") || is("MEAN") ||
                       is("ERASE") || is("RESULT") || is("INTIME") || is("PROFITABLEDEALS") || is("DEALS");
    if (!known)
        return CommandResult::UnknownWord;
    runWord(fields.front(), arguments);
    return CommandResult::Done;
}

void XParOpt::runWord(std::string_view word, std::span<const std::string> arguments) {
    const auto is = [&](std::string_view candidate) { return equalNoCase(word, candidate); };
    const bool given = !arguments.empty();
    const std::string argument = given ? arguments[0] : std::string();
    const std::optional<std::string> second =
        arguments.size() > 1 ? std::optional(arguments[1]) : std::nullopt;
    // Bare MEAN and ERASE switch on, and only a leading 0 switches off. `given` is tested first
    // because `front` must not be called on an empty string.
    const auto startsWithZero = [&] { return given && argument.front() == '0'; };

    if (is("TIME")) {
        const Time from = Time::parse(argument);
        // With one date the present stop stays, and the new start is checked against it. Parsing
        // into locals means that a refused statement leaves the old period untouched.
        const Time to = second ? Time::parse(*second) : stop;
        if (!given || from.isUndefined() || !from.isValid())
            return tell(rejected(Text::BadTime, argument));
        if (second && (to.isUndefined() || !to.isValid()))
            return tell(rejected(Text::BadTime, *second));
        // Equal dates are refused too, since the start must lie strictly before the stop.
        if (!(from < to))
            return tell(text(Text::StartBeforeStop));
        start = from;
        stop = to;
    } else if (is("TYPE")) {
        // The size test also catches a missing argument before `argument[0]` is read. With OPTSU
        // at 0, "1" gives 1, which is above 0, and is refused.
        if (argument.size() != 1 || argument[0] < '0' || argument[0] - '0' > highestType())
            return tell(rejected(Text::BadType, argument));
        type = argument[0] - '0';
    } else if (is("PROFTYPE")) {
        if (!given || (argument[0] != '0' && argument[0] != '1'))
            return tell(rejected(Text::BadType, argument));
        setTypeOfProfit(argument[0] == '1' ? ProfitMode::Yield : ProfitMode::Normal);
    } else if (is("TABLE")) {
        // Bare TABLE switches the table on with the present number, TABLE,12 also makes the number
        // 12, and TABLE,0 switches the table off but keeps the number.
        const int count = given ? leadingInt(argument) : numberInTable;
        toTable = count > 0;
        if (count > 0)
            numberInTable = count;
    } else if (is("MEAN")) {
        mean = !startsWithZero();
    } else if (is("ERASE")) {
        remNotOptable = !startsWithZero();
    } else if (is("RESULT")) {
        if (!given)
            return tell(formatText(text(Text::BadNumber), argument));
        profitTest.minYield = static_cast<float>(leadingDouble(argument));
    } else if (is("INTIME") || is("PROFITABLEDEALS")) {
        if (!given)
            return tell(formatText(text(Text::BadPercent), argument, "0.0", "100.0"));
        (is("INTIME") ? profitTest.minIn : profitTest.profDeals) =
            static_cast<float>(leadingDouble(argument));
    } else if (is("DEALS")) {
        const int low = given ? leadingInt(argument) : 0;
        // The order of the two numbers does not matter: DEALS,20,5 gives 5 to 20. With one number
        // the present maximum serves as the other, so DEALS,30 while it is 10 gives 10 to 30. A
        // missing first number counts as 0 and is refused.
        const int high = second ? leadingInt(*second) : profitTest.maxDeals;
        if (low <= 0 || high <= 0)
            return tell(text(Text::DealsAboveZero));
        profitTest.minDeals = std::min(low, high);
        profitTest.maxDeals = std::max(low, high);
    }
}

}  // namespace morvalen
