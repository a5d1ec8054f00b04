#include "foundation/ui/plainqt/SingleChoiceClicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPersistentModelIndex>

namespace morvalen::ui {
namespace {

[[nodiscard]] QAbstractItemView* singleChoiceViewOf(QObject* viewport) {
    auto* const widget = qobject_cast<QWidget*>(viewport);
    auto* const view = widget ? qobject_cast<QAbstractItemView*>(widget->parentWidget()) : nullptr;
    if (!view || view->viewport() != widget || view->selectionMode() != QAbstractItemView::SingleSelection)
        return nullptr;
    return view;
}

[[nodiscard]] QItemSelectionModel::SelectionFlags wholeLinesOf(const QAbstractItemView& view) {
    switch (view.selectionBehavior()) {
    case QAbstractItemView::SelectRows: return QItemSelectionModel::Rows;
    case QAbstractItemView::SelectColumns: return QItemSelectionModel::Columns;
    default: return QItemSelectionModel::NoUpdate;
    }
}

/// Qt takes the line out of the choice as the button comes up. The release still reaches every handler with
/// its Ctrl, since a list may give Ctrl a meaning of its own, and then the line is chosen again.
class SingleChoiceClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (passing_ || event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto& release = static_cast<const QMouseEvent&>(*event);
        QAbstractItemView* const view =
            release.modifiers() & Qt::ControlModifier ? singleChoiceViewOf(object) : nullptr;
        QItemSelectionModel* const choice = view ? view->selectionModel() : nullptr;
        if (!choice)
            return false;
        const QPersistentModelIndex line = view->indexAt(release.position().toPoint());
        const bool wasChosen = line.isValid() && choice->isSelected(line);
        passing_ = true;
        QCoreApplication::sendEvent(object, event);
        passing_ = false;
        if (wasChosen && line.isValid() && !choice->isSelected(line))
            choice->select(line, QItemSelectionModel::ClearAndSelect | wholeLinesOf(*view));
        return true;
    }

private:
    bool passing_ = false;
};

}  // namespace

void keepSingleChoicesOnCtrlClick() {
    qApp->installEventFilter(new SingleChoiceClicks(qApp));
}

}  // namespace morvalen::ui
