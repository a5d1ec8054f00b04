// Login, messages, and libraries on disk.
#include <algorithm>
#include <cstring>

#include "LoggedIn.h"
#include "modellang/api/Messages.h"
#include "platform/File.h"
#include "platform/IniFile.h"

namespace morvalen::test {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Login = LoggedIn;
using Libraries = LoggedIn;

TEST_F(Login, ASecondOneIsRefusedAndTheFirstStays) {
    FXLogin("other", world.root().c_str(), "", 0, nullptr, &error);
    EXPECT_EQ(id(), 524);
    EXPECT_THAT(error._szText, HasSubstr("tester"));
    EXPECT_THAT(libraries(), ElementsAre("Std"));
}

TEST_F(Login, AMissingRootLeavesTheLibraryLoggedOut) {
    FXLogout();
    FXLogin("tester", "nowhere", "", 0, nullptr, &error);
    EXPECT_EQ(id(), 529);
    EXPECT_EQ(get("MAVN", "Std"), FX_NO_FUNCTION);
    EXPECT_EQ(id(), 528);
    login();
}

TEST_F(Login, ChoosesTheLanguageOfTheMessages) {
    const struct {
        int language;
        const char* text;
    } cases[] = {
        {FX_LANGUAGE_SWEDISH, "Funktionen Std.Saknas finns inte."},
        {FX_LANGUAGE_DANISH, "The function Std.Saknas does not exist."},
        {1000, "The function Std.Saknas does not exist."},
    };
    for (const auto& [language, text] : cases) {
        login("models", language);
        get("Saknas", "Std");
        EXPECT_STREQ(error._szText, text);
        EXPECT_STREQ(error._szFunctionName, "Saknas");
        EXPECT_STREQ(error._szLibraryName, "Std");
        EXPECT_EQ(error._iKindOfError, FX_OTHER_ERROR);
    }
}

TEST_F(Login, LongNamesAndTextsAreCutToTheirFields) {
    get("f", std::string(400, 'x').c_str());
    EXPECT_EQ(id(), 511);
    EXPECT_EQ(std::strlen(error._szLibraryName), FX_ID_LENGTH - 1u);
    EXPECT_EQ(std::strlen(error._szText), FX_ERROR_TEXT_LENGTH - 1u);
}

TEST(Messages, HaveBothLanguagesWithTheSameArguments) {
    const std::pair<int, int> ranges[] = {{100, 140}, {300, 328}, {500, 521},
                                          {523, 530}, {532, 532}, {534, 535}};
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id) {
            const auto textIn = [id](int language) {
                return modellang::messageText(language, modellang::Message{id}, {"@", "@", "@"});
            };
            const std::string english = textIn(FX_LANGUAGE_ENGLISH);
            const std::string swedish = textIn(FX_LANGUAGE_SWEDISH);
            EXPECT_FALSE(english.empty() || swedish.empty() || english == swedish) << id;
            EXPECT_EQ(std::ranges::count(english, '@'), std::ranges::count(swedish, '@')) << id;
        }
    }
}

TEST_F(Libraries, GetShortFoldersAndStayBeforeTheStandardOne) {
    for (const char* name : {"Momentum", "MomentumTrend", "Överlägsen"_1252})
        EXPECT_EQ(FXNewLib(name, &error), 0);
    EXPECT_THAT(files::listFolders("models"), ElementsAre("Momentu2", "Momentum", "Overlags"));
    EXPECT_EQ(IniFile("models/Overlags/libinfo.ini").getString("General", "Name"), "Överlägsen"_1252);
    EXPECT_THAT(libraries(), ElementsAre("Momentum", "MomentumTrend", "Överlägsen"_1252, "Std"));
    EXPECT_EQ(FXGetLibIndexByName("öVERLÄGSEN"_1252), 2);
    EXPECT_EQ(FXGetLibIndexByName("None"), -1);
    EXPECT_EQ(FXGetNumberOfFunsByLibName("None", &error), -1);
}

