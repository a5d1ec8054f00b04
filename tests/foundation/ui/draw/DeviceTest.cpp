// What comes out of the displays that end in a file: bitmaps, metafiles and printers.
#include <gmock/gmock.h>

#include "Pictures.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/draw/VPrinter.h"
#include "foundation/ui/draw/metafile/MetaFile.h"
#include "platform/Bytes.h"
#include "platform/File.h"
#include "support/World.h"

namespace morvalen {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(BitMap, IsSavedAsABmpFileToTheByte) {
    const test::World world(test::Defaults::None);
    VBitMap bitmap(3, 2);
    bitmap.setPixel({0, 0}, rgb(1, 2, 3));
    bitmap.setPixel({2, 1}, rgb(4, 5, 6));
    ASSERT_TRUE(bitmap.saveFile(world.path("a.BMP")));
    // Two headers of 14 and 40 bytes come before the pixels, hence the offset 0x36. A row of three
    // pixels is 9 bytes padded to 12, so two rows are 0x18 bytes and the file is 0x4E long. Rows
    // run from bottom to top and pixels are blue, green, red, which puts 6, 5, 4 first. The s
    // suffix keeps the zero bytes in the literal.
    EXPECT_EQ(world.read("a.BMP"),
              "BM\x4E\0\0\0\0\0\0\0\x36\0\0\0"
              "\x28\0\0\0\3\0\0\0\2\0\0\0\1\0\x18\0\0\0\0\0\x18\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
              "\xFF\xFF\xFF\xFF\xFF\xFF\6\5\4\0\0\0"
              "\3\2\1\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0"s);
    EXPECT_FALSE(bitmap.saveFile(world.path("missing/a.BMP")));
}

TEST(BitMap, OfNoSizeIsInert) {
    // One side of zero is enough to leave the bitmap without pixels. Reading then gives white, and
    // neither a port nor a file can be had from it.
    VBitMap bitmap(0, 5);
    EXPECT_FALSE(VPort(bitmap).open());
    EXPECT_EQ(bitmap.getPixel({0, 0}), colours::White);
    EXPECT_FALSE(bitmap.saveFile("a.bmp"));
}

// The same scene goes to bitmaps, metafiles and printers, so that their results can be compared.
// It opens a port of its own, which nests if the caller already has one open on the display.
void drawScene(VDisplay& display) {
    VPort port;
    ASSERT_TRUE(port.attach(display));
    port.useBrush({BrushStyle::DiagonalCross, colours::Blue, colours::Yellow});
    port.fillRegion(VRectangle(5, 5, 40, 30), true);
    port.usePen({2, PenStyle::Solid, colours::Red});
    port.frameRegion(VEllipse(50, 5, 90, 30));
    // The text box and the dotted line below each run into a clip rectangle, so clipping has to
    // reach the output as well.
    port.setClip({0, 35, 60, 60});
    port.useFont({"Arial", 10, true, false, true});
    port.textOut("Köp här och nu!"_1252, 5, 38);
    port.setClip({60, 0, 120, 80});
    port.usePen({1, PenStyle::Dot, colours::Black});
    port.line(0, 70, 120, 20);
    port.clearClip();
    port.useBrush(VBrush(colours::Green));
    port.fillRegion(VPolygon({{100, 40}, {118, 75}, {90, 70}}), true);
    port.fill({5, 62, 20, 75}, Argb(0x80FF0000));
    port.usePen(VPen());
    // Metafile records hold 16-bit coordinates, so a line this long must be shortened before it is
    // recorded and not just cut to its low bits.
    port.line(-100000, 78, 100000, 78);
    VBitMap stamp(5, 3);
    stamp.setPixel({1, 0}, colours::Red);
    port.blit(stamp, 30, 65);
}

TEST(MetaFile, PlaysBackAsWhatABitmapGets) {
    VBitMap direct(120, 80);
    drawScene(direct);
    MetaFile recording("", 120, 80);
    drawScene(recording);
    ASSERT_TRUE(recording.close());
    EXPECT_EQ(test::sketchOf(playMetaFile(recording.bytes())), test::sketchOf(direct));
    // A closed recording is finished and cannot be drawn on again.
    EXPECT_FALSE(VPort(recording).open());

    // A recording that breaks off at some point must yield an empty picture rather than half of
    // one or a read past its end.
    for (std::size_t length = 0; length < recording.bytes().size(); length += 7)
        EXPECT_EQ(playMetaFile(recording.bytes().substr(0, length)).getSize(), VSize()) << length;
}

TEST(MetaFile, IsWrittenWithHeadersThatDescribeItsRecords) {
    const test::World world(test::Defaults::None);
    MetaFile recording(world.path("a.wmf"), 120, 80);
    drawScene(recording);
    ASSERT_TRUE(recording.close());
    const std::string file = world.read("a.wmf");
    EXPECT_THAT(file, HasSubstr("Köp här och nu!"_1252));
    // The first 22 bytes are the placeable header: the bounds 0x78 by 0x50 are 120 by 80, at 0x60
    // = 96 units to the inch. 0x5759 is the exclusive or of the ten words before it, so it changes
    // with the size.
    EXPECT_EQ(file.substr(0, 28),
              "\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x78\0\x50\0\x60\0\0\0\0\0\x59\x57\1\0\x09\0\0\3"s);

    ByteReader reader(std::string_view(file).substr(28));
    // The standard header gives the length in 16-bit words, itself included but without the 22
    // bytes in front of it.
    EXPECT_EQ(reader.read<std::uint32_t>() * 2, file.size() - 22);
    // The scene uses more tools than this altogether, so the slots of deleted ones have to be used
    // again.
    EXPECT_LE(reader.read<std::uint16_t>(), 4) << "pen, brush, font and one that is being replaced";
    const auto longest = reader.read<std::uint32_t>();
    reader.skip(2);
    std::uint32_t longestFound = 0;
    while (!reader.atEnd()) {
        const auto words = reader.read<std::uint32_t>();
        longestFound = std::max(longestFound, words);
        // A record's length counts words and includes the four bytes of the length just read.
        reader.skip(words * 2 - 4);
    }
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(longest, longestFound);
    // The closing record is three words long and has function number 0.
    EXPECT_TRUE(file.ends_with("\3\0\0\0\0\0"s));

    // A file that cannot be written is reported by close.
    EXPECT_FALSE(MetaFile(world.path("missing/a.wmf"), 1, 1).close());
}

// Gives each test a landscape printer whose output goes to a PDF file in a directory of its own.
// The printer is declared after the world and so is destroyed before it.
class Printer : public testing::Test {
protected:
    void SetUp() override {
        PrinterSetup setup;
        setup.outputFile = world.path("out.pdf");
        setup.landscape = true;
        ASSERT_TRUE(printer.setDevice(setup));
    }

