/*
 * Plays a user at the parameter optimisation dialog and checks what the dialog shows, enables,
 * refuses and stores. A dialog test first puts its starting state into the world's settings
 * through a short-lived XParOpt, then hands over a step that is queued before the dialog opens and
 * acts while it is open. The step ends by closing the dialog, with cancel or with an OK that is
 * accepted. What must outlast the dialog is either copied out by the step or read back afterwards
 * from the same context. The last test needs no dialog and checks the formatting of counts
 * directly.
 */
#include <gmock/gmock.h>

#include <clocale>

#include "OptimiseWorld.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/optimise/dialogs/XParOptDialog.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/settings/XParOpt.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Id = XParOptDialog::Id;
using Common = XParOptBaseDialog::Id;
using testing::ElementsAre;
using testing::IsEmpty;

// The default settings already list this model: tests that save only objects still find it in the
// dialog.
constexpr std::string_view model = "Kursband - Handelsmodeller";

class ParOptDialog : public testing::Test {
protected:
    // TVA and TVB share one name on purpose. The dialog lists objects by name, so only their codes
    // tell the two apart.
    ParOptDialog() {
        world.app.addInstrument("AAA", "Alfa");
        world.app.addInstrument("TVA", "Tvilling");
        world.app.addInstrument("TVB", "Tvilling");
        world.app.addInstrument("DDD", "Delta");
    }

    /// As if the last run had chosen them.
    void chooseBefore(std::initializer_list<std::string_view> codes) {
        // This object serves only to write the settings; the dialog loads them again from the
        // context. The chosen models are left alone, so the default one stays listed.
        XParOpt settings(world.app.context, world);
        settings.clearObjects();
        for (const std::string_view code : codes)
            settings.addObject(code);
        ASSERT_TRUE(settings.save());
    }

    // The step must be queued first, because runParOptDialog returns only when the dialog has
    // closed. The result is 0 after a cancel and 1 after an accepted OK.
    int run(std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        return runParOptDialog(nullptr, world);
    }

    std::vector<std::string> messages() { return world.app.world.takeMessages(); }

    test::OptimiseWorld world;
    test::User user;
};

// The saved order DDD, TVB, AAA, TVA is shown sorted by name as Alfa (AAA), Delta (DDD), Tvilling
// (TVB), Tvilling (TVA). Namesakes keep their saved order, so the first Tvilling is TVB although
// TVA comes first by code.
TEST_F(ParOptDialog, RemovingNamesakesKeepsTheRightCodesAndSelectsTheNextEntry) {
    chooseBefore({"DDD", "TVB", "AAA", "TVA"});
    std::vector<std::string> left;
    EXPECT_EQ(run([&](VDialog& dialog) {
                  EXPECT_THAT(user.itemsOf(dialog, Common::Objects),
                              ElementsAre("Alfa", "Delta", "Tvilling", "Tvilling"));
                  EXPECT_EQ(user.textOf(dialog, Common::ObjectKind), " &Objekt / Listor <4>");
                  user.choose(dialog, Common::Objects, "Delta");
                  // Shift extends the selection from Delta to the first entry with this text,
                  // which is TVB. The second Tvilling stays outside the range.
                  user.choose(dialog, Common::Objects, "Tvilling", Key::Shift);
                  user.click(dialog, Common::RemoveObjects);
                  EXPECT_THAT(user.itemsOf(dialog, Common::Objects), ElementsAre("Alfa", "Tvilling"));
                  EXPECT_EQ(user.textOf(dialog, Common::ObjectKind), " &Objekt / Listor <2>");
                  auto& self = static_cast<XParOptDialog&>(dialog);
                  // The codes are copied while the dialog is still open. The item texts could not
                  // show which of the two namesakes was removed.
                  left = self.settings()->entries();
                  EXPECT_EQ(user.selectedItemOf(dialog, Common::Objects), "Tvilling")
                      << "the entry after the removed ones, now the last";
                  user.click(dialog, cancelId);
              }),
              0);
    // The entries came in the order of the file; the second Tvilling, which was sorted after the first,
    // stays.
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(left[0], "AAA");
    EXPECT_EQ(left[1], "TVA") << "the namesake that was not selected";
}

