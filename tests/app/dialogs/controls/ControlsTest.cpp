/*
 * Checks the number, date, spin and list controls on a real form, reading both the text they show
 * and the value they hold. The form is shown as soon as it is built, and the simulated user then
 * types, clicks and holds the mouse on it. Two members of the form record what reaches it from its
 * controls: the sum of the spin steps and the place of a passed-on right click.
 */
#include <gmock/gmock.h>

#include "app/dialogs/controls/NumberLine.h"
#include "app/dialogs/controls/SpinButton.h"
#include "app/dialogs/controls/XMultiListBox.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

enum class Id { Whole = 100, Fraction, Date, Spin, List };

class Form : public VDialog {
public:
    // The body runs after the controls below have been constructed, so the form is shown with all
    // of them in place.
    Form() : VDialog(layout(), nullptr) { show(); }

    // Notes the place just while the list is passing a click on, so a right click on the form
    // itself leaves menuAt alone.
    bool rightButtonDown(int x, int y) override {
        if (list.isPassingOn())
            menuAt = {x, y};
        return true;
    }

    // The initial 999 lies above the range on purpose: the control must start at 200.
    IntLine whole{Id::Whole, this, "%d", {1, 200}, 999};
    FloatLine fraction{Id::Fraction, this, "%7.2f", {0.01F, 10}, 1.2345F, 0.1F};
    XTimeLine date{Id::Date, this};
    SpinButton spin{Id::Spin, this, [this](int direction) { steps += direction; }};
    XMultiListBox list{Id::List, this};
    int steps = 0;
    VLocation menuAt;

private:
    // Static because the base class needs the layout before any member of the form exists.
    static DialogTemplate layout() {
        using namespace dlg;
        return {"", Column{editLine(Id::Whole), editLine(Id::Fraction), editLine(Id::Date),
                           spinButton(Id::Spin), multiListBox(Id::List)}};
    }
};

class Controls : public testing::Test {
protected:
    test::User user;
    Form form;
};

TEST_F(Controls, ANumberIsShownWithinItsRangeAndKeepsItsHiddenDigits) {
    EXPECT_EQ(form.whole.getText(), "200");
    form.whole.setRange(10, 5);
    EXPECT_EQ(form.whole.value(), 10);
    EXPECT_EQ(form.fraction.getText(), "   1.23") << "the format's width is kept";
    EXPECT_EQ(form.fraction.value(), 1.2345F);
    // The new text comes from the kept 1.2345. Had the shown 1.23 been read back, it would be
    // 1.230.
    form.fraction.setFormat("%.3f");
    EXPECT_EQ(form.fraction.getText(), "1.235");
    form.fraction.setText("   2.50");
    EXPECT_EQ(form.fraction.value(), 2.5F) << "a padded text reads back";
}

TEST_F(Controls, OnlyANumberWithinTheRangeBecomesTheValue) {
    int changes = 0;
    form.fraction.setChangeCallback([&] { ++changes; });
    const struct {
        const char* text;
        bool valid;
        float value;
    } cases[] = {{" +2.5 ", true, 2.5F}, {"3,25", true, 3.25F}, {"0.01", true, 0.01F}, {"11", false, 0.01F},
                 {"2x", false, 0.01F},   {"", false, 0.01F},    {"1e99", false, 0.01F}};
    // Point and comma both serve as decimal sign. A refused text leaves the last good value, here
    // 0.01, and still counts as a change, which makes seven in all.
    for (const auto& [text, valid, value] : cases) {
        form.fraction.setText(text);
        EXPECT_EQ(form.fraction.validate(), valid) << text;
        EXPECT_EQ(form.fraction.value(), value) << text;
    }
    EXPECT_EQ(changes, std::ssize(cases));

    for (const auto& [text, valid] :
         {std::pair{" 42 ", true}, {"4a", false}, {"-5", false}, {"", false}, {"+7", true}, {"1.5", false}}) {
        user.enter(form, Id::Whole, text);
        EXPECT_EQ(form.whole.validate(), valid) << text;
    }
    form.whole.setRangeCheck(false);
    user.enter(form, Id::Whole, "-70000");
    EXPECT_EQ(form.whole.value(), -70000);
}

TEST_F(Controls, ArrowKeysStepAsFarAsTheEndOfTheRange) {
    user.enter(form, Id::Fraction, "9.7");
    // In steps of 0.1, three presses go from 9.7 to 10, and the other two must stay there.
    for (int i = 0; i < 5; ++i)
        user.press(Key::Up);
    EXPECT_EQ(form.fraction.value(), 10);

    form.whole.setRange(0, INT32_MAX);
    form.whole.setValue(INT32_MAX);
    // One more step would overflow the integer, so the control has to refuse it rather than add
    // first and compare afterwards.
    EXPECT_FALSE(form.whole.stepUp());

    // The six digits are read as 2024-03-01, and one day back is the leap day.
    user.enter(form, Id::Date, "240301");
    user.press(Key::Down);
    EXPECT_EQ(form.date.getText(), "2024-02-29");
}

TEST_F(Controls, ADateFallsBackOnTheOneLastSet) {
    form.date.setTime(Time::date(1900, 1, 1));
    EXPECT_EQ(form.date.getText(), "1950-01-01");
    const Time morning = Time::dateTime(2024, 6, 14, 9, 30);
    form.date.setTime(morning);
    EXPECT_EQ(form.date.getText(), "2024-06-14");
    user.enter(form, Id::Date, "2024-02-30");
    // February has no 30th, so the date last set returns, without its 9:30 because the time is not
    // kept yet.
    EXPECT_EQ(form.date.getTime(), Time::date(2024, 6, 14));
    user.enter(form, Id::Date, "1940-05-05");
    // A typed year before 1950 is accepted, although setTime above turned 1900 into 1950.
    EXPECT_EQ(form.date.getTime(), Time::date(1940, 5, 5));

    form.date.setKeepTime(true);
    form.date.setTime(morning);
    EXPECT_EQ(form.date.getTime().word(), morning.word());
}

TEST_F(Controls, ASpinButtonStepsByItsHalvesAndRepeatsWhileHeld) {
    const VLocation lowerHalf{5, form.spin.getSize().height - 3};
    user.click(form.spin, {5, 2});
    EXPECT_EQ(form.steps, 1);
    user.pressMouse(form.spin, lowerHalf);
    // From 1 to -2 takes three steps down, which a single press gives only by repeating.
    EXPECT_TRUE(user.waitUntil([&] { return form.steps <= -2; }));
    user.releaseMouse(form.spin, lowerHalf);
    const int atRelease = form.steps;
    // The wait has to run out: a step after the release would mean that the repeating goes on.
    EXPECT_FALSE(user.waitUntil([&] { return form.steps != atRelease; }, 150));
}

TEST_F(Controls, ARightClickInTheListReachesTheParent) {
    user.click(form.list, {10, 12}, test::Button::Right);
    // The parent gets the point in its own coordinates, so the expected one is converted by way of
    // the screen.
    EXPECT_EQ(form.menuAt, form.screenToClient(form.list.clientToScreen({10, 12})));
    EXPECT_FALSE(form.list.isPassingOn());
}

}  // namespace
}  // namespace morvalen
