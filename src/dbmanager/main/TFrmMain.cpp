/*
 * Builds the manager's main window and runs its commands. The constructor makes one instance of
 * each form, and the command methods hand the form the current list from manager_, run it modally
 * and take over its result. Because the forms are reused, a command sets the list, mode and
 * callbacks it relies on before exec(). Commands that change the list or the history then call
 * showStatus() or rebuildHistory(), which bring the status line, the price actions and the File
 * menu in line with manager_. Hints from menus and buttons arrive through event() and end in the
 * left pane.
 */
#include "dbmanager/main/TFrmMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "base/DirectoryPath.h"
#include "database/api/SessionCalls.h"
#include "database/texts/ManagerTexts.h"
#include "dbmanager/checks/CheckForms.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/checks/CheckData.h"
#include "dbmanager/info/InfoWindows.h"
#include "dbmanager/info/TFrmIni.h"
#include "dbmanager/main/FormKit.h"
#include "dbmanager/main/Pictures.h"
#include "dbmanager/objects/ObjectDialogs.h"
#include "dbmanager/objects/TFrmEditObjList.h"
#include "dbmanager/objects/TFrmGetObj.h"
#include "dbmanager/prices/TFrmCloseDay.h"
#include "dbmanager/prices/TFrmEditData.h"
#include "dbmanager/splits/SplitForms.h"
#include "foundation/ui/plainqt/FileDialogColumns.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/TextCase.h"
#include "tools/common/Forms.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

constexpr int maxSplits = 100;
// Shared by the hint pane and the gauge, so that one can replace the other without shifting the
// list pane; it also enters the window's width.
constexpr int hintPaneWidth = 280;
constexpr const char* setFilePattern = "*.qxs";

/// The pane that names the current list: a name too long for it ends in an ellipsis, and its tip shows the
/// whole name. The text itself stays whole.
class ListPane final : public QLabel {
public:
    // A minimum width of zero lets the status bar squeeze the pane below the width of its text,
    // which is what makes the ellipsis necessary.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    // Replaces QLabel's own painting. The result of the comparison is kept in elided_, because the
    // tip handler must know whether the last painted text was cut.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect room = contentsRect();
        const QString fitted = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        elided_ = fitted != text();
        painter.drawText(room, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), fitted);
    }

    // Answers the tip request itself, so no fixed tool tip has to follow the text. When the name
    // fits, a tip still on screen is taken away.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QLabel::event(event);
        if (elided_)
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }

private:
    bool elided_ = false;
};

QString menuText(const TextId& id) {
    return caption(id);
}

// Failure can show in two ways: at once, when the guide is not found or the opener cannot be
// started, or later through the callback. The callback therefore owns a copy of the name it
// reports, which is the relative path when no file was found.
void openUserGuide() {
    const std::string file = findProgramFile("docs/user-guide.md");
    // The desktop may find no viewer for the guide, which it tells only when its opener ends.
    const auto failed = [shown = file.empty() ? std::string("docs/user-guide.md") : file] {
        ShowMsg(formatText("Kunde inte öppna %s."_1252, shown), GetDbText(Text::Title), InformationOk);
    };
    if (file.empty() || !openWithDesktop(file, failed))
        failed();
}

/// F1 opens the guide from every window of the manager, its modal forms too, which a shortcut of the main
/// window does not reach.
class HelpKey final : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, so it sees the events of every object. Only widgets count,
    // since Qt also delivers key events to window objects. Auto-repeat is passed over so that
    // holding F1 opens the guide once, and returning true keeps the key from the widget and its
    // parents.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !target->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
            return false;
        openUserGuide();
        return true;
    }
};

}  // namespace

