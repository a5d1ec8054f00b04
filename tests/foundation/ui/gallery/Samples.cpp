/*
 * Supplies the data and the pictures that the gallery shows: share names, an icon, a table model
 * with computed prices, and one drawing made of several parts. drawSamples() passes a single port
 * through the helpers in turn, each of which draws at fixed coordinates in an area of its own.
 * Pens, brushes and fonts set on the port can carry over from one helper to the next, so a helper
 * sets what it depends on before it draws.
 */
#include "Samples.h"

#include <array>
#include <cmath>

#include "foundation/ui/draw/VShade.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen::gallery {
namespace {

// Works out each figure when its cell is drawn, so 100,000 rows take no storage. The column widths
// are the only state that changes.
class Quotes : public VTableModel {
public:
    int rowCount() const override { return 100'000; }
    int columnCount() const override { return static_cast<int>(Titles.size()); }
    int columnWidth(int column) const override { return widths_[column]; }
    // Column 2 is "Senast". The model merely names it as the sort column; the rows aren't put in
    // order by it.
    int sortColumn() const override { return 2; }

    // Returning true tells the view that the new width was taken.
    bool setColumnWidth(int column, int pixels) override {
        widths_[column] = pixels;
        return true;
    }

    void drawCell(const CellContext& cell, int row, int column) override {
        // Gives the same figure for the same cell each time, between 50 and 230: row 0, column 0
        // is 140.00. A random number would change at every repaint.
        const double figure = 140 + 90 * std::sin(row * 7 + column);
        cell.port.drawText(formatText("%.2f  ", figure), cell.box, TextFormat::Right | TextFormat::VCentre);
    }

    void drawRowHeader(const CellContext& cell, int row) override {
        // Both texts share one box, the name at the left and the number at the right. The six
        // names repeat, so row 6 has the name of row 0 but the number 7.
        cell.port.drawText(" " + names_[row % names_.size()], cell.box, TextFormat::VCentre);
        cell.port.drawText(formatText("%d ", row + 1), cell.box, TextFormat::Right | TextFormat::VCentre);
    }

    void drawColumnHeader(const CellContext& cell, int column) override {
        cell.port.drawText(Titles[column], cell.box, TextFormat::Centre | TextFormat::VCentre);
    }

private:
    // The length of this array sets both the column count and the number of widths, so a title can
    // be added here alone.
    static constexpr std::array Titles{"Köp"_1252,   "Sälj"_1252,    "Senast", "Högst"_1252,
                                       "Lägst"_1252, "Öppning"_1252, "Volym"};

    std::vector<std::string> names_ = shareNames();
    // The parentheses matter: braces would make a vector of two elements, 7 and 80, instead of
    // seven of 80.
    std::vector<int> widths_ = std::vector<int>(Titles.size(), 80);
};

// Width 1 fills x from 10 to 140 and width 2 from 160 to 290. Each style lies 10 lower than the
// one before, and its second stroke slants down by 20.
void drawPens(VPort& port) {
    for (int style = 0; style < 5; ++style) {
        for (const int width : {1, 2}) {
            port.usePen({width, PenStyle{style}, colours::Black});
            port.moveTo(width * 150 - 140, 10 + style * 10);
            port.lineTo(width * 150 - 60, 10 + style * 10);
            port.lineTo(width * 150 - 10, 30 + style * 10);
        }
    }
}

void drawBrushes(VPort& port) {
    port.usePen(VPen());
    for (int style = 1; style <= 10; ++style) {
        port.useBrush({BrushStyle{style}, art::Accent, art::Sky});
        // Five boxes to a row: style 1 lands at (320, 10), style 5 at (544, 10) and style 6 at
        // (320, 46). The last in each row is drawn as an ellipse.
        const auto box =
            VRectangle::fromSize(270 + (style - 1) % 5 * 56 + 50, 10 + (style - 1) / 5 * 36, 48, 30);
        if (style % 5 == 0)
            port.fillRegion(VEllipse(box.topLeft(), box.size()), true);
        else
            port.fillRegion(box, true);
    }
    for (int type = 0; type < 5; ++type)
        VShade().drawBox(VShade::Box{type}, VRectangle::fromSize(320 + type * 56, 84, 48, 22), true, port);
}

void drawChart(VPort& port) {
    port.fillGradient({10, 260, 300, 280}, Argb(0x80AAAAAA), Argb(0xFFAAAAAA));
    VPointArray average;
    for (int bar = 0; bar < 24; ++bar) {
        // The divisor is 3.0 because whole-number division would turn the wave into steps of three
        // bars. The top stays within 160 plus or minus 57.
        const auto top = static_cast<int>(160 + 45 * std::sin(bar / 3.0) + 12 * std::sin(bar * 2.1));
        VRectangle body = VRectangle::fromSize(14 + bar * 12, top, 5, 34);
        // Follows the slow wave two bars late and with less swing. The 177 is the wave's middle of
        // 160 plus half the body's height of 34.
        average.push_back({body.left, static_cast<int>(177 + 35 * std::sin((bar - 2) / 3.0))});
        // The shadow goes first, so that the body covers all but its lower right edges.
        port.fill({{body.left + 3, body.top + 3}, body.size()}, Argb(0x32808080));
        // The cosine is the slope of the slow wave. As y grows downwards, a negative slope means
        // that the bars climb on the screen.
        port.fill(body, std::cos(bar / 3.0) < 0 ? art::Rising : art::Falling);
    }
    const VPort::Saved saved(port);
    port.usePen(VPen(art::Accent));
    port.setSmooth(true);
    port.polyline(average);
}

void drawTexts(VPort& port) {
    port.usePen(VPen());
    int y = 116;
    for (const VFont& font :
         {VFont("Helv", 8), VFont("Arial", 10, true), VFont("Times New Roman", 12, false, true),
          VFont("Courier New", 9, false, false, true)}) {
        port.useFont(font);
        port.textOut(font.faceName() + ": Räksmörgås & ÅÄÖ"_1252, 320, y);
        // The line height belongs to the font in use, so it is asked for only after useFont().
        y += port.lineHeight() + 3;
    }
    port.useFont({});
    const VRectangle box(320, 200, 450, 280);
    port.frameRegion(box);
    port.drawText("En text som bryts mellan orden och står mitt i sin ruta"_1252, box,
                  TextFormat::WordBreak | TextFormat::Centre | TextFormat::VCentre);
}

}  // namespace

std::vector<std::string> shareNames() {
    return {"Älvkraft"_1252, "Bergvik B", "Östgas"_1252, "Nordpapp", "Åkerströms"_1252, "Vindö A"_1252};
}

VIcon zoomIcon() {
    using namespace art;
    return {24,
            {circle(10, 10, 6.5).fill(Sky).stroke(Outline), path("M15 15 L21 21").stroke(Outline, 2.5),
             path("M7 10 H13 M10 7 V13").stroke(Accent, 2)}};
}

std::shared_ptr<VTableModel> quoteTable() {
    return std::make_shared<Quotes>();
}

void drawSamples(VPort& port) {
    drawPens(port);
    drawBrushes(port);
    drawChart(port);
    drawTexts(port);
    port.drawIcon(zoomIcon(), VRectangle::fromSize(470, 205, 24, 24));
    port.drawIcon(zoomIcon(), VRectangle::fromSize(470, 245, 24, 24), IconLook::Greyed);
    // The added shapes use the icon's own 24 units. Drawn at 72, three times the size, the badge
    // centred on (19, 5) lies 57 to the right of the corner and 15 below it.
    const VIcon badged = zoomIcon().with(
        {art::circle(19, 5, 4.5).fill(art::Amber), art::label("2", 19, 5, 8).fill(art::Paper)});
    port.drawIcon(badged, VRectangle::fromSize(510, 204, 72, 72));
}

}  // namespace morvalen::gallery
