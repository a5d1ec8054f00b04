/*
 * Lays out three captioned values, a gauge and a Cancel button, and refills them for each archive.
 * showArchive comes first: it sets both paths, marks the entry caption with the archive's kind,
 * resets the entry and shows the window. After that showEntry replaces just the name and the
 * percentage. Nothing here runs the event loop, so repainting and clicks depend on the caller.
 */
#include "converter/TFrmCmp.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "converter/run/TCompress.h"
#include "database/texts/TextCalls.h"
#include "tools/common/Forms.h"

namespace morvalen::converter {
namespace {

using tools::displayText;
using tools::PathLabel;

constexpr QSize clientSize(301, 170);

// Hands back the caption's label, not the value's, for a caller that must change the caption
// later.
QLabel* addField(QVBoxLayout& layout, const std::string& caption, QLabel* value) {
    auto* label = new QLabel(displayText(caption));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout.addWidget(label);
    layout.addWidget(value);
    return label;
}

}  // namespace

TFrmCmp::TFrmCmp(QWidget& owner)
    : QDialog(&owner, tools::dialogBorder),
      archive_(new PathLabel),
      destination_(new PathLabel),
      entry_(new PathLabel) {
    // No archive is known yet, so the kind in the file caption is provisional until showArchive
    // replaces it.
    const UnpackCaptions captions = unpackCaptions(JGetLanguage(), "");
    setWindowTitle(displayText(captions.title));
    auto* cancel = new QPushButton(displayText(captions.cancel));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setFont(tools::formFont(tools::formPixels));
    auto* layout = new QVBoxLayout(this);
    addField(*layout, captions.archive, archive_);
    addField(*layout, captions.destination, destination_);
    entryCaption_ = addField(*layout, captions.file, entry_);
    layout->addWidget(gauge_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    // The form's inside holds its six lines, the gauge and the button only when they stand close together.
    layout->setSpacing(2);
    layout->setContentsMargins(10, 6, 10, 6);
    tools::setClientSize(*this, clientSize);
}

void TFrmCmp::showArchive(std::string_view archive, std::string_view destination) {
    archive_->setText(displayText(archive));
    destination_->setText(displayText(destination));
    entryCaption_->setText(displayText(unpackCaptions(JGetLanguage(), archive).file));
    showEntry("", 0);
    show();
}

void TFrmCmp::showEntry(std::string_view name, int percent) {
    entry_->setText(displayText(name));
    // A new QProgressBar runs from 0 to 100, so the percentage needs no scaling.
    gauge_->setValue(percent);
}

}  // namespace morvalen::converter
