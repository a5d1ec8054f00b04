/*
 * Drives Manager through opening, choosing, reopening and deleting, and checks the status text,
 * current list, history, ini files and messages that result. Each test starts from a database
 * filled by two imports. Answers to questions are set before the call that asks them, and
 * takeMessages collects what was shown. A Manager reads its history and settings when it is made
 * and writes them when it is destroyed, so tests of storage give it a scope of its own.
 */
#include "dbmanager/core/Manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "database/texts/LibraryTexts.h"
#include "database/texts/TextCalls.h"
#include "dbmanager/core/Global.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/market/MarketWorld.h"
#include "tools/common/QXPathsDLL.h"

namespace morvalen::kasdb {
namespace {

struct ManagerWorld : ::testing::Test {
    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;

    void SetUp() override {
        db::setLibraryLanguage(QXSwedish);
        // Update files are written in code page 850.
        ASSERT_EQ(world.import(
                      toCodePage850("+ABB,ABB LTD\n+KUGGE,KUGGE & SKRUVLÖS\n+PEPPAR,PEPPARKAKSHUSET\n"_1252)),
                  0);
        ASSERT_EQ(world.import(test::alfaUpdate), 0);
        // Made only after both imports, which supply ABB, KUGGE, PEPPAR and ALFA.
        db = std::make_unique<tools::TKessaDB>();
    }

