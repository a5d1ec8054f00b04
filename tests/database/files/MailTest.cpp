/*
 * Exercises the mail store and the securities browser through their handle-based calls, on a World
 * that supplies the folder and gathers the messages. The mail tests write through openStore, read
 * back through bodiesIn, and end by comparing the gathered messages, so each failing call has to
 * be accounted for there. The browser test imports three names out of order and moves one shared
 * cursor through them, so its steps depend on those before.
 */
#include "Fixture.h"

namespace morvalen::test {
namespace {

using Store = std::unique_ptr<QXMail, int (*)(QXMail*)>;

// Pairing the handle with QXMailExit closes the store when the Store goes out of scope, even if an
// assertion returns early.
Store openStore(const World& world, bool writable) {
    return {QXMailInit(world.root().c_str(), writable), QXMailExit};
}

std::vector<std::string> bodiesIn(const Store& store) {
    std::vector<std::string> bodies;
    QXMailRec mail;
    char body[QXMailBodySize];
    // An empty list means that nothing has been read yet, so the first call asks for QXMailFirst
    // and later ones for QXMailNext. This works because each mail found adds an entry, even with
    // an empty body.
    while (QXMailGet(store.get(), &mail, body, bodies.empty() ? QXMailFirst : QXMailNext))
        bodies.emplace_back(body);
    return bodies;
}

TEST(Mail, IsKeptInKeyOrderAndFoundByKeyOrSubject) {
    World world;
    const QXMailRec later{2009, 3, 7, 14, 5, 1, "It's late", "desk"};
    const QXMailRec earlier{2009, 3, 7, 9, 0, 1, "Morning", "desk"};
    Store store = openStore(world, true);
    ASSERT_EQ(QXMailStatus(store.get()), QXMailUsable);
    EXPECT_TRUE(QXMailSet(store.get(), &later, "old"));
    EXPECT_TRUE(QXMailSet(store.get(), &earlier, "first"));
    EXPECT_FALSE(QXMailSet(store.get(), &later, "new")) << "it replaces";
    EXPECT_THAT(bodiesIn(store), ElementsAre("first", "new"));

    // The key leaves the sender out, so the "desk" checked below must come from the store.
    QXMailRec key{2009, 3, 7, 14, 5, 1, "It's late"};
    ASSERT_TRUE(QXMailGet(store.get(), &key, nullptr, QXMailByKey));
    EXPECT_STREQ(key.sender, "desk");

    // This second, read-only store lives until the end of the statement.
    EXPECT_FALSE(QXMailDel(openStore(world, false).get(), &later));
    EXPECT_TRUE(QXMailDelTitle(store.get(), "Morning"));
    EXPECT_FALSE(QXMailDelTitle(store.get(), "Morning"));
    // Deleting by key succeeds even when the mail is already gone, while a repeated delete by
    // title reports false.
    EXPECT_TRUE(QXMailDel(store.get(), &later));
    EXPECT_TRUE(QXMailDel(store.get(), &later));
    EXPECT_FALSE(QXMailGet(store.get(), &key, nullptr, QXMailByKey));
    EXPECT_THAT(world.takeMessages(), ElementsAre("Error deleting mail", "Error searching mail"));
}

TEST(Mail, AStoreThatCannotBeHadSaysSo) {
    World world;
    EXPECT_EQ(QXMailStatus(Store(QXMailInit("no/such/folder", true), QXMailExit).get()), QXMailCannotCreate);
    world.write("QXMAIL.DB", std::string(4096, 'x'));
    EXPECT_EQ(QXMailStatus(openStore(world, true).get()), QXMailCannotOpen);
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Error creating mail database", testing::StartsWith("2024-06-14"),
                            "Error opening mail database"));
}

TEST(SecuritiesBrowser, StepsAndSearchesInNameOrder) {
    MarketWorld world;
    world.import("+Z,Alfa\n+X,Gamma\n+Y,Beta");
    QXSecBrowser* browser = QXSecInit();
    char text[31];
    const auto current = [&] { return QXSecGetCurrent(browser, text, sizeof text) ? std::string(text) : ""; };
    EXPECT_EQ(QXSecSize(browser), 3);
    EXPECT_TRUE(QXSecStep(browser, QXSecLast) && QXSecStep(browser, QXSecPrevious));
    // None of these refused moves may shift the cursor: last and previous left it on row 2 of 3,
    // and BETA is still current afterwards.
    EXPECT_FALSE(QXSecStep(browser, 4) || QXSecGoto(browser, 0) || QXSecGoto(browser, 4));
    EXPECT_EQ(current(), "BETA");
    EXPECT_TRUE(QXSecSearch(browser, "ga"));
    EXPECT_EQ(QXSecCurrentRow(browser), 3);
    EXPECT_TRUE(QXSecGetObjCode(browser, "ALFA", text, sizeof text));
    EXPECT_STREQ(text, "Z");
    EXPECT_FALSE(QXSecGetObjName(browser, "NONE", text, sizeof text));
    // A failed lookup empties the buffer, which still held "Z" from the call before.
    EXPECT_STREQ(text, "");
    QXSecExit(browser);
}

}  // namespace
}  // namespace morvalen::test
