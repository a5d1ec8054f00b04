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
