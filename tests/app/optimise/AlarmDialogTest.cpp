/*
 * Drives the alarm dialog as a user would and then reads the MailSettings section of the ini back,
 * so the tests judge what was stored rather than what the dialog showed. Each step is queued first
 * and runs while the dialog is open; the ini is read after it has closed. The password is the
 * special field: it is kept as the hex digits of its UTF-8 bytes and shown again only as a mask.
 * One test checks that encoding function without a dialog.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "OptimiseWorld.h"
#include "app/optimise/dialogs/XAlarmDialog.h"
#include "platform/CodePage.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Id = XAlarmDialog::Id;

class AlarmDialog : public testing::Test {
protected:
    // The step must be registered before the dialog opens, because runAlarmDialog gives its result
    // only after the step has closed the dialog. That result is 1 when the step ends with OK.
    int run(std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        return runAlarmDialog(nullptr);
    }

    [[nodiscard]] std::string stored(std::string_view key) const {
        return world.app.context.ini().getString("MailSettings", key);
    }

    test::OptimiseWorld world;
    test::User user;
};

TEST(Utf8HexString, GivesTwoDigitsForEachByteOfTheUtf8Form) {
    const struct {
        std::u16string_view text;
        std::u16string_view stored;
    } cases[] = {
        {u"", u""},
        {u"Ab1", u"416231"},
        {u"å€\x81", u"c3a5e282acc281"},  // as narrow text has them
        {u"zł", u"7ac582"},
        {u"\u65e5\U0001F600", u"e697a5f09f9880"},
        {u"a\xD83D", u"61efbfbd"},  // half of a pair
    };
    for (const auto& [text, stored] : cases)
        EXPECT_EQ(utf8HexString(text), stored) << toUtf8(text);
    // Each ö takes two bytes in UTF-8, so 600 of them need 1200. The cap leaves 1024 bytes, which
    // is 512 whole characters or 2048 digits.
    EXPECT_EQ(utf8HexString(std::u16string(600, u'ö')).size(), 2048U) << "at most 1024 bytes";
}

TEST_F(AlarmDialog, WritesItsFieldsAndTheEncodedPasswordForTheOwnerAlone) {
    EXPECT_EQ(run([&](VDialog& dialog) {
                  user.enter(dialog, Id::Name, "Åsa"_1252);
                  user.enter(dialog, Id::Server, "smtp.example.se");
                  user.enter(dialog, Id::Port, "tjugofem");
                  user.enter(dialog, Id::Login, "asa");
                  user.enter(dialog, Id::Password, "hemlig");
                  user.click(dialog, okId);
              }),
              1);
    EXPECT_EQ(stored("Name"), "Åsa"_1252);
    EXPECT_EQ(stored("Port"), "tjugofem") << "not checked as a number";
    EXPECT_EQ(stored("Password"), "68656d6c6967");
    // The mask drops the owner's bits, so a single permission left to the group or to others fails
    // the check.
    const auto permissions = std::filesystem::status(world.app.context.ini().path()).permissions();
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(AlarmDialog, KeepsEveryCharacterOfThePasswordAsTyped) {
    run([&](VDialog& dialog) {
        user.enter(dialog, Id::Password, "");
        user.type(u"Łódź€");
        user.click(dialog, okId);
    });
    // Ł and ź have no place in code page 1252, so the right bytes appear only if the text stays
    // UTF-16 until it is encoded: c581, c3b3, 64, c5ba, e282ac.
    EXPECT_EQ(stored("Password"), "c59baa273d848f686c54");
}

TEST_F(AlarmDialog, KeepsAStoredPasswordBehindItsMaskAndForgetsAnEmptiedOne) {
    ASSERT_TRUE(world.app.context.ini().setString("MailSettings", "Password", "616263"));
    run([&](VDialog& dialog) {
        // The stored digits stand for the three characters abc, yet seven asterisks are shown, so
        // the mask does not give the length. Saving it untouched must keep 616263 and not encode
        // the asterisks.
        EXPECT_EQ(user.textOf(dialog, Id::Password), "*******");
        user.enter(dialog, Id::Mail, "a@example.se");
        user.click(dialog, okId);
    });
    EXPECT_EQ(stored("Password"), "616263");
    EXPECT_EQ(stored("Mail"), "a@example.se");

    run([&](VDialog& dialog) {
        user.enter(dialog, Id::Password, "");
        user.click(dialog, okId);
    });
    EXPECT_EQ(stored("Password"), "");

    run([&](VDialog& dialog) {
        user.enter(dialog, Id::Name, "Ingen");
        user.click(dialog, cancelId);
    });
    EXPECT_EQ(stored("Name"), "") << "cancel writes nothing";
}

}  // namespace
}  // namespace morvalen
