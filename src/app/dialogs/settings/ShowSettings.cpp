/*
 * Lays out the settings dialog and ties its fields to the members of two records. ShowSettings
 * copies the records, each group function registers its fields and returns a piece of the
 * template, and the copies are written back only after OK. The fields and their conditions refer
 * to the copies, which must therefore live until run has returned. Calls inside braces are
 * evaluated from left to right, so the ids follow the order in which the fields are listed.
 */
#include "app/dialogs/settings/ShowSettings.h"

#include "app/dialogs/settings/BoundFields.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using namespace dlg;

constexpr int largestStoredNumber = 65535;

Item programGroup(BoundFields& fields, GeneralSettings& general) {
    // At exit 0 closes at once and 2 saves the workspace without a question; every other value asks, and
    // keeps its number unless the user chooses another way.
    constexpr int closeAtOnce = 0;
    constexpr int saveWithoutAsking = 2;
    // With 5 stored, the asking entry carries 5 and is the one selected at the start. With 0 or 2
    // stored it carries 1, so that it never shares a number with another entry.
    const int ask = general.confirmExit == closeAtOnce || general.confirmExit == saveWithoutAsking
                        ? 1
                        : general.confirmExit;
    const BoundFields::Choices atExit = {
        {"Fråga"_1252, ask}, {"Spara", saveWithoutAsking}, {"Spara inte", closeAtOnce}};
    return Group{
        "Program",
        {fields.checkBox("Öppna senaste arbetsyta vid start"_1252, general.loadLastProfile),
         fields.checkBox("Visa analytikern vid start", general.showAnalyst),
         fields.checkBox("Uppdatera intradagsdiagram", general.showUpdateIntraday),
         Form{fields.choice("Arbetsytan vid avslut:", general.confirmExit, atExit),
              fields.number("Största antal perioder:"_1252, general.maxVecLen, {1, largestStoredNumber})}}};
}

Item timeScaleGroup(BoundFields& fields, AnalysisSettings& analysis) {
    // The number in each pair is what the record holds. A stored number outside 0 to 3 leaves the
    // list without a selection and is kept unless the user picks an entry.
    const BoundFields::Choices periods = {{"Dag", 0}, {"Vecka", 1}, {"Månad"_1252, 2}, {"Intradag", 3}};
    return Group{"Tidsskala",
                 {Form{fields.choice("Standardskala:", analysis.stdPeriod, periods)},
                  fields.checkBox("Öppna presentationer i standardskalan"_1252, analysis.stdPeriodInPres),
                  fields.checkBox("Behåll presentationens egen skala"_1252, analysis.useModelStd)}};
}

Item databaseGroup(BoundFields& fields, GeneralSettings& general, AnalysisSettings& analysis) {
    // The numbers need not follow the order of the list: choosing the first entry stores 2000 and
    // the second stores 0, because choice goes by the pair and not by the position.
    const BoundFields::Choices languages = {{"Svenska", 2000}, {"Engelska", 0},  {"Danska", 4000},
                                            {"Franska", 6000}, {"Norska", 8000}, {"Finska", 10000}};
    return Group{
        "Databas",
        {fields.checkBox("Visa kurser utan splitjustering", analysis.loadDataRaw),
         fields.checkBox("Kontrollera databasen", general.checkDB),
         fields.checkBox("Synkronisera databasen", general.sync),
         Form{fields.choice("Språk:"_1252, general.language, languages),
              fields.number("Rensning av information:", general.clearInfoDB, {0, largestStoredNumber})}}};
}

