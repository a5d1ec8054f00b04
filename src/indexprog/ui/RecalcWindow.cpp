#include "indexprog/ui/RecalcWindow.h"

#include <QApplication>
#include <QVBoxLayout>

#include "indexprog/core/TextRoutines.h"
#include "indexprog/ui/Widgets.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {

RecalcWindow::RecalcWindow(QWidget* owner) : QDialog(owner, tools::dialogBorder), name_(new QLabel) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qt("Räknar om kursdata för eget index..."_1252)));
    name_->setTextFormat(Qt::PlainText);
    layout->addWidget(name_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setCaption(*this, "Räknar om eget index"_1252);
    // The notice only tells; the keyboard stays with the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void RecalcWindow::begin(std::string_view indexName) {
    name_->setText(qt(indexName));
    active_ = QApplication::activeWindow();
    tools::showDrawn(*this);
    QApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void RecalcWindow::end() {
    QApplication::restoreOverrideCursor();
    hide();
    // A window manager may have given the notice the activation all the same; it goes back.
    if (active_ && active_->isVisible() && active_ != this) {
        active_->raise();
        active_->activateWindow();
    }
    active_ = nullptr;
}

}  // namespace morvalen::indexprog