TEST_F(ParOptDialog, APlainClickSelectsOneObjectAndCtrlAddsAnother) {
    chooseBefore({"AAA", "DDD", "TVA"});
    run([&](VDialog& dialog) {
        user.choose(dialog, Common::Objects, "Alfa");
        user.choose(dialog, Common::Objects, "Delta");
        EXPECT_EQ(user.selectedItemOf(dialog, Common::Objects), "Delta");
        user.choose(dialog, Common::Objects, "Tvilling", Key::Ctrl);
        // Removing makes the whole selection visible: had the second plain click kept Alfa, the
        // list would now be empty, and had Ctrl dropped Delta, Delta would still be there.
        user.click(dialog, Common::RemoveObjects);
        EXPECT_THAT(user.itemsOf(dialog, Common::Objects), ElementsAre("Alfa"));
        user.click(dialog, cancelId);
    });
}

TEST_F(ParOptDialog, ListsShowByFileNameAndGiveWayToTheObjectsOfTheFirstList) {
    const std::string two = world.app.addList("TVA.qxs", {"TVA", "DDD"});
    const std::string three = world.app.addList("TRE.qxs", {"AAA", "TVB", "DDD"});
    {
        XParOpt settings(world.app.context, world);
        // With the set in use the entries are list files instead of instrument codes, and the
        // dialog opens with ObjectKind unchecked.
        settings.setUseSet(true);
        settings.clearObjects();
        ASSERT_TRUE(settings.addObject(two));
        ASSERT_TRUE(settings.addObject(three));
        ASSERT_TRUE(settings.save());
    }
    run([&](VDialog& dialog) {
        EXPECT_FALSE(user.isChecked(dialog, Common::ObjectKind));
        EXPECT_THAT(user.itemsOf(dialog, Common::Objects), ElementsAre("TRE.qxs", "TVA.qxs"));
        // The count is 2 + 3 = 5 members. Delta is in both lists and counts twice.
        EXPECT_EQ(user.textOf(dialog, Common::ObjectKind), " &Objekt / Listor <5>") << "the objects of both";
        // The objects come from TVA.qxs, which was added first although it is shown second.
        // TRE.qxs would have given three entries.
        user.click(dialog, Common::ObjectKind);
        EXPECT_THAT(user.itemsOf(dialog, Common::Objects), ElementsAre("Delta", "Tvilling"))
            << "none was selected: the first list's";
        EXPECT_EQ(user.textOf(dialog, Common::ObjectKind), " &Objekt / Listor <2>");
        user.click(dialog, cancelId);
    });
}

TEST_F(ParOptDialog, OnlySelectedModelsCountAndRun) {
    chooseBefore({"AAA", "DDD", "TVA"});
    double perObject = 0;
    {
        // This block only measures how many combinations the model has for one object. The
        // settings are not saved here, so the dialog still opens with what chooseBefore wrote.
        // Clearing first makes the chosen job number 0, which the cast below relies on.
        XParOpt settings(world.app.context, world);
        settings.clearChosen();
        ASSERT_TRUE(settings.chooseJob(model));
        perObject = static_cast<const XOptPresentation*>(settings.getChosen(0))->GetCombinations();
    }
    ASSERT_GT(perObject, 0);
    EXPECT_EQ(run([&](VDialog& dialog) {
                  EXPECT_THAT(user.itemsOf(dialog, Common::Models), ElementsAre(model));
                  EXPECT_EQ(user.textOf(dialog, Common::ModelsLabel), "Modeller: <1>");
                  EXPECT_EQ(user.textOf(dialog, Id::Combinations), "0") << "none is selected at opening";
                  EXPECT_FALSE(user.isEnabled(dialog, okId));
                  user.choose(dialog, Common::Models, model);
                  // Each of the three objects runs all the combinations of the model, hence the
                  // factor 3.
                  EXPECT_EQ(user.textOf(dialog, Id::Combinations), XParOptDialog::formatCount(3 * perObject));
                  EXPECT_TRUE(user.isEnabled(dialog, okId));

                  // Equal dates are refused too, since the start has to lie strictly before the
                  // stop. The dialog stays open after the message, so the same step can correct
                  // the dates and press OK again.
                  user.enter(dialog, Id::Start, "2003-05-06");
                  user.enter(dialog, Id::Stop, "2003-05-06");
                  user.click(dialog, okId);
                  EXPECT_THAT(messages(), ElementsAre("Starttid måste vara före sluttid."_1252));
                  user.enter(dialog, Id::Start, "2001-01-01");
                  user.enter(dialog, Id::Stop, "2004-12-31");
                  user.click(dialog, okId);
              }),
              1);
    EXPECT_EQ(world.app.frame.progress.back(), 0) << "the status line's bar is reset after the run";
    // A fresh object reads the dates from the context, which shows that the run stored them and
    // did not just keep them in the dialog.
    XParOpt saved(world.app.context, world);
    EXPECT_EQ(saved.start, Time::date(2001, 1, 1));
    EXPECT_EQ(saved.stop, Time::date(2004, 12, 31));
}

