/*
 * Checks the settings of the optimisation and of the signal scan: how they are read from the ini
 * file and the object files, changed by autopilot commands, and saved again. Each test builds its
 * settings objects on one shared world, which holds the ini file, the clock, the workspace and the
 * messages shown. Construction reads the stored values, so a test writes files and sets the clock
 * before it builds the object. Commands answer with a result code, and refusals are seen as
 * messages.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/host/lists/Portfolio.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public testing::Test {
protected:
    const IniFile& ini() const { return world.app.context.ini(); }
    // Takes the messages away as it returns them, so each call sees just those that came after the
    // one before.
    std::vector<std::string> messages() { return world.app.world.takeMessages(); }

    test::OptimiseWorld world;
};

TEST_F(Settings, OptimisationValuesOutOfRangeReadAsTheirDefaults) {
    for (const auto& [key, value] :
         {std::pair{"Type", 2}, {"NumberInTable", 0}, {"TypeOfProfit", 5}, {"TimeUnit", 7}})
        ASSERT_TRUE(ini().setInt("OPT", key, value));
    // The object keeps what it read when it was built; the later change of OPTSU therefore needs a
    // new one to show.
    XParOpt settings(world.app.context, world);
    EXPECT_EQ(settings.type, 0) << "without OPTSU";
    EXPECT_EQ(settings.numberInTable, 1);
    EXPECT_EQ(settings.typeOfProfit, ProfitMode::Normal);
    EXPECT_EQ(settings.timeUnit, 0);

    ASSERT_TRUE(ini().setInt("OPT", "OPTSU", 1));
    EXPECT_EQ(XParOpt(world.app.context, world).type, 2);
}

TEST_F(Settings, OptimisationWordsChangeTheSettingsOrSayWhyNot) {
    XParOpt settings(world.app.context, world);
    // A command refused with a message still counts as done. The list returned belongs to this
    // command alone as long as earlier messages have been taken.
    const auto run = [&](std::string_view text) {
        EXPECT_EQ(settings.runAutopilotCommand(text), CommandResult::Done) << text;
        return messages();
    };
    settings.numberInTable = 4;
    // A 0 switches the table off and leaves the number of rows at 4 instead of setting it to 0.
    run("TABLE,0");
    EXPECT_FALSE(settings.toTable);
    EXPECT_EQ(settings.numberInTable, 4);
    run("TABLE");
    EXPECT_TRUE(settings.toTable);

    // The two limits may come in either order.
    EXPECT_THAT(run("DEALS,20,5"), IsEmpty());
    EXPECT_EQ(settings.profitTest.minDeals, 5);
    EXPECT_EQ(settings.profitTest.maxDeals, 20);
    // With a single number the other limit stays. The new 5 lies above the maximum of 3, so the
    // pair ends up as 3 to 5.
    settings.profitTest.maxDeals = 3;
    run("DEALS,5");
    EXPECT_EQ(settings.profitTest.minDeals, 3);
    EXPECT_EQ(settings.profitTest.maxDeals, 5);
    EXPECT_THAT(run("DEALS,0"), ElementsAre("Antal affärer måste vara > 0."_1252));

    EXPECT_THAT(run("TIME,2005-01-01,2004-01-01"), ElementsAre("Starttid måste vara före sluttid."_1252));
    EXPECT_THAT(run("TIME,x"), ElementsAre("Ogiltig tid. - \"x\""));
    EXPECT_THAT(run("TIME,2001-02-03"), IsEmpty());
    EXPECT_EQ(settings.start, Time::date(2001, 2, 3));
    EXPECT_THAT(run("TYPE,1"), ElementsAre("Felaktig typ. - \"1\""));
    // A missing argument is read as empty text, which is why the quotes hold nothing.
    EXPECT_THAT(run("INTIME"), ElementsAre("\"\" felatkigt. Ska vara [0.0 - 100.0]."));
    EXPECT_THAT(run("RESULT,abc"), IsEmpty());
    EXPECT_EQ(settings.profitTest.minYield, 0) << "text that is no number reads as 0";
    EXPECT_THAT(run("SCALE,m"), IsEmpty());
    EXPECT_EQ(settings.timeUnit, 2);
    // Commas without a word pass silently, unlike the unknown word below.
    EXPECT_THAT(run(",,,"), IsEmpty());
    EXPECT_EQ(settings.runAutopilotCommand("NOSUCHWORD"), CommandResult::UnknownWord);
    EXPECT_EQ(settings.runAutopilotCommand("end"), CommandResult::End);
}

TEST_F(Settings, ARunWithoutModelsOrObjectsSaysWhichUnderItsKindsCaption) {
    XParOpt optimisation(world.app.context, world);
    XMSig signals(world.app.context, world);
    const struct {
        XParOptBase& settings;
        bool withModel;
        bool best;
        std::string text;
        std::string caption;
    } cases[] = {
        {optimisation, false, false, "Inga modeller har valts.", "Optimering"},
        {optimisation, true, false, "Inga objekt har valts.", "Optimering"},
        {signals, false, false, "Inga modeller har valts.", "Morgondagens signaler"},
        {signals, false, true, "Inga objekt har valts.", "Morgondagens signaler"},  // the best models
    };
    // Objects are missing in each round, so the first and third cases show that models are checked
    // before them. With the best models asked for, none need be chosen and the check gets as far
    // as the objects.
    for (const auto& c : cases) {
        c.settings.clearChosen();
        if (c.withModel)
            c.settings.runAutopilotCommand("ADDMODELS,Kursband");
        signals.best = c.best;
        c.settings.clearObjects();
        // The empty command is what starts the run.
        EXPECT_EQ(c.settings.runAutopilotCommand(""), CommandResult::Done);
        // These messages are not taken away and pile up over the rounds, so the one from this run
        // is the last. back() needs at least one.
        ASSERT_FALSE(world.app.world.messages().empty());
        EXPECT_EQ(world.app.world.messages().back().text, c.text);
        EXPECT_EQ(world.app.world.messages().back().caption, c.caption);
    }
}

TEST_F(Settings, AModelNamedTwiceIsChosenOnce) {
    XParOpt settings(world.app.context, world);
    settings.clearChosen();
    // The first two names mean the same model, once with its group and once alone in small
    // letters. The unknown third one is reported without undoing the choice.
    settings.runAutopilotCommand("ADDMODELS,Kursband*Handelsmodeller,kursband,Ingen sådan"_1252);
    EXPECT_EQ(settings.countChosen(), 1);
    EXPECT_THAT(messages(), ElementsAre("Kunde inte lägga till Ingen sådan."_1252));
}

TEST_F(Settings, SignalTimesDefaultToTheNextTradingDayAndTenMinutes) {
    world.app.world.setTime({2024, 6, 14, 17, 0, 0});  // a Friday
    XMSig late(world.app.context, world);
    // At 17:00 the start moves on to the next trading day, past the weekend; at 10:55 further down
    // it stays on the same day.
    EXPECT_EQ(late.start, Time::date(2024, 6, 17));
    // The time is the next ten-minute mark after the clock: 17:00 gives 17:10, and 10:55 gives
    // 11:00.
    EXPECT_EQ(late.startIntraday, Time::dateTime(2024, 6, 14, 17, 10));

    world.app.world.setTime({2024, 6, 12, 10, 55, 0});
    ASSERT_TRUE(ini().setString("MSIG", "Start", "2024-06-01"));
    ASSERT_TRUE(ini().setInt("MSIG", "TimeUnit", 2));
    XMSig early(world.app.context, world);
    EXPECT_EQ(early.start, Time::date(2024, 6, 12)) << "a day before today is replaced";
    EXPECT_EQ(early.startIntraday, Time::dateTime(2024, 6, 12, 11, 0));
    EXPECT_EQ(early.timeUnit, 0) << "signals know days and intraday only";
}

TEST_F(Settings, SignalWordsChangeTheSettingsOrSayWhyNot) {
    XMSig settings(world.app.context, world);
    // A step of 0 per cent would not move the price: afterwards the absolute step applies and the
    // percentage reads 0.2, not 0.
    settings.runAutopilotCommand("STEP%,0");
    EXPECT_TRUE(settings.absStep);
    EXPECT_FLOAT_EQ(settings.percentStep, 0.2f);
    // Text that is no number reads as off.
    settings.runAutopilotCommand("BUY,abc");
    EXPECT_FALSE(settings.buy);
    settings.runAutopilotCommand("SCALE,M");
    // The single message also shows that the two commands above passed silently. The letter that
    // gives the optimisation its unit 2 is refused here, and the unit stays as it was.
    EXPECT_THAT(messages(), ElementsAre("Morgondagens signaler - \"M\""));
    EXPECT_EQ(settings.timeUnit, 0);
    settings.runAutopilotCommand("TIME,31 feb");
    EXPECT_THAT(messages(), ElementsAre("Ogiltig tid. - \"31 feb\""));
    settings.runAutopilotCommand("GUARDLENGTH,3");
    // The start counts as the first day, so a length of 3 ends two days later.
    EXPECT_EQ(settings.watchEnd(), settings.start.add(TimeUnit::Days, 2));
}

TEST_F(Settings, TheObjectsFileDecidesBetweenCodesAndLists) {
    const std::string list = world.app.addList("TVA.qxs", {"TROLL", "DRAKE"});
    // The file mixes a code with a list. It is read as codes, and the path of the list is kept as
    // an entry like the other.
    ASSERT_TRUE(files::save(path::join(world.app.context.folders().workspace, "OPTOBJS.TXT"),
                            "TROLL\r\n" + list + "\r\n"));
    XParOpt settings(world.app.context, world);
    EXPECT_FALSE(settings.useSet);
    EXPECT_EQ(settings.entries(), (std::vector<std::string>{"TROLL", list}));
}

TEST_F(Settings, WithoutAnObjectsFileTheFramesListIsChosenWhereverItLies) {
    ASSERT_TRUE(ini().setInt("OPT", "UseSet", 1));
    // No objects file is written here, so the choice falls back on the list of the frame. That
    // list is saved in a folder of its own, to show that its full path is used.
    const std::string folder = world.app.world.path("annan");
    ASSERT_TRUE(files::createFolders(folder));
    Portfolio& current = world.app.context.frame().objectList();
    current.setItems({"TROLL", "DRAKE"});
    ASSERT_TRUE(current.save(path::join(folder, "LISTA.qxs")));
    const XParOpt settings(world.app.context, world);
    EXPECT_TRUE(settings.useSet);
    EXPECT_EQ(settings.objectCount(), 2);
    EXPECT_EQ(settings.getObjectSet(), (std::vector<std::string>{"TROLL", "DRAKE"}));
}

TEST_F(Settings, TheObjectSetFollowsEveryChangeOfTheChosenLists) {
    const std::string two = world.app.addList("TVA.qxs", {"TROLL", "DRAKE"});
    const std::string three = world.app.addList("TRE.qxs", {"DRAKE", "100136", "TROLL"});
    XParOpt settings(world.app.context, world);
    // Cleared on both sides of the switch, so that the counts below start from no lists at all.
    settings.clearObjects();
    settings.setUseSet(true);
    settings.clearObjects();
    ASSERT_TRUE(settings.addObject(two));
    ASSERT_TRUE(settings.addObject(three));
    // The count adds up the lists, 2 + 3, while the set holds each code once: TROLL, DRAKE and
    // 100136.
    EXPECT_EQ(settings.objectCount(), 5);
    EXPECT_EQ(settings.getObjectSet().size(), 3u);
    // The list was added by its path and is removed by its file name. A set kept from the call
    // above would still hold 100136.
    settings.removeObject("TRE.qxs");
    EXPECT_EQ(settings.objectCount(), 2);
    EXPECT_EQ(settings.getObjectSet().size(), 2u);
}

TEST_F(Settings, ListsBecomeAtMostAThousandCodes) {
    std::vector<std::string> first, second;
    for (int i = 0; i < 800; ++i)
        first.push_back(formatText("A%d", i));
    for (int i = 0; i < 600; ++i)
        second.push_back(formatText("B%d", i));
    XParOpt settings(world.app.context, world);
    settings.clearObjects();
    settings.setUseSet(true);
    settings.clearObjects();
    ASSERT_TRUE(settings.addObject(world.app.addList("A.qxs", first)));
    ASSERT_TRUE(settings.addObject(world.app.addList("B.qxs", second)));
    // File names are enough to pick the lists, in capitals or small letters.
    const std::string selected[] = {"a.qxs", "B.qxs"};
    settings.setUseSet(false, selected);
    // Of the 1400 different codes the first 1000 remain: all 800 from A and 200 from B, which end
    // with B199.
    EXPECT_EQ(settings.objectCount(), 1000);
    EXPECT_EQ(settings.entries().back(), "B199");
}

/// The settings file and the files of the chosen objects and models, as they stand.
std::string savedFiles(AppContext& context) {
    std::string all;
    // The empty name stands for the ini file. A file that cannot be read leaves a mark in the
    // text, so one that appears or vanishes between two saves shows up as a difference.
    for (const char* name : {"", "OPTPRES.TXT", "OPTOBJS.TXT", "MSIGPRES.TXT", "MSIGOBJS.TXT"}) {
        const std::string path = *name ? path::join(context.folders().workspace, name) : context.ini().path();
        all += files::read(path).value_or(std::string("(none) ") + name) + "\n--\n";
    }
    return all;
}

// The parameter hides the fixture of the same name. It cannot be deduced from a lambda, so callers
// have to write it out.
template <typename Settings>
void expectComesBackTwice(test::OptimiseWorld& world, const std::function<void(Settings&)>& change) {
    {
        // The block ends the life of this object before the files are read; the ones below start
        // from what it saved.
        Settings settings(world.app.context, world);
        settings.clearObjects();
        ASSERT_TRUE(settings.addObject("TROLL"));
        ASSERT_TRUE(settings.addObject("DRAKE"));
        settings.clearChosen();
        ASSERT_TRUE(settings.chooseJob("Kursband - Handelsmodeller"));
        change(settings);
        ASSERT_TRUE(settings.save());
    }
    const std::string written = savedFiles(world.app.context);
    // Without this, files that were all missing would compare as equal and prove nothing.
    ASSERT_THAT(written, testing::HasSubstr("Kursband - Handelsmodeller"));
    // Both passes compare with the first save. One shows a value that is lost in loading, the
    // second a value that drifts a little each time.
    for (int pass = 0; pass < 2; ++pass) {
        Settings loaded(world.app.context, world);
        ASSERT_TRUE(loaded.save());
        EXPECT_EQ(savedFiles(world.app.context), written) << "pass " << pass;
    }
}

TEST_F(Settings, BothKindsComeBackByteForByte) {
    // Signal times that have passed are replaced on loading, so the clock stands before the 13 and
    // 20 June used below.
    world.app.world.setTime({2024, 6, 12, 10, 55, 0});
    expectComesBackTwice<XParOpt>(world, [](XParOpt& settings) {
        settings.timeUnit = 3;
        settings.minutes = 15;
        settings.numberInTable = 40;
        settings.mean = true;
        settings.start = Time::date(2001, 2, 3);
        settings.stop = Time::date(2010, 11, 12);
        settings.toTable = false;
        settings.profitTest.minYield = 12.5;
        settings.profitTest.buyPriceAlt = 4;
    });
    expectComesBackTwice<XMSig>(world, [](XMSig& settings) {
        settings.timeUnit = 3;
        settings.start = Time::date(2024, 6, 20);
        settings.startIntraday = Time::dateTime(2024, 6, 13, 9, 30);
        settings.length = 7;
        settings.buyInterval = 12.25f;
        settings.sell = false;
        settings.absStep = false;
        // This number has no exact binary form, so its text must be precise enough to give the
        // same text again.
        settings.percentStep = 0.35f;
        settings.best = true;
        settings.nameInComment = false;
    });
}

}  // namespace
}  // namespace morvalen
