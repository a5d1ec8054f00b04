/*
 * Moves text, pictures and raw bytes between the program and Qt's clipboard, which every function
 * reaches through desktopClipboard().
 */
#include "foundation/ui/desktop/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen::clipboard {
namespace {

QClipboard& desktopClipboard() {
    // Must come first, since Qt's clipboard needs the application object.
    ui::application();
    return *QApplication::clipboard();
}

}  // namespace

void setText(std::string_view text) {
    desktopClipboard().setText(ui::toQLines(text));
}

std::string text() {
    return ui::fromQLines(desktopClipboard().text());
}

void setPicture(const VBitMap& picture, std::string_view otherType, std::string_view otherBytes) {
    auto contents = std::make_unique<QMimeData>();
    contents->setImageData(ui::toQImage(picture));
    // Both forms go into one QMimeData, because a second setMimeData would replace the first.
    if (!otherType.empty())
        contents->setData(ui::toQString(otherType), QByteArray(otherBytes.data(), std::ssize(otherBytes)));
    // The clipboard takes ownership here; until then the unique_ptr frees the contents if a step
    // throws.
    desktopClipboard().setMimeData(contents.release());
}

VBitMap picture() {
    return ui::fromQImage(desktopClipboard().image());
}

std::string data(std::string_view type) {
    const QMimeData* contents = desktopClipboard().mimeData();
    return contents ? contents->data(ui::toQString(type)).toStdString() : std::string();
}

}  // namespace morvalen::clipboard
