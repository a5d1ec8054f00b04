/*
 * Drives the signal scan dialog through a simulated user and checks which controls are enabled,
 * what the fields show and what is saved. A test first stores settings through saveBefore, then
 * gives run a step that acts on the open dialog and closes it. Dialog and test meet only in the
 * shared world, so an XMSig made after the run shows what was really stored.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/optimise/dialogs/XMSigDialog.h"
#include "app/optimise/settings/XMSig.h"
#include "platform/CodePage.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Id = XMSigDialog::Id;
using Common = XParOptBaseDialog::Id;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class MSigDialog : public testing::Test {
protected:
    MSigDialog() { world.app.addInstrument("AAA", "Alfa"); }

    /// As if an earlier scan had left these settings.
    void saveBefore(const std::function<void(XMSig&)>& change) {
        // The changed settings are dropped after the save, so the dialog can get them only from
        // the store. A failed ASSERT leaves this helper alone, not the test that called it.
        XMSig settings(world.app.context, world);
        change(settings);
        ASSERT_TRUE(settings.save());
    }

    // The step is handed over before the dialog opens and has to end with a click that closes it,
    // since the call returns the dialog's result, 1 after OK.
    int run(std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        return runMSigDialog(nullptr, world);
    }

    test::OptimiseWorld world;
    test::User user;
};

TEST_F(MSigDialog, ItsBoxesSwitchTheirFieldsAndTheRun) {
    saveBefore([](XMSig& settings) {
        settings.clearObjects();
        settings.addObject("AAA");
        settings.absStep = false;
    });
    run([&](VDialog& dialog) {
        EXPECT_TRUE(user.isEnabled(dialog, okId)) << "a scan runs every listed model, selected or not";
        EXPECT_TRUE(user.isEnabled(dialog, Id::PercentStep));
        EXPECT_FALSE(user.isEnabled(dialog, Id::Step));
        user.click(dialog, Id::AbsoluteStepKind);
        EXPECT_TRUE(user.isEnabled(dialog, Id::Step));
        EXPECT_FALSE(user.isEnabled(dialog, Id::PercentStep));

        // Both boxes start ticked, so each click clears one. OK needs at least one of them: it
        // stays enabled after the first click and goes off after the second.
        user.click(dialog, Id::Buy);
        EXPECT_FALSE(user.isEnabled(dialog, Id::BuyInterval));
        EXPECT_TRUE(user.isEnabled(dialog, okId));
        user.click(dialog, Id::Sell);
        EXPECT_FALSE(user.isEnabled(dialog, Id::SellInterval));
        EXPECT_FALSE(user.isEnabled(dialog, okId)) << "neither buy nor sell";
        user.click(dialog, cancelId);
    });
    EXPECT_TRUE(XMSig(world.app.context, world).buy) << "nothing is saved on cancel";
}

TEST_F(MSigDialog, ASignalTimeThatIsNoTimeRunsWithTheOneShown) {
    saveBefore([](XMSig& settings) {
        settings.clearObjects();
        settings.addObject("AAA");
        settings.start = Time::date(2024, 6, 17);
    });
    EXPECT_EQ(run([&](VDialog& dialog) {
                  EXPECT_EQ(user.textOf(dialog, Id::SignalTime), "2024-06-17");
                  user.enter(dialog, Id::SignalTime, "i morgon");
                  user.click(dialog, okId);
              }),
              1);
    EXPECT_THAT(world.app.world.takeMessages(), testing::IsEmpty());
    EXPECT_EQ(XMSig(world.app.context, world).start, Time::date(2024, 6, 17));
}

TEST_F(MSigDialog, TheTimeUnitChoosesTheStoredTimeAndLength) {
    saveBefore([](XMSig& settings) {
        settings.length = 0;
        settings.lengthIntraday = 12;
    });
    run([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, Id::Length), "1") << "a stored 0";
        EXPECT_EQ(user.textOf(dialog, Id::LengthUnit), "dagar");
        EXPECT_FALSE(user.isEnabled(dialog, Id::Minutes));
        EXPECT_THAT(user.textOf(dialog, Id::SignalTime), Not(HasSubstr(" ")));
        user.choose(dialog, Id::TimeUnit, "Intraday");
        EXPECT_EQ(user.textOf(dialog, Id::Length), "12");
        EXPECT_EQ(user.textOf(dialog, Id::LengthUnit), "perioder");
        EXPECT_TRUE(user.isEnabled(dialog, Id::Minutes));
        EXPECT_THAT(user.textOf(dialog, Id::SignalTime), HasSubstr(" ")) << "with its time of day";
        // The two lengths are separate settings, so going back to days brings the 1 again and not
        // the 12.
        user.choose(dialog, Id::TimeUnit, "Dag");
        EXPECT_EQ(user.textOf(dialog, Id::Length), "1");
        EXPECT_EQ(user.textOf(dialog, Id::LengthUnit), "dagar");
        user.click(dialog, cancelId);
    });
}

TEST_F(MSigDialog, TheBestModelsNeedNoListedModelButAnObject) {
    saveBefore([](XMSig& settings) {
        settings.clearObjects();
        settings.clearChosen();
        settings.best = false;
    });
    run([&](VDialog& dialog) {
        user.click(dialog, Common::ClearModels);
        EXPECT_FALSE(user.isEnabled(dialog, okId));
        user.click(dialog, Id::Best);
        EXPECT_FALSE(user.isEnabled(dialog, Common::Models));
        EXPECT_FALSE(user.isEnabled(dialog, okId)) << "no object yet";
        // The chooser opens from within the first dialog's step, so its handler must be set before
        // the click on AddObjects. The text goes to whatever has the focus there, as no control is
        // named.
        user.whenDialog([&](VDialog& chooser) {
            user.type("Alf");
            user.click(chooser, okId);
        });
        user.click(dialog, Common::AddObjects);
        EXPECT_TRUE(user.isEnabled(dialog, okId));
        user.click(dialog, cancelId);
    });
}

TEST_F(MSigDialog, APlainClickSelectsOneModel) {
    const std::string crossing = "Korsande medelvärden - Handelsmodeller"_1252;
    const std::string band = "Kursband - Handelsmodeller";
    saveBefore([&](XMSig& settings) {
        settings.clearChosen();
        ASSERT_TRUE(settings.chooseJob(crossing));
        ASSERT_TRUE(settings.chooseJob(band));
    });
    run([&](VDialog& dialog) {
        ASSERT_THAT(user.itemsOf(dialog, Common::Models), ElementsAre(crossing, band));
        user.choose(dialog, Common::Models, crossing);
        // The second choice replaces the first, so the removal takes only band. If choices added
        // up, both models would go and the list would end empty.
        user.choose(dialog, Common::Models, band);
        user.click(dialog, Common::RemoveModels);
        EXPECT_THAT(user.itemsOf(dialog, Common::Models), ElementsAre(crossing));
        user.click(dialog, cancelId);
    });
}

}  // namespace
}  // namespace morvalen
