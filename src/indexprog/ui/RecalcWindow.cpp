#include "indexprog/ui/RecalcWindow.h"

#include <QApplication>
#include <QVBoxLayout>

#include "dbmanager/common/Forms.h"
#include "indexprog/core/TextRoutines.h"
#include "indexprog/ui/Widgets.h"

namespace morvalen::indexprog {

RecalcWindow::RecalcWindow(QWidget* owner) : QDialog(owner, tools::dialogBorder), name_(new QLabel) {
    setWindowTitle(qt("Räknar om eget index"_1252));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qt("Räknar om kursdata för eget index..."_1252)));
    name_->setTextFormat(Qt::PlainText);
    layout->addWidget(name_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RecalcWindow::begin(std::string_view indexName) {
    name_->setText(qt(indexName));
    show();
    QApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void RecalcWindow::end() {
    QApplication::restoreOverrideCursor();
    hide();
}

}  // namespace morvalen::indexprog