// The run button is the dialog's OK: a bar length outside 0 to 254 is refused before anything runs.
TEST_F(ParOptDialog, MinutesOutsideTheirRangeAreRefusedBeforeTheRun) {
    chooseBefore({"AAA"});
    EXPECT_EQ(run([&](VDialog& dialog) {
                  user.choose(dialog, Common::Models, model);
                  // The time unit comes first because the minutes field is shown only for
                  // Intraday.
                  user.choose(dialog, Id::TimeUnit, "Intraday");
                  user.enter(dialog, Id::Minutes, "300");
                  // The refused OK leaves the dialog open and moves the focus to the field to
                  // correct. The second OK, with 15, is the one that gives the result 1.
                  user.click(dialog, okId);
                  EXPECT_TRUE(dialog.isShown());
                  EXPECT_TRUE(user.hasFocus(dialog, Id::Minutes));
                  EXPECT_THAT(messages(), ElementsAre("Ange ett tal från 0 till 254."_1252));
                  user.enter(dialog, Id::Minutes, "15");
                  user.click(dialog, okId);
              }),
              1);
    EXPECT_EQ(XParOpt(world.app.context, world).minutes, 15);
}

TEST_F(ParOptDialog, TheSelectedModelsAddTheirCombinationsForEachObject) {
    const std::string other = "Korsande medelvärden - Handelsmodeller"_1252;
    {
        XParOpt settings(world.app.context, world);
        settings.clearObjects();
        for (const char* code : {"AAA", "DDD", "TVA"})
            settings.addObject(code);
        settings.clearChosen();
        // The first parameter walks 20 values in the one model and 30 in the other.
        for (const auto& [name, values] : {std::pair{std::string(model), 20}, {other, 30}}) {
            ASSERT_TRUE(settings.chooseJob(name));
            auto& job = static_cast<XOptPresentation&>(*settings.findChosenJob(name));
            std::vector<StdParameter> ranges = job.getRanges();
            // With every other parameter switched off, the first alone decides the count: 1 to 20
            // by 1 gives 20 combinations, 1 to 30 gives 30. The model needs at least one parameter
            // for front() to be valid.
            for (StdParameter& range : ranges)
                range.optimise = false;
            ranges.front() = {.start = 1, .lower = 1, .upper = double(values), .step = 1, .optimise = true};
            job.setRanges(ranges);
            // The ranges are saved by the job itself, apart from the settings that hold the choice
            // of models and objects.
            ASSERT_TRUE(job.saveRanges());
        }
        ASSERT_TRUE(settings.save());
    }
    run([&](VDialog& dialog) {
        EXPECT_THAT(user.itemsOf(dialog, Common::Models), ElementsAre(other, model));
        user.choose(dialog, Common::Models, other);
        user.choose(dialog, Common::Models, model);
        // Three objects times 20 values make 60.
        EXPECT_EQ(user.textOf(dialog, Id::Combinations), "60") << "a plain click takes that model alone";
        user.choose(dialog, Common::Models, other, Key::Ctrl);
        // The models are added, not multiplied: 3 * 20 + 3 * 30 = 150.
        EXPECT_EQ(user.textOf(dialog, Id::Combinations), "150");
        EXPECT_TRUE(user.isEnabled(dialog, okId));
        // Ctrl on a selected model takes it out of the selection again. With both out, nothing is
        // left to run and OK is disabled.
        user.choose(dialog, Common::Models, other, Key::Ctrl);
        user.choose(dialog, Common::Models, model, Key::Ctrl);
        EXPECT_EQ(user.textOf(dialog, Id::Combinations), "0");
        EXPECT_FALSE(user.isEnabled(dialog, okId));
        user.click(dialog, cancelId);
    });
}

