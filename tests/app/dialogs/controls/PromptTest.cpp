/*
 * Runs each kind of value prompt, for text, times, numbers, choices, lists, flags and export
 * files, and compares its answer with what the simulated user did. The keys or steps are set up
 * before the prompt is called, since the call returns when the dialog has closed. A cancelled
 * prompt answers nullopt. Tests that read messages or files create a test::App of their own, as
 * the fixture holds just the user.
 */
#include <gmock/gmock.h>

#include "app/dialogs/XGetValueDialog.h"
#include "platform/CodePage.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Prompt = XGetValueDialog;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Optional;

const std::vector<std::string> periods{"Vecka", "Dag", "Månad"_1252};

class Prompts : public testing::Test {
protected:
    // The keys are captured by value, because the steps run after this method has returned. A \r
    // among them presses Enter.
    void willType(std::string keys) {
        user.whenDialog([this, keys](VDialog&) { user.type(keys); });
    }

    test::User user;
};

TEST_F(Prompts, TypingReplacesTheProposalAndEscapeCancels) {
    // The answer has none of the old text in it, so the proposal is selected when the prompt
    // opens. The ampersand comes back single.
    willType("Köp & sälj\r"_1252);
    EXPECT_EQ(Prompt::askText(nullptr, "Namn", "gammalt"), "Köp & sälj"_1252);
    willType("2024-06-14\r");
    EXPECT_EQ(Prompt::askTime(nullptr, "Datum", Time()), Time::date(2024, 6, 14));
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(dialog.getTitle(), "Ange värde"_1252);
        EXPECT_EQ(user.textOf(dialog, Prompt::valueId), "1.500000");
        user.press(Key::Escape);
    });
    EXPECT_EQ(Prompt::askFloat(nullptr, "Nivå"_1252, 1.5F), std::nullopt);
}

TEST_F(Prompts, AValueOutsideTheRangeIsRefusedWithTheRangeAndOfferedForRetyping) {
    test::App app;
    // Each Enter tries the value: 99 is above 50, x is no number, and 7 passes. The two refusals
    // give the same note, and the dialog stays open for the next try.
    willType("99\rx\r7\r");
    EXPECT_EQ(Prompt::askLong(nullptr, "Antal", 3, {1, 50}), 7);
    EXPECT_THAT(app.world.takeMessages(),
                ElementsAre("Ange ett tal från 1 till 50."_1252, "Ange ett tal från 1 till 50."_1252));

    // A limit at the end of what a float can hold counts as no limit, and the note then names just
    // the other one.
    const struct {
        FloatLine::Range range;
        const char* refused;
        const char* note;
    } floats[] = {
        {{0.5F, std::numeric_limits<float>::max()}, "0.25", "Ange ett tal från 0.5 och uppåt."},
        {{std::numeric_limits<float>::lowest(), 2.5F}, "9", "Ange ett tal till och med 2.5."},
    };
    for (const auto& [range, refused, note] : floats) {
        willType(std::string(refused) + "\r1\r");
        EXPECT_EQ(Prompt::askFloat(nullptr, "Nivå"_1252, 1, range), 1.0F);
        // The notes in the table are UTF-8 and the messages are in the program's code page, hence
        // the conversion.
        EXPECT_THAT(app.world.takeMessages(), ElementsAre(fromUtf8(note))) << note;
    }
    // Without a range, there is nothing to tell.
    willType("x\r4\r");
    EXPECT_EQ(Prompt::askLong(nullptr, "Antal", 3), 4);
    EXPECT_THAT(app.world.takeMessages(), testing::IsEmpty());
}

TEST_F(Prompts, ListsKeepTheirOrderAndAnswerIndexes) {
    willType("\r");
    // Enter alone takes the proposed index.
    EXPECT_EQ(Prompt::askChoice(nullptr, "Period", periods, 2), 2);
    user.whenDialog([&](VDialog& dialog) { user.doubleClickItem(dialog, Prompt::valueId, "Dag"); });
    // Index 99 lies beyond the three entries. The list must open all the same and answer the entry
    // that is picked.
    EXPECT_EQ(Prompt::askChoice(nullptr, "Period", periods, 99), 1);
    user.whenDialog([&](VDialog& dialog) {
        user.choose(dialog, Prompt::valueId, periods[2]);
        // Ctrl adds to the selection instead of replacing it. The indexes come in list order, 0
        // before 2, although the last entry was chosen first.
        user.choose(dialog, Prompt::valueId, periods[0], Key::Ctrl);
        user.click(dialog, okId);
    });
    EXPECT_THAT(Prompt::askFromList(nullptr, "Period", periods), Optional(ElementsAre(0, 2)));
}

TEST_F(Prompts, CheckBoxesChangeOnlyTheirOwnBits) {
    user.whenDialog([&](VDialog& dialog) {
        user.clickButton(dialog, "Vecka");
        user.clickButton(dialog, "Dag");
        user.click(dialog, okId);
    });
    // 0x105 has bits 0, 2 and 8. The click on Vecka clears bit 0 and the one on Dag sets bit 1.
    // Bit 2 was not clicked and bit 8 has no box, so both stay, which gives 0x106.
    EXPECT_EQ(Prompt::askFlags(nullptr, "Perioder", periods, 0x105), 0x106U);
}

TEST_F(Prompts, AnExportStartsFromTheLastFileOfItsKind) {
    using enum Prompt::ExportKind;
    const test::App app;
    const std::string chosen = app.world.path("mina.upd");
    user.answerFile(chosen);
    EXPECT_EQ(Prompt::askExportFile(nullptr, Presentations), chosen);
    // The one answer is used up, so this request ends as cancelled. It is made for the path it
    // starts from, which is checked below.
    EXPECT_EQ(Prompt::askExportFile(nullptr, Presentations), std::nullopt);
    EXPECT_EQ(Prompt::askExportFile(nullptr, Functions), std::nullopt);
    // Alarm levels always start from the name that the start-up imports from the data folder.
    user.answerFile(app.world.path("grdmina.upd"));
    EXPECT_TRUE(Prompt::askExportFile(nullptr, AlarmLevels));
    EXPECT_EQ(Prompt::askExportFile(nullptr, AlarmLevels), std::nullopt);
    // Requests 0 and 1 are for presentations, 2 is for functions, and 3 and 4 are for alarm
    // levels. The ASSERT guards the indexing that follows.
    ASSERT_EQ(user.fileRequests().size(), 5U);
    EXPECT_THAT(user.fileRequests()[0].path, EndsWith("/pres.upd"));
    EXPECT_EQ(user.fileRequests()[1].path, chosen);
    // The file chosen for presentations does not carry over: each kind of pack has its own last
    // file.
    EXPECT_THAT(user.fileRequests()[2].path, EndsWith("/func.upd"));
    for (const int alarms : {3, 4}) {
        EXPECT_THAT(user.fileRequests()[alarms].path, EndsWith("/grdlvls.upd"));
        EXPECT_EQ(user.fileRequests()[alarms].filter, user.fileRequests()[0].filter);
    }
    EXPECT_EQ(user.fileRequests()[0].filter, "Exportfiler (*.upd)|*.upd|Alla Filer (*.*)|*.*");
    // Packs of presentations and functions are added to, so choosing an existing one must not offer to
    // replace it; an export of alarm levels does replace its file.
    for (const int pack : {0, 1, 2})
        EXPECT_EQ(user.fileRequests()[pack].kind, FileSelectKind::Extend) << pack;
    EXPECT_EQ(user.fileRequests()[3].kind, FileSelectKind::Save);
}

}  // namespace
}  // namespace morvalen
