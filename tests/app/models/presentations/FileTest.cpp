// The presentation file: its bytes, its older versions and its refusals.
#include <gmock/gmock.h>

#include <cstring>

#include "app/models/presentation/PresentationStream.h"
#include "platform/File.h"
#include "support/World.h"
#include "support/presentations/SamplePresentation.h"

namespace morvalen {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// A file of two variables, a column, a graph with a legend, and a form row, written out field by field.
struct HandmadeFile {
    // Each version has its own layout, and the methods below add, leave out or change fields by
    // this number. Version 7 is the one that serialize() writes.
    int version = 7;
    // Links count from 1, with 0 for none: a 2 here links the first variable to the second. The
    // position in shown counts from 0.
    int firstLink = 0;
    int secondLink = 0;
    int shown = 0;       ///< the position of the variable that the column and the graph show
    int groups = 0;      ///< how deeply the row is nested
    int scaleAxis = -1;  ///< when set, the row sets the scale of the pane's axis of that number instead

    // The order of the calls is the layout of the file, so none of them can be moved. The buffer
    // is handed over at the end, and the tests build each file from a fresh object.
    std::string bytes() {
        // The s suffix matters, since a plain literal would end at its first zero byte. The
        // version is the fifth byte, right after the four letters.
        out.bytes("MLLG"s + static_cast<char>(version) + "A\0B\0\1\1\0\0\1\0\0"s);
        // The second -1 stands where save() puts the time of saving.
        integers({-1, -1, 42});
        out.reserved<float>(3);
        // The start date comes before the stop date, which the version test reads back as the end
        // of 2010.
        integers({static_cast<int>(Time::date(1980, 1, 1).word()),
                  static_cast<int>(Time::date(2010, 12, 31).word())});
        out.zeros(1);
        integers({0, 5});

        // The number of variables, to be kept in step with the two calls that follow.
        out.byte(2);
        variable("V", 4, firstLink);
        variable("N", 0, secondLink);
        out.bytes("F\0L\0\1\1\0\2N\0"s);
        out.zeros(version >= 6 ? 4 : 0);
        bytesOf({1, shown, 'K', 0});
        pane();
        // Each turn opens one more group with a single row inside, so the last row ends up that
        // many levels deep.
        for (int i = 0; i < groups; ++i)
            out.bytes("\1G\0\1\0\3"s);
        // Both forms describe one row named R. This one ends with the axis number, so a test can
        // put in a number that no axis has.
        if (scaleAxis >= 0)
            bytesOf({1, 'R', 0, 7, 0, 1, 0, scaleAxis});
        else
            bytesOf({1, 'R', 0, 5, 1, version >= 7 ? 3 : 1, 1, 255, 0, 0, 0});
        return out.take();
    }

    // Taking integers lets characters, comparisons and numbers stand in one list, and each becomes
    // a single byte. A true comparison is written as 1.
    void bytesOf(std::initializer_list<int> values) {
        for (const int value : values)
            out.byte(value);
    }
    void integers(std::initializer_list<int> values) {
        for (const int value : values)
            out.write<std::int32_t>(value);
    }
    // Before version 7 the second text is empty. All versions must still serialise to the same
    // bytes, so the reader has to take the first text for both.
    void variable(const char* name, int type, int link) {
        out.string(name);
        bytesOf({'7', 0, type, 9, link});
        out.string(version >= 7 ? "7" : "");
        out.zeros(6);
        integers({-1, -1, -1});
    }
    // Before version 4 an axis is two bytes and has no level lines. From version 7 the value of a
    // level line is written twice.
    void axis(bool withLevel) {
        bytesOf({1, 1});
        if (version < 4)
            return;
        bytesOf({0, 0, 0, 0, 0, 0, 0, version >= 7, withLevel});
        if (!withLevel)
            return;
        out.byte(255);
        for (int i = version >= 7 ? 2 : 1; i > 0; --i)
            out.write<float>(30);
    }
    // One pane with two axes, a single graph and one legend line. The level line belongs to the
    // first axis.
    void pane() {
        out.byte(1);
        axis(true);
        axis(false);
        bytesOf({1, shown});
        if (version < 3)
            out.byte(4);
        bytesOf({1, 1, 1, 255, 255});
        // The 9s and zeros given to older versions differ from what the newest file holds in the
        // same places. The output must equal that file, so the reader may not simply pass them on.
        if (version >= 2) {
            bytesOf({3, 0, version >= 7, version >= 7 ? 3 : 0, 0});
            integers({version >= 3 ? 0xFF : 9, version >= 7 ? 0xFF : 9, -1});
        }
        bytesOf({1, 0, 0, 2, 0, 'T', 0, 1, 1});
        out.write<float>(250);
        out.zeros(2);
        integers({-1, -1, -1});
        out.reserved<float>(3);
    }

