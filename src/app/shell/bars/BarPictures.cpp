/*
 * Draws the toolbar pictures as vector shapes and hands them out by command. The first call of
 * buttonPicture runs one function for each group of the bar to fill a map, and later calls only
 * look in it. Shapes are listed from back to front, so their order decides what covers what.
 * Several pictures start from a shared motif and lay further shapes on top.
 */
#include "app/shell/bars/BarPictures.h"

#include <map>

namespace morvalen {
namespace {

using namespace art;
using Shapes = std::vector<Shape>;

constexpr int side = 24;

VIcon picture(Shapes shapes) {
    return {side, std::move(shapes)};
}

// Motifs that several pictures share

VIcon listSheet() {
    // Edges lie on half units so that a stroke one unit wide fills whole units: the edge at 3.5
    // covers 3 to 4.
    return picture({box(3.5, 1.5, 16, 20, 1.5).fill(Paper).stroke(Outline),
                    path("M6 6 h2 M6 10 h2 M6 14 h2 M6 18 h2").stroke(Accent, 2),
                    path("M11 6 h6 M11 10 h6 M11 14 h6 M11 18 h6").stroke(Muted, 1.4)});
}

// Returns bare shapes, not a picture, so that it can be laid over any motif. The handle starts at
// the rim: (19, 19) is about 4.95 from the lens's centre, whose radius is 4.8.
Shapes magnifier() {
    return {path("M19 19 L22.5 22.5").stroke(Outline, 2.6),
            circle(15.5, 15.5, 4.8).fill(Sky).stroke(Outline, 1.4)};
}

// The outline comes last, or the title strip would cover its upper part. The strip is 3.5 high
// whatever the height of the window.
Shapes window(double x, double y, double width, double height) {
    return {box(x, y, width, height).fill(Paper), box(x, y, width, 3.5).fill(Accent),
            box(x, y, width, height, 0.8).stroke(Outline)};
}

// The front window is the same size, moved 5 to the right and 6 down, and ends at 21.5 by 20.5,
// inside the square.
VIcon twoWindows() {
    return picture(window(1.5, 2.5, 15, 12)).with(window(6.5, 8.5, 15, 12));
}

// The second arrow is the first turned half a circle about the centre, each point (x, y) becoming
// (24 - x, 24 - y): the start (4, 11) answers to (20, 13). A change to one needs the same change
// to the other.
VIcon circlingArrows() {
    return picture(
        {path("M4 11 C4.5 4 14 0.5 19 7").stroke(Rising, 2.4), path("M22 3 V10.5 H14.5 Z").fill(Rising),
         path("M20 13 C19.5 20 10 23.5 5 17").stroke(Rising, 2.4), path("M2 21 V13.5 H9.5 Z").fill(Rising)});
}

// The letter is centred on the sheet below the coloured strip. That part runs from 8 to 21.5,
// whose middle is 14.75, hence the 14.8.
VIcon calendar(std::string_view letter) {
    return picture({box(2.5, 3.5, 19, 18, 1.5).fill(Paper), box(2.5, 3.5, 19, 4.5, 1).fill(Accent),
                    box(2.5, 3.5, 19, 18, 1.5).stroke(Outline), path("M7 2 v3 M17 2 v3").stroke(Outline, 2),
                    label(letter, 12, 14.8, 12).fill(Outline)});
}

VIcon chartPaper() {
    return picture({box(1.5, 1.5, 21, 21, 1.5).fill(Paper).stroke(Muted)});
}

// The groups of the bar

void addDocumentPictures(std::map<CommandId, VIcon>& pictures) {
    using enum CommandId;
    pictures[SaveDocument] =
        picture({path("M2.5 2.5 H18 L21.5 6 V21.5 H2.5 Z").fill(Accent).stroke(Outline),
                 box(7, 3, 9, 6).fill(Mist), box(13, 4, 2, 4).fill(Outline), box(5, 12, 14, 9).fill(Paper),
                 path("M7.5 15.5 h9 M7.5 18.5 h9").stroke(Muted)});
    // The folder's back ends at 11, just below the front's upper edge at 10.5, so no gap shows
    // between them.
    pictures[OpenDocument] = picture({path("M1.5 20.5 V4.5 H8 L10 6.5 H19.5 V11").fill(Amber).stroke(Outline),
                                      path("M1.5 20.5 L5 10.5 H23 L19.5 20.5 Z").fill(Sand).stroke(Outline)});
    // The printer's body covers the lower end of the upper sheet, while the second sheet is drawn
    // after the body and so seems to come out of its front.
    pictures[Print] = picture({box(6.5, 2.5, 11, 7).fill(Paper).stroke(Outline),
                               box(1.5, 8.5, 21, 9, 2).fill(Muted).stroke(Outline),
                               box(6.5, 14.5, 11, 7).fill(Paper).stroke(Outline),
                               path("M9 17.5 h6 M9 19.5 h4").stroke(Muted), circle(19, 11.5, 1).fill(Paper)});
}

void addItemPictures(std::map<CommandId, VIcon>& pictures) {
    using enum CommandId;
    pictures[ChooseObjectList] = listSheet();
    pictures[ChooseListItem] = listSheet().with(magnifier());
    // The cylinder's side is open at the top, and the oval drawn last closes it. Its centre 10.5
    // and radius 8 give 2.5 and 18.5, the same edges as the side has.
    pictures[ChooseItem] =
        picture(
            {path("M2.5 5 V17 C2.5 21.5 18.5 21.5 18.5 17 V5").fill(Sand).stroke(Outline),
             path("M2.5 9 C2.5 13.5 18.5 13.5 18.5 9 M2.5 13 C2.5 17.5 18.5 17.5 18.5 13").stroke(Outline),
             oval(10.5, 5, 8, 3.2).fill(Amber).stroke(Outline)})
            .with(magnifier());
    pictures[AnalystPanel] = picture(window(1.5, 2.5, 21, 19))
                                 .with({path("M8.5 6.5 V21").stroke(Muted),
                                        path("M3.5 9.5 h3 M3.5 12.5 h3 M3.5 15.5 h3").stroke(Outline),
                                        path("M11 18 L14 13 L16.5 15.5 L20 9").stroke(Rising, 1.8)});
    pictures[ObjectInfo] =
        picture({circle(12, 12, 10).fill(Accent).stroke(Outline), circle(12, 7, 1.6).fill(Paper),
                 path("M10 11 H12 V17 M9.5 17 H14.5").stroke(Paper, 2)});
}

void addProgramPictures(std::map<CommandId, VIcon>& pictures) {
    using enum CommandId;
    pictures[UpdateDaily] = circlingArrows();
    pictures[UpdateSnapshots] = circlingArrows().with(
        {path("M14 5 L7.5 13 H11.3 L10 19 L16.5 11 H12.7 Z").fill(Amber).stroke(Outline, 0.8)});
    // Built directly, since picture() only makes squares; this one is 68 wide and keeps the common
    // height.
    pictures[TradePage] =
        VIcon(VSize{68, side},
              {box(0.5, 1.5, 67, 21, 4).fill(Paper).stroke(Outline), path("M5 13 h8 l-4 -7 Z").fill(Rising),
               path("M11 11 h8 l-4 7 Z").fill(Falling), label("DIrove", 43, 12, 12).fill(Outline)});
    pictures[PortfolioProgram] = picture({path("M8.5 7 V3.5 H15.5 V7").stroke(Outline, 1.6),
                                          box(1.5, 6.5, 21, 14, 2).fill(Amber).stroke(Outline),
                                          path("M1.5 12.5 H22.5").stroke(Outline),
                                          box(10.5, 10.5, 3, 5, 0.5).fill(Sand).stroke(Outline)});
    // The last path paints the pencil's tip over the same three corner points that the pencil's
    // own path uses, so both must move together.
    pictures[ChartTools] =
        picture({path("M2.5 4.5 V21.5 H19.5 Z").fill(Sky).stroke(Outline),
                 path("M6 13 V18 H11 Z").fill(Paper).stroke(Outline),
                 path("M19 1.5 L22.5 5 L14 13.5 L9.5 14.5 L10.5 10 Z").fill(Amber).stroke(Outline),
                 path("M10.5 10 L14 13.5 L9.5 14.5 Z").fill(Sand).stroke(Outline)});
    pictures[ItemWebPage] =
        picture({circle(12, 12, 10).fill(Sky).stroke(Outline), oval(12, 12, 4.5, 10).stroke(Accent),
                 path("M3 8.5 H21 M3 15.5 H21").stroke(Accent)});
    pictures[MakerWebPage] =
        picture({path("M4.5 11 V21.5 H19.5 V11 L12 4 Z").fill(Paper).stroke(Outline),
                 box(10, 14, 4, 7).fill(Accent), path("M2 12 L12 3 L22 12").stroke(Falling, 2.4)});
}

void addWindowPictures(std::map<CommandId, VIcon>& pictures) {
    using enum CommandId;
    // Kept const and shared: the previous and next pictures each add an arrow to it. The arrows
    // mirror each other about x = 12, so 10.5 in one is 13.5 in the other.
    const VIcon oneWindow = picture(window(1.5, 3.5, 21, 17));
    pictures[CloseAllWindows] =
        twoWindows().with({path("M11.5 14 l5 4.5 M16.5 14 l-5 4.5").stroke(Falling, 2)});
    pictures[PreviousWindow] =
        oneWindow.with({path("M17 14 H7 M10.5 10.5 L7 14 L10.5 17.5").stroke(Rising, 2)});
    pictures[NextWindow] = oneWindow.with({path("M7 14 H17 M13.5 10.5 L17 14 L13.5 17.5").stroke(Rising, 2)});
    // Both windows are 9 high, from 1.5 to 10.5 and from 12.5 to 21.5, which leaves a gap of 2.
    pictures[TileWindows] = picture(window(2.5, 1.5, 19, 9)).with(window(2.5, 12.5, 19, 9));
    pictures[ChooseWorkspace] =
        picture({box(1.5, 2.5, 21, 15, 1.5).fill(Paper).stroke(Outline), box(4, 5, 8, 10).fill(Accent),
                 box(13, 5, 7, 4).fill(Amber), box(13, 10, 7, 5).fill(Rising),
                 path("M12 18.5 V21 M7 21 H17").stroke(Outline, 2)});
}

void addChartPictures(std::map<CommandId, VIcon>& pictures) {
    using enum CommandId;
    pictures[DayData] = calendar("D");
    pictures[WeekData] = calendar("V");
    pictures[MonthData] = calendar("M");
    pictures[IntradayData] = picture(
        {circle(12, 12, 9.5).fill(Paper).stroke(Accent, 2), path("M12 6.5 V12 L16 14.5").stroke(Outline, 2)});
    // Each wick is drawn before its body, which hides the middle of it and leaves only the ends
    // showing.
    pictures[CandleStyle] =
        chartPaper().with({path("M7.5 6 V20").stroke(Falling), box(5, 10, 5, 7).fill(Falling),
                           path("M16.5 4 V18").stroke(Rising), box(14, 6, 5, 9).fill(Rising)});
    // The tick to the left of a bar is the opening price and the one to the right the close. As y
    // grows downwards, opening at 16 and closing at 11 makes a rising bar.
    pictures[BarStyle] = chartPaper().with(
        {path("M8 8 V19 M5 16 H8 M8 11 H11 M16 5 V15 M13 12 H16 M16 7 H19").stroke(Outline, 2)});
    pictures[LineStyle] = chartPaper().with({path("M4.5 17.5 L9 10 L13.5 14 L19.5 5.5").stroke(Accent, 2)});
}

}  // namespace

// An id without a picture gives an empty icon, so callers may ask for any command.
VIcon buttonPicture(CommandId id) {
    static const auto pictures = [] {
        std::map<CommandId, VIcon> all;
        // A new group must be added to this list, or its pictures never reach the map. If two
        // groups set the same command, the later one wins.
        for (const auto add :
             {addDocumentPictures, addItemPictures, addProgramPictures, addWindowPictures, addChartPictures})
            add(all);
        return all;
    }();
    const auto found = pictures.find(id);
    return found == pictures.end() ? VIcon() : found->second;
}

}  // namespace morvalen