TFrmMain::TFrmMain(tools::TKessaDB& db, bool& failed) : db_(&db), manager_(db) {
    // Needs the settings of manager_, which is declared before rawData_ in the class and so
    // already exists. Construction goes on after a failure, so the window and its forms are
    // complete even then; the manager is only told to end without saving.
    rawData_ = std::make_unique<tools::TRawData>(db, manager_.settings().MaxVecLen, maxSplits, failed);
    if (failed)
        manager_.endWithoutSaving();
    setWindowTitle(caption(Text::Title));
    setWindowIcon(programIcon());
    // CustomizeWindowHint switches off the default decorations, leaving just those named. There is
    // no maximize button, in keeping with the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The order matters further down: FrmCheck is given FrmEditData as its editor, and FrmCheckObj
    // takes a reference to FrmCheck, so each must exist before the form that uses it.
    FrmGetObj = new TFrmGetObj(this, db);
    FrmEditObjList = new TFrmEditObjList(this, db);
    FrmEditObj = new TFrmEditObj(this, db);
    FrmNameToCode = new TFrmNameToCode(this, db);
    FrmCodeToName = new TFrmCodeToName(this, db);
    FrmErrObj = new TFrmErrObj(this, db);
    FrmIni = new TFrmIni(this, manager_.settings());
    FrmSysInfo = new TFrmSysInfo(this);
    FrmAbout = new TFrmAbout(this);
    FrmEditData = new TFrmEditData(this, *rawData_, manager_.settings());
    FrmShowSplits = new TFrmShowSplits(this, manager_.settings());
    FrmDataCheck = new TFrmDataCheck(this);
    FrmCheck = new TFrmCheck(this, db, *rawData_, manager_.settings());
    FrmCheck->SetEditor(FrmEditData);
    // Stays in place for the life of the window, unlike the onSaved of FrmEditObjList, which is
    // set and cleared around each command.
    FrmCheck->onSaved = [this](const std::string& path) {
        manager_.history().add(path);
        rebuildHistory();
    };
    FrmCheckObj = new TFrmCheckObj(this, *FrmCheck);
    FrmCloseDay = new TFrmCloseDay(this);

    hintPane = new QLabel;
    hintPane->setTextFormat(Qt::PlainText);
    hintPane->setFixedWidth(hintPaneWidth);
    gauge = new QProgressBar;
    gauge->setFixedWidth(hintPaneWidth);
    gauge->setRange(0, 100);
    // Hidden until ObjDel reports progress; hintPane holds the same place meanwhile.
    gauge->hide();
    listPane = new ListPane;
    listPane->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(hintPane);
    statusBar()->addWidget(gauge);
    statusBar()->addWidget(listPane, 1);
    statusBar()->setSizeGripEnabled(false);

    buildMenus();
    rebuildHistory();
    showStatus();
    qApp->installEventFilter(new HelpKey(this));

    // An empty body of no height leaves just the menu, the tool bar and the status line.
    auto* body = new QWidget;
    body->setFixedHeight(0);
    setCentralWidget(body);
    // The list pane is given room for at least 34 wide letters. With an M of 10 pixels that makes
    // 280 + 340 = 620, so a size hint of 500 is widened to 620. The size is fixed before centring,
    // which depends on it.
    const int width = std::max(
        sizeHint().width(), hintPaneWidth + fontMetrics().horizontalAdvance(QString(34, QLatin1Char('M'))));
    setFixedWidth(width);
    setFixedHeight(sizeHint().height());
    tools::centreOnScreen(*this);
}

TFrmMain::~TFrmMain() = default;

// The status tip reaches hintPane through event(), while the tool tip serves the tool bar button
// made from the same action. A null `run` leaves the connection to the caller, as for Exit, whose
// slot belongs to QWidget and does not fit the pointer type.
QAction* TFrmMain::command(QMenu& menu, const TextId& title, const TextId& hint, void (TFrmMain::*run)()) {
    QAction* action = menu.addAction(menuText(title));
    action->setStatusTip(caption(hint));
    action->setToolTip(caption(hint));
    if (run)
        connect(action, &QAction::triggered, this, run);
    return action;
}