TEST_F(Libraries, AreFoundByTheScan) {
    world.write("models/a/libinfo.ini", "[General]\r\nName=Twice\r\n");
    world.write("models/a/One.FNH", "First\0d\0\0\0\0"s);
    world.write("models/a/Same.fnh", "FIRST\0d\0\0\0\0"s);
    world.write("models/a/Bad.fnh", "1st\0d\0\0\0\0"s);
    world.write("models/b/libinfo.ini", "[General]\r\nName=twice\r\n");
    world.write("models/Plain/empty.fnh", "");
    world.write("models/help/libinfo.ini", "[General]\r\nName=STD\r\n");
    world.write("models/help/m.fnh", "mavn\0d\0\0\0\0"s);
    world.write("models/help/m.txt", "A moving average");
    login();

    EXPECT_THAT(libraries(), ElementsAre("Twice", "Plain", "Std"));
    EXPECT_THAT(functions("Twice"), ElementsAre("First"));
    EXPECT_NE(get("first", "twice"), FX_NO_FUNCTION);
    EXPECT_EQ(helpOf("MAVN", "Std"), "A moving average");
    EXPECT_EQ(helpOf("Shift", "Std"), "");
    EXPECT_THAT(functions("Std"),
                testing::AllOf(testing::SizeIs(119), Contains("Shift"), Not(Contains("ADD"))));
}

TEST_F(Libraries, AreRenamedWithTheirFunctions) {
    store("f", doNothing);
    FXNewLib("Other", &error);
    const std::pair<const char*, int> refused[] = {{"other", 519}, {"Std", 519}, {"../up", 511}, {"", 511}};
    for (const auto& [name, message] : refused) {
        FXSetLibName("Lib", name, &error);
        EXPECT_EQ(id(), message) << name;
    }
    const int handle = get("f");
    FXSetLibName("Lib", "New", &error);
    EXPECT_EQ(id(), 510);
    FXReleaseFun(handle, &error);

    // Keys that other programs keep in the library's info file survive the rename.
    ASSERT_TRUE(IniFile("models/Lib/libinfo.ini").setString("General", "Owner", "Kim"));
    FXSetLibName("Lib", "New", &error);
    EXPECT_EQ(sourceOf("f", "New"), doNothing);
    EXPECT_EQ(IniFile("models/New/libinfo.ini").getString("General", "Name"), "New");
    EXPECT_EQ(IniFile("models/New/libinfo.ini").getString("General", "Owner"), "Kim");
    login();
    EXPECT_THAT(libraries(), ElementsAre("New", "Other", "Std"));
}

TEST_F(Libraries, AreDeletedOnlyWhenEmpty) {
    const auto deleting = [this](const char* name) {
        FXDeleteLib(name, &error);
        return id();
    };
    store("f", doNothing, "help");
    EXPECT_EQ(deleting("None"), 506);
    EXPECT_EQ(deleting("Std"), 509);
    EXPECT_EQ(deleting("Lib"), 502);
    FXDeleteFun("Lib", "f", &error);
    for (const char* stray : {"models/Lib/left.fns", "models/Lib/.hidden"}) {
        world.write(stray, "");
        EXPECT_EQ(deleting("Lib"), 526);
        EXPECT_TRUE(files::exists("models/Lib/libinfo.ini"));
        files::remove(stray);
    }

    const int unsaved = FXNewFun("Lib", "g", &error);
    EXPECT_EQ(deleting("Lib"), 0);
    EXPECT_FALSE(files::exists("models/Lib"));
    FXSaveFun(unsaved, doNothing, &error);
    EXPECT_EQ(id(), 506);
}

TEST_F(Libraries, AReadOnlyFolderProtectsItsFunctions) {
    store("f", doNothing);
    files::setReadOnly("models/Lib", true);
    login();
    EXPECT_TRUE(FXIsLibReadOnly("Lib", &error));
    EXPECT_TRUE(FXIsFunReadOnly("Lib", "f", &error));
    FXNewFun("Lib", "g", &error);
    EXPECT_EQ(id(), 509);
    FXDeleteFun("Lib", "f", &error);
    EXPECT_EQ(id(), 504);
    files::setReadOnly("models/Lib", false);
}

}  // namespace
}  // namespace morvalen::test