    // All the helpers append to this one buffer. Its default value lets the tests name just the
    // fields they change.
    PresentationWriter out = {};
};

TEST(PresentationFormat, ReadsEveryVersionAndWritesTheNewest) {
    const std::string newest = HandmadeFile{}.bytes();
    // All eight layouts, 0 to 7, must load and come out as the same version 7 bytes.
    for (int version = 0; version <= 7; ++version) {
        const auto p = XPresentation::fromBytes(HandmadeFile{version}.bytes());
        ASSERT_TRUE(p) << version;
        EXPECT_EQ(p->period.stopDate, Time::date(2010, 12, 31));
        XPane& pane = *p->panes.at(0);
        // Versions 0 and 1 say nothing of the line type, so it is set by hand to the 3 that the
        // newest file holds. Without this the comparison would fail on a difference that is no
        // error.
        if (version < 2)
            pane.graphs.at(0)->setLineType(3, true);
        // For the same reason the level line at 30 is added for versions 0 to 3, which cannot hold
        // one.
        if (version < 4)
            pane.firstAxis.levelLines.add(30.0f);
        EXPECT_EQ(p->serialize(false), newest) << version;
    }
}

TEST(PresentationFormat, ReadsAndSavesTheSameBytesButForTheTime) {
    test::World world;
    const auto original = test::samplePresentation();
    ASSERT_TRUE(original->save("a.qxx"));
    // A file that may not be written must still open for reading.
    files::setReadOnly("a.qxx", true);
    const auto copy = XPresentation::readFile("a.qxx");
    ASSERT_TRUE(copy && copy->save("b.qxx"));
    // Both files were saved at the same moment of the test world, so even the time of saving
    // agrees.
    EXPECT_EQ(world.read("b.qxx"), world.read("a.qxx"));
    EXPECT_EQ(test::outline(copy->createModelSpec()), test::outline(original->createModelSpec()));

    const std::string image = *original->serialize(false);
    // The clock moves after the image was made, and the presentation must still count as
    // unchanged. The help code, by contrast, is content and makes a difference.
    world.setTime({2025, 1, 1, 0, 0, 0});
    EXPECT_TRUE(original->sameAs(image));
    EXPECT_FALSE(original->sameAs(image + '\0'));  // a longer image is another presentation
    original->helpCode = 5;
    EXPECT_FALSE(original->sameAs(image));

    // The header keeps the moment of saving after the names and the optimisation name.
    ASSERT_TRUE(original->save("c.qxx"));
    const std::string saved = world.read("c.qxx");
    std::uint32_t stamp = 0;
    // The offset is the sum of the fields before it: 5 for letters and version, 6 for "Alpha", 4
    // for "Lib", 3 flags, 1 for the empty optimisation name, 1 for the kind, 2 zeros and 4 bytes
    // of 0xFF, which is 26. Copying avoids reading a number from an unaligned address.
    std::memcpy(&stamp, saved.data() + 26, sizeof stamp);
    EXPECT_EQ(stamp, Time::dateTime(2025, 1, 1, 0, 0).word());
    EXPECT_EQ(saved.substr(0, 26), "MLLG\7Alpha\0Lib\0\0\1\1\0\3\0\0\xFF\xFF\xFF\xFF"s);
}

// Every kind of pane, graph, level line and legend line that the file holds comes back byte for byte, and a
// second load and save changes nothing further.
TEST(PresentationFormat, EveryKindOfChartComesBackTheSameTwiceInARow) {
    using Change = std::function<void(XPresentation&)>;
    // The return type is spelled out because a lambda would otherwise return a copy of the graph,
    // and the changes would be lost.
    const auto graphOf = [](XPresentation& p, int pane, int graph) -> XGraph& {
        return *p.panes.at(pane)->graphs.at(graph);
    };
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"the sample", [](XPresentation&) {}},
        {"no panes, columns or rows",
         [](XPresentation& p) {
             while (!p.panes.isEmpty())
                 p.panes.deletePane(0);
             while (p.columns.takeAt(0)) {
             }
             p.propertyLines.clear();
         }},
        {"an empty pane", [](XPresentation& p) { p.panes.add().setHeight(0.5f); }},
        {"an object's bars, shown as candlesticks",
         [&](XPresentation& p) { graphOf(p, 0, 0).setGraphType(GraphType::Candlestick, false); }},
        {"a line graph, shown as bars",
         [&](XPresentation& p) { graphOf(p, 0, 1).setGraphType(GraphType::Bar, false); }},
        {"a line graph, whose default is bars",
         [&](XPresentation& p) {
             graphOf(p, 0, 1).setGraphType(GraphType::Bar, true);
             graphOf(p, 0, 1).setGraphType(GraphType::Line, false);
         }},
        {"line types and colours apart from their defaults",
         [&](XPresentation& p) {
             // The shown type is the next one after the default, with 3 going back to 0, so the
             // two differ in all four graphs. The default colours are multiples of 0x102030, none
             // of which equals the shown 0x00FFFF.
             for (int type = 0; type < 4; ++type) {
                 XGraph& g = p.panes.at(1)->graphs.add(p.variables.findByName("Band"));
                 g.setLineType(type, true);
                 g.setLineType((type + 1) % 4, false);
                 g.setColour(0x102030 * type, true);
                 g.setColour(0x00FFFF, false);
             }
         }},
        {"a graph on the second axis, which is logarithmic",
         [&](XPresentation& p) {
             // The axis is assigned directly to the graph, so the pane has to be told afterwards
             // through updateAxisUse().
             graphOf(p, 0, 1).axis = 2;
             p.panes.at(0)->secondAxis.setScaleType(AxisScale::Logarithmic, true);
             p.panes.at(0)->firstAxis.setScaleType(AxisScale::Logarithmic, false);
             p.panes.at(0)->updateAxisUse();
         }},
        {"level lines on both axes, fixed and of variables",
         [](XPresentation& p) {
             XPane& pane = *p.panes.at(0);
             pane.secondAxis.levelLines.add(-1.5f);
             pane.secondAxis.levelLines.add(*p.variables.findByName("Bredd"));
             // The line is made with one number and then set to another, so that the two values a
             // level line has in the file can differ.
             pane.firstAxis.levelLines.add(1e30f).setValue(70);
             p.panes.at(1)->firstAxis.levelLines.at(1)->setValue(12.25f);
         }},
        {"a channel, and its rows",
         [&](XPresentation& p) {
             // The channel must exist before a row for it is added.
             graphOf(p, 0, 0).ensureChannel();
             p.propertyLines.add(PropertyKind::Channel, &graphOf(p, 0, 0));
         }},
        {"legend lines of text only, of a variable only, without a box and empty",
         [&](XPresentation& p) {
             // The lines cover those made with a graph and those made without one, and the third
             // is left without any content.
             XLegendLineList& lines = p.panes.at(1)->legendLines;
             lines.add(nullptr).insertText(-1, "Endast text å ä ö");
             lines.add(&graphOf(p, 1, 0)).insertVariable(-1, *p.variables.findByName("Bredd"));
             lines.add(nullptr);
             XLegendLine& mixed = p.panes.at(0)->legendLines.add(&graphOf(p, 0, 1));
             mixed.insertVariable(-1, *p.variables.findByName("Visa"));
             mixed.insertText(-1, " och ");
             mixed.insertVariable(-1, *p.mainObject());
         }},
        {"an intraday period going forward, not updated",
         [](XPresentation& p) {
             p.periodType = ChartPeriod::Intraday;
             p.update = false;
             p.period.forwardOn = true;
             p.period.forward = 10000;
             p.period.intervalLength = 254;
             p.period.startDate = Time::date(2020, 5, 1);
             p.helpCode = 77;
             p.optName = "Opt";
         }},
        {"weeks and months", [](XPresentation& p) { p.periodType = ChartPeriod::Month; }},
        {"the profit test in the table only",
         [](XPresentation& p) {
             // With its pane gone, the column is what keeps the profit test in the file. A profit
             // test shown nowhere is left out, as a test further down confirms.
             p.panes.deletePane(1);
             p.columns.add(nullptr, p.profitTest());
             p.columns.removeUndefinedRows = true;
             p.columns.createObjectList = true;
             p.columns.at(0)->name = "Rubrik";
         }},
    };
    test::World world;
    const std::string sample = *test::samplePresentation()->serialize(false);
    for (const auto& [what, change] : cases) {
        const auto p = test::samplePresentation();
        change(*p);
        // This compares pointers, not texts, and so holds for the first case alone. A change that
        // altered nothing in the file would fail here instead of passing the round trip without
        // testing anything.
        EXPECT_EQ(p->sameAs(sample), what == cases[0].what) << what;  // each case changes the file
        ASSERT_TRUE(p->save("a.qxx")) << what;
        // The first round shows whether anything is lost between memory and file, the second
        // whether a presentation that was itself read from a file is written differently.
        const auto first = XPresentation::readFile("a.qxx");
        ASSERT_TRUE(first && first->save("b.qxx")) << what;
        const auto second = XPresentation::readFile("b.qxx");
        ASSERT_TRUE(second && second->save("c.qxx")) << what;
        EXPECT_EQ(world.read("b.qxx"), world.read("a.qxx")) << what;
        EXPECT_EQ(world.read("c.qxx"), world.read("b.qxx")) << what;
        EXPECT_TRUE(second->sameAs(*p->serialize(false))) << what;
        EXPECT_EQ(test::outline(second->createModelSpec()), test::outline(p->createModelSpec())) << what;
    }
}

