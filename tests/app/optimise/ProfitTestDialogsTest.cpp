/*
 * Opens the two profit test dialogs, the one for an optimisation's settings and the one for a
 * presentation's own profit test, and checks what OK and Cancel leave behind. A run helper queues
 * the user's step and then opens the dialog, which returns 1 for OK and 0 for Cancel. Results are
 * read both from the object given to the dialog and, for the settings, from a second object loaded
 * from the ini file, so that a value kept in memory isn't mistaken for a saved one. The second
 * fixture builds on the first and adds a loaded presentation.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/optimise/dialogs/XOptProfitTestDialog.h"
#include "app/optimise/dialogs/XProfitTestDialog.h"
#include "app/optimise/profit/ProfitTestSettings.h"
#include "platform/CodePage.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Id = XOptProfitTestDialog::Id;
using testing::ElementsAre;
using testing::IsEmpty;

class OptProfitTestDialog : public testing::Test {
protected:
    // The step has to be queued before the dialog opens and must close it, otherwise the call
    // below would not return.
    int run(ProfitTestSettings& settings, std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        return runOptProfitTestDialog(nullptr, settings);
    }

    // Loads fresh settings for the mode from the ini file the dialog writes to, with no global
    // courtage or interest given.
    [[nodiscard]] ProfitTestSettings saved(ProfitMode mode) const {
        ProfitTestSettings settings(mode);
        settings.load(world.app.context.ini(), {});
        return settings;
    }

    test::OptimiseWorld world;
    test::User user;
};

TEST_F(OptProfitTestDialog, KeepsItselfOpenWhileTheMinimumOfDealsIsAboveTheMaximum) {
    ProfitTestSettings settings;
    EXPECT_EQ(run(settings,
                  [&](VDialog& dialog) {
                      // A minimum of 6 over a maximum of 5 makes OK show a message and leave the
                      // dialog open, which is why the step can go on entering values in it.
                      user.enter(dialog, Id::MinDeals, "6");
                      user.enter(dialog, Id::MaxDeals, "5");
                      user.click(dialog, okId);
                      EXPECT_THAT(world.app.world.takeMessages(),
                                  ElementsAre("Min. antal affärer större än max."_1252));
                      // Equal limits are allowed, so 5 and 5 pass. takeMessages emptied the list
                      // above, so the check below would catch a new message.
                      user.enter(dialog, Id::MinDeals, "5");
                      user.click(dialog, okId);
                      EXPECT_THAT(world.app.world.takeMessages(), IsEmpty());
                  }),
              1);
    EXPECT_EQ(settings.minDeals, 5);
    EXPECT_EQ(settings.maxDeals, 5);
    EXPECT_EQ(saved(ProfitMode::Normal).maxDeals, 5);
}

TEST_F(OptProfitTestDialog, ItsBoxesSwitchTheirFieldsAndItsListsGiveTheLeadingDigit) {
    ProfitTestSettings settings;
    // Turns off the global courtage for buying alone, so the buy cost can be edited while the sell
    // cost stays locked.
    settings.globCourtageBuy = false;
    settings.useStopLoss = true;
    settings.buyPriceAlt = 3;
    settings.runWhat = 2;
    EXPECT_EQ(
        run(settings,
            [&](VDialog& dialog) {
                EXPECT_TRUE(user.isShown(dialog, Id::Parameters));
                EXPECT_TRUE(user.isEnabled(dialog, Id::CostAtBuy));
                EXPECT_FALSE(user.isEnabled(dialog, Id::CostAtSell)) << "the global courtage";
                EXPECT_EQ(user.textOf(dialog, Id::BuyPriceAlt), "3. Nästa periods medelkurs"_1252);
                EXPECT_EQ(user.textOf(dialog, Id::RunWhat), "2. Räntor"_1252);
                // Ticking the box again hands the buy cost back to the global courtage and locks
                // its field.
                user.click(dialog, Id::GlobCourtageBuy);
                EXPECT_FALSE(user.isEnabled(dialog, Id::CostAtBuy));
                for (const Id id : {Id::StopLevelLabel, Id::StopLevel, Id::LossLevelLabel, Id::LossLevel})
                    EXPECT_TRUE(user.isEnabled(dialog, id));
                user.enter(dialog, Id::StopLevel, "250");  // 250 is beyond 100: 25 stays
                user.click(dialog, Id::UseStopLoss);
                for (const Id id : {Id::StopLevelLabel, Id::StopLevel, Id::LossLevelLabel, Id::LossLevel})
                    EXPECT_FALSE(user.isEnabled(dialog, id));
                // The digit that leads an entry is the number that is stored, so this choice
                // becomes 5.
                user.choose(dialog, Id::SellPriceAlt, "5. Periodens lägsta kurs"_1252);
                user.click(dialog, okId);
            }),
        1);
    const ProfitTestSettings stored = saved(ProfitMode::Normal);
    EXPECT_TRUE(stored.globCourtageBuy);
    EXPECT_FALSE(stored.useStopLoss);
    EXPECT_EQ(stored.buyPriceAlt, 3);
    EXPECT_EQ(stored.sellPriceAlt, 5);
    EXPECT_EQ(stored.runWhat, 2);
    // The level is saved even though the stop loss was switched off before OK.
    EXPECT_EQ(stored.stopLevel, 25);
}

TEST_F(OptProfitTestDialog, InTheYieldModeChangesOnlyTheConditions) {
    ProfitTestSettings settings(ProfitMode::Yield);
    settings.costAtBuy = 0.5F;
    // Both values belong to the hidden parameters. 250 is outside the field's range, so it would
    // come back changed if OK read the hidden fields.
    settings.stopLevel = 250;  // shown clamped, were it shown
    EXPECT_EQ(run(settings,
                  [&](VDialog& dialog) {
                      EXPECT_FALSE(user.isShown(dialog, Id::Parameters));
                      EXPECT_TRUE(user.hasFocus(dialog, Id::MinYield));
                      // A comma is accepted as the decimal sign, and the value is stored as 12.5.
                      user.enter(dialog, Id::MinYield, "12,5");
                      user.enter(dialog, Id::ProfDeals, "40");
                      user.click(dialog, okId);
                  }),
              1);
    EXPECT_EQ(settings.minYield, 12.5F);
    // The hidden parameters keep the caller's values, even the 250 that the field itself would not
    // take.
    EXPECT_EQ(settings.costAtBuy, 0.5F);
    EXPECT_EQ(settings.stopLevel, 250);
    const ProfitTestSettings stored = saved(ProfitMode::Yield);
    EXPECT_EQ(stored.minYield, 12.5F);
    EXPECT_EQ(stored.profDeals, 40);
    EXPECT_EQ(world.app.context.ini().getString("OPT", "StopLevel"), "") << "the parameters are not written";
}

TEST_F(OptProfitTestDialog, InTheYieldModeTheHiddenParametersTakeNoRoomAndTheCornerStays) {
    // Opens the dialog in the mode, notes its place on the screen and cancels, so that nothing is
    // saved between the two measurements.
    const auto placeIn = [&](ProfitMode mode) {
        ProfitTestSettings settings(mode);
        VRectangle place;
        run(settings, [&](VDialog& dialog) {
            place = dialog.getWindowRect();
            user.click(dialog, cancelId);
        });
        return place;
    };
    const VRectangle normal = placeIn(ProfitMode::Normal);
    const VRectangle yield = placeIn(ProfitMode::Yield);
    // Hiding the parameters has to free more than a third of the width, not merely blank that part
    // of the dialog.
    EXPECT_LT(yield.width(), normal.width() * 2 / 3);
    EXPECT_LT(yield.height(), normal.height());
    // It shrinks towards the top left corner of the whole dialog.
    EXPECT_EQ(yield.left, normal.left);
    EXPECT_EQ(yield.top, normal.top);
}

TEST_F(OptProfitTestDialog, CancelChangesNothing) {
    ProfitTestSettings settings;
    EXPECT_EQ(run(settings,
                  [&](VDialog& dialog) {
                      user.enter(dialog, Id::MinYield, "30");
                      user.click(dialog, cancelId);
                  }),
              0);
    // -100 is the default the settings were created with; the 30 that was typed reaches neither
    // the object nor the ini file.
    EXPECT_EQ(settings.minYield, -100);
    EXPECT_EQ(world.app.context.ini().getString("OPT", "MinYield"), "");
}

class ProfitTestDialog : public OptProfitTestDialog {
protected:
    // The base fixture is built first, so its world is in place when the presentation is loaded.
    ProfitTestDialog()
        : presentation(XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband")) {
        // run() dereferences profitTest() without a check, so a presentation without one has to
        // stop the test here.
        if (!presentation || !presentation->profitTest())
            throw std::runtime_error("no profit test in Kursband");
    }

    // Hides the base class's run, which takes settings; this one opens the dialog on the
    // presentation's own profit test.
    int run(std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        return runProfitTestDialog(*presentation->profitTest(), nullptr, *presentation);
    }

    // Keeps the presentation alive for the whole test, since the tests hold references to its
    // profit test and compare pointers to its signals.
    std::unique_ptr<XPresentation> presentation;
};

TEST_F(ProfitTestDialog, OffersTheOutputSignalsAndAnEmptyEntryForNone) {
    XProfitTest& test = *presentation->profitTest();
    // Starts with no short signal, so that the dialog has to show the empty entry for it.
    test.shortSignal = nullptr;
    const std::string buy = test.buySignal ? test.buySignal->name() : "";
    // A name is needed here, because the empty text is the entry that stands for no signal.
    ASSERT_FALSE(buy.empty());
    EXPECT_EQ(run([&](VDialog& dialog) {
                  using D = XProfitTestDialog::Id;
                  const std::vector<std::string> signals = user.itemsOf(dialog, D::Buy);
                  // That is the empty entry and at least two signals.
                  ASSERT_GE(signals.size(), 3U);
                  EXPECT_EQ(signals.front(), "") << "sorted first";
                  EXPECT_EQ(user.itemsOf(dialog, D::Cover), signals);
                  EXPECT_EQ(user.textOf(dialog, D::Buy), buy);
                  EXPECT_EQ(user.textOf(dialog, D::Short), "");
                  EXPECT_THAT(user.itemsOf(dialog, D::Object),
                              ElementsAre(presentation->mainObject()->name()));
                  // Swaps the two choices: the former buy signal becomes the short signal, and
                  // buying is left without one, which is stored as a null pointer.
                  user.choose(dialog, D::Short, buy);
                  user.choose(dialog, D::Buy, "");
                  user.click(dialog, okId);
              }),
              1);
    EXPECT_EQ(test.buySignal, nullptr);
    ASSERT_NE(test.shortSignal, nullptr);
    EXPECT_EQ(test.shortSignal->name(), buy);
    EXPECT_EQ(test.object, presentation->mainObject());
}

TEST_F(ProfitTestDialog, CancelLeavesTheProfitTestAsItWas) {
    XProfitTest& test = *presentation->profitTest();
    // Remembers the pointer rather than the name, so the check fails even if the signal were
    // replaced by another with the same name.
    XVariable* const buy = test.buySignal;
    EXPECT_EQ(run([&](VDialog& dialog) {
                  user.choose(dialog, XProfitTestDialog::Id::Buy, "");
                  user.click(dialog, cancelId);
              }),
              0);
    EXPECT_EQ(test.buySignal, buy);
}

}  // namespace
}  // namespace morvalen