Item objectInfoGroup(BoundFields& fields, GeneralSettings& general) {
    // The items are made first and put together at the end, because enableWhen can only find a
    // field that is already registered.
    const Item periodSwitch = fields.checkBox("Visa periodens utveckling", general.showPeriod);
    // Only the field of each date line goes into the grid, where the box beside it takes the place
    // of the label. The label still serves as the tip and in the complaint.
    const Item dates = Grid{Row{gap(12), fields.checkBox("Från årets början"_1252, general.startOfYear),
                                fields.date("Från och med:"_1252, general.startDate).field},
                            Row{nothing(), fields.checkBox("Till i dag", general.today),
                                fields.date("Till och med:", general.endDate).field}};
    // The date can be edited only while the period is shown and does not start with the year.
    // While it is greyed, a date that does not validate does not stop OK. The condition refers to
    // the caller's record, so it still holds after this function has returned.
    fields.enableWhen(general.startDate, [&] { return general.showPeriod && !general.startOfYear; });
    fields.enableWhen(general.endDate, [&] { return general.showPeriod && !general.today; });
    // The loop goes over pointers because enableWhen compares addresses: *option is the member
    // itself, whereas a copy of the bool would match no field.
    for (const bool* option : {&general.startOfYear, &general.today})
        fields.enableWhen(*option, [&] { return general.showPeriod; });

    const Item priceSwitch = fields.checkBox("Visa kurser", general.showPrice);
    const Item prices = Grid{
        Row{gap(12), fields.checkBox("Första"_1252, general.first),
            fields.checkBox("Högsta"_1252, general.high), fields.checkBox("Volym", general.volume)},
        Row{nothing(), fields.checkBox("Sista", general.last), fields.checkBox("Lägsta"_1252, general.low)}};
    // Greyed boxes keep their ticks, so switching the prices off and on again brings back the same
    // selection.
    for (const bool* option : {&general.first, &general.high, &general.volume, &general.last, &general.low})
        fields.enableWhen(*option, [&] { return general.showPrice; });

    return Group{
        "Objektinformation",
        {periodSwitch, dates, priceSwitch, prices,
         fields.checkBox("Visa senaste förändring i procent"_1252, general.latestProc),
         fields.checkBox("Visa senaste värde"_1252, general.latestVal),
         fields.checkBox("Visa P/E-tal", general.pe), fields.checkBox("Visa attribut", general.attribute),
         fields.checkBox("Färglägg värdena"_1252, general.color)}};
}

Item alarmGroup(BoundFields& fields, AnalysisSettings& analysis) {
    // The group has to be built before the condition is set, since building it is what registers
    // delAfterDays.
    const Group group{"Larmnivåer"_1252,
                      {fields.checkBox("Visa larmnivåer i diagram"_1252, analysis.showInCharts),
                       fields.checkBox("Rita larmlinjer breda och gula", analysis.glStyle),
                       fields.checkBox("Ta bort gamla larmnivåer"_1252, analysis.delOldSignals),
                       Form{fields.number("Efter antal dagar:", analysis.delAfterDays, {0, 32767})}}};
    // The number of days counts only while old levels are removed; otherwise it is greyed and
    // cannot hold up OK.
    fields.enableWhen(analysis.delAfterDays, [&] { return analysis.delOldSignals; });
    return group;
}

// The addition to the interest may be negative, down to -100, while the brokerage starts at 0. The
// instrument may be left empty, as its field accepts an empty code.
Item economyGroup(BoundFields& fields, AnalysisSettings& analysis) {
    return Group{"Vinsttest och optimering",
                 {Form{fields.instrument("Ränteobjekt:"_1252, analysis.interestObject),
                       fields.number("Räntetillägg (%):"_1252, analysis.interestAdd, {-100, 100}),
                       fields.number("Courtage (%):", analysis.courtage, {0, 100})}}};
}

Item optimalParametersGroup(BoundFields& fields, AnalysisSettings& analysis) {
    // The three lists are independent of each other, so the same type can be chosen in more than
    // one of them.
    const BoundFields::Choices types = {{"Egna", 1}, {"Kortsiktiga", 2}, {"Långsiktiga"_1252, 3}};
    return Group{"Optimala parametrar",
                 {Form{fields.choice("I första hand:"_1252, analysis.opt1, types),
                       fields.choice("I andra hand:", analysis.opt2, types),
                       fields.choice("I tredje hand:", analysis.opt3, types)},
                  fields.checkBox("Använd bara förstahandsvalet"_1252, analysis.failOnNoData)}};
}

}  // namespace

bool ShowSettings(GeneralSettings& general, AnalysisSettings& analysis) {
    // Boxes and lists write to their variables while the dialog is open, and a refused OK may have
    // written some typed values. With copies, a cancel only has to drop them.
    GeneralSettings newGeneral = general;
    AnalysisSettings newAnalysis = analysis;
    BoundFields fields;
    // The groups must be complete before run is called, because these calls fill the list of
    // fields that run binds to the controls.
    const Row groups{Column{programGroup(fields, newGeneral), timeScaleGroup(fields, newAnalysis),
                            databaseGroup(fields, newGeneral, newAnalysis)},
                     Column{objectInfoGroup(fields, newGeneral), alarmGroup(fields, newAnalysis)},
                     Column{economyGroup(fields, newAnalysis), optimalParametersGroup(fields, newAnalysis)}};
    if (!fields.run({"Inställningar"_1252, Column{groups, okCancelButtons()}}))
        return false;
    // Both records are replaced as a whole, whether or not the user changed anything in them.
    general = newGeneral;
    analysis = newAnalysis;
    return true;
}

}  // namespace morvalen
