#include "foundation/ui/native/MenuWidgets.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/native/Loop.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen::ui {
namespace {

/// What the menus of one bar, or of one context menu, have in common.
struct MenuHost {
    WindowPointer<VAppView> view;  ///< null for a context menu
    std::function<void(int serial)> chosen;
    /// Shows the help of the highlighted entry in its status line: the bar's window, or for a context menu
    /// the main window, as a menu tracked for it reports its selection there.
    WindowPointer<VAppView> status;
};

VMenuNode* nodeOf(const QAction* action) {
    return action ? VMenuNode::withSerial(action->data().toInt()) : nullptr;
}

void runCommand(int serial) {
    auto* item = dynamic_cast<VMenuItem*>(VMenuNode::withSerial(serial));
    if (!item)
        return;
    if (VNotifier& notifier = VNotifier::instance(); notifier.isHelpMode())
        notifier.requestHelp(item->commandId());
    else
        item->invoke();
}

void describe(QAction& action, const VMenuNode& node) {
    action.setText(toQString(node.getText()));
    action.setEnabled(node.isEnabled());
}

QAction* makeAction(QWidget& parent, const VMenuNode& node, const MenuHost& host);

class MenuWidget : public QMenu {
public:
    MenuWidget(QWidget* parent, int serial, MenuHost host)
        : QMenu(parent), serial_(serial), host_(std::move(host)) {
        connect(this, &QMenu::aboutToShow, this, [this] {
            fill();
            // A title of the bar has no hover of its own; within a menu the entry that opens this one has,
            // and a context menu shows nothing until an entry is highlighted.
            if (host_.view && !qobject_cast<const QMenu*>(parentWidget()))
                highlight(menu());
        });
        // A sub-menu that closes hands the highlight back to the entry of its parent that opened it.
        connect(this, &QMenu::aboutToHide, this, [this] {
            const auto* parent = qobject_cast<const QMenu*>(parentWidget());
            highlight(parent && parent->isVisible() ? nodeOf(parent->activeAction()) : nullptr);
        });
        connect(this, &QMenu::hovered, this, [this](const QAction* action) { highlight(nodeOf(action)); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const VMenuNode* node = nodeOf(activeAction());
        if (event->key() == Qt::Key_F1)
            postCall(
                [context = node ? node->commandId() : 0] { VNotifier::instance().requestHelp(context); });
        else
            QMenu::keyPressEvent(event);
    }

private:
    [[nodiscard]] VPopupMenu* menu() const {
        return dynamic_cast<VPopupMenu*>(VMenuNode::withSerial(serial_));
    }

    void highlight(const VMenuNode* node) const {
        if (host_.status)
            host_.status->menuSelected(node);
    }

    void fill() {
        if (menu() && host_.view)
            host_.view->menuOpening(*menu());
        else if (menu())
            menu()->callOpening();

        for (QMenu* subMenu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            subMenu->deleteLater();
        clear();
        if (menu())
            for (const auto& entry : menu()->entries())
                addAction(makeAction(*this, *entry, host_));
    }

    int serial_;
    MenuHost host_;
};

QAction* makeAction(QWidget& parent, const VMenuNode& node, const MenuHost& host) {
    const int serial = node.serial();
    QAction* action = nullptr;
    if (const auto* item = dynamic_cast<const VMenuItem*>(&node)) {
        action = new QAction(&parent);
        action->setSeparator(item->isSeparator());
        action->setCheckable(item->isChecked());
        action->setChecked(item->isChecked());
        QObject::connect(action, &QAction::triggered, [chosen = host.chosen, serial] { chosen(serial); });
    } else {
        action = (new MenuWidget(&parent, serial, host))->menuAction();
    }
    action->setData(serial);
    describe(*action, node);
    return action;
}

}  // namespace

void fillMenuBar(QMenuBar& bar, const VMenu& menu, VAppView& view) {
    // The actions that stay are kept, since one of their menus may be open.
    for (QAction* action : bar.actions()) {
        if (const VMenuNode* node = nodeOf(action); !node || node->menu() != &menu) {
            bar.removeAction(action);
            (action->menu() ? static_cast<QObject*>(action->menu()) : action)->deleteLater();
        }
    }
    const MenuHost host{&view, [](int serial) { postCall([serial] { runCommand(serial); }); }, &view};
    for (int position = 0; position < menu.count(); ++position) {
        const VMenuNode& node = *menu.entries()[position];
        QAction* present = bar.actions().value(position);
        if (nodeOf(present) == &node)
            describe(*present, node);
        else
            bar.insertAction(present, makeAction(bar, node, host));
    }
}

bool openMenuOfMnemonic(QMenuBar& bar, const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || !bar.isVisible() || !bar.isEnabled())
        return false;
    const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(event.key())));
    for (QAction* action : bar.actions()) {
        if (!action->isVisible() || !action->isEnabled() || QKeySequence::mnemonic(action->text()) != typed)
            continue;
        bar.setActiveAction(action);
        // As from the bar's own window, the menu opens with its first entry highlighted, which the Down key
        // does without opening that entry's own menu.
        if (QMenu* menu = action->menu(); menu && menu->isVisible()) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &down);
        }
        return true;
    }
    return false;
}

void trackMenu(VPopupMenu& menu, VLocation onScreen) {
    application();
    VNotifier::instance().releaseMouse();
    const auto chosen = std::make_shared<int>(0);
    const QPointer<QMenu> widget = new MenuWidget(
        ownerWidget(nullptr), menu.serial(),
        {nullptr, [chosen](int serial) { *chosen = serial; }, VNotifier::instance().mainWindow()});
    {
        Loop loop;
        const QObject connections;
        QObject::connect(widget, &QMenu::aboutToHide, &connections, [&] { loop.end(); });
        QObject::connect(widget, &QObject::destroyed, &connections, [&] { loop.end(); });
        widget->popup(toQPoint(onScreen));
        if (widget && widget->isVisible())
            loop.run();
    }
    delete widget;
    runCommand(*chosen);
}

}  // namespace morvalen::ui
