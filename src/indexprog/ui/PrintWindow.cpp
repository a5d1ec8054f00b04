/*
 * Asks for a printer, then prints a report while a small window shows the page number and a cancel
 * button. print() does the whole job in one call: PrintReport() calls back for each page number
 * and to ask whether to stop, and cancelled_ carries the button's click to that question.
 */
#include "indexprog/ui/PrintWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "indexprog/core/IndexTexts.h"
#include "indexprog/ui/Widgets.h"
#include "platform/MessageSink.h"
#include "platform/Numbers.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {

PrintWindow::PrintWindow(QWidget* owner)
    : QDialog(owner, tools::dialogBorder),
      message_(new QLabel(qt("Skriver ut :"))),
      page_(new QLabel(qt("Sida :"))) {
    auto* layout = new QVBoxLayout(this);
    setCaption(*this, "Skriver ut");
    message_->setTextFormat(Qt::PlainText);
    layout->addWidget(message_);
    layout->addWidget(page_);
    auto* cancel = new QPushButton(qt("Avbryt"));
    connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintWindow::setPage(int page) {
    page_->setText(qt(formatText("Sida : %d", page)));
}

void PrintWindow::print(const Report& report, const std::string& caption, const std::string& text) {
    std::optional<tools::PrintChoice> choice = tools::choosePrinter(parentWidget(), report.title);
    if (!choice)
        return;
    setCaption(*this, caption);
    message_->setText(qt(text));
    // The window is reused, so a cancellation of the previous printout must be cleared first.
    cancelled_ = false;
    setPage(1);
    show();
    const bool printed = PrintReport(
        *choice->surface, choice->copies, report,
        [this] {
            // Printing occupies this thread, so the click on the cancel button is delivered only
            // when pending events are processed here.
            QApplication::processEvents();
            return cancelled_;
        },
        [this](int page) { setPage(page); });
    hide();
    if (!printed)
        showMessage(morvalen::text(Text::PrintCancelled), caption, {MessageIcon::Information});
}

}  // namespace morvalen::indexprog