void TFrmMain::buildMenus() {
    QMenuBar& bar = *menuBar();
    fileMenu = bar.addMenu(menuText(Text::MenuFile));
    QAction* open = command(*fileMenu, Text::MenuOpen, Text::HintOpen, &TFrmMain::ArkOpen);
    QAction* choose = command(*fileMenu, Text::MenuChoose, Text::HintChoose, &TFrmMain::ArkValj);
    fileMenu->addSeparator();
    // The second separator is the anchor before which rebuildHistory() inserts its entries, so
    // they stand between the two separators and above Exit.
    historySeparator_ = fileMenu->addSeparator();
    quitAction_ = command(*fileMenu, Text::MenuExit, Text::HintExit, nullptr);
    quitAction_->setEnabled(true);
    connect(quitAction_, &QAction::triggered, this, &QWidget::close);

    QMenu* objects = bar.addMenu(menuText(Text::MenuObject));
    objEditAction = command(*objects, Text::MenuEdit, Text::HintEditObject, &TFrmMain::ObjEdit);
    QAction* add = command(*objects, Text::MenuAdd, Text::HintAddObject, &TFrmMain::ObjAdd);
    objDelAction = command(*objects, Text::MenuDelete, Text::HintDeleteObjects, &TFrmMain::ObjDel);
    command(*objects, Text::MenuNameToCode, Text::HintNameToCode, &TFrmMain::ObjNameToCode);
    command(*objects, Text::MenuCodeToName, Text::HintCodeToName, &TFrmMain::ObjCodeToName);
    QAction* checkObjects = command(*objects, Text::MenuCheck, Text::HintCheckObjects, &TFrmMain::ObjCheck);
    // These entries are found only in the menu, so it is enough to set their state as it opens.
    // The price actions also stand on the tool bar and are kept current by showStatus() instead.
    connect(objects, &QMenu::aboutToShow, this, [this] {
        objEditAction->setEnabled(manager_.list() != nullptr);
        objDelAction->setEnabled(manager_.list() != nullptr);
    });

    QMenu* lists = bar.addMenu(menuText(Text::MenuObjectList));
    listEditAction = command(*lists, Text::MenuEdit, Text::HintEditList, &TFrmMain::ObjlistEdit);
    QAction* create = command(*lists, Text::MenuCreate, Text::HintCreateList, &TFrmMain::ObjlistCreate);
    // Built by hand because command() takes a text id and cannot append the dots.
    QAction* deleteList = lists->addAction(shown(GetDbText(Text::MenuDelete) + "..."));
    deleteList->setStatusTip(caption(Text::HintDeleteList));
    connect(deleteList, &QAction::triggered, this, &TFrmMain::ObjlistDel);
    // A list that came from a file can be edited whatever its size; any other needs more than one
    // object, so a single chosen object leaves the entry disabled.
    connect(lists, &QMenu::aboutToShow, this, [this] {
        const tools::TObjectList* list = manager_.list();
        listEditAction->setEnabled(list && (list->IsFile() || list->Count() > 1));
    });

    QMenu* prices = bar.addMenu(menuText(Text::MenuPriceData));
    QAction* editPrices = command(*prices, Text::MenuEdit, Text::EditPriceData, &TFrmMain::DataEdit);
    QAction* splits = command(*prices, Text::MenuSplits, Text::HintSplits, &TFrmMain::DataSplit);
    command(*prices, Text::MenuCloseDay, Text::HintCloseDay, &TFrmMain::DataClose);
    QAction* checkPrices = command(*prices, Text::MenuCheck, Text::CheckPriceData, &TFrmMain::DataCheck);
    // These point to the same actions that go on the tool bar, so enabling one changes menu entry
    // and button together.
    dataEditAction = editPrices;
    dataSplitAction = splits;

    QMenu* view = bar.addMenu(menuText(Text::MenuView));
    command(*view, Text::MenuInformation, Text::HintInformation, &TFrmMain::VisaInfo);
    command(*view, Text::MenuSettings, Text::HintSettings, &TFrmMain::VisaInst);

    QMenu* help = bar.addMenu(menuText(Text::MenuHelp));
    command(*help, Text::MenuAbout, Text::HintAbout, &TFrmMain::HelpAbout);

    QToolBar* tools = addToolBar(QString());
    tools->setMovable(false);
    tools->setFloatable(false);
    // Without this, a right click would bring up the main window's own menu, from which the tool
    // bar can be hidden.
    tools->setContextMenuPolicy(Qt::PreventContextMenu);
    const std::pair<QAction*, Picture> buttons[] = {
        {open, Picture::OpenList},     {choose, Picture::ChooseObjects},
        {add, Picture::AddObject},     {checkObjects, Picture::CheckObjects},
        {create, Picture::CreateList}, {editPrices, Picture::EditPrices},
        {splits, Picture::Splits},     {checkPrices, Picture::CheckPrices},
    };
    for (const auto& [action, which] : buttons) {
        action->setIcon(picture(which));
        tools->addAction(action);
    }
    // The icons follow the font: a height of 15 gives icons of 19 by 19.
    const int iconSize = fontMetrics().height() + 4;
    tools->setIconSize(QSize(iconSize, iconSize));
}

