/*
 * Drives the object chooser, the chooser over a given list of codes and the parse error box with a
 * simulated user, and checks what they show and answer. The choosers return when their dialog
 * closes, so a test hands its steps to whenDialog first and makes the call afterwards. The fixture
 * supplies the instruments that the choosers look up. An answer is an instrument's code, while the
 * lists show names.
 */
#include <gmock/gmock.h>

#include "app/dialogs/ParseError.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "foundation/ui/desktop/Desktop.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Id = GetVpr::Id;
using testing::ElementsAre;
using testing::IsEmpty;

class Chooser : public testing::Test {
protected:
    // Two instruments share the name Tvilling and are added with TVB before TVA, so neither the
    // name nor the order of adding can stand in for the code.
    Chooser() {
        app.addInstrument("OST", "Östkraft"_1252);
        app.addInstrument("AKER", "Åkerbruk"_1252);
        app.addInstrument("TVB", "Tvilling");
        app.addInstrument("TVA", "Tvilling");
        app.addInstrument("TROLL", "Trollverk");
    }

    test::App app;
    test::User user;
};

TEST_F(Chooser, TypedLettersNarrowTheListAndEnterTakesTheFirst) {
    user.whenDialog([&](VDialog& dialog) {
        const auto all = user.itemsOf(dialog, Id::Names);
        EXPECT_THAT(all, ElementsAre("Trollverk", "Tvilling", "Tvilling", "Åkerbruk"_1252, "Östkraft"_1252));
        EXPECT_FALSE(user.isEnabled(dialog, Id::Information));
        user.type("tro");
        EXPECT_THAT(user.itemsOf(dialog, Id::Names), ElementsAre("Trollverk"));
        // Three backspaces erase the three letters, and an empty search must bring the whole list
        // back.
        user.type("\b\b\b");
        EXPECT_EQ(user.itemsOf(dialog, Id::Names), all);
        user.type("åke"_1252);
        EXPECT_EQ(user.textOf(dialog, Id::Search), "ÅKE"_1252);
        user.press(Key::Enter);
    });
    EXPECT_EQ(GetVpr::chooseObject(nullptr), "AKER");
    EXPECT_FALSE(app.context.ini().find("GetVpr", "UpdateInfo"));
}

TEST_F(Chooser, TellsNamesakesApart) {
    // Both entries read Tvilling. OK without any other step must answer the code that was passed
    // in, not the first entry with that name.
    for (const char* code : {"TVA", "TVB"}) {
        user.whenDialog([&](VDialog& dialog) { user.click(dialog, okId); });
        EXPECT_EQ(GetVpr::chooseObject(nullptr, {.initial = code}), code);
    }
    user.whenDialog([&](VDialog& dialog) { user.click(dialog, okId); });
    // OK on a name that no instrument has answers an empty string, which callers can tell from the
    // nullopt of Cancel.
    EXPECT_EQ(GetVpr::chooseObject(nullptr, {.initial = "Ingen", .initialIsName = true}), "");
}

TEST_F(Chooser, CancelBringsTheInformationWindowsBack) {
    std::vector<std::string> shown;
    user.whenDialog([&](VDialog& dialog) {
        user.click(dialog, Id::Information);
        user.type("ö"_1252);  // in the list, which has taken the focus
        user.type(".");
        EXPECT_EQ(user.textOf(dialog, Id::Search), "");
        user.choose(dialog, Id::Names, "Åkerbruk"_1252);
        user.click(dialog, cancelId);
    });
    const auto show = [&](std::string_view code) { shown.emplace_back(code); };
    EXPECT_EQ(GetVpr::chooseObject(nullptr, {.initial = "TVB", .showInformation = show}), std::nullopt);
    // In order: the click on Information reports TVB, the ö OST, the full stop TROLL, the choice
    // of Åkerbruk AKER, and Cancel the initial TVB again.
    EXPECT_THAT(shown, ElementsAre("TVB", "OST", "TROLL", "AKER", "TVB"));
}

TEST_F(Chooser, HelpLeadsToTheMakersPageAndF1ToTheHelpOnTheChooser) {
    std::vector<std::string> opened;
    // The opener outlives the test unless it is put back, and it refers to the local vector. The
    // checks before the last line are EXPECTs, so a failure still reaches the restoring call.
    const PageOpener before = setPageOpener([&](std::string_view address) {
        opened.emplace_back(address);
        return true;
    });
    app.context.ini().setString("Quexal", "BIGORVEXURL", "www.exempel.se/stod");
    user.whenDialog([&](VDialog& dialog) {
        user.click(dialog, helpId);
        user.press(Key::F1);
        user.click(dialog, cancelId);
    });
    EXPECT_EQ(GetVpr::chooseObject(nullptr), std::nullopt);
    EXPECT_THAT(opened, ElementsAre("www.exempel.se/stod"));
    // One request, from F1: the Help button opened the address and asked for no help context.
    EXPECT_THAT(user.helpRequests(), ElementsAre(1021));
    setPageOpener(before);
}

TEST_F(Chooser, HelpWithoutTheMakersPageShowsTheGuideAsF1Does) {
    std::vector<std::string> opened;
    const PageOpener before = setPageOpener([&](std::string_view address) {
        opened.emplace_back(address);
        return true;
    });
    user.whenDialog([&](VDialog& dialog) {
        user.click(dialog, helpId);
        user.click(dialog, cancelId);
    });
    EXPECT_EQ(GetVpr::chooseObject(nullptr), std::nullopt);
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(user.helpRequests(), ElementsAre(1021));
    setPageOpener(before);
}

TEST_F(Chooser, AnObjectListKeepsItsOrder) {
    const std::vector<std::string> codes{"OST", "GONE", "TROLL"};
    user.whenDialog([&](VDialog& dialog) {
        // GONE belongs to no instrument and is shown by its code. The names stand in the order of
        // the codes, unsorted.
        EXPECT_THAT(user.itemsOf(dialog, Id::Names), ElementsAre("Östkraft"_1252, "GONE", "Trollverk"));
        user.press(Key::Down);
        user.press(Key::Enter);
    });
    EXPECT_EQ(SetSelect::choose(nullptr, codes, {.initial = "GONE"}), "TROLL");
}

TEST(ParseErrorBox, PutsTheCaretUnderTheFault) {
    test::App app;
    test::User user;
    // The tab is shown as one space and the column counts from zero, so three spaces put the caret
    // under the ampersand.
    ParseError box(nullptr, {"a.qxm", 3, "\tx & y", 3, "Okänt namn"_1252});
    EXPECT_EQ(box.getTitle(), "Fel! a.qxm");
    EXPECT_EQ(user.textOf(box, ParseError::Id::Line), " x & y");
    EXPECT_EQ(user.textOf(box, ParseError::Id::Caret), "   ^");
    EXPECT_EQ(user.textOf(box, ParseError::Id::Message), "Okänt namn i rad 3"_1252);

    // Without a file, a line number or a source line, the title and message lose those parts, and
    // column 198 draws no caret.
    ParseError bare(nullptr, {.column = 198, .message = "Fel"});
    EXPECT_EQ(bare.getTitle(), "Fel!");
    EXPECT_EQ(user.textOf(bare, ParseError::Id::Caret), "");
    EXPECT_EQ(user.textOf(bare, ParseError::Id::Message), "Fel");
}

}  // namespace
}  // namespace morvalen
