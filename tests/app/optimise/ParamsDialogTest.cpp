/*
 * Drives the parameter dialog of a "Kursband" job as a user would, then reads the job back to see
 * what the dialog changed. The fixture holds the job, whose ranges a test can shape with setRanges
 * before it opens the dialog. A step is queued with user.whenDialog before runParamsDialog is
 * called, since it runs while that call is still waiting, and it ends by pressing OK or Cancel so
 * that the call can return. The result is 1 after OK and 0 after Cancel. Fields are addressed
 * through idOf by visible row and column, which differ from the parameter's number once the rows
 * have scrolled.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/optimise/dialogs/XParamsDialog.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/settings/XParOpt.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Column = XParamsDialog::Column;
using Id = XParamsDialog::Id;

class ParamsDialog : public testing::Test {
protected:
    // Clears the choice first, so that index 0 is the job chosen here. The cast is unchecked and
    // holds because this name gives a presentation job.
    ParamsDialog() {
        settings.clearChosen();
        settings.chooseJob("Kursband - Handelsmodeller");
        job = static_cast<XOptPresentation*>(settings.getChosen(0));
    }

    /// The job's first parameter as an integer one, and the rest not optimised.
    void firstOnly(StdParameter first) {
        // Works on a copy of the ranges and hands it back whole, so the number of parameters stays
        // the same. The job must have at least one parameter, because front() on an empty vector
        // is undefined.
        std::vector<StdParameter> ranges = job->getRanges();
        for (StdParameter& range : ranges)
            range.optimise = false;
        // Overrides whatever the caller put in isInteger; a test that needs a real parameter has
        // to set the ranges itself.
        first.isInteger = true;
        ranges.front() = first;
        job->setRanges(ranges);
    }

    // The order of these members matters: settings is built from world, so world has to come first
    // and is destroyed last.
    test::OptimiseWorld world;
    test::User user;
    XParOpt settings{world.app.context, world};
    // Borrowed from settings, which owns the job; it must not be deleted here or used after the
    // choice is cleared.
    XOptPresentation* job = nullptr;
};

TEST_F(ParamsDialog, CountsTheValuesAndRefusesARangeThatHoldsNoStart) {
    // The values tried are 5, 10, 15 and 20, so the count is (20 - 5) / 5 + 1 = 4. As the other
    // parameters are not optimised, the total is the same 4.
    firstOnly({.start = 10, .lower = 5, .upper = 20, .step = 5, .optimise = true});
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(dialog.getTitle(), "Parameterinställningar:  Kursband - Handelsmodeller"_1252);
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Count)), "4");
        EXPECT_EQ(user.textOf(dialog, Id::Total), "4");
        EXPECT_TRUE(user.isEnabled(dialog, okId));

        // 25 lies above the upper bound of 20, which blocks both ways of storing the ranges, OK
        // and Save.
        user.enter(dialog, XParamsDialog::idOf(0, Column::Start), "25");
        EXPECT_FALSE(user.isEnabled(dialog, XParamsDialog::idOf(0, Column::Count)));
        EXPECT_FALSE(user.isEnabled(dialog, okId));
        EXPECT_FALSE(user.isEnabled(dialog, Id::Save));

        // Keeping the start takes the bounds out of play: Max is disabled, and the start of 25
        // becomes acceptable although it is still outside 5 to 20.
        user.click(dialog, XParamsDialog::idOf(0, Column::Keep));
        EXPECT_FALSE(user.isEnabled(dialog, XParamsDialog::idOf(0, Column::Max)));
        EXPECT_TRUE(user.isEnabled(dialog, okId)) << "a kept start counts once";
        user.click(dialog, okId);
    });
    EXPECT_EQ(runParamsDialog(nullptr, *job), 1);
    EXPECT_EQ(job->getRanges().front().start, 25);
    EXPECT_TRUE(job->getRanges().front().keep);
}

// The count is the steps below the start, plus the steps above it, plus one for the start itself.
// A bound on the wrong side gives a negative number of steps, and that comes out one nearer to
// zero than the distance: an upper bound of 36 under a start of 40 takes off 3, not 4. In the last
// case (20 - 2) / 5 gives 3 whole steps and (2 - 5) / 5 gives none, so 3 + 0 + 1 = 4. A negative
// sum is shown as 0 and leaves the total empty.
TEST_F(ParamsDialog, ABoundOnTheWrongSideOfTheStartTakesItsStepsOffTheCount) {
    const struct {
        StdParameter range;
        const char* count;
        const char* total;
    } cases[] = {
        {{.start = 40, .lower = 24, .upper = 36, .step = 1, .optimise = true}, "14", "14"},  // 16 - 3 + 1
        {{.start = 40, .lower = 45, .upper = 36, .step = 1, .optimise = true}, "0", ""},     // -4 - 3 + 1
        {{.start = 2, .lower = 5, .upper = 20, .step = 5, .optimise = true},
         "4",
         "4"},  // a part step is none
    };
    for (const auto& [range, count, total] : cases) {
        firstOnly(range);
        user.whenDialog([&](VDialog& dialog) {
            EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Count)), count) << range.start;
            EXPECT_EQ(user.textOf(dialog, Id::Total), total) << range.start;
            // OK stays disabled even where a count above zero is shown, since the start is outside
            // its bounds in all three cases.
            EXPECT_FALSE(user.isEnabled(dialog, okId));
            user.click(dialog, cancelId);
        });
        runParamsDialog(nullptr, *job);
    }
}

TEST_F(ParamsDialog, AKeptParameterShowsItsWrongMaximumInRedThoughTheFieldIsDisabled) {
    firstOnly({.start = 25, .lower = 5, .upper = 20, .step = 5, .optimise = true, .keep = true});
    // Looks for one clearly red pixel in the left half of the field, on every second line. Black
    // and grey have equal channels, so they can't be above 150 in red and below 100 in green and
    // blue at once.
    const auto showsRed = [&](VDialog& dialog, Column column) {
        const VRectangle place = user.placeOf(dialog, XParamsDialog::idOf(0, column));
        for (int y = place.top; y < place.bottom; y += 2)
            for (int x = place.left; x < place.left + place.width() / 2; ++x) {
                const Colour seen = user.pixel(dialog, {x, y});
                if (redOf(seen) > 150 && greenOf(seen) < 100 && blueOf(seen) < 100)
                    return true;
            }
        return false;
    };
    // The upper bound of 20 is below the kept start of 25, so Max is the field in error. Start
    // lies outside the bounds as well, but keeping it makes that acceptable.
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_FALSE(user.isEnabled(dialog, XParamsDialog::idOf(0, Column::Max)));
        EXPECT_TRUE(showsRed(dialog, Column::Max)) << "max below the start";
        EXPECT_FALSE(showsRed(dialog, Column::Start)) << "a kept start is black";
        EXPECT_FALSE(showsRed(dialog, Column::Min)) << "greyed as any disabled field";
        user.click(dialog, cancelId);
    });
    runParamsDialog(nullptr, *job);
}

TEST_F(ParamsDialog, AStepTooSmallToWalkCountsNothingAndRefusesOk) {
    // Used here just to switch off the other parameters. Its first range is replaced below,
    // because firstOnly would force it to be an integer one.
    firstOnly({});
    std::vector<StdParameter> ranges = job->getRanges();
    // With three decimals a step of 0.00005 reads as 0.000. The count and the total stay empty
    // rather than showing a huge number.
    ranges.front() = {.start = 1, .lower = 0.5, .upper = 2, .step = 0.00005, .optimise = true};
    job->setRanges(ranges);
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Step)), "0.000") << "three decimals";
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Count)), "");
        EXPECT_EQ(user.textOf(dialog, Id::Total), "");
        EXPECT_FALSE(user.isEnabled(dialog, okId));
        // A step of 0.5 gives 0.5, 1, 1.5 and 2: one step below the start, two above it and the
        // start itself.
        user.enter(dialog, XParamsDialog::idOf(0, Column::Step), "0.5");
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Count)), "4");
        EXPECT_TRUE(user.isEnabled(dialog, okId));
        user.click(dialog, cancelId);
    });
    runParamsDialog(nullptr, *job);
}

TEST_F(ParamsDialog, CancelLeavesTheJobAndIntegersShowRounded) {
    // Halves are rounded away from zero, so 2.5 is shown as 3 and -2.5 as -3.
    firstOnly({.start = 2.5, .lower = -2.5, .upper = 9, .step = 1, .optimise = true});
    const std::vector<StdParameter> before = job->getRanges();
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "3");
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Min)), "-3");
        // This was the one parameter still optimised, so unticking it leaves nothing to count and
        // nothing to run.
        user.click(dialog, XParamsDialog::idOf(0, Column::Optimise));
        EXPECT_EQ(user.textOf(dialog, Id::Total), "") << "nothing optimised";
        EXPECT_FALSE(user.isEnabled(dialog, okId));
        user.click(dialog, cancelId);
    });
    EXPECT_EQ(runParamsDialog(nullptr, *job), 0);
    // Compares every range, which shows that neither the unticked box nor the rounded texts
    // reached the job.
    EXPECT_EQ(job->getRanges(), before);
}

// OK sets how this optimisation tries the parameters; only Spara makes that the model's own, which the next
// optimisation starts from. Spara followed by Avbryt keeps both.
TEST_F(ParamsDialog, OkKeepsTheRangesForThisOptimisationAndSparaForTheNextOnes) {
    const ControlId widthStep = XParamsDialog::idOf(1, Column::Step);  // "Bandets bredd i procent", a real
    // Builds separate settings from the same context, so it sees what has been stored for the
    // model and nothing that lives in this fixture's job alone.
    const auto stepOfTheNextOptimisation = [&] {
        XParOpt next{world.app.context, world};
        next.clearChosen();
        next.chooseJob("Kursband - Handelsmodeller");
        return static_cast<XOptPresentation*>(next.getChosen(0))->getRanges()[1].step;
    };
    const double stored = stepOfTheNextOptimisation();
    // If 0.005 were stored already, the later check that OK leaves the stored step alone could not
    // tell the two outcomes apart.
    ASSERT_NE(static_cast<float>(stored), 0.005f);

    user.whenDialog([&](VDialog& dialog) {
        user.enter(dialog, widthStep, "0.005");
        user.click(dialog, okId);
    });
    ASSERT_EQ(runParamsDialog(nullptr, *job), 1);
    EXPECT_FLOAT_EQ(job->getRanges()[1].step, 0.005f);
    // OK has changed the job in memory, while a newly built optimisation still reads the old step.
    EXPECT_EQ(stepOfTheNextOptimisation(), stored);

    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, widthStep), "0.005") << "OK's ranges while this optimisation lasts";
        user.enter(dialog, widthStep, "0.002");
        // Save takes effect at once, for the job and for the store. The Cancel that follows closes
        // the dialog with 0 but takes nothing back.
        user.click(dialog, Id::Save);
        user.click(dialog, cancelId);
    });
    EXPECT_EQ(runParamsDialog(nullptr, *job), 0);
    EXPECT_FLOAT_EQ(job->getRanges()[1].step, 0.002f);
    EXPECT_FLOAT_EQ(stepOfTheNextOptimisation(), 0.002f);
}

TEST_F(ParamsDialog, RowsBeyondTheParametersTakeNoRoom) {
    // Opens the dialog with the given number of parameters, notes its height and cancels. The
    // ranges stay in the job afterwards, so the next call resizes from there.
    const auto heightWith = [&](std::size_t parameters) {
        std::vector<StdParameter> ranges = job->getRanges();
        ranges.resize(parameters, {.start = 1, .lower = 1, .upper = 1, .step = 1});
        job->setRanges(ranges);
        int height = 0;
        user.whenDialog([&](VDialog& dialog) {
            height = dialog.getSize().height;
            if (parameters > 6) {
                EXPECT_TRUE(user.isShown(dialog, Id::ScrollBar));
            }
            user.click(dialog, cancelId);
        });
        // Empties the message list first, so that the check after the dialog sees what this
        // opening alone has caused.
        world.app.world.takeMessages();
        runParamsDialog(nullptr, *job);
        EXPECT_THAT(world.app.world.takeMessages(), testing::IsEmpty()) << "with " << parameters;
        return height;
    };
    const int two = heightWith(2);
    const int six = heightWith(6);
    const int nine = heightWith(9);
    EXPECT_LT(two + 3 * 20, six) << "four rows of at least 20 pixels";
    // The dialog stops growing at six rows; further parameters are reached by scrolling.
    EXPECT_EQ(nine, six) << "six rows and a scroll bar";
}

TEST_F(ParamsDialog, PagingKeysScrollTheRows) {
    std::vector<StdParameter> ranges = job->getRanges();
    // Nine parameters in six visible rows let the first row show parameters 0 to 3. Each start is
    // set to its own index, so the text in row 0 tells how far the rows have scrolled. They are
    // made integers so that it reads "3" and not "3.000".
    ranges.resize(9, {.start = 1, .lower = 1, .upper = 1, .step = 1});
    for (StdParameter& range : ranges)
        range.isInteger = true;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        ranges[i].start = static_cast<double>(i);
    job->setRanges(ranges);
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_TRUE(user.isShown(dialog, Id::ScrollBar));
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "0");
        // Puts the focus in a number field, where the paging keys still move the rows but Up
        // changes the value.
        user.click(dialog, XParamsDialog::idOf(2, Column::Start));
        user.press(Key::PageDown);
        // A page down stops at 9 - 6 = 3, so the last row shows parameter 8.
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "3");
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(5, Column::Start)), "8");
        user.press(Key::Home);
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "0");
        user.press(Key::End);
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "3");
        user.press(Key::Up);
        // Row 2 shows parameter 2 + 3 = 5 at this point, and Up raises its start from 5 to 6.
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(2, Column::Start)), "6") << "Up steps the field";
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "3") << "and leaves the rows";
        // From a check box, too, where Up and Down move the rows by one.
        user.click(dialog, XParamsDialog::idOf(1, Column::Optimise));
        user.press(Key::PageUp);
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "0");
        user.press(Key::Down);
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "1");
        // Down and then Up cancel each other out, so row 0 is back at parameter 1.
        user.press(Key::Down);
        user.press(Key::Up);
        EXPECT_EQ(user.textOf(dialog, XParamsDialog::idOf(0, Column::Start)), "1");
        user.click(dialog, cancelId);
    });
    runParamsDialog(nullptr, *job);
}

}  // namespace
}  // namespace morvalen
