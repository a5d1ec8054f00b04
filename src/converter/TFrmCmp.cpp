#include "converter/TFrmCmp.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "database/texts/TextCalls.h"
#include "dbmanager/common/Forms.h"

namespace morvalen::converter {
namespace {

using tools::displayText;
using tools::PathLabel;

constexpr int windowWidth = 301;

struct Captions {
    const char* title;
    const char* archive;
    const char* destination;
    const char* file;
    const char* cancel;
};

Captions captionsFor(int language) {
    if (language == QXSwedish)
        return {"Dekomprimerar...", "Arkiv:", "Destination:", "Fil:", "Avbryt"};
    if (language == QXFinnish)
        return {"Purkaa...", "Tiedosto:", "Hakemistoon:", "Tiedostossa:", "Peruuta"};
    return {"Decompressing...", "Archive:", "Destination Path:", "File:", "Cancel"};
}

void addField(QVBoxLayout& layout, const char* caption, QLabel* value) {
    auto* label = new QLabel(caption);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout.addWidget(label);
    layout.addWidget(value);
}

}  // namespace

TFrmCmp::TFrmCmp(QWidget& owner)
    : QDialog(&owner, tools::dialogBorder),
      archive_(new PathLabel),
      destination_(new PathLabel),
      entry_(new PathLabel) {
    const Captions captions = captionsFor(JGetLanguage());
    setWindowTitle(captions.title);
    auto* cancel = new QPushButton(captions.cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    addField(*layout, captions.archive, archive_);
    addField(*layout, captions.destination, destination_);
    addField(*layout, captions.file, entry_);
    layout->addWidget(gauge_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    setFixedSize(windowWidth, sizeHint().height());
}

void TFrmCmp::showArchive(std::string_view archive, std::string_view destination) {
    archive_->setText(displayText(archive));
    destination_->setText(displayText(destination));
    showEntry("", 0);
    show();
}

void TFrmCmp::showEntry(std::string_view name, int percent) {
    entry_->setText(displayText(name));
    gauge_->setValue(percent);
}

}  // namespace morvalen::converter
