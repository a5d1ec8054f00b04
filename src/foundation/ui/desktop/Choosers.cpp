/*
 * Asks the user for a file, a font or a colour through Qt's dialogs. The free functions at the end
 * pass each question to choosers(), which picks the set put in place by setChoosers or else the
 * desktop's own. Each dialog is prepared from the caller's values, then run, and the values are
 * written back only after it was accepted. The custom colours bypass this and go straight to Qt.
 */
#include "foundation/ui/desktop/Choosers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/OwnedDialog.h"
#include "foundation/ui/plainqt/CaptionRoom.h"
#include "foundation/ui/plainqt/FileDialogColumns.h"
#include "foundation/ui/plainqt/FileDialogFilters.h"
#include "foundation/ui/plainqt/FontColourChoice.h"
#include "foundation/ui/plainqt/FontStyleNames.h"
#include "foundation/ui/window/QtText.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

void startAt(QFileDialog& dialog, std::string_view start) {
    if (start.empty())
        return;
    const QFileInfo place(QString::fromStdString(path::toNative(start)));
    dialog.setDirectory(place.isDir() ? place.absoluteFilePath() : place.absolutePath());
    if (!place.isDir() && !place.fileName().contains('*'))
        dialog.selectFile(place.fileName());
}

/// With no display there is nobody to answer, so every question is cancelled.
class DesktopChoosers : public Choosers {
public:
    bool file(FileRequest& request, VWindow* owner) override {
        const ui::OwnedDialog<QFileDialog> dialog(owner);
        // The title is shown as the caller words it, "Spara som... (*.BMP)" with its dots.
        dialog->setWindowTitle(ui::toQString(request.title).remove('&'));
        const bool saving = request.kind == FileSelectKind::Save || request.kind == FileSelectKind::Extend;
        dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, request.kind == FileSelectKind::Extend);
        // AnyFile accepts a name that does not exist yet, which both writing kinds need. A folder
        // request passes through here as ExistingFile and is corrected just below.
        dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (request.kind == FileSelectKind::Folder) {
            dialog->setFileMode(QFileDialog::Directory);
            dialog->setOption(QFileDialog::ShowDirsOnly);
        }

        ui::offerFilters(*dialog, ui::toQString(request.filter), request.filterIndex);
        startAt(*dialog, request.path);
        ui::fitColumns(*dialog);
        ui::makeRoomForCaptionsOfItsBoxes(*dialog);

        // The display is checked before run(), because a dialog that nobody can see would wait for
        // an answer without end. The request is written only below this point.
        if (!hasDisplay() || !dialog.run() || dialog->selectedFiles().isEmpty())
            return false;
        request.path = path::fromNative(dialog->selectedFiles().front().toStdString());
        request.filterIndex = ui::filterInUse(*dialog);
        return true;
    }

    bool font(VFont& font, VWindow* owner, Colour* colour) override {
        QFont start = ui::toQFont(font);
        start.setPointSize(font.getPointSize());
        const ui::OwnedDialog<QFontDialog> dialog(owner);
        dialog->setCurrentFont(start);
        ui::showFontStylesInSwedish(*dialog);
        if (colour)
            ui::offerFontColour(*dialog, ui::toQColor(*colour));
        if (!hasDisplay() || !dialog.run())
            return false;
        // The colour is written only if the caller passed one and the dialog yields a valid one;
        // otherwise the caller's value stays.
        if (const QColor chosen = ui::chosenFontColour(*dialog); colour && chosen.isValid())
            *colour = ui::fromQColor(chosen);
        // A stored name stays, unless the user has left the face that stands for it.
        VFont chosen = ui::fromQFont(dialog->selectedFont());
        // Only the family is compared: going from 10 to 12 points in the same family keeps the
        // caller's face name but takes the new size.
        if (dialog->selectedFont().family() == start.family())
            chosen.setFaceName(font.faceName());
        font = chosen;
        return true;
    }

    bool colour(Colour& colour, VWindow* owner) override {
        const ui::OwnedDialog<QColorDialog> dialog(owner);
        dialog->setCurrentColor(ui::toQColor(colour));
        if (!hasDisplay() || !dialog.run())
            return false;
        colour = ui::fromQColor(dialog->selectedColor());
        return true;
    }
};

// Not owned: nothing here deletes it, so the object must live for as long as it is set.
Choosers* replacement = nullptr;

// The replacement is looked up at every call, so a change holds from the next question on. The
// desktop's set is made at the first call and kept.
Choosers& choosers() {
    static DesktopChoosers desktop;
    return replacement ? *replacement : desktop;
}

}  // namespace

Choosers* setChoosers(Choosers* choosers) {
    // The result is null when the desktop's set was in use, and passing that null back later
    // restores it.
    return std::exchange(replacement, choosers);
}

std::optional<std::string> VFileSelect::run(FileSelectKind kind, const Label& title,
                                            std::string_view startPath, std::string_view filter,
                                            VWindow* owner, int* filterIndex) {
    // The request holds its own copies of the texts, so choosers can change it freely. Without a
    // filterIndex it starts at 0, the first pair.
    FileRequest request{kind, title.str(), std::string(startPath), std::string(filter),
                        filterIndex ? *filterIndex : 0};
    if (!choosers().file(request, owner))
        return std::nullopt;
    if (filterIndex)
        *filterIndex = request.filterIndex;
    return request.path;
}

bool chooseFont(VFont& font, VWindow* owner, Colour* colour) {
    return choosers().font(font, owner, colour);
}

bool chooseColour(Colour& colour, VWindow* owner) {
    return choosers().colour(colour, owner);
}

// Qt holds these colours for the whole application, so they are shared by all colour dialogs. The
// index follows the array, from 0 to 15.
CustomColours customColours() {
    CustomColours colours{};
    for (int index = 0; Colour & colour : colours)
        colour = ui::fromQColor(QColorDialog::customColor(index++));
    return colours;
}

void setCustomColours(const CustomColours& colours) {
    for (int index = 0; const Colour colour : colours)
        QColorDialog::setCustomColor(index++, ui::toQColor(colour));
}

}  // namespace morvalen
