/*
 * Checks the pictures that charts give to files, the clipboard and pages, in several tests by
 * comparing their bytes with what the window shows or with a second export. The fixture points the
 * picture folder of the settings at a folder of its own. Charts write there by direct export,
 * through a linked file that full paints rewrite, or in picture mode. Failures reach the message
 * box when a save was asked for and the status bar when a repaint caused the write.
 */
#include <cmath>
#include <optional>

#include "ChartWindowTest.h"
#include "app/charts/window/ChartPictures.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/draw/metafile/MetaFile.h"
#include "platform/File.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

class Pictures : public ChartWindowTest {
protected:
    Pictures() {
        files::createFolders(folder);
        desk.context.ini().setString("LastStatus", "PicPath", folder);
    }

    /// The pixels of a bitmap file, in the form of `pictureOf`.
    [[nodiscard]] std::string bitmapIn(std::string_view path) const {
        constexpr std::size_t fileHeader = 14;
        // Throws when the file could not be read or is shorter than its header, so a missing
        // picture fails the test and is not compared as empty.
        return files::read(path).value().substr(fileHeader);
    }

    // Set before the constructor body runs, which creates the folder and writes its path to the
    // settings.
    const std::string folder = desk.world.path("pics");
};

TEST_F(Pictures, AreNamedForTheItemOrItsPlaceInTheList) {
    EXPECT_EQ(automaticPicturePath("ERIC B"), folder + "/ERIC B.BMP");
    // A long code keeps its last eight characters: the ten of ABCDEFGHIJ lose A and B.
    EXPECT_EQ(automaticPicturePath("ABCDEFGHIJ"), folder + "/CDEFGHIJ.BMP");
    // Both kinds of slash become underscores, so a code cannot lead out of the picture folder.
    EXPECT_EQ(automaticPicturePath("../A\\B"), folder + "/.._A_B.BMP");

    // With this setting the name is the item's place in the open list, counted from 1: C.D is
    // third and gives 3.BMP. E.F is not in the list and falls back to its code.
    desk.context.ini().setString("LastStatus", "BmpSetOrder", "1");
    desk.frame.openObjectList(desk.addList("A.qxs", {"A", "B", "C.D"}));
    EXPECT_EQ(automaticPicturePath("C.D"), folder + "/3.BMP");
    EXPECT_EQ(automaticPicturePath("E.F"), folder + "/E.F.BMP");
}

TEST_F(Pictures, ShowWhatTheScreenDoesApartFromTheCrossHair) {
    MultiChart& chart = open();
    const std::string screen = pictureOf(chart);
    // Drawn after the reference picture was taken, so an export that copied the window as it
    // stands would differ from it.
    chart.drawCrossHair(200, 100, *MultiChart::Pass(chart));

    ASSERT_TRUE(chart.exportTo(folder + "/a.bmp"));
    EXPECT_TRUE(bitmapIn(folder + "/a.bmp") == screen);
    ASSERT_TRUE(chart.saveAsPicture(PictureKind::Bitmap));
    EXPECT_TRUE(clipboard::picture().toDIB() == screen);
    // A single saved picture must not leave the context in the mode that writes one for every
    // item.
    EXPECT_FALSE(desk.context.pictureMode);

    desk.context.ini().setInt("Quexal", "Metafile", 1);
    ASSERT_TRUE(chart.exportTo(folder + "/a.wmf"));
    const std::string metaFile = files::read(folder + "/a.wmf").value();
    EXPECT_EQ(playMetaFile(metaFile).getSize(), chart.getSize());
    desk.context.ini().removeKey("Quexal", "Metafile");  // a copy is a metafile unless the setting says not
    chart.edit(EditCommand::Copy);
    EXPECT_TRUE(clipboard::data("image/wmf") == metaFile);
}

// The margins are measured on the range of the last drawing. Here that is one value without decimals, and the
// drawing ranges the pane anew around 0.0008 with five, so its labels must not grow past their strip.
TEST_F(Pictures, HoldTheLabelsOfARangeThatTheDrawingFinds) {
    std::vector<float> closes;
    for (int day = 0; day < 200; ++day)
        closes.push_back(0.00082F + 0.00003F * static_cast<float>(std::sin(day / 20.0)));
    desk.addCloses("TINY", closes);
    MultiChart& chart = desk.open(
        test::chartSpec("TINY", {test::paneSpec({test::lineSpec(test::taggedPriceSeries("TINY").front())})}));
    YScale& axis = chart.firstPane()->graphs().at(0)->valueAxis();
    // Imitates the state left by a drawing of a single value: an empty range and no decimals.
    ValueAxisSettings stale = axis.settings();
    stale.min = stale.max = 0.000814F;
    stale.decimals = 0;
    axis.setSettings(stale);

    ASSERT_TRUE(chart.exportTo(folder + "/first.bmp"));
    // Shows that the export did range the axis anew. Without that, both files could be equal and
    // equally wrong.
    ASSERT_GT(axis.settings().decimals, 3);
    ASSERT_TRUE(chart.exportTo(folder + "/again.bmp"));
    // The first file was drawn from stale settings and the second from fresh ones, so they match
    // only if the margins were right at once.
    EXPECT_TRUE(bitmapIn(folder + "/first.bmp") == bitmapIn(folder + "/again.bmp"));
}