    void printPages(int count) {
        // This port stays open over the whole loop. Without it each drawScene would open and close
        // the last port and so end the document after one page.
        VPort port;
        ASSERT_TRUE(port.attach(printer));
        for (int page = 0; page < count; ++page) {
            drawScene(printer);
            // Called after the last page too. The page counts the tests expect show that this adds
            // no empty page.
            printer.newPage();
        }
    }

    test::World world{test::Defaults::None};
    VPrinter printer{""};
};

TEST_F(Printer, MakesOneDocumentWhileAnyPortIsOpen) {
    EXPECT_EQ(printer.documentName(), "Document");
    // Landscape A4 is 297 mm wide, turned into dots by way of 25.4 mm to the inch.
    EXPECT_NEAR(printer.getSize().width, 297 / 25.4 * PrinterDotsPerInch, 2);
    printPages(3);
    EXPECT_TRUE(printer.wasPrinted());
    EXPECT_THAT(world.read("out.pdf"), HasSubstr("/Count 3"));
    // The second job goes to the same file and replaces the three pages.
    printPages(1);
    EXPECT_THAT(world.read("out.pdf"), HasSubstr("/Count 1"));
}

TEST_F(Printer, KeepsTextAtItsSizeOnPaper) {
    VPort port;
    ASSERT_TRUE(port.attach(printer));
    EXPECT_EQ(port.deviceKind(), DeviceKind::Printer);
    // Font heights are meant for 96 dots per inch and have to grow with the resolution of the
    // printer.
    EXPECT_NEAR(port.lineHeight(), VFont().height() * PrinterDotsPerInch / 96.0, 4);
}

TEST_F(Printer, PrintsNothingOfACancelledJob) {
    // The counter lives in the lambda, which answers false on its second call. The job is then
    // dropped as a whole, including what was drawn before, and leaves no file behind.
    printer.setAbortCheck([page = 0]() mutable { return ++page != 2; });
    printPages(3);
    EXPECT_FALSE(printer.wasPrinted());
    EXPECT_FALSE(files::exists(world.path("out.pdf")));
}

TEST_F(Printer, MakesEachDocumentOnThePretendPrinterAFileOfItsOwn) {
    VPrinter pretend("");
    ASSERT_TRUE(pretend.setDevice(defaultPrinterSetup(pretendPrinterName)));
    for (const int pages : {2, 1}) {
        // The port ends with each round and the document with it, so one printer object makes two
        // files, of two pages and of one.
        VPort port;
        ASSERT_TRUE(port.attach(pretend));
        for (int page = 0; page < pages; ++page) {
            drawScene(pretend);
            pretend.newPage();
        }
    }
    EXPECT_EQ(world.printedPages(1), 2);
    EXPECT_EQ(world.printedPages(2), 1);
}

TEST_F(Printer, OpensNoPortWithoutADevice) {
    // Names a default printer that does not exist. The printer made without a name then has no
    // size and opens no port.
    world.write(directoryPath(DirectoryKind::Settings) + "morvalen40.ini",
                "[windows]\r\nDevice=No such printer, driver, port\r\n");
    VPrinter configured;
    EXPECT_FALSE(VPort(configured).open());
    EXPECT_EQ(configured.getSize(), VSize());
}

}  // namespace
}  // namespace morvalen