    // Returns the full path, which is what openSetFile takes and what the history stores for a set
    // file.
    std::string setFile(std::string_view name, std::string_view bytes) {
        return world.write(tools::GetDirPath(DirectoryKind::Sets) + std::string(name), bytes);
    }
};

TEST_F(ManagerWorld, NamesTheObjectOfTheCommandLine) {
    Manager manager(*db);
    EXPECT_EQ(manager.status(), " Objekt/Objektlista : -");
    manager.startWith("abb");
    EXPECT_EQ(manager.status(), " Objekt : ABB LTD");
    manager.startWith("kugge");
    EXPECT_EQ(manager.status(), " Objekt : KUGGE & SKRUVLÖS"_1252);
    // The history keeps the plain name. Only the caption doubles the ampersand, because a single
    // one marks a shortcut key, as it does before the 1 that index 0 gets.
    EXPECT_EQ(manager.history().entries().front(), "KUGGE & SKRUVLÖS"_1252);
    EXPECT_EQ(History::caption(0, manager.history().entries().front()), "&1 KUGGE && SKRUVLÖS"_1252);

    Manager unknown(*db);
    unknown.startWith("nothing");
    EXPECT_EQ(unknown.status(), " Objekt/Objektlista : -");
    EXPECT_EQ(unknown.list(), nullptr);
}

TEST_F(ManagerWorld, OpensSetFilesAndRefusesOthers) {
    Manager manager(*db);
    const std::string path = setFile("mina.qxs", "+PEPPAR\r\n+ABB\r\n");
    ASSERT_TRUE(manager.openSetFile(path, {}));
    EXPECT_EQ(manager.status(), " Objektlista : MINA");
    EXPECT_EQ(manager.list()->Count(), 2);
    EXPECT_EQ(manager.history().entries().front(), path);

    // This file exists, but the case of its ending matters, so .Qxs is refused. Neither refusal
    // touches the list opened before.
    EXPECT_FALSE(manager.openSetFile(setFile("annan.Qxs", "+ABB\r\n"), {}));
    EXPECT_FALSE(manager.openSetFile(world.path("saknas.qxs"), {}));
    EXPECT_EQ(world.takeMessages(),
              std::vector<std::string>({"Det går bara att öppna filer av typen qxs !"_1252,
                                        "Filen ''" + world.path("saknas.qxs") + "'' finns ej !"}));
    EXPECT_EQ(manager.status(), " Objektlista : MINA");
}

TEST_F(ManagerWorld, AnUnreadableSetFileLeavesTheCurrentList) {
    Manager manager(*db);
    manager.startWith("ABB");
    const std::string path = tools::GetDirPath(DirectoryKind::Sets) + "trasig.qxs";
    // Even for root, a write-only attribute of the kernel cannot be read.
    std::filesystem::create_symlink("/sys/bus/pci/rescan", path);
    // Skips the test where the link leads to no regular file or the target can be read after all,
    // since the failure cannot be provoked there.
    if (!files::isFile(path) || files::read(path))
        GTEST_SKIP() << "no file here that cannot be read";
    EXPECT_FALSE(manager.openSetFile(path, {}));
    EXPECT_EQ(world.takeMessages(),
              std::vector<std::string>({"Objektlistan ''" + path + "'' kunde inte läsas !"_1252}));
    EXPECT_EQ(manager.status(), " Objekt : ABB LTD");
}

TEST_F(ManagerWorld, NamelessObjectsAreOfferedForRemoval) {
    Manager manager(*db);
    db->SetObjData("TOM", "", 0, 0, 0, 0);
    int offered = 0;
    // The callback gets the whole list once, not once for each object. When it empties the list, a
    // message says so and no list is current, yet openSetFile still returns true.
    const auto removeAll = [&](tools::TObjectList& list) {
        ++offered;
        list.Remove("TOM");
    };
    ASSERT_TRUE(manager.openSetFile(setFile("tom.qxs", "+TOM\r\n"), removeAll));
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(manager.list(), nullptr);
    EXPECT_EQ(world.takeMessages(),
              std::vector<std::string>({"Objektlistan ''tom.qxs'' innehåller inga objekt !"_1252}));
}

TEST_F(ManagerWorld, TheHistoryMovesReopenedEntriesToTheTop) {
    Manager manager(*db);
    const std::string a = setFile("a.qxs", "+ABB\r\n");
    const std::string b = setFile("b.qxs", "+ABB\r\n");
    ASSERT_TRUE(manager.openSetFile(a, {}));
    ASSERT_TRUE(manager.openSetFile(b, {}));
    manager.startWith("ABB");
    // The entries are now ABB LTD, b, a, with the newest first. Reopening index 2 lifts a to the
    // top and moves the others down, while reopening index 0 changes nothing.
    ASSERT_TRUE(manager.reopen(2, {}));
    EXPECT_EQ(manager.history().entries(), std::vector<std::string>({a, "ABB LTD", b}));
    ASSERT_TRUE(manager.reopen(0, {}));
    EXPECT_EQ(manager.history().entries(), std::vector<std::string>({a, "ABB LTD", b}));

    History history;
    // Five entries are kept, so the sixth pushes out the oldest.
    for (const char* entry : {"1", "2", "3", "4", "5", "6"})
        history.add(entry);
    EXPECT_EQ(history.entries(), std::vector<std::string>({"6", "5", "4", "3", "2"}));
}

TEST_F(ManagerWorld, TheHistoryIsReadFromItsLastStoredEntryUp) {
    // Reading starts at the highest stored number, goes down, puts each entry on top and stops at
    // the first gap. With only 1 and 3 stored, C is read, the missing 2 ends the reading and A is
    // not reached. With B, A, B the third entry goes in first, then A, and the first B moves the
    // one already there to the top, which leaves B, A.
    const struct {
        const char* stored;
        std::vector<std::string> shown;
    } cases[] = {
        {"History1=A\r\nHistory2=B\r\nHistory3=C\r\n", {"A", "B", "C"}},
        {"History2=B\r\nHistory3=C\r\n", {"B", "C"}},
        {"History1=A\r\nHistory3=C\r\n", {"C"}},
        {"History1=B\r\nHistory2=A\r\nHistory3=B\r\n", {"B", "A"}},
        {"History1=A && B\r\n", {"A & B"}},
    };
    for (const auto& [stored, shown] : cases) {
        const IniFile ini = tools::OpenIniFile("KASDB.INI");
        world.write(ini.path(), std::string("[LastFiles]\r\n") + stored);
        History history;
        history.read(ini);
        EXPECT_EQ(history.entries(), shown) << stored;
    }
}

TEST_F(ManagerWorld, ItsIniFileComesBackUnchangedThroughARun) {
    const IniFile ini = tools::OpenIniFile("KASDB.INI");
    world.write(
        ini.path(),
        "[Data]\r\nDateRange=Yes\r\nStartDate=2001-02-03\r\nStopDate=2020-11-30\r\nMaxVecLen=6000\r\n"
        "RawData=Yes\r\n[SplitData]\r\nEditFact=Yes\r\n[Kasdb]\r\nCheckMsg=No\r\nDecimalSeparator=.\r\n"
        "[LastFiles]\r\nHistory1=KUGGE && SKRUVLÖS\r\nHistory2=/sets/a.qxs\r\nHistory3=ABB LTD\r\n"_1252);
    const std::string before = world.read(ini.path());
    // Making and destroying a Manager reads the file and writes it again. The second round catches
    // a change that builds up from run to run, such as ampersands doubled once more each time.
    for (int round = 0; round < 2; ++round) {
        { Manager manager(*db); }
        EXPECT_EQ(world.read(ini.path()), before) << round;
    }
}

TEST_F(ManagerWorld, AVanishedObjectIsNotReopened) {
    Manager manager(*db);
    manager.startWith("ABB");
    // The history still holds the object's name after this, so reopening has to cope with an entry
    // that leads nowhere. It fails with a message and keeps the status as it was.
    db->DelObject("ABB");
    EXPECT_FALSE(manager.reopen(0, {}));
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>({"Objektet ABB LTD finns ej !"}));
    EXPECT_EQ(manager.status(), " Objekt : ABB LTD");
}

TEST_F(ManagerWorld, TheHistoryAndSettingsOutliveTheRun) {
    {
        // Leaving this scope destroys the Manager, which writes the file that is read below.
        Manager manager(*db);
        manager.startWith("KUGGE");
        manager.startWith("ABB");
    }
    const IniFile ini = tools::OpenIniFile("KASDB.INI");
    EXPECT_EQ(ini.getString("LastFiles", "History1", ""), "ABB LTD");
    EXPECT_EQ(ini.getString("LastFiles", "History2", ""), "KUGGE && SKRUVLÖS"_1252);
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } keys[] = {
        {"Data", "DateRange", "No"},        {"Data", "StartDate", "1900-01-01"},
        {"Data", "StopDate", "2100-12-31"}, {"Data", "MaxVecLen", "4000"},
        {"Data", "RawData", "No"},          {"SplitData", "EditFact", "No"},
        {"Kasdb", "CheckMsg", "Yes"},       {"Kasdb", "DecimalSeparator", ","},
    };
    // The fallback differs from all the expected values, so a key that was not written fails the
    // comparison instead of passing by chance.
    for (const auto& [section, key, value] : keys)
        EXPECT_EQ(ini.getString(section, key, "<none>"), value) << key;