TEST_F(Pictures, AreExportedInTheKindThatTheSettingSaysWhateverTheirName) {
    MultiChart& chart = open();
    const std::string bitmap = "BM";
    const std::string metaFile = "\xD7\xCD\xC6\x9A";
    // The rows run in order on the same settings, so the one without a setting must come first:
    // once a number is written, it stays for the rows after it. The start is held by reference,
    // and the two strings must outlive the table.
    const struct {
        std::optional<int> setting;
        const char* name;
        const std::string& start;
    } cases[] = {{std::nullopt, "a.wmf", bitmap},
                 {0, "b.WMF", bitmap},
                 {1, "c.bmp", metaFile},
                 {2, "d.BMP", metaFile}};
    for (const auto& [setting, name, start] : cases) {
        if (setting)
            desk.context.ini().setInt("Quexal", "Metafile", *setting);
        ASSERT_TRUE(chart.exportTo(folder + "/" + name)) << name;
        EXPECT_THAT(files::read(folder + "/" + name).value(), testing::StartsWith(start)) << name;
    }
}

TEST_F(Pictures, OfALinkedWindowComeFromFullPaintsOnly) {
    MultiChart& chart = open();
    const std::string screen = pictureOf(chart);
    user.answerFile(folder + "/link.BMP");
    chart.linkToFile();
    // The dialog proposes the automatic name, even though the user then answers with another one.
    EXPECT_EQ(user.fileRequests().back().path, folder + "/ALFA.BMP");

    // Once linked, the window shows something else than the chart, and the chart goes to the file.
    // Drawing the cross hair must change neither of them.
    const std::string note = pictureOf(chart);
    chart.drawCrossHair(200, 100, *MultiChart::Pass(chart));
    EXPECT_TRUE(bitmapIn(folder + "/link.BMP") == screen);
    EXPECT_TRUE(pictureOf(chart) == note && note != screen);

    chart.minimize();
    // Removed so that its return proves a new write, made although the window is minimised.
    files::remove(folder + "/link.BMP");
    desk.select("BETA");
    EXPECT_TRUE(files::exists(folder + "/link.BMP"));

    // Linking a window that already has a link asks first, and Yes here ends the link.
    desk.world.answer(Answer::Yes);
    desk.newest().linkToFile();
    EXPECT_EQ(desk.newest().pictureName(), "");
}

TEST_F(Pictures, KeepALinkOfAnyNameThroughARebuildWithoutAWord) {
    const std::string link = desk.world.path("elsewhere/link.dib");
    files::createFolders(desk.world.path("elsewhere"));
    open().setPictureName(link);
    desk.select("BETA");
    EXPECT_EQ(desk.newest().pictureName(), link);
    EXPECT_TRUE(files::exists(link));
    EXPECT_THAT(desk.world.takeMessages(), testing::IsEmpty());
}

// The switch writes the file by itself. A later full repaint writes it again, and equal bytes mean
// that the first write already had the new item at its final size.
TEST_F(Pictures, OfAMaximisedWindowShowTheNewItem) {
    const std::string link = folder + "/link.BMP";
    open().maximize();
    desk.newest().setPictureName(link);
    desk.select("BETA");
    const std::string written = bitmapIn(link);
    desk.newest().repaintAll();
    EXPECT_TRUE(written == bitmapIn(link));
}

TEST_F(Pictures, AreWrittenForEachItemInPictureMode) {
    desk.context.pictureMode = true;
    open();
    desk.select("BETA");
    EXPECT_THAT(files::list(folder), ElementsAre("ALFA.BMP", "BETA.BMP"));
}

TEST_F(Pictures, ThatCannotBeWrittenAreReported) {
    MultiChart& chart = open();
    const std::string path = folder + "/missing/a.bmp";
    const std::string report = "Kunde inte spara " + path;
    // The folder is not created on the way, so both kinds fail, each with its own message.
    EXPECT_FALSE(chart.saveAsPicture(PictureKind::Bitmap, path));
    EXPECT_FALSE(chart.saveAsPicture(PictureKind::MetaFile, path));
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre(report, report));

    chart.setPictureName(path);
    chart.repaintAll();
    EXPECT_THAT(desk.frame.statusTexts, ElementsAre(report));
}

TEST_F(Pictures, OnAPageStayInsideTheirRectangle) {
    MultiChart& chart = open();
    const VRectangle onScreen = chart.firstPane()->bounds();
    VBitMap page(600, 500);
    VPort port;
    port.attach(page);
    port.fill(port.area(), colours::Yellow);
    const VRectangle area(100, 150, 500, 450);
    chart.drawInto(area, port, true);
    port.close();

    int strays = 0;
    int bars = 0;
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 600; ++x) {
            // Counts a pixel when it is yellow inside the rectangle or painted outside it. A
            // yellow pixel at (50, 50) adds 0, and one at (300, 300) adds 1, so zero means filled
            // to the edges and nowhere beyond.
            strays += (page.getPixel({x, y}) == colours::Yellow) == area.contains(x, y);
            // Looks for price bars in the right quarter of the rectangle, which would stay empty
            // if the chart were not fitted to its width.
            bars += x > 400 && page.getPixel({x, y}) == colours::Blue;
        }
    }
    EXPECT_EQ(strays, 0);
    EXPECT_GT(bars, 0);
    // Right and bottom are exclusive, so this is the last pixel inside, and the frame must reach
    // it.
    EXPECT_EQ(page.getPixel({499, 449}), colours::Black);
    // Drawing on a page lays the panes out for another size, and the layout of the window must be
    // back afterwards.
    EXPECT_EQ(chart.firstPane()->bounds(), onScreen);
}

}  // namespace
}  // namespace morvalen
