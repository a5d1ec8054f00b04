/*
 * Tests small helpers for splitting and comparing texts, making file names and running programs,
 * each called directly without an application context.
 */
#include <gmock/gmock.h>

#include "app/host/FileNames.h"
#include "app/host/Programs.h"
#include "app/host/TextTools.h"
#include "support/World.h"
#include "support/app/RecordingFrame.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

std::vector<std::string_view> fieldsOf(std::optional<std::string_view> rest) {
    std::vector<std::string_view> fields;
    // nextField takes the field off rest and empties the optional after the last one. That tells a
    // final empty field from the end of the text.
    while (const auto field = nextField(rest, ", "))
        fields.push_back(*field);
    return fields;
}

TEST(TextTools, SplitAndMatch) {
    EXPECT_THAT(fieldsOf("a,,b c,"), ElementsAre("a", "", "b", "c", ""));
    EXPECT_THAT(fieldsOf(""), ElementsAre(""));
    EXPECT_EQ(matchIgnoringBlanks("Close", "c l o s e "), 0);
    // The sign depends on which text runs on, so the arguments cannot be swapped.
    EXPECT_EQ(matchIgnoringBlanks("Clo", "Close"), 2);
    EXPECT_EQ(matchIgnoringBlanks("Close", "Clo"), -1);
    EXPECT_EQ(collapseDoubleAmpersands(doubleCharacter("H&&M &", '&')), "H&&M &");
}

TEST(FileNames, AreMadeFromTitlesAndShownWithoutFolder) {
    EXPECT_EQ(fileNameForDisplay("c:\\sets.old/ÅR-AB.2.QXS"_1252), "År-ab"_1252);

    const test::World world(test::Defaults::None);
    world.write("MINGRA00.qxw", "");
    // Blanks and å are left out, six letters are kept, and 00 is taken by a file whose name
    // differs only in case, so 01 follows.
    EXPECT_EQ(makeFileNameFromTitle("Min å graf"_1252, world.root(), "qxw", "x"), world.path("Mingra01.qxw"));
    // Nothing in this title can be used, so the fallback name steps in, with its extension
    // replaced.
    EXPECT_EQ(makeFileNameFromTitle("../?", world.root(), ".qxw", "new.txt"), world.path("new.qxw"));
}

TEST(Programs, TheFrameLivesOnWhileAProgramRuns) {
    test::RecordingFrame frame;
    // The shell takes zero as its own name, which leaves the empty argument and "a b" to be
    // counted, hence 2. The sleep gives the frame time for background turns.
    EXPECT_EQ(runProgram(parseCommandLine(" sh  -c \"sleep 0.3; exit $#\" zero \"\" a\" \"b"), frame), 2);
    EXPECT_GT(frame.backgroundTurns, 0);
    EXPECT_EQ(runProgram(parseCommandLine("/no/such/program"), frame), std::nullopt);
}

}  // namespace
}  // namespace morvalen
