/*
 * Talks to a running shell over its DDE socket as an outside client would, and checks the answers
 * and what happens to the main window. A conversation opens with INITIATE, a service and a topic;
 * after that each line gets one answer, ACK, NAK with a code, or DATA. REQUEST reads prices under
 * the PRICE topic, and EXECUTE runs bracketed verbs under COMMAND. Commands from different clients
 * wait for one another and for open dialogs and menus, while prices are still answered.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/charts/window/MultiChartGeneral.h"
#include "app/shell/dde/DdeCommand.h"
#include "app/shell/dde/DdeServerExt.h"
#include "app/workspace/PresBag.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Path.h"
#include "support/dde/DdeClient.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using test::DdeClient;

TEST(DdeCommand, IsParsedIntoVerbsAndArguments) {
    // A verb without parentheses has no arguments, but empty parentheses give one empty argument;
    // the verbs answer these two with different codes. An argument counts once a comma or a
    // closing parenthesis ends it, so the y of "A(x,y" is dropped. At most ten arguments are kept.
    const std::pair<const char*, std::vector<dde::VerbCall>> cases[] = {
        {"", {}},
        {"SHOW", {{"SHOW"}}},
        {"[]", {{""}}},
        {"][SHOW]", {}},
        {"[A[B]C] [D", {{"ABC"}, {" D"}}},
        {"[A()][B(x, y)]", {{"A", {""}}, {"B", {"x", " y"}}}},
        {"A(x,y", {{"A", {"x"}}}},
        {"A(x)y,z)w)", {{"A", {"x)y", "z", "w"}}}},
        {"A(,,,,,,,,,,,,)", {{"A", std::vector<std::string>(10)}}},
    };
    for (const auto& [text, calls] : cases)
        EXPECT_EQ(dde::parseExecuteText(text), calls) << text;
}

class Dde : public testing::Test {
protected:
    static DdeClient conversation(const std::string& topic) {
        DdeClient client;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_EQ(client.ask("INITIATE chart " + topic), "ACK 0");
        return client;
    }

    // Must be declared before frame, whose initialiser calls start() on it.
    test::Shell shell{{.feed = true}};
    KelmarView& frame = shell.start();
};

TEST_F(Dde, TheSocketIsItsOwnersAlone) {
    struct stat status {};
    ASSERT_EQ(stat(path::toNative(ddeSocketPath()).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    // A second listener on the same path must fail to listen and must also leave the socket in
    // place, which the conversation below proves by connecting.
    EXPECT_FALSE(LocalListener(ddeSocketPath()).isListening());
    conversation("OPRLIST");
}

TEST_F(Dde, AConversationAnswersEveryLine) {
    test::addTick("BETA", {Time::now(), 12.5F});
    // The lines share one conversation, so their order matters. Before INITIATE succeeds
    // everything is refused, a refused INITIATE may be tried again, and a second one after success
    // is refused too. The length 14 is spelled out because a plain literal would end at the zero
    // byte: 12 characters, the zero and the x.
    const std::pair<std::string, std::string> lines[] = {
        {"EXECUTE [QUIT]", "NAK 0"},
        {"INITIATE OTHER PRICE", "NAK 0"},
        {"INITIATE CHART OTHER", "NAK 0"},
        {"initiate morval price\r", "ACK 0"},
        {"INITIATE CHART COMMAND", "NAK 0"},
        {"REQUEST ALFA", "DATA ALFA\t159.000000"},
        {"REQUEST BETA", "DATA BETA\t12.500000"},
        {std::string("REQUEST ALFA\0x", 14), "NAK 0"},
        {"REQUEST " + std::string(100'000, 'A'), "NAK 0"},
        {"", "NAK 0"},
        {"ADVISE ALFA", "ACK 0"},
        {"POKE ALFA\t1", "ACK 0"},
        {"EXECUTE [CHART]", "NAK 3"},
        {"TERMINATE", "ACK 0"},
    };
    DdeClient client;
    for (const auto& [line, answer] : lines)
        EXPECT_EQ(client.ask(line), answer) << line.substr(0, 40);
    EXPECT_EQ(client.readLine(), DdeClient::closed);
    EXPECT_THAT(shell.world.takeMessages(), testing::ElementsAre("Felaktig service begärd."_1252));
    EXPECT_EQ(conversation("COMMAND").ask("REQUEST ALFA"), "NAK 0");
}

TEST_F(Dde, AtTheLimitTheConversationIdleLongestMakesRoom) {
    std::vector<DdeClient> idle;
    for (std::size_t client = 0; client < DdeServerExt::mostConversations; ++client)
        idle.push_back(conversation("PRICE"));
    // This request makes idle[0] the most recently used, so idle[1] is now the one idle longest
    // and is closed for the newcomer.
    EXPECT_EQ(idle[0].ask("REQUEST ALFA"), "DATA ALFA\t159.000000");

    DdeClient newcomer;
    EXPECT_EQ(newcomer.ask("INITIATE CHART PRICE"), "ACK 0");
    EXPECT_EQ(idle[1].readLine(), DdeClient::closed);
    idle.erase(idle.begin() + 1);
    for (DdeClient& client : idle)
        ASSERT_EQ(client.ask("REQUEST ALFA"), "DATA ALFA\t159.000000");
}

TEST_F(Dde, VerbsGiveTheirCodes) {
    // Gives GAMMA the code g5 in feed 5. SETCURRENTITEM finds it with "g5,5", while a feed of 0
    // takes the item's own code.
    const AuxcodeRec feedCode{.itemCode = "GAMMA", .feed = 5, .active = 1, .auxCode = "g5"};
    ASSERT_TRUE(AuxAddCode(frame.context().session(), feedCode));
    // The cases build on each other: item is the current item after the call, and a refused call
    // leaves the one before in place. A verb that fails also stops those after it, so after NOSUCH
    // the BETA in the same text is never chosen. The verb may be in small letters.
    const struct {
        std::string text;
        const char* answer;
        const char* item;
    } cases[] = {
        {"[mainitems(ALFA)]", "ACK 0", "ALFA"},
        {"[MAINITEM(NOSUCH)][MAINITEM(BETA)]", "NAK 1", "ALFA"},
        {"[SETCURRENTITEM]", "NAK 5", "ALFA"},
        {"[SETCURRENTITEM()]", "NAK 6", "ALFA"},
        {"[SETCURRENTITEM(BETA,1x)]", "NAK 7", "ALFA"},
        {"[SETCURRENTITEM(BETA,5)]", "NAK 6", "ALFA"},
        {"[SETCURRENTITEM(BETA,0)]", "ACK 0", "BETA"},
        {"[SETCURRENTITEM(g5,5)]", "ACK 0", "GAMMA"},
        {"[SETPARAMS(" + std::string(31, 'x') + ")][RENDER(1F)][TOGGLETRACE]", "ACK 0", "GAMMA"},
        {"[SETCURRENTITEM(" + std::string(32, 'x') + ")]", "NAK 5", "GAMMA"},
        {"[CLOSECHART()]", "NAK 3", "GAMMA"},
        {"[ACTIVATE(a,b)]", "NAK 5", "GAMMA"},
        {"[ACTIVATE(nosuch)]", "NAK 8", "GAMMA"},
        {"[OPENCHART(,0,0,0,0,0,RSI,,ALFA)]", "NAK 3", "GAMMA"},
        {"[OPENCHART(me,0,0,0,0,0,PIE,,ALFA)]", "NAK 3", "GAMMA"},
        {"[OPENCHART(me,0,0,0,0,0,RSI,,g5)]", "NAK 1", "GAMMA"},
        {"[OPENCHART(me,0,0,0,0,0,RSI,blid,g5)]", "NAK 4", "GAMMA"},  // it has no ticks
        {"[WHAT(1)]", "ACK 0", "GAMMA"},
    };
    DdeClient client = conversation("COMMAND");
    for (const auto& [text, answer, item] : cases) {
        EXPECT_EQ(client.ask("EXECUTE " + text), answer) << text;
        EXPECT_EQ(frame.getCurrentItem(), item) << text;
    }
    // An unknown verb is still answered with ACK 0; the sign of it is the window title.
    EXPECT_EQ(frame.getTitle(), "Felaktigt DDE kommando [WHAT]");
    EXPECT_THAT(shell.world.takeMessages(), testing::IsEmpty());  // a client's failure holds up no user
}

TEST_F(Dde, QuitAsksTheUserWhoMayChooseToStay) {
    shell.ini().setInt("Quexal", "ConfirmExit", 1);
    shell.world.answer(Answer::Cancel);
    // The verb after QUIT runs because the user's Cancel keeps the program open; QUIT itself is
    // acknowledged either way the test can see.
    EXPECT_EQ(conversation("COMMAND").ask("EXECUTE [QUIT][MAINITEM(BETA)]"), "ACK 0");
    EXPECT_THAT(shell.world.takeMessages(),
                testing::ElementsAre("Spara ändringar i aktuell arbetsyta?"_1252));
    EXPECT_FALSE(frame.isClosing());
    EXPECT_EQ(frame.getCurrentItem(), "BETA");
}

TEST_F(Dde, OpensChartsAndWorkspacesAndHidesTheWindow) {
    test::addTicks("BETA", Time::parse("2024-06-14 09.00.00"), 170);
    DdeClient client = conversation("COMMAND");
    for (const std::string type : {"", "rsi", "macd", "MOMENTUM", "OSCILLATOR"})
        ASSERT_EQ(client.ask("EXECUTE [OPENCHART(me,0,0,0,0,0," + type + ",,BETA)]"), "ACK 0") << type;
    EXPECT_EQ(dynamic_cast<MultiChartGeneral&>(*frame.activeDocument()).mainItemCode(), "BETA");

    ASSERT_TRUE(presBag().saveWorkspace("fem.qxw"));
    frame.closeAllWindows(false);
    EXPECT_EQ(client.ask("EXECUTE [ACTIVATE(fem)][HIDE]"), "ACK 0");
    // The five charts opened above were closed before ACTIVATE, so these come from the saved
    // workspace, found without its extension.
    EXPECT_EQ(frame.documents().size(), 5U);
    EXPECT_FALSE(frame.isShown());
    client.ask("EXECUTE SHOWALL");
    EXPECT_TRUE(frame.isShown());
}

TEST_F(Dde, CommandsWaitTheirTurnWhilePricesAreAnswered) {
    DdeClient first = conversation("COMMAND");
    DdeClient second = conversation("COMMAND");
    DdeClient prices = conversation("PRICE");
    // The handler runs while the first client's OPENCHART waits in the form that its 1 before RSI
    // brings up. The second command must stay unanswered until the form is cancelled, which also
    // turns the first answer into NAK 4.
    shell.user.whenDialog([&](VDialog& form) {
        second.send("EXECUTE [MAINITEM(GAMMA)]\n");
        EXPECT_EQ(prices.ask("REQUEST ALFA"), "DATA ALFA\t159.000000");
        EXPECT_EQ(second.readLine(200), DdeClient::silent);
        shell.user.click(form, cancelId);
    });
    EXPECT_EQ(first.ask("EXECUTE [OPENCHART(me,0,0,0,0,1,RSI,,ALFA)]"), "NAK 4");
    EXPECT_EQ(second.readLine(5000), "ACK 0");
}

TEST_F(Dde, CommandsWaitWhileTheUserHasADialogOpen) {
    DdeClient client = conversation("COMMAND");
    shell.user.whenDialog([&](VDialog& dialog) {
        client.send("EXECUTE [MAINITEM(GAMMA)]\n");
        EXPECT_EQ(client.readLine(300), DdeClient::silent);
        shell.user.click(dialog, cancelId);
    });
    // Returns once the dialog is closed; until then the client's command has to stay queued, and
    // its answer is read afterwards.
    frame.commands().run(CommandId::ChooseObjectList);
    EXPECT_EQ(client.readLine(), "ACK 0");
    EXPECT_EQ(frame.getCurrentItem(), "GAMMA");
}

TEST_F(Dde, CommandsWaitWhileTheUserHasAMenuOpen) {
    DdeClient client = conversation("COMMAND");
    VPopupMenu menu;
    menu.addEntry({.label = "Val"});
    shell.user.whenContextMenu([&] {
        client.send("EXECUTE [MAINITEM(GAMMA)]\n");
        EXPECT_EQ(client.readLine(300), DdeClient::silent);
        shell.user.chooseMenu("Val");
    });
    menu.track(50, 50);
    EXPECT_EQ(client.readLine(), "ACK 0");
}

TEST_F(Dde, RudeClientsHoldUpNobodyElse) {
    DdeClient deaf = conversation("PRICE");
    // Sends requests without reading the answers, so they pile up. The server must not block on
    // writing them, or the other clients below would get nothing.
    deaf.flood("REQUEST ALFA\n");
    // The temporary client is gone at the end of this statement. Its finished lines must still be
    // carried out, and with no answer to wait for, the test polls for BETA.
    DdeClient().send("INITIATE CHART COMMAND\nEXECUTE [MAINITEM(BETA)]\nEXECUTE [MAINITEM(ALFA)]");
    EXPECT_TRUE(test::eventually([&] { return frame.getCurrentItem() == "BETA"; }));

    EXPECT_EQ(conversation("PRICE").ask("REQUEST BETA"), "DATA BETA\t159.000000");
    EXPECT_EQ(deaf.readLine(), "DATA ALFA\t159.000000");
    EXPECT_EQ(frame.getCurrentItem(), "BETA");  // an unfinished line is no command
}

}  // namespace
}  // namespace morvalen