    Manager again(*db);
    EXPECT_EQ(again.history().entries(), std::vector<std::string>({"ABB LTD", "KUGGE & SKRUVLÖS"_1252}));
}

TEST_F(ManagerWorld, DeletingASetsObjectsKeepsTheFile) {
    Manager manager(*db);
    const std::string path = setFile("alfa.qxs", "+ALFA\r\n+ABB\r\n");
    ASSERT_TRUE(files::isFile(world.priceFile("ALFA")));
    ASSERT_TRUE(manager.openSetFile(path, {}));
    // The question is asked inside deleteObjects, so its answer must be ready before the call.
    world.answer(Answer::Yes);
    std::vector<int> progress;
    ASSERT_TRUE(manager.deleteObjects([&](int percent) { progress.push_back(percent); }));
    EXPECT_EQ(world.takeMessages(),
              std::vector<std::string>({"Ta bort alla objekt i objektlistan ''alfa.qxs'' ur databasen ?"}));
    // Progress is told once at the start and once after each object, so two objects give steps of
    // 50.
    EXPECT_EQ(progress, std::vector<int>({0, 50, 100}));
    std::string name;
    EXPECT_FALSE(db->GetObjName("ALFA", name));
    EXPECT_FALSE(files::exists(world.priceFile("ALFA")));
    EXPECT_TRUE(files::isFile(path));
    EXPECT_EQ(manager.list(), nullptr);
    EXPECT_EQ(tools::OpenIniFile("QXSETUP.INI").getString("VPR", "Reload", ""), "1");
}

TEST_F(ManagerWorld, DeletingIsAskedAndAFailureIsTold) {
    Manager manager(*db);
    manager.startWith("ABB");
    world.answer(Answer::No);
    EXPECT_FALSE(manager.deleteObjects({}));
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>({"Ta bort objektet ABB LTD ur databasen ?"}));
    EXPECT_NE(manager.list(), nullptr);

    // NONE is not in the database and stands first, which shows that one failure does not stop the
    // rest. The call still returns true, and the message after the question names NONE but not
    // ABB.
    auto gone = std::make_unique<tools::TMemObject>(*db, true);
    gone->Add("NONE");
    gone->Add("ABB");
    manager.setChosen(std::move(gone));
    world.answer(Answer::Yes);
    EXPECT_TRUE(manager.deleteObjects({}));
    EXPECT_EQ(world.takeMessages().back(), "Dessa objekt kunde inte tas bort: NONE");
}

TEST_F(ManagerWorld, DeletesSetFilesOnlyOfItsType) {
    Manager manager(*db);
    const std::string path = setFile("Mina.qxs", "+ABB\r\n");
    ASSERT_TRUE(manager.openSetFile(path, {}));
    EXPECT_FALSE(manager.deleteSetFile(setFile("x.txt", "")));
    EXPECT_FALSE(manager.deleteSetFile(world.path("none.qxs")));
    world.answer(Answer::Yes);
    std::string typed = path;
    // Mina.qxs has 8 characters, so this replaces the 4 of the name and leaves the ending alone.
    // The file is found although the case differs, and the open list is recognised as the same one
    // and dropped.
    typed.replace(typed.size() - 8, 4, "MINA");
    EXPECT_TRUE(manager.deleteSetFile(typed));
    EXPECT_FALSE(files::exists(path));
    EXPECT_EQ(manager.list(), nullptr);
    // Deleting the file leaves its history entry in place, so the history may name files that no
    // longer exist.
    EXPECT_EQ(manager.history().entries().front(), path);
}

TEST_F(ManagerWorld, ChoosingSeveralObjectsMakesTheStandardList) {
    Manager manager(*db);
    auto list = std::make_unique<tools::TMemObject>(*db, true);
    list->Add("ABB");
    list->Add("ALFA");
    // The manager takes over the list. It comes from no file and has no name of its own, so the
    // status shows a fixed one.
    manager.setChosen(std::move(list));
    EXPECT_EQ(manager.status(), " Objektlista : standard");
    EXPECT_EQ(manager.kind(), ListKind::Standard);
}

}  // namespace
}  // namespace morvalen::kasdb