TEST_F(ParOptDialog, OffersOnlyModelsThatItsListDoesNotShow) {
    chooseBefore({"AAA"});
    run([&](VDialog& dialog) {
        ASSERT_THAT(user.itemsOf(dialog, Common::Models), ElementsAre(model)) << "listed, not selected";
        std::vector<std::string> offered;
        // The prompt opens inside the click on AddModels, so its step has to be queued before that
        // click. It runs nested in the outer step, whose local variable it fills.
        user.whenDialog([&](VDialog& prompt) {
            offered = user.itemsOf(prompt, XGetValueDialog::valueId);
            user.click(prompt, cancelId);
        });
        user.click(dialog, Common::AddModels);
        EXPECT_THAT(offered, testing::Not(testing::Contains(model)));
        EXPECT_FALSE(offered.empty());

        // With every model listed there is nothing to add.
        user.whenDialog([&](VDialog& prompt) {
            // Ctrl makes every choice add to the selection; plain clicks would leave only the last
            // name selected.
            for (const std::string& name : offered)
                user.choose(prompt, XGetValueDialog::valueId, name, Key::Ctrl);
            user.click(prompt, okId);
        });
        user.click(dialog, Common::AddModels);
        EXPECT_EQ(user.itemsOf(dialog, Common::Models).size(), offered.size() + 1);
        EXPECT_FALSE(user.isEnabled(dialog, Common::AddModels)) << "though the first is not selected";
        user.click(dialog, cancelId);
    });
}

// The label goes from <0> to <1> to <2>, with each count taking the place of the one before.
TEST_F(ParOptDialog, CountsShowInTheirLabelsAndReplaceEachOther) {
    chooseBefore({"AAA"});
    run([&](VDialog& dialog) {
        user.click(dialog, Common::ClearModels);
        EXPECT_EQ(user.textOf(dialog, Common::ModelsLabel), "Modeller: <0>");
        EXPECT_FALSE(user.isEnabled(dialog, Common::ClearModels));
        EXPECT_TRUE(user.isEnabled(dialog, Common::AddModels));
        user.whenDialog([&](VDialog& prompt) {
            user.choose(prompt, XGetValueDialog::valueId, std::string(model));
            user.click(prompt, okId);
        });
        user.click(dialog, Common::AddModels);
        EXPECT_THAT(user.itemsOf(dialog, Common::Models), ElementsAre(model));
        EXPECT_EQ(user.textOf(dialog, Common::ModelsLabel), "Modeller: <1>");
        // An added model arrives selected, unlike the models listed at opening, so its
        // combinations count at once.
        EXPECT_NE(user.textOf(dialog, Id::Combinations), "0") << "the added model is selected";

        // A model added later takes its place in the order of the names, and only it is selected.
        std::vector<std::string> offered;
        user.whenDialog([&](VDialog& prompt) {
            offered = user.itemsOf(prompt, XGetValueDialog::valueId);
            user.choose(prompt, XGetValueDialog::valueId, "Korsande medelvärden - Handelsmodeller"_1252);
            user.click(prompt, okId);
        });
        user.click(dialog, Common::AddModels);
        EXPECT_THAT(offered, testing::Contains("Korsande medelvärden - Handelsmodeller"_1252));
        EXPECT_THAT(user.itemsOf(dialog, Common::Models),
                    ElementsAre("Korsande medelvärden - Handelsmodeller"_1252, model));
        EXPECT_EQ(user.selectedItemOf(dialog, Common::Models), "Korsande medelvärden - Handelsmodeller"_1252);
        EXPECT_EQ(user.textOf(dialog, Common::ModelsLabel), "Modeller: <2>");
        user.click(dialog, cancelId);
    });
}