TEST(PresentationFormat, LeavesOutAProfitTestThatIsShownNowhere) {
    const auto p = test::samplePresentation();
    p->profitTest()->setting(ProfitSetting::StartOffset).setValueText("7", true);
    // The second pane was the last place that showed the profit test, so its settings are not
    // written.
    p->panes.deletePane(1);
    const auto read = XPresentation::fromBytes(*p->serialize(false));
    // The reader still makes a profit test, with the default offset of 50 instead of the 7 set
    // above, and the sell signal is found again from what the file does hold.
    EXPECT_EQ(read->profitTest()->setting(ProfitSetting::StartOffset).getValueString(), "50");
    EXPECT_EQ(read->profitTest()->sellSignal->name(), "Salj");
}

TEST(PresentationFormat, RefusesBrokenFilesWithTheirReason) {
    test::World world;
    const std::string whole = *test::samplePresentation()->serialize(false);
    // The file is cut after each possible number of bytes, none included, so a missing end must be
    // noticed in whatever field the cut falls. Reading from bytes shows no messages: those below
    // come from readFile().
    for (std::size_t size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(XPresentation::fromBytes(whole.substr(0, size))) << size;
    EXPECT_TRUE(world.messages().empty());

    // The first file nests its row in 5000 groups, the second is padded to 65521 bytes whatever
    // the sample's size, and the third claims the version after the newest. The name "none" is
    // never written, so opening it fails.
    world.write("deep", HandmadeFile{.groups = 5000}.bytes());
    world.write("long", whole + std::string(65521 - whole.size(), '\0'));
    world.write("new", HandmadeFile{.version = 8}.bytes());
    for (const char* name : {"deep", "long", "new", "none"})
        EXPECT_FALSE(XPresentation::readFile(name, {.feedback = Feedback::Messages}));
    // A wrong version has a message of its own, while the file nested too deeply and the one too
    // long share theirs.
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("deep är av felaktig filtyp"_1252, "long är av felaktig filtyp"_1252,
                            "new har felaktigt versionsnummer", "Kunde inte öppna fil - none"_1252));
}

