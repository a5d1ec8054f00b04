/*
 * Turns translucent colours and the roles of Qt's active palette into opaque `Colour` values.
 */
#include "foundation/ui/draw/Colour.h"

#include <QGuiApplication>
#include <QPalette>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/window/Application.h"

namespace morvalen {

Colour onWhite(Argb colour) {
    const QRgb ink = qPremultiply(colour.value);
    // White adds 255 minus alpha to each channel. 0x80FF0000 premultiplies to red 128 and gets 127
    // of paper, which makes (255, 127, 127). A premultiplied channel is at most alpha, so no sum
    // passes 255.
    const int paper = 255 - qAlpha(ink);
    return rgb(qRed(ink) + paper, qGreen(ink) + paper, qBlue(ink) + paper);
}

Colour systemColour(SystemColour which) {
    ui::application();
    const QPalette palette = QGuiApplication::palette();
    const auto active = [&](QPalette::ColorRole role) {
        return ui::fromQColor(palette.color(QPalette::Active, role));
    };
    switch (which) {
    case SystemColour::Window: return active(QPalette::Base);
    case SystemColour::WindowText: return active(QPalette::Text);
    case SystemColour::ButtonFace: return active(QPalette::Window);
    case SystemColour::ButtonShadow: return active(QPalette::Mid);
    // The one colour that is taken from the disabled group.
    case SystemColour::GreyText: return ui::fromQColor(palette.color(QPalette::Disabled, QPalette::Text));
    case SystemColour::Highlight: return active(QPalette::Highlight);
    case SystemColour::HighlightText: return active(QPalette::HighlightedText);
    }
    // Reached only by a value outside the enumeration.
    return colours::Black;
}

}  // namespace morvalen