bool TFrmMain::event(QEvent* event) {
    // Qt sends the hint of the entry or button under the pointer, and an empty one when the menu closes or
    // the pointer leaves; it goes into the left pane, never over the whole status line.
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    // The base class would show the tip with the status bar's showMessage(), which hides widgets
    // added with addWidget(), the list pane among them. An empty tip becomes a single blank here,
    // and so clears the pane.
    showHint(QLatin1Char(' ') + static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void TFrmMain::showHint(const QString& whole) {
    // A hint longer than its pane, such as a deep path, loses its middle rather than its end.
    const QFontMetrics metrics = hintPane->fontMetrics();
    // One average character is held back as a margin: 280 pixels of room and a 7 pixel average
    // leave 273.
    const int room = hintPane->contentsRect().width() - metrics.averageCharWidth();
    const QString fitted = metrics.elidedText(whole, Qt::ElideMiddle, room);
    hintPane->setText(fitted);
    // The full text is offered as a tip only when it was cut; setting an empty one removes the tip
    // of an earlier hint.
    hintPane->setToolTip(fitted == whole ? QString() : whole);
}

// Must follow every change of the manager's current list. Otherwise the status line names the old
// one, and the two price actions keep a state that no longer fits.
void TFrmMain::showStatus() {
    listPane->setText(shown(manager_.status()));
    dataEditAction->setEnabled(manager_.list() != nullptr);
    dataSplitAction->setEnabled(manager_.list() != nullptr);
}

// Makes all entries anew, because each action carries its index into the history, and adding or
// reordering an entry would leave the old indexes pointing elsewhere.
void TFrmMain::rebuildHistory() {
    for (QAction* action : historyActions) {
        fileMenu->removeAction(action);
        // Deletion is put off because reopen() gets here from the triggered signal of one of these
        // very actions; deleting it at once would destroy the sender during its own signal.
        action->deleteLater();
    }
    historyActions.clear();
    const std::vector<std::string>& entries = manager_.history().entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        auto* action = new QAction(shown(History::caption(index, entries[index])), fileMenu);
        action->setStatusTip(shown(GetDbText(Text::Open) + " '" + entries[index] + "'"));
        connect(action, &QAction::triggered, this, [this, index] { reopen(index); });
        fileMenu->insertAction(historySeparator_, action);
        historyActions.push_back(action);
    }
    historySeparator_->setVisible(!entries.empty());
}

void TFrmMain::startWith(const std::string& code) {
    manager_.startWith(code);
    rebuildHistory();
    showStatus();
}

// Passed to the manager as a callback while it opens a list. exec() blocks, so the user's removals
// are already made in the list when the manager carries on.
void TFrmMain::removeNameless(tools::TObjectList& list) {
    FrmErrObj->SetObjList(&list);
    FrmErrObj->exec();
}

// When chooseFile is set it answers in place of the dialog, and neither the filter nor the suffix
// applies. An empty `file` leaves the name box untouched.
std::optional<std::string> TFrmMain::askFile(const std::string& title, const std::string& folder,
                                             const std::string& file, bool forDeleting) {
    if (chooseFile)
        return chooseFile(title, folder, file);
    QFileDialog dialog(this, shown(title), tools::displayText(folder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The text holds fields parted by a bar, and Qt wants only the first: "Lists (*.qxs)|*.qxs"
    // would give "Lists (*.qxs)".
    dialog.setNameFilter(caption(Text::ListFilter).section(QLatin1Char('|'), 0, 0));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A name typed without an ending is completed when deleting, so "abc" stands for "abc.qxs";
    // when opening it is taken as typed.
    if (forDeleting)
        dialog.setDefaultSuffix(QStringLiteral("qxs"));
    if (!file.empty())
        dialog.selectFile(tools::displayText(file));
    ui::fitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return path::fromNative(dialog.selectedFiles().front().toStdString());
}

// Repeats until a file is accepted or the user cancels; cancelling leaves without touching menu or
// status.
void TFrmMain::ArkOpen() {
    const auto nameless = [this](tools::TObjectList& list) { removeNameless(list); };
    // The box offers "*.qxs" at first, and is empty when the dialog comes again after a refused file.
    for (std::string file = setFilePattern;; file.clear()) {
        const std::optional<std::string> path =
            askFile(GetDbText(Text::ChooseList), tools::GetDirPath(DirectoryKind::Sets), file, false);
        if (!path)
            return;
        // Lives for one round of the loop, so the normal cursor is back before the dialog appears
        // again.
        const WaitCursor wait;
        if (manager_.openSetFile(*path, nameless))
            break;
    }
    rebuildHistory();
    showStatus();
}

// FrmGetObj writes its result through the address of the local pointer. That address is good only
// during this call, which is why SetList() comes before each exec(). On acceptance the ownership
// passes to the manager; on cancel the current list stays.
void TFrmMain::ArkValj() {
    std::unique_ptr<tools::TObjectList> chosen;
    FrmGetObj->SetList(&chosen);
    FrmGetObj->SetMode(true);
    if (FrmGetObj->exec() != QDialog::Accepted)
        return;
    manager_.setChosen(std::move(chosen));
    rebuildHistory();
    showStatus();
}

// Menu and status are refreshed on failure too, so they match whatever state the manager is left
// in.
void TFrmMain::reopen(std::size_t index) {
    if (!manager_.reopen(index, [this](tools::TObjectList& list) { removeNameless(list); }))
        hintPane->clear();
    rebuildHistory();
    showStatus();
}

// The result of exec() is not looked at, since the form can save objects while it stays open and
// then be closed with Close. The name is therefore read again in every case.
void TFrmMain::ObjEdit() {
    if (!manager_.list())
        return;
    FrmEditObj->SetObjList(manager_.list());
    FrmEditObj->SetEditMode(true);
    FrmEditObj->exec();
    manager_.refreshObjectName();
    showStatus();
}

// A null list with edit mode off makes the form start empty. It is accepted only after a
// successful save, and the name field still holds the saved name when it is read for the history.
void TFrmMain::ObjAdd() {
    FrmEditObj->SetObjList(nullptr);
    FrmEditObj->SetEditMode(false);
    if (FrmEditObj->exec() == QDialog::Accepted) {
        manager_.history().add(FrmEditObj->GetObjName());
        rebuildHistory();
    }
}

void TFrmMain::ObjDel() {
    hintPane->clear();
    // The progress callback runs processEvents(), which would let the user start another command
    // in the middle of the deletion; a disabled window takes no such input.
    setEnabled(false);
    // The gauge takes the hint's place on the first report, so a deletion that reports nothing
    // never shows it. Repeating hide() and show() on later reports has no effect.
    manager_.deleteObjects([this](int percent) {
        hintPane->hide();
        gauge->show();
        gauge->setValue(percent);
        QApplication::processEvents();
    });
    gauge->hide();
    hintPane->show();
    setEnabled(true);
    showStatus();
}

// Works on a list of its own and leaves the manager's current list alone. The current object is
// offered as the default only when the manager holds a single object rather than another kind of
// list.
void TFrmMain::ObjNameToCode() {
    std::unique_ptr<tools::TObjectList> chosen;
    FrmGetObj->SetList(&chosen);
    FrmGetObj->SetMode(false);
    FrmGetObj->SetDefault(manager_.kind() == ListKind::Object ? manager_.listName() : std::string());
    if (FrmGetObj->exec() != QDialog::Accepted || !chosen)
        return;
    FrmNameToCode->SetObjList(chosen.get());
    FrmNameToCode->exec();
    // The form outlives `chosen`, so its pointer is cleared before the list is freed on return.
    FrmNameToCode->SetObjList(nullptr);
}

void TFrmMain::ObjCodeToName() {
    FrmCodeToName->exec();
}

void TFrmMain::ObjlistEdit() {
    bool saved = false;
    // The form is given the place where the manager keeps its list, not just the list, so it works
    // on the manager's own pointer.
    FrmEditObjList->SetObjList(&manager_.listPlace());
    FrmEditObjList->SetEditMode(true);
    // Captures the local flag by reference and must be cleared before this method returns. The
    // manager hears of the save only after the form has closed.
    FrmEditObjList->onSaved = [this, &saved](const std::string& path) {
        manager_.history().add(path);
        saved = true;
    };
    FrmEditObjList->exec();
    FrmEditObjList->onSaved = {};
    if (saved)
        manager_.listSaved();
    rebuildHistory();
    showStatus();
}

// The new list belongs to this method and is dropped at its end; what remains is the saved file
// and its history entry. The current list does not change, so the status line needs no refresh.
void TFrmMain::ObjlistCreate() {
    std::unique_ptr<tools::TObjectList> created;
    FrmEditObjList->SetObjList(&created);
    FrmEditObjList->SetEditMode(false);
    FrmEditObjList->onSaved = [this](const std::string& path) { manager_.history().add(path); };
    FrmEditObjList->exec();
    FrmEditObjList->onSaved = {};
    // Both the callback and the address of `created` are taken back, since the form is used again
    // by ObjlistEdit.
    FrmEditObjList->SetObjList(nullptr);
    rebuildHistory();
}

void TFrmMain::ObjlistDel() {
    const std::optional<std::string> path =
        askFile(GetDbText(Text::Delete), db_->GetPath(QXPathSets), setFilePattern, true);
    if (!path)
        return;
    manager_.deleteSetFile(*path);
    showStatus();
}

void TFrmMain::ObjCheck() {
    const tools::TObjectList* list = manager_.list();
    // The flag is true for a list from a file or one of several objects. With no current list the
    // form gets a null pointer and false.
    FrmCheckObj->SetObjList(manager_.list(), list && (list->IsFile() || list->Count() > 1));
    FrmCheckObj->exec();
}

void TFrmMain::DataEdit() {
    tools::TObjectList* list = manager_.list();
    if (!list)
        return;
    std::string title = GetDbText(Text::EditPriceData);
    // A list named "BANKS" adds " (banks.qxs)" to the title; a single object that did not come
    // from a file adds nothing.
    if (list->IsFile() || list->Count() > 1)
        title += " (" + toLower(manager_.listName()) + ".qxs)";
    FrmEditData->setWindowTitle(shown(title));
    // FrmCheck uses this same form as its editor, so every setting is made here again, including
    // the null error list and check data, rather than relying on what the last use left.
    FrmEditData->SetDBObj(db_);
    FrmEditData->SetObjList(list);
    FrmEditData->SetBrowseMode(true);
    FrmEditData->SetErrList(nullptr);
    FrmEditData->SetCheckData(nullptr);
    FrmEditData->exec();
}

void TFrmMain::DataSplit() {
    if (!manager_.list())
        return;
    FrmShowSplits->SetDBObj(db_);
    FrmShowSplits->SetObjList(manager_.list());
    FrmShowSplits->SetRawData(rawData_.get());
    FrmShowSplits->exec();
}

// Unlike DataEdit and DataSplit, this also runs without a current list and passes the null pointer
// on.
void TFrmMain::DataClose() {
    FrmCloseDay->SetDBObj(db_);
    FrmCloseDay->SetObjList(manager_.list());
    FrmCloseDay->exec();
}

void TFrmMain::DataCheck() {
    FrmDataCheck->SetObjCount(manager_.list() ? manager_.list()->Count() : 0);
    // Returns to the options after each check, so several can be run in a row; cancelling the
    // options ends the command.
    while (FrmDataCheck->exec() == QDialog::Accepted) {
        const DataCheckOptions options = FrmDataCheck->GetOptions();
        // Made afresh for each round with the settings and options of that moment, and destroyed
        // at the end of it.
        TCheckData check(manager_.settings());
        check.SetDBObj(db_);
        check.SetObjList(manager_.list());
        check.SetRawData(rawData_.get());
        check.SetOptions(options.allObjects, options.includeOptions, options.relation, options.voidDays,
                         options.threshold, options.change);
        FrmCheck->SetDataChecks(options.voidDays, options.relation);
        FrmCheck->SetCheckData(&check);
        FrmCheck->SetObjList(manager_.list());
        FrmCheck->SetObjMode(false);
        FrmCheck->exec();
        // FrmCheck lives on while `check` ends with this round, so the pointer is withdrawn first.
        FrmCheck->SetCheckData(nullptr);
    }
}

void TFrmMain::VisaInfo() {
    FrmSysInfo->SetValues(db_->GetPath(QXPathPrices), db_->GetPath(QXPathReports), db_->FilterSize(),
                          db_->GetPath(QXPathIntraday), db_->GetPath(QXPathSets), db_->GetPath(QXPathTables));
    FrmSysInfo->exec();
}

void TFrmMain::VisaInst() {
    // FrmIni works on the manager's settings directly, so the old length has to be noted before
    // the form runs. The price buffer is resized only if the length really changed.
    const int length = manager_.settings().MaxVecLen;
    if (FrmIni->exec() != QDialog::Accepted || manager_.settings().MaxVecLen == length)
        return;
    if (!rawData_->SetVecLen(manager_.settings().MaxVecLen)) {
        // When the buffer cannot be resized, the old length goes back into both the settings and
        // the ini data, so the next start does not ask for the refused size. exit() only ends the
        // event loop; this method still returns normally.
        manager_.settings().MaxVecLen = length;
        manager_.ini().setInt("Data", "MaxVecLen", length);
        ShowMsg(GetDbText(Text::NoMemory), GetDbText(Text::Title), InformationOk);
        QApplication::exit(1);
    }
}

void TFrmMain::HelpAbout() {
    FrmAbout->SetDBVersion(db_->Version());
    FrmAbout->exec();
}

}  // namespace morvalen::kasdb
