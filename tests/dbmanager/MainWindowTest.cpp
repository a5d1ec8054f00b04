/*
 * Drives the main window on a fixture database and checks what it shows: list and history
 * captions, hints, enabled actions, size, position and messages. The fixture gives each test its
 * own window; a test acts through the window's methods, actions or sent events, then reads the
 * panes or the messages that the world collected. Opening a file goes through the replaceable
 * chooseFile, so no real file dialog is needed. Menus and entries are found by position, so a new
 * order in the menu bar breaks these tests.
 */
#include "dbmanager/main/TFrmMain.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <thread>

#include "FormWorld.h"
#include "tools/common/QXPathsDLL.h"

namespace morvalen::kasdb {
namespace {

struct MainWindow : ::testing::Test, FormWorld {
    // Starts as true so that the first test can tell that building the window cleared it. It has
    // to stand before the window, whose initializer uses it.
    bool failed = true;
    TFrmMain window{*db, failed};

    std::vector<std::string> historyCaptions() const {
        std::vector<std::string> captions;
        for (const QAction* action : window.historyActions)
            captions.push_back(action->text().toStdString());
        return captions;
    }

    QMenu* menu(int index) const { return window.menuBar()->actions().at(index)->menu(); }
};

TEST_F(MainWindow, NamesTheCurrentListAndItsHistory) {
    ASSERT_FALSE(failed);
    EXPECT_EQ(window.listPane->text().toStdString(), " Objekt/Objektlista : -");
    window.startWith("kugge");
    EXPECT_EQ(window.listPane->text().toStdString(), " Objekt : KUGGE & SKRUVLÖS");
    window.startWith("ABB");
    window.startWith("ALFA");
    // The newest list comes first and the numbers follow the position. In an action's text a
    // single & marks the shortcut key, so the & of the name is doubled here, while the pane shows
    // it once.
    EXPECT_EQ(historyCaptions(), std::vector<std::string>({"&1 ALFA", "&2 ABB LTD", "&3 KUGGE && SKRUVLÖS"}));
    // The index counts from 0, so 2 is the entry captioned 3. The reopened list moves to the front
    // without leaving a second entry behind.
    window.reopen(2);
    EXPECT_EQ(historyCaptions(), std::vector<std::string>({"&1 KUGGE && SKRUVLÖS", "&2 ALFA", "&3 ABB LTD"}));
    EXPECT_EQ(window.listPane->text().toStdString(), " Objekt : KUGGE & SKRUVLÖS");
}

TEST_F(MainWindow, OpensASetFileThroughItsDialog) {
    const std::string path =
        world.write(tools::GetDirPath(DirectoryKind::Sets) + "mina.qxs", "+ABB\r\n+ALFA\r\n");
    // The refused file comes first, so a single ArkOpen has to ask twice. Were it to ask a third
    // time, the chooser would return nullopt, as a cancelled dialog does, instead of reading the
    // front of an empty vector.
    std::vector<std::string> offered = {world.path("fel.txt"), path};
    std::vector<std::string> boxes;
    world.write("fel.txt", "+ABB\r\n");
    window.chooseFile = [&](const std::string&, const std::string&,
                            const std::string& box) -> std::optional<std::string> {
        boxes.push_back(box);
        if (offered.empty())
            return std::nullopt;
        std::string next = offered.front();
        offered.erase(offered.begin());
        return next;
    };
    window.ArkOpen();
    EXPECT_EQ(world.takeMessages(),
              std::vector<std::string>({"Det går bara att öppna filer av typen qxs !"_1252}));
    EXPECT_EQ(window.listPane->text().toStdString(), " Objektlista : MINA");
    // The file-name box offers the pattern, and is empty when the dialog comes again after a refused file.
    EXPECT_EQ(boxes, std::vector<std::string>({"*.qxs", ""}));
    // Emitting the signal by hand runs the slots that refresh the entries, without opening the
    // menu.
    menu(2)->aboutToShow();
    EXPECT_TRUE(window.listEditAction->isEnabled());
}

TEST_F(MainWindow, ALongHintKeepsItsEndInsideItsPane) {
    // The folder name of 60 letters makes the hint wider than its pane.
    const std::string path = world.write(
        tools::GetDirPath(DirectoryKind::Sets) + std::string(60, 'm') + "/djup/mapp/mina.qxs", "+ABB\r\n");
    window.chooseFile = [&](const std::string&, const std::string&,
                            const std::string&) -> std::optional<std::string> {
        window.chooseFile = {};
        return path;
    };
    window.ArkOpen();
    ASSERT_FALSE(window.historyActions.empty());
    // Qt sends the action's status tip as an event to the given widget, just as when the pointer
    // rests on the entry.
    window.historyActions.front()->showStatusText(window.menuBar());
    const QString hint = window.hintPane->text();
    EXPECT_TRUE(hint.startsWith(QStringLiteral(" Öppna '"))) << hint.toStdString();
    // Both ends have to survive, so the text must be shortened in the middle; the tool tip keeps
    // the whole path.
    EXPECT_TRUE(hint.endsWith(QStringLiteral("/mina.qxs'"))) << hint.toStdString();
    EXPECT_LE(window.hintPane->fontMetrics().horizontalAdvance(hint),
              window.hintPane->contentsRect().width());
    EXPECT_EQ(window.hintPane->toolTip().toStdString(), " Öppna '" + path + "'");
}

// A hint stands in the left pane while the pointer is on its menu entry or tool button, and goes when the
// menu closes or the pointer leaves, also when the command's own window has come and gone in between.
TEST_F(MainWindow, AHintStaysOnlyWhileItsEntryIsPointedAt) {
    window.show();
    QMenu* lists = menu(2);
    QAction* create = lists->actions().at(1);
    window.menuBar()->setActiveAction(lists->menuAction());
    lists->setActiveAction(create);
    EXPECT_EQ(window.hintPane->text().toStdString(), " Skapa en objektlista");
    EXPECT_TRUE(window.listPane->isVisible());  // the hint does not cover the name of the list
    lists->hide();
    EXPECT_EQ(window.hintPane->text().toStdString(), " ");

    QToolButton* button = nullptr;
    // Menu and tool bar share one action object, so the button is found by comparing pointers, not
    // captions.
    for (QToolButton* each : window.findChildren<QToolButton*>())
        if (each->defaultAction() == create)
            button = each;
    ASSERT_NE(button, nullptr);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(window.hintPane->text().toStdString(), " Skapa en objektlista");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_EQ(window.hintPane->text().toStdString(), " ");
}

TEST_F(MainWindow, AGreyEntryShowsItsHintButDoesNothing) {
    window.show();
    QMenu* objects = menu(1);
    window.menuBar()->setActiveAction(objects->menuAction());
    ASSERT_FALSE(window.objEditAction->isEnabled());  // no current list
    objects->setActiveAction(window.objEditAction);
    EXPECT_EQ(window.hintPane->text().toStdString(), " " + window.objEditAction->statusTip().toStdString());
    int chosen = 0;
    QObject::connect(window.objEditAction, &QAction::triggered, [&] { ++chosen; });
    // Return goes straight to the open menu. On a disabled entry it must neither trigger the
    // action nor close the menu.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(objects, &enter);
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(objects->isVisible());
    objects->hide();
}

TEST_F(MainWindow, ALongListNameFitsTheWindowAndStaysWhole) {
    const std::string name = std::string(80, 'l');
    const std::string path = world.write(tools::GetDirPath(DirectoryKind::Sets) + name + ".qxs", "+ABB\r\n");
    window.chooseFile = [&](const std::string&, const std::string&,
                            const std::string&) -> std::optional<std::string> {
        window.chooseFile = {};
        return path;
    };
    window.show();
    // Taken after showing and before opening the file, so that a pane growing with its 80 letters
    // would show up as a wider window.
    const int width = window.width();
    window.ArkOpen();
    EXPECT_EQ(window.listPane->text().toStdString(), " Objektlista : " + std::string(80, 'L'));
    EXPECT_EQ(window.width(), width);
    EXPECT_LE(window.listPane->minimumSizeHint().width(), window.listPane->width());
}

TEST_F(MainWindow, OpensInTheMiddleOfTheScreen) {
    window.show();
    const QPoint middle = window.screen()->availableGeometry().center();
    // The frame that the window system adds may move it by a few pixels.
    EXPECT_LE((window.geometry().center() - middle).manhattanLength(), 8);
}

TEST_F(MainWindow, F1FindsNoViewerAndSaysSoAlsoFromAModalForm) {
    const std::string opener = world.write("desktop/xdg-open", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const test::ScopedVariable path("PATH", (world.path("desktop") + ":" + std::getenv("PATH")).c_str());
    const auto pressF1 = [&](QWidget& target) {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&target, &f1);
        // The failure is reported from the event loop some time after the key press. The loop
        // polls up to 500 times with 10 ms pauses, about five seconds, and stops at the first
        // message.
        for (int wait = 0; wait < 500 && world.messages().empty(); ++wait) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return world.takeMessages();
    };
    window.show();
    std::vector<std::string> told = pressF1(window);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_TRUE(told[0].starts_with("Kunde inte öppna "_1252)) << told[0];

    QDialog form(&window);
    // The timer fires inside exec, so F1 arrives while the form is modal. Without the reject, exec
    // would not return.
    QTimer::singleShot(0, &form, [&] {
        told = pressF1(form);
        form.reject();
    });
    form.exec();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_TRUE(told[0].starts_with("Kunde inte öppna "_1252)) << told[0];
}

TEST_F(MainWindow, EditingPricesAndSplitsNeedACurrentList) {
    const QMenu* prices = menu(3);
    ASSERT_EQ(prices->actions().size(), 4);
    // The first two entries need a current list; the last two work without one.
    const std::vector<bool> enabled = {false, false, true, true};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(prices->actions()[index]->isEnabled(), enabled[static_cast<std::size_t>(index)]) << index;
    menu(1)->aboutToShow();
    EXPECT_FALSE(window.objEditAction->isEnabled());
    window.startWith("ABB");
    menu(1)->aboutToShow();
    EXPECT_TRUE(window.objEditAction->isEnabled());
    EXPECT_TRUE(window.dataEditAction->isEnabled());
    EXPECT_TRUE(window.dataSplitAction->isEnabled());
}

}  // namespace
}  // namespace morvalen::kasdb
