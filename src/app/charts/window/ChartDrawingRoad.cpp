// How a chart window gets onto the screen, a page, a picture file and the clipboard.
#include "app/charts/window/ChartPictures.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/charts/window/MultiChartGeneral.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/draw/metafile/MetaFile.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/TextCase.h"

namespace morvalen {

bool MultiChartGeneral::drawsToPicture() const {
    return appContext().pictureMode || !linkFile_.empty();
}

// Passes may be nested: the outermost opens the port and the inner ones share it. The count rises
// even when null is returned, so each call needs its finishDraw().
VPort* MultiChartGeneral::beginDraw() {
    if (openPasses_++ == 0) {
        // In picture mode the window shows a note instead of the chart, so the pass draws on a
        // bitmap of one pixel that nobody sees.
        outOfSight_ = drawsToPicture() ? VBitMap(1, 1) : VBitMap();
        passPort_.reset();
        passPort_.attach(drawsToPicture() ? static_cast<VDisplay&>(outOfSight_) : *this);
    }
    return passPort_.isOpen() ? &passPort_ : nullptr;
}

void MultiChartGeneral::finishDraw() {
    // The port closes with the last open pass. A call without an open pass changes nothing.
    if (openPasses_ > 0 && --openPasses_ == 0)
        passPort_.close();
}

void MultiChartGeneral::layoutForScreen() {
    // Text is measured on a bitmap as on the screen, and a hidden window is spared a picture of its own.
    VBitMap gauge(1, 1);
    if (VPort port; port.attach(gauge))
        prepareDraw(port);
}

// drawChart() leaves the layout of whatever it drew on, so saveAsPicture() and drawInto() both end
// with this.
void MultiChartGeneral::returnToScreen() {
    layoutForScreen();
    // The value axes take their rows from a drawing, and the mouse needs those of the screen.
    invalidate();
}

// The common way for screen, pictures and pages: the caller only picks the port. The layout is
// made anew each time because it depends on that port.
void MultiChartGeneral::drawChart(VPort& port) {
    const VPort::Saved saved(port);
    prepareDraw(port);
    port.fill(VRectangle(drawingSize()), colours::White);
    drawContents(port);
}

// False means that painting was declined. A port that cannot be opened still gives true.
bool MultiChartGeneral::paint() {
    // While page_ is set the layout belongs to the page, and a repaint would replace it halfway. A
    // minimised window is painted only in picture mode, where its file still has to be written.
    if (constructionCode_ != 0 || page_ || (isIconic() && !drawsToPicture()))
        return false;
    VPort port;
    if (!port.attach(*this))
        return true;
    if (drawsToPicture()) {
        paintToPicture(port);
    } else {
        drawChart(port);
        // Drawn only here, so the feedback of a tool does not get into pictures or onto pages.
        drawFeedback(port);
    }
    return true;
}

// Each repaint writes the picture again and leaves a note in the window that tells where it went.
void MultiChartGeneral::paintToPicture(VPort& port) {
    constexpr VLocation notePlace{5, 5};
    const bool linked = !linkFile_.empty();
    const std::string target = linked ? linkFile_ : automaticPicturePath(mainItem_);
    std::string note = (linked ? "Linked to " : "Written to ") + target;
    if (!writeBitmap(target)) {
        // No message box, since taking one away would cause the next repaint.
        note = text(Text::CouldNotSave) + target;
        showStatusText(note);
    }
    port.fill(getClientRect(), colours::White);
    port.textOut(note, notePlace.x, notePlace.y);
}

bool MultiChartGeneral::writeBitmap(std::string_view target) {
    VBitMap picture(getSize().width, getSize().height);
    VPort port;
    if (!port.attach(picture))
        return false;
    drawChart(port);
    // The port is closed before the bitmap is saved or handed on, so that drawing has ended by
    // then.
    port.close();
    // This name, in upper or lower case, stands for the clipboard and never becomes a file.
    if (!equalNoCase(target, clipboardPicture))
        return picture.saveFile(target);
    clipboard::setPicture(picture);
    return true;
}

bool MultiChartGeneral::writeMetaFile(std::string_view path) {
    MetaFile picture(path, getSize().width, getSize().height);
    VPort port;
    if (!port.attach(picture))
        return false;
    drawChart(port);
    port.close();
    // Closing completes the metafile, so it has to come before its bytes are read.
    if (!picture.close())
        return false;
    // An empty path means the clipboard, which gets the picture played from the metafile as well
    // as the raw bytes.
    if (path.empty())
        clipboard::setPicture(playMetaFile(picture.bytes()), "image/wmf", picture.bytes());
    return true;
}

bool MultiChartGeneral::saveAsPicture(PictureKind kind, std::string_view path) {
    // The two writers know the clipboard by different signs: the metafile by an empty path, the
    // bitmap by its name. That is why writeMetaFile() gets `path` and not `target`.
    const std::string_view target = path.empty() ? clipboardPicture : path;
    bool written = false;
    {
        const BusyScope busy;
        written = kind == PictureKind::MetaFile ? writeMetaFile(path) : writeBitmap(target);
        // Runs after a failure too, since the layout has changed by then. The busy state ends with
        // this block, before any message box opens.
        returnToScreen();
    }
    if (!written)
        showErrorText(text(Text::CouldNotSave).append(target));
    return written;
}

void MultiChartGeneral::drawInto(const VRectangle& area, VPort& port, bool framed) {
    // An area that starts below the top edge counts as a printed page. With left 50 and top 100,
    // the chart's point (0, 0) is mapped to (50, 100); with top 0 nothing is shifted or scaled.
    const bool printing = area.width() > 0 && area.top > 0;
    page_ = Page{area.size(), printing ? area.topLeft() : VLocation{}, printing};
    {
        const VPort::Saved saved(port);
        port.setClip(area);
        if (printing) {
            port.setLogicalSize(area.width(), area.height());
            port.setViewport(area.left, area.top, area.width(), area.height());
            port.setScaling(true);
        }
        drawChart(port);
        if (framed) {
            port.usePen(VPen());
            port.setDrawMode(DrawMode::Copy);
            port.rectangle(VRectangle(area.size()), ShapeParts::Outline);
        }
        if (printing)
            port.setScaling(false);
    }
    // Must come before returnToScreen(), which would otherwise lay out with the page still set.
    page_.reset();
    returnToScreen();
}

// Cancelling the file choice leads to the question whether to end the link. "Yes" gives an empty
// name, which ends it; otherwise the optional stays empty and the old link is kept.
void MultiChartGeneral::linkToFile() {
    const WindowPointer alive(this);
    const std::string proposal = linkFile_.empty() ? picturePath(mainItem_) : linkFile_;
    auto link = VFileSelect::run(FileSelectKind::Save, Text::NameTheLink, proposal, "*.BMP|*.BMP", this);
    if (!link && askYesNo(Text::EndLinkQuestion, Text::LinkToFile) == Answer::Yes)
        link = "";
    // The window may have been closed during either dialog, and then no member may be touched.
    if (!alive)
        return;
    linkFile_ = link.value_or(linkFile_);
    repaintAll();
}

void MultiChartGeneral::edit(EditCommand command) {
    if (command != EditCommand::Copy)
        return;
    // Without the setting a copy is a metafile, while exportTo() then writes a bitmap. The missing
    // path sends the picture to the clipboard.
    const bool metaFile = appContext().ini().getInt(programSection, "Metafile", 1) != 0;
    saveAsPicture(metaFile ? PictureKind::MetaFile : PictureKind::Bitmap);
}

bool MultiChartGeneral::exportTo(std::string_view path) {
    // The setting alone decides the kind, as it decided the pattern that the file was chosen by.
    const bool metaFile = appContext().ini().getInt(programSection, "Metafile", 0) != 0;
    return saveAsPicture(metaFile ? PictureKind::MetaFile : PictureKind::Bitmap, path);
}

}  // namespace morvalen