TEST_F(ParOptDialog, CancelLeavesTheSettingsAsTheyWere) {
    chooseBefore({"AAA"});
    // The fallback text lets the comparison work whether or not the key exists before the dialog
    // opens.
    const std::string before = world.app.context.ini().getString("OPT", "TimeUnit", "none");
    run([&](VDialog& dialog) {
        EXPECT_FALSE(user.isShown(dialog, Id::Minutes));
        user.choose(dialog, Id::TimeUnit, "Intraday");
        EXPECT_TRUE(user.isShown(dialog, Id::Minutes));
        EXPECT_EQ(user.textOf(dialog, Id::MinutesLabel), "Intervall minuter:");
        // The controls follow the choice at once, though nothing is stored: leaving Intraday hides
        // the field and empties its label.
        user.choose(dialog, Id::TimeUnit, "Månad"_1252);
        EXPECT_FALSE(user.isShown(dialog, Id::Minutes));
        EXPECT_EQ(user.textOf(dialog, Id::MinutesLabel), "");
        user.click(dialog, Id::Mean);
        EXPECT_FALSE(user.isEnabled(dialog, Id::RemoveFailed));
        user.click(dialog, cancelId);
    });
    EXPECT_EQ(world.app.context.ini().getString("OPT", "TimeUnit", "none"), before);
}

TEST_F(ParOptDialog, OffersTheParameterTypesOnlyWithOptsuAndTheTableSizeOnlyForATable) {
    chooseBefore({"AAA"});
    for (const bool types : {false, true}) {
        // The flag has to be in place before the dialog opens, as the step finds the type controls
        // already shown or hidden.
        ASSERT_TRUE(world.app.context.ini().setInt("OPT", "OPTSU", types ? 1 : 0));
        user.whenDialog([&](VDialog& dialog) {
            EXPECT_EQ(user.isShown(dialog, Id::ParameterType), types);
            EXPECT_EQ(user.isShown(dialog, Id::TypeLabel), types);
            if (types) {
                EXPECT_THAT(user.itemsOf(dialog, Id::ParameterType),
                            ElementsAre("Egna", "DUV Short", "DUV Long"));
                user.choose(dialog, Id::ParameterType, "DUV Long");
                // DUV Long is the third entry, so its position counted from 0 is stored as the
                // type. The settings in the dialog change on the choice itself, before any OK.
                EXPECT_EQ(static_cast<XParOpt&>(*static_cast<XParOptDialog&>(dialog).settings()).type, 2);
            }
            user.click(dialog, Id::SaveOnly);
            EXPECT_FALSE(user.isEnabled(dialog, Id::NumberInTable));
            user.click(dialog, Id::ToTable);
            EXPECT_TRUE(user.isEnabled(dialog, Id::NumberInTable));
            user.click(dialog, cancelId);
        });
        // Called directly and not through run, in order to pass a callback that takes over the
        // settings and does nothing with them.
        runParOptDialog(nullptr, world, [](std::unique_ptr<XParOpt>) {});
    }
}

// As with %G, six significant digits are kept and trailing zeros dropped, so 1'200'000 turns to an
// exponent while 150 stays plain.
TEST(ParOptCount, ShowsAsPrintfG) {
    EXPECT_EQ(XParOptDialog::formatCount(150), "150");
    EXPECT_EQ(XParOptDialog::formatCount(1'200'000), "1.2E+06");
    // Swedish writes a decimal comma, which a count formatted by the locale would show as 1,2E+06.
    // Where the locale is not installed, setlocale returns null and this check is skipped.
    if (std::setlocale(LC_ALL, "sv_SE.UTF-8")) {
        EXPECT_EQ(XParOptDialog::formatCount(1'200'000), "1.2E+06") << "whatever the user's locale";
        // The locale belongs to the whole process, so it is put back for the tests that follow.
        std::setlocale(LC_ALL, "C");
    }
    EXPECT_EQ(XParOptBaseDialog::withCount(" &Objekt / Listor", 12), " &Objekt / Listor <12>");
    // A count already in the label is replaced, so repeated updates do not pile up.
    EXPECT_EQ(XParOptBaseDialog::withCount(" &Objekt / Listor <12>", 5), " &Objekt / Listor <5>");
}

}  // namespace
}  // namespace morvalen