TEST(PresentationFormat, DropsCirclesAndWhatLacksItsObject) {
    // The two variables name each other. The first link is kept, and the second, which would close
    // the circle, is dropped while the file is still accepted.
    const auto circle = XPresentation::fromBytes(HandmadeFile{.firstLink = 2, .secondLink = 1}.bytes());
    EXPECT_EQ(circle->variables.at(0)->link(), circle->variables.at(1));
    EXPECT_EQ(circle->variables.at(1)->link(), nullptr);

    // Both positions lie beyond the two variables. The file loads, but the column, the graph, its
    // legend line and the row that depended on the missing variable are left out.
    for (const int position : {9, 255}) {
        const auto p = XPresentation::fromBytes(HandmadeFile{.shown = position}.bytes());
        EXPECT_TRUE(p->columns.isEmpty());
        EXPECT_TRUE(p->panes.at(0)->graphs.isEmpty());
        EXPECT_TRUE(p->panes.at(0)->legendLines.isEmpty());
        EXPECT_TRUE(p->propertyLines.isEmpty());
    }

    // A pane has two value axes; any other number names none.
    for (const int number : {0, 1, 2, 3, 255}) {
        const auto p = XPresentation::fromBytes(HandmadeFile{.scaleAxis = number}.bytes());
        XPane& pane = *p->panes.at(0);
        const XElement* expected = number == 1 ? &pane.axis(1) : number == 2 ? &pane.axis(2) : nullptr;
        // The row may be missing or may stand without an object, and the test accepts either when
        // the number names no axis.
        const XPropertyLine* row = p->propertyLines.at(0);
        EXPECT_EQ(row ? row->object() : nullptr, expected) << number;
    }
}

