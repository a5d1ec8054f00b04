// What the database manager's forms share: captions from the library's texts, and the one check of a typed
// field when the user leaves it.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "base/Texts.h"

namespace morvalen::kasdb {

/// A caption; "&" marks the mnemonic, as the texts have it.
[[nodiscard]] QString caption(const TextId& id);
/// Narrow text shown as it is.
[[nodiscard]] QString shown(std::string_view text);
[[nodiscard]] std::string typed(const QString& text);
[[nodiscard]] QPushButton* button(const TextId& id, QWidget* parent = nullptr);

/// OK and Cancel under a dialog, OK the default; OK runs `accept`.
void addOkCancel(QDialog& dialog, QLayout& layout, QPushButton*& ok, QPushButton*& cancel,
                 const std::function<void()>& accept);

/// The group "Objekt:" with the choice of the current list, whose text the caller sets, and "&Alla objekt".
[[nodiscard]] QWidget* objectGroup(QRadioButton*& list, QRadioButton*& all);
/// A row of the dialog's default button and its cancel button, which Enter never presses.
[[nodiscard]] QWidget* actionButtons(QPushButton* action, QPushButton* cancel);

/// Runs `check` when the edit loses the focus, unless it goes to `cancel` or the dialog is closing; a
/// failed check gives the edit the focus again.
void checkOnLeave(QLineEdit& edit, QDialog& dialog, QAbstractButton& cancel, std::function<bool()> check);

/// Widens a dialog whose layout is a column so that its caption is never cut; call it after the caption
/// is set.
void fitTitle(QDialog& dialog);

/// Fixes a dialog's inside at the size that its form was drawn with, made wider or higher only where the
/// caption or the layout needs more room; call it once the layout is built and the caption is set.
void setFormSize(QDialog& dialog, QSize client);

/// Widens a hidden dialog of fixed size where a text set since no longer fits, such as an object's name; it
/// never shrinks it.
void widenForTexts(QDialog& dialog);

/// The wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    ~WaitCursor();
};

/// A dialog whose close box is Cancel, and which knows that it is closing.
class ManagerDialog : public QDialog {
public:
    explicit ManagerDialog(QWidget* parent);
    [[nodiscard]] bool closing() const { return closing_; }
    int exec() override;

protected:
    void done(int result) override;

private:
    bool closing_ = false;
};

}  // namespace morvalen::kasdb
