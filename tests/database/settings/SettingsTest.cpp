/*
 * Checks through real ini files how the user's password and plain settings are stored, read back,
 * refused and cut.
 */
#include "database/settings/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Path.h"
#include "support/World.h"

namespace morvalen::Settings {
namespace {

TEST(StoredUser, KeepsThePasswordShiftedInAPrivateFile) {
    test::World world;
    const std::string file = world.write("AppData/Settings/quofeed.ini", "[User]\r\nPassWordOffset=1\r\n");
    IniUser user = storedUser();
    EXPECT_FALSE(user.hasPassword());

    // Each byte of code page 1252 is stored one higher: a becomes b, and ö (F6) becomes ÷ (F7).
    ASSERT_TRUE(user.setUserId(u"Åsa") && user.setPassword(u"abö"));
    EXPECT_EQ(world.read(file), "[User]\r\nPassWordOffset=1\r\nId=Åsa\r\nPassWord=bc÷\r\n"_1252);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path::toNative(file)).permissions(),
              perms::owner_read | perms::owner_write);

    // One higher, ÿ (FF) leaves the byte, while tab and form feed become line feed and carriage
    // return, which would break the ini line.
    for (const char16_t* unstorable : {u"aÿ", u"a\t", u"a\f"})
        EXPECT_FALSE(user.setPassword(unstorable));
    EXPECT_EQ(storedUser().getPassword(), u"abö");

    // The ! becomes a quotation mark, which reading must not strip.
    ASSERT_TRUE(user.setPassword(u"!x!"));  // shifted, it stands in quotes
    EXPECT_EQ(user.getPassword(), u"!x!");
}

TEST(SettingsKey, GivesDefaultsAndCutsLongValues) {
    test::World world;
    const Ini::Key key = morval40IniFile().section(u"Test").key(u"Value");
    EXPECT_EQ(key.getInt(7), 7);
    EXPECT_EQ(key.getString(u"none"), u"none");
    ASSERT_TRUE(key.setString(u"12" + std::u16string(600, u'x')));
    // The number is read from the leading digits and stops at the first x.
    EXPECT_EQ(key.getInt(7), 12);
    EXPECT_EQ(key.getString(u"").size(), 511u);
}

}  // namespace
}  // namespace morvalen::Settings
