// The context menu of edit fields. Private to the window library.
#pragma once

class QContextMenuEvent;
class QMenu;
class QWidget;

namespace morvalen::ui {

/// The edit field that a context-menu event at `receiver` is meant for: an edit line, or the text box whose
/// viewport it is. Null for any other widget, and for a field that has a menu of its own.
[[nodiscard]] QWidget* editFieldAt(QWidget& receiver);

/// Ångra, Klipp ut, Kopiera, Klistra in, Ta bort and Markera allt, without their keys, as every edit field of
/// the suite's windows has them; an entry that can do nothing now is grey. Qt's own menu differs: it also
/// offers a redo, and shows the keys.
[[nodiscard]] QMenu* makeEditMenu(QWidget& field);

/// Opens that menu at the event's place. It deletes itself when it closes.
void showEditMenu(QWidget& field, const QContextMenuEvent& event);

}  // namespace morvalen::ui
