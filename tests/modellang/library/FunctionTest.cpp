// Functions: their files, their handles, and renaming, moving and deleting them.
#include "LoggedIn.h"
#include "modellang/library/XScrambler.h"
#include "platform/File.h"

namespace morvalen::test {
namespace {

using namespace std::string_literals;
using modellang::XScrambler;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Functions = LoggedIn;

TEST(Scrambler, SubstitutesAndThenReordersWholeBlocks) {
    EXPECT_EQ(XScrambler("KEKY").scramble("KEY\0L"s), "\0\1\2\3M"s);
    EXPECT_EQ(XScrambler("").scramble("01234567abcde"), "52703614abcde");

    std::string text;
    for (int byte = 255; byte >= 0; --byte) {
        const XScrambler scrambler("Någon nyckel"_1252);
        ASSERT_EQ(scrambler.unscramble(scrambler.scramble(text)), text);
        text += static_cast<char>(byte);
    }
}

TEST_F(Functions, AreStoredInThreeFilesUnderShortNames) {
    store("MyIndicator", doNothing, "Hjälp"_1252);
    store("MyIndicatorToo", "");
    store("LibInfo", "");
    EXPECT_THAT(files::list("models/Lib"),
                ElementsAre("libinfo.ini", "LibInfo2.fnh", "LibInfo2.fns", "MyIndic2.fnh", "MyIndic2.fns",
                            "MyIndica.fnh", "MyIndica.fns", "MyIndica.txt"));
    EXPECT_EQ(world.read("models/Lib/MyIndica.fnh"), "MyIndicator\0\x64\0\0\0\0"s);
    EXPECT_EQ(world.read("models/Lib/MyIndica.fns"), doNothing);
    EXPECT_EQ(world.read("models/Lib/MyIndica.txt"), "Hjälp"_1252);

    char path[FX_PATH_BUFFER_LENGTH];
    FXGetFileName(path, "lib", "myindicatortoo");
    EXPECT_EQ(path, world.path("models/Lib/MyIndic2"));
    FXGetFileName(path, "None", "f");
    EXPECT_STREQ(path, "");
}

TEST_F(Functions, ComeBackUnchangedThroughALoadAndASave) {
    store("Plain", doNothing, "Hjälp"_1252);
    store("Hidden", returning("2"));
    char path[FX_PATH_BUFFER_LENGTH];
    FXGetFileName(path, "Lib", "Hidden");
    FXSetSourceCodeIsSecret(path);
    const auto stored = [&] {
        std::vector<std::string> contents;
        for (const std::string& name : files::list("models/Lib"))
            contents.push_back(name + ": " + world.read("models/Lib/" + name));
        return contents;
    };
    const std::vector<std::string> before = stored();

    for (int pass = 0; pass < 2; ++pass) {
        login();
        for (const char* name : {"Plain", "Hidden"}) {
            const int handle = get(name);
            FXSaveFun(handle, nullptr, &error);
            EXPECT_EQ(id(), 0) << name;
            FXReleaseFun(handle, &error);
        }
        EXPECT_EQ(stored(), before) << pass;
    }
}

TEST_F(Functions, ReportWhatIsWrongWithTheirHeader) {
    const struct {
        std::string header;
        int message;
        const char* text;
    } cases[] = {
        {"f\0\x64\0\0\0\0trailing"s, 508, "Lib.f"}, {"f\0\1\0\0\0\0"s, 508, "Lib.f"},
        {"f\0\x65\0\0\0\0"s, 518, "Lib.f, v101"},   {"f\0\x64\0\0\0"s, 521, "ExtractBool"},
        {"f\0\x64"s, 521, "unexpected end"},        {"f", 521, "unexpected end"},
    };
    for (const auto& [header, message, text] : cases) {
        world.write("models/Lib/f.fnh", header);
        login();
        EXPECT_EQ(get("f") == FX_NO_FUNCTION, message != 508);
        EXPECT_EQ(id(), message);
        EXPECT_THAT(error._szText, HasSubstr(text));
    }
}

TEST_F(Functions, WithoutASourceFileCannotBeCompiled) {
    world.write("models/Lib/f.fnh", "f\0\x64\0\0\0\0"s);
    login();
    for (const int handle : {get("f"), get("MAVN", "Std")}) {
        EXPECT_EQ(FXGetSizeOfSourceCode(handle, &error), 0);
        EXPECT_EQ(id(), 505);
        EXPECT_EQ(FXCompileFun(handle, nullptr, &error, 1), 1);
        EXPECT_EQ(id(), 505);
    }
    FXSaveFun(get("f"), nullptr, &error);
    EXPECT_FALSE(files::exists("models/Lib/f.fns"));
}

TEST_F(Functions, ASecretOneRunsButHidesItsSource) {
    store("f", returning("42"));
    FXLogout();
    FXSetSourceCodeIsSecret("models/Lib/f");
    FXSetSourceCodeIsSecret("models/Lib/f");
    FXSetSourceCodeIsSecret("models/Lib/missing");
    EXPECT_THAT(world.read("models/Lib/f.fns"), testing::Not(HasSubstr("return")));

    login();
    EXPECT_TRUE(FXIsFunSourceCodeSecret("Lib", "f", &error));
    const int handle = compiled("f");
    EXPECT_EQ(resultOf(handle), 42);
    EXPECT_EQ(sourceOf("f"), "");
    EXPECT_EQ(id(), 527);
    FXSetSourceCodeOfFun(handle, doNothing, &error);
    EXPECT_EQ(id(), 527);

    FXSetSourceCodeIsAvailible("models/Lib/f");
    EXPECT_EQ(world.read("models/Lib/f.fns"), returning("42"));
}

TEST_F(Functions, TheScramblingKeysAreFixedButCanBeSet) {
    EXPECT_EQ(XScrambler::forSourceFiles().scramble("Quiet"), "\0\1\2\3\4"s);
    EXPECT_EQ(XScrambler::forPackages().scramble("Bulls"), "\0\1\2\2\3"s);
    world.write("morvalen.ini", "[ModLang]\nSourceKey=ab\nPackageKey=ba\n");
    EXPECT_EQ(XScrambler::forSourceFiles().scramble("ab"), "\0\1"s);
    EXPECT_EQ(XScrambler::forPackages().scramble("ab"), "\1\0"s);
}

TEST_F(Functions, AFailedSaveKeepsTheOldFilesAndTheEntry) {
    store("f", doNothing);
    const int handle = get("f");
    for (const char* file : {"models/Lib/f.fns", "models/Lib/f.fnh"}) {
        files::setReadOnly(file, true);
        FXSaveFun(handle, "changed", &error);
        EXPECT_EQ(id(), 507);
        EXPECT_THAT(error._szText, HasSubstr("Lib.f (XFile::Save, _open failed.)"));
        EXPECT_EQ(world.read("models/Lib/f.fns"), doNothing);
        EXPECT_THAT(functions(), ElementsAre("f"));
        files::setReadOnly(file, false);
    }

    files::removeTree("models/Lib");
    FXSaveFun(FXNewFun("Lib", "g", &error), doNothing, &error);
    EXPECT_EQ(id(), 507);
    EXPECT_THAT(error._szText, HasSubstr("_open failed."));
    EXPECT_THAT(functions(), ElementsAre("f"));
}

TEST_F(Functions, HandlesCountUsesAndAreReused) {
    store("f", doNothing);
    store("g", doNothing);
    const int f = get("f");
    EXPECT_EQ(id(), 508);
    EXPECT_EQ(get("F", "LIB"), f);
    EXPECT_EQ(FXGetUsageOfFun(f, &error), 2);
    const int g = get("g");
    FXReleaseFun(f, &error);
    FXReleaseFun(f, &error);
    for (const int invalid : {f, g + 1, -1}) {
        EXPECT_EQ(FXGetUsageOfFun(invalid, &error), -1);
        EXPECT_EQ(id(), 503);
    }
    FXReleaseFun(FX_NO_FUNCTION, &error);
    EXPECT_EQ(id(), 0);

    EXPECT_EQ(get("mavn", "std"), f);
    EXPECT_EQ(id(), 0);
    char name[FX_NAME_BUFFER_LENGTH];
    FXGetFunName(f, name, &error);
    EXPECT_STREQ(name, "MAVN");
}

TEST_F(Functions, ANewOneIsInMemoryUntilItIsSaved) {
    FXNewLib("Lib", &error);
    const int handle = FXNewFun("Lib", "f", &error);
    const std::tuple<const char*, const char*, int> refused[] = {
        {"Lib", "F", 501}, {"Lib", "begin", 512}, {"a_b", "f", 511}, {"None", "f", 506}, {"Std", "f", 509}};
    for (const auto& [library, name, message] : refused) {
        EXPECT_EQ(FXNewFun(library, name, &error), FX_NO_FUNCTION);
        EXPECT_EQ(id(), message);
    }
    FXSaveHelpText(handle, "help", &error);
    EXPECT_EQ(id(), 525);
    FXDeleteFun("Lib", "f", &error);
    EXPECT_EQ(id(), 525);
    FXReleaseFun(handle, &error);
    EXPECT_EQ(get("f"), FX_NO_FUNCTION);
}

TEST_F(Functions, AreRenamedAndMovedWithTheirHelp) {
    store("Old", doNothing, "help");
    FXNewLib("Other", &error);
    FXSetFunName("Lib", "old", "Fresh", &error);
    FXSetFunName("Lib", "Fresh", "FRESH", &error);
    EXPECT_THAT(functions(), ElementsAre("FRESH"));
    FXMoveFun("fresh", "Lib", "LIB", &error);
    EXPECT_EQ(id(), 0);
    FXMoveFun("fresh", "Lib", "Other", &error);
    EXPECT_THAT(functions(), IsEmpty());
    EXPECT_THAT(files::list("models/Lib"), ElementsAre("libinfo.ini"));

    login();
    EXPECT_THAT(functions("Other"), ElementsAre("FRESH"));
    EXPECT_EQ(sourceOf("Fresh", "Other"), doNothing);
    EXPECT_EQ(helpOf("Fresh", "Other"), "help");
}

TEST_F(Functions, RefusedChangesLeaveNoUseBehind) {
    store("f", doNothing);
    store("held", doNothing);
    store("f", doNothing, nullptr, "Other");
    const int held = get("held");
    // The move takes the function's name first; the table gives every call the library first.
    const auto moving = +[](const char* library, const char* function, const char* target, FXError* error) {
        FXMoveFun(function, library, target, error);
    };
    const struct {
        void (*call)(const char*, const char*, const char*, FXError*);
        const char* library;
        const char* function;
        const char* target;
        int message;
        const char* text;  // the record names the function asked for, and the text what stands in the way
    } cases[] = {
        {FXSetFunName, "Lib", "f", "1f", 512, "1f"},
        {FXSetFunName, "Lib", "none", "g", 500, "Lib.none"},
        {FXSetFunName, "Std", "MAVN", "g", 504, "Std.MAVN"},
        {FXSetFunName, "Lib", "f", "HELD", 501, "Lib.HELD"},
        {FXSetFunName, "Lib", "held", "g", 510, "Lib.held"},
        {moving, "None", "f", "Lib", 500, "None.f"},
        {moving, "Lib", "f", "None", 506, "None"},
        {moving, "Lib", "f", "Std", 509, "Std"},
        {moving, "Lib", "f", "Other", 501, "Other.f"},
        {moving, "Lib", "held", "Other", 510, "Lib.held"},
    };
    for (const auto& [call, library, function, target, message, text] : cases) {
        SCOPED_TRACE(std::string(function) + " to " + target);
        call(library, function, target, &error);
        EXPECT_EQ(id(), message);
        EXPECT_STREQ(error._szLibraryName, library);
        EXPECT_STREQ(error._szFunctionName, message == 512 ? target : function);
        EXPECT_THAT(error._szText, HasSubstr(text));
    }
    FXDeleteFun("Lib", "held", &error);
    EXPECT_EQ(id(), 510);

    FXReleaseFun(held, &error);
    FXDeleteFun("Lib", "held", &error);
    FXDeleteFun("Lib", "f", &error);
    EXPECT_THAT(files::list("models/Lib"), ElementsAre("libinfo.ini"));
}

TEST_F(Functions, FilesCopiedIntoALibraryAreAnnouncedByLoadingThem) {
    FXNewLib("Lib", &error);
    const auto load = [&] {
        return FXLoadFunction("Lib", "f", world.path("models\\Lib\\copy").c_str(), ".fnh", ".fns");
    };
    EXPECT_EQ(load(), FX_NO_FUNCTION);

    world.write("models/Lib/copy.fnh", "f\0\x64\0\0\0\0"s);
    world.write("models/Lib/copy.fns", "first");
    EXPECT_EQ(FXGetUsageOfFun(load(), &error), 0);
    world.write("models/Lib/copy.fns", "second\0ignored"s);
    load();
    EXPECT_EQ(sourceOf("f"), "second");
    EXPECT_EQ(sourceOf("f"), "second") << "it outlives its first use";
}

}  // namespace
}  // namespace morvalen::test