TEST(PresentationFormat, FiltersByKindAndOptimisationName) {
    const auto p = test::samplePresentation();
    const std::string optimisable = *p->serialize(false);
    // The names are matched without regard to case. As stored, the presentation answers to
    // "Alpha*Lib", which fits neither; read under the name "Beta" it becomes "Beta*Lib" and fits
    // the second.
    const std::string wanted[] = {"X", "BETA*lib"};
    EXPECT_FALSE(XPresentation::fromBytes(optimisable, {.optNames = wanted}));
    EXPECT_TRUE(XPresentation::fromBytes(
        optimisable, {.name = "Beta", .minimumKind = PresentationKind::Optimisable, .optNames = wanted}));

    // The list of number variables is asked for again on each turn, because every removal shifts
    // the positions. The signals stay, so the kind drops from Optimisable to WithSignals.
    while (p->countOptParams() > 0)
        p->variables.removeAt(p->variables.indexOf(p->optVariables()[0]));
    const std::string withSignals = *p->serialize(false);
    EXPECT_TRUE(XPresentation::fromBytes(withSignals, {.minimumKind = PresentationKind::WithSignals}));
    EXPECT_FALSE(XPresentation::fromBytes(withSignals, {.minimumKind = PresentationKind::Optimisable}));

    // A kind of 0 says nothing, so that only the contents decide.
    const std::size_t kindAt = 5 + p->name.size() + 1 + p->category.size() + 1 + 3 + p->optName.size() + 1;
    // The binding copies the pair, so changing the byte leaves the original images as they were.
    for (auto [image, accepted] : {std::pair{optimisable, true}, std::pair{withSignals, false}}) {
        ASSERT_EQ(image[kindAt], accepted ? 3 : 2);
        image[kindAt] = 0;
        EXPECT_EQ(XPresentation::fromBytes(image, {.minimumKind = PresentationKind::Optimisable}) != nullptr,
                  accepted);
    }
}

TEST(PresentationFormat, KeepsTheOldFileWhenTheNewDoesNotFit) {
    test::World world;
    // Two ways to outgrow the format: a single text that is too long, and 256 variables, one more
    // than a count of one byte can tell.
    const std::function<void(XPresentation&)> excesses[] = {
        [](auto& p) { p.columns.at(0)->name.assign(50000, 'x'); },
        [](auto& p) {
            while (p.variables.count() < 256)
                p.variables.add("V", FX_VARTYPE_INTEGER);
        },
    };
    for (const auto& excess : excesses) {
        const auto p = test::samplePresentation();
        excess(*p);
        // The save is asked to store under a new name and fails. Neither the old file nor the
        // presentation's own name may change, so the size has to be known before the file is
        // replaced.
        EXPECT_FALSE(p->save(world.write("a.qxx", "old"), "New"));
        EXPECT_EQ(world.read("a.qxx"), "old");
        EXPECT_EQ(p->name, "Alpha");
    }
}

}  // namespace
}  // namespace morvalen
