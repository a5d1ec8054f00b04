/*
 * Covers the viewer that shows one information item or the user's own text, and the small popup
 * with an object's prices. Database records reach a viewer through opening its object, while own
 * texts come from files and are offered for saving when changed. For the popup, figures are read
 * first and then turned into labelled lines according to the options, so the line tests can feed
 * in figures by hand. Settings and workspace blocks carry places, sizes and locks from one window
 * to the next.
 */
#include <gmock/gmock.h>

#include "FakeReports.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/info/InfoRecords.h"
#include "app/matrices/info/InfoViewer.h"
#include "app/matrices/info/ObjectInfo.h"
#include "app/matrices/info/ObjectInfoLines.h"
#include "database/api/InfoCalls.h"
#include "foundation/ui/controls/VSash.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/VFont.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Kind = InfoViewer::Kind;
using testing::ElementsAre;
using Line = std::pair<std::string, std::string>;

// All fields start as zero, so anything not copied here is empty. The service is 7 unless the
// caller asks for another, such as 16 or 32 for the fixed items.
InfoDataRec record(std::string_view code, std::string_view date, std::string_view title, int service = 7) {
    InfoDataRec item{};
    copyText(code, item.objectCode);
    copyText(date, item.date);
    copyText(title, item.title);
    item.tag = service;
    copyText("Redaktionen", item.author);
    return item;
}

class InfoViewerTest : public testing::Test {
protected:
    InfoViewerTest() {
        app.addInstrument("ERIC", "Ericsson");
        app.addInstrument("VOLV", "Volvo");
        frame.setSize(900, 700);
        frame.show();
    }

    void addItem(const InfoDataRec& item, const char* text) {
        ASSERT_TRUE(infoAdd(app.context.infoSession(), &item, text));
    }

    // The size is set before the item is opened, and settling afterwards leaves layout and text
    // ready for the checks and for mouse positions.
    InfoViewer& open(Kind kind, std::string_view code) {
        auto* viewer = new InfoViewer(frame, kind);
        viewer->setSize(500, 300);
        viewer->openItem(code);
        user.settle();
        return *viewer;
    }

    // The frame is declared last and therefore destroyed first, while the application it depends
    // on still exists.
    test::App app;
    test::User user;
    DocumentFrame frame;
};

TEST_F(InfoViewerTest, NewsStepsThroughTheItemsOfItsObjectOnly) {
    addItem(record("ERIC", "2024-01-02", "Första"), "ett");
    addItem(record("ERIC", "2024-03-04", "Andra"), "två");
    addItem(record("ERIC", "2024-05-06", "Tredje"), "tre");
    addItem(record("VOLV", "2024-06-01", "Volvo"), "fyra");

    InfoViewer& viewer = open(Kind::News, "ERIC");
    // The viewer opens on the latest item of ERIC. The item of VOLV is later still, yet the next
    // button is disabled, so the steps stay within one object.
    EXPECT_EQ(viewer.currentItem()->title, "Tredje");
    EXPECT_EQ(viewer.textEditor().getText(), "tre");
    EXPECT_EQ(viewer.getTitle(), "Senaste information - Ericsson - 2024-05-06");
    EXPECT_TRUE(viewer.previousButton().isEnabled());
    EXPECT_FALSE(viewer.nextButton().isEnabled());

    // Two steps back lead from May over March to January, where there is nothing earlier and the
    // button goes dead.
    user.click(viewer.previousButton());
    user.click(viewer.previousButton());
    EXPECT_EQ(viewer.headerEditor().getText(), "Första");
    EXPECT_EQ(viewer.textEditor().getText(), "ett");
    EXPECT_FALSE(viewer.previousButton().isEnabled());
    EXPECT_TRUE(viewer.nextButton().isEnabled());
}

TEST_F(InfoViewerTest, TheFixedItemsAreHeadedByTheirKindAndTitledWithoutADate) {
    // The stored title and date are fixed marks and not meant for reading. The viewer shows the
    // name of the kind as the header and leaves the date out of the window title.
    addItem(record("ERIC", "1981-01-01", "OWNERSHIP", 16), "Investor 22 %");
    addItem(record("ERIC", "1980-01-01", "COMPDESCR", 32), nullptr);

    InfoViewer& owners = open(Kind::Ownership, "ERIC");
    EXPECT_EQ(owners.headerEditor().getText(), "Ägarbild"_1252);
    EXPECT_EQ(owners.getTitle(), "Senaste information - Ericsson");
    EXPECT_EQ(owners.textEditor().getText(), "Investor 22 %");

    InfoViewer& description = open(Kind::CompanyDescription, "ERIC");
    EXPECT_EQ(description.headerEditor().getText(), "Bolagsbeskrivning");
    EXPECT_EQ(description.textEditor().getText(), "");  // a record without text
}

TEST_F(InfoViewerTest, TheSashBetweenHeaderAndTextMovesBothAndStaysThroughAResize) {
    InfoViewer& viewer = open(Kind::News, "ERIC");
    // The sash is three pixels high: the header ends at 40, where the sash begins, and the text
    // starts at 43.
    EXPECT_EQ(viewer.sash().getBounds().top, 40);
    EXPECT_EQ(viewer.headerEditor().getBounds().bottom, 40);
    EXPECT_EQ(viewer.textEditor().getBounds().top, 43);

    // The pointer moves 60 down, from 1 to 61 within the sash, so the sash goes from 40 to 100 and
    // the text begins at 103.
    user.drag(viewer.sash(), {100, 1}, {100, 61});
    EXPECT_EQ(viewer.headerEditor().getBounds().bottom, 100);
    EXPECT_EQ(viewer.textEditor().getBounds().top, 103);
    // The resize must leave the sash at 100 and give the text the rest, down to the lower edge of
    // the client area.
    viewer.setSize(600, 400);
    user.settle();
    EXPECT_EQ(viewer.sash().getBounds().top, 100);
    EXPECT_EQ(viewer.textEditor().getBounds().bottom, viewer.getClientRect().bottom);
}

TEST_F(InfoViewerTest, ALockedViewerKeepsItsObjectWhenTheCurrentItemChanges) {
    addItem(record("ERIC", "2024-01-02", "Eric"), "e");
    addItem(record("VOLV", "2024-01-02", "Volvo"), "v");
    InfoViewer& locked = open(Kind::News, "ERIC");
    InfoViewer& follows = open(Kind::News, "ERIC");
    locked.setLocked(true);

    // The current item is changed first and the documents are told after, so the viewer that
    // follows finds VOLV when it asks.
    app.frame.setCurrentItem("VOLV");
    frame.tellDocuments(ChangeKind::CurrentItem);
    EXPECT_EQ(locked.itemCode(), "ERIC");
    EXPECT_EQ(follows.itemCode(), "VOLV");
    // Both viewers are of this kind, but the search returns the one that is not locked. With no
    // viewer of a kind it returns null.
    EXPECT_EQ(findInfoViewer(Kind::News), &follows);
    EXPECT_EQ(findInfoViewer(Kind::OwnText), nullptr);
}

TEST_F(InfoViewerTest, AnOwnTextIsKeptInItsFileAndAChangeIsOfferedForSaving) {
    InfoViewer& viewer = open(Kind::OwnText, "ABCDEFGHIJK");
    // A code of eleven characters is split into eight and three around a dot to form the file
    // name.
    const std::string file = path::join(app.context.folders().notes, "ABCDEFGH.IJK");
    EXPECT_EQ(viewer.ownTextPath(), file);
    EXPECT_EQ(viewer.headerEditor().getText(), "Egen text");
    EXPECT_FALSE(viewer.textEditor().isReadOnly());

    viewer.textEditor().replaceSelection("Köp vid 40"_1252);
    user.click(viewer.saveButton());
    EXPECT_EQ(files::read(file), "Köp vid 40"_1252);
    EXPECT_FALSE(viewer.textEditor().isModified());

    // The caret stands after the text typed earlier, so this adds to it and marks the text as
    // changed again.
    viewer.textEditor().replaceSelection("!");
    // The pointer becomes null when the window is destroyed, which lets the test ask whether the
    // viewer still exists without touching a deleted one.
    const WindowPointer<InfoViewer> alive(&viewer);
    // Cancel keeps both the window and the change. The second closing answers yes, which writes
    // the file before the viewer goes.
    app.world.answer(Answer::Cancel);
    user.close(viewer);
    ASSERT_TRUE(alive);
    EXPECT_THAT(app.world.takeMessages(), ElementsAre("Spara ändringar?"_1252));

    app.world.answer(Answer::Yes);
    user.close(viewer);
    EXPECT_FALSE(alive);
    EXPECT_EQ(files::read(file), "Köp vid 40!"_1252);
}

TEST_F(InfoViewerTest, AFailedSaveIsReportedAndKeepsObjectAndText) {
    InfoViewer& viewer = open(Kind::OwnText, "ERIC");
    ASSERT_TRUE(files::createFolders(viewer.ownTextPath()));  // a folder stands where the file would
    viewer.textEditor().replaceSelection("text");
    EXPECT_FALSE(viewer.writeTextFile());
    EXPECT_THAT(app.world.takeMessages(), ElementsAre("Kunde inte spara " + viewer.ownTextPath()));

    // Yes means save first, which fails again because the folder is still in the way. The move to
    // VOLV is then given up, with object, text and change mark all kept, so nothing typed is lost.
    app.world.answer(Answer::Yes);
    EXPECT_FALSE(viewer.showInfo("VOLV", std::nullopt));
    EXPECT_EQ(viewer.itemCode(), "ERIC");
    EXPECT_EQ(viewer.textEditor().getText(), "text");
    EXPECT_TRUE(viewer.textEditor().isModified());
}

TEST_F(InfoViewerTest, ADoubleClickedAddressGoesToTheDesktop) {
    std::vector<std::string> opened;
    // The opener is shared by all editors and here writes into a local list, so it is taken away
    // again at the end of the test.
    TxInfoEditor::setLinkOpener([&opened](std::string_view address) {
        opened.emplace_back(address);
        return true;
    });
    addItem(record("ERIC", "2024-01-02", "Länk"), "Se www.exempel.se idag\r\nftp.sh");
    InfoViewer& viewer = open(Kind::News, "ERIC");
    // Position 6 lies in the address, which runs from 3 to 16. The second line starts at 24, after
    // the two characters of the line end, so 25 lies in "ftp.sh", which is no address.
    viewer.textEditor().setSelection(6, 6);
    EXPECT_TRUE(viewer.textEditor().openLinkAtCaret());
    viewer.textEditor().setSelection(25, 25);
    EXPECT_FALSE(viewer.textEditor().openLinkAtCaret());
    EXPECT_THAT(opened, ElementsAre("http://www.exempel.se"));

    // As the mouse does it: in the address, and then in the word of the line below.
    user.doubleClick(viewer.textEditor(), {60, 8});
    EXPECT_THAT(opened, ElementsAre("http://www.exempel.se", "http://www.exempel.se"));
    user.doubleClick(viewer.textEditor(), {15, 22});
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(viewer.textEditor().lineFromPosition(viewer.textEditor().selection().start), 1);
    TxInfoEditor::setLinkOpener(nullptr);
}

TEST_F(InfoViewerTest, TheKeypadSwitchesTheCaptionFromTheTexts) {
    // The texts hold the focus, so the keypad reaches the viewer through them.
    InfoViewer& viewer = open(Kind::CompanyDescription, "ERIC");
    viewer.textEditor().takeFocus();
    user.press(Key::PadMultiply);
    EXPECT_FALSE(viewer.hasCaption());
    user.press(Key::PadDivide);
    EXPECT_TRUE(viewer.hasCaption());

    // An own text types both, except "/" while the caption is hidden.
    InfoViewer& own = open(Kind::OwnText, "ERIC");
    own.textEditor().takeFocus();
    user.press(Key::PadMultiply);
    user.press(Key::PadDivide);
    EXPECT_TRUE(own.hasCaption());
    EXPECT_EQ(own.textEditor().getText(), "*/");
    own.showCaption(false);
    user.press(Key::PadDivide);
    EXPECT_TRUE(own.hasCaption());
    EXPECT_EQ(own.textEditor().getText(), "*/");
    // The typed text counts as a change that a closing viewer asks about, so the mark is cleared
    // here.
    own.textEditor().clearModified();
}

/// The labels of a menu, separators as "-".
std::vector<std::string> labelsOf(const VMenu& menu) {
    std::vector<std::string> labels;
    for (const auto& node : menu.entries()) {
        const auto* item = dynamic_cast<const VMenuItem*>(node.get());
        // An entry that is not an item counts as a separator too, so the cast may give null
        // without being used.
        labels.push_back(!item || item->isSeparator() ? "-" : item->getText());
    }
    return labels;
}

TEST_F(InfoViewerTest, TheTextMenusOfferWhatTheirKindAllowsAndTheLockFollowsTheViewer) {
    addItem(record("ERIC", "2024-01-02", "Eric"), "e");
    addItem(record("VOLV", "2024-01-02", "Volvo"), "v");
    InfoViewer& own = open(Kind::OwnText, "ERIC");
    InfoViewer& news = open(Kind::News, "ERIC");
    // The own text can be edited and offers paste, cut and delete. The news item is read-only and
    // has only copy and select, though both start with the lock and end with the font.
    VPopupMenu editable;
    own.textEditor().buildContextMenu(editable);
    EXPECT_THAT(labelsOf(editable), ElementsAre("Lås"_1252, "-", "Kopiera", "Markera allt", "Klistra in",
                                                "Klipp ut", "Ta bort", "-", "&Font..."));
    VPopupMenu readOnly;
    news.headerEditor().buildContextMenu(readOnly);
    EXPECT_THAT(labelsOf(readOnly), ElementsAre("Lås"_1252, "-", "Kopiera", "Markera allt", "-", "&Font..."));

    // "Lås" keeps the object; "Lås upp" takes the current one at once.
    auto* lock = dynamic_cast<VMenuItem*>(readOnly.entries().front().get());
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->invoke());
    EXPECT_TRUE(news.isLocked());
    app.frame.setCurrentItem("VOLV");
    frame.tellDocuments(ChangeKind::CurrentItem);
    EXPECT_EQ(news.itemCode(), "ERIC");
    // The menu is built again, because the label is chosen while building and would otherwise
    // still offer to lock.
    VPopupMenu locked;
    news.textEditor().buildContextMenu(locked);
    EXPECT_EQ(labelsOf(locked).front(), "Lås upp"_1252);
    auto* unlock = dynamic_cast<VMenuItem*>(locked.entries().front().get());
    ASSERT_NE(unlock, nullptr);
    // VOLV became current while the viewer was locked. Unlocking catches up at once, with no
    // further message about the current item.
    EXPECT_TRUE(unlock->invoke());
    EXPECT_FALSE(news.isLocked());
    EXPECT_EQ(news.itemCode(), "VOLV");
    EXPECT_EQ(news.textEditor().getText(), "v");
}

TEST_F(InfoViewerTest, AWorkspaceBringsBackKindLockAndObject) {
    InfoViewer& viewer = open(Kind::Ownership, "VOLV");
    viewer.setLocked(true);
    std::optional<ParameterBlock> block;
    viewer.save(block.emplace());
    EXPECT_EQ(block->intOr("Lås"_1252), 1);
    EXPECT_EQ(block->textOr("Objekt"), "VOLV");
    EXPECT_EQ(block->intOr("type"), 17750);

    // The current item is made a different one, so the restored viewer can have VOLV only from the
    // block.
    app.frame.setCurrentItem("ERIC");
    InfoViewer* restored = &InfoViewer::restore(frame, *block);
    user.settle();
    EXPECT_NE(restored, &viewer);
    EXPECT_EQ(restored->kind(), Kind::Ownership);
    EXPECT_TRUE(restored->isLocked());
    EXPECT_EQ(restored->itemCode(), "VOLV");
}

// The popup

std::string lastPrice(const ObjectInfo& popup) {
    // Searches by label, as the position of a line depends on what else is shown. The result is
    // empty when there is no such line.
    for (const ObjectInfoLine& line : popup.lines())
        if (line.label == "Sista:")
            return line.value;
    return {};
}

TEST_F(InfoViewerTest, ThePopupReadsItsItemAgainOnF5AndLeavesItsPlaceInTheSettings) {
    app.addCloses("ERIC", {100, 110}, Time::date(2024, 6, 13));
    auto popup = std::make_unique<ObjectInfo>(frame, "ERIC", nullptr);
    EXPECT_EQ(lastPrice(*popup), "110.00");

    app.addCloses("ERIC", {120}, Time::date(2024, 6, 14));
    // Giving the item it already has is no reason to read again, so the new close of 120 stays
    // unseen until F5.
    popup->setItem("ERIC");
    EXPECT_EQ(lastPrice(*popup), "110.00");  // the same item is not read again
    popup->takeFocus();
    user.press(Key::F5);
    EXPECT_EQ(lastPrice(*popup), "120.00");

    popup->setBounds({{300, 200}, VSize{180, 290}});
    // Destroying the popup is what writes its place and size to the settings, so this comes before
    // they are read.
    popup.reset();
    EXPECT_EQ(app.context.ini().getInt("ObjInfo", "x"), 300);
    EXPECT_EQ(app.context.ini().getInt("ObjInfo", "y"), 200);

    EXPECT_EQ(app.context.ini().getInt("ObjInfo", "w"), 180);
    EXPECT_EQ(app.context.ini().getInt("ObjInfo", "h"), 290);
    // A place beyond the screen comes back onto it.
    app.context.ini().setInt("ObjInfo", "x", 99999);
    app.context.ini().setInt("ObjInfo", "y", 99999);
    popup = std::make_unique<ObjectInfo>(frame, "", nullptr);
    const VRectangle bounds = popup->getBounds();
    // The place is pulled back until the whole popup fits: with a stored width of 180 and height
    // of 290, its right and lower edges touch those of the screen.
    EXPECT_EQ(bounds.left, screenSize().width - 180);
    EXPECT_EQ(bounds.top, screenSize().height - 290);
}

// Its default place is that of its frame, so that its caption lies on the screen, and the place that it
// leaves in the settings brings it back where it was.
TEST_F(InfoViewerTest, ThePopupsPlaceIsThatOfItsFrameAndComesBackUnchanged) {
    const IniFile& ini = app.context.ini();
    // Each round starts from the place that the one before stored. If storing and restoring
    // differed by the frame or caption, the popup would creep a little each time, and the later
    // rounds would show it.
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        auto popup = std::make_unique<ObjectInfo>(frame, "ERIC", nullptr);
        user.settle();
        const VRectangle bounds = popup->getBounds();
        EXPECT_EQ(bounds.topLeft(), VLocation(1, 1));
        // The inside begins below the top of the bounds, so the bounds include the caption, and a
        // top of 1 keeps it on the screen.
        EXPECT_GT(popup->clientToScreen({}).y, bounds.top) << "the caption lies above the screen";
        popup.reset();
        EXPECT_EQ(VRectangle::fromSize(ini.getInt("ObjInfo", "x"), ini.getInt("ObjInfo", "y"),
                                       ini.getInt("ObjInfo", "w"), ini.getInt("ObjInfo", "h")),
                  bounds);
    }
}

// A workspace gives the popup its place and size, but a size too small for its lines, such as one that an
// earlier version kept for its inside alone, grows to them.
TEST_F(InfoViewerTest, AWorkspaceGivesThePopupItsPlaceAndSizeButNeverCutsOffALine) {
    app.addCloses("ERIC", {100, 110}, Time::date(2024, 6, 13));
    auto popup = std::make_unique<ObjectInfo>(frame, "ERIC", nullptr);
    user.settle();
    // Large enough for the lines, so the block's rectangle must come back exactly.
    const VRectangle large({300, 200}, VSize{320, 520});
    ParameterBlock block;
    block.setInt("x", large.left);
    block.setInt("y", large.top);
    block.setInt("w", large.width());
    block.setInt("h", large.height());
    popup->restore(block, "ERIC");
    user.settle();
    EXPECT_EQ(popup->getBounds(), large);

    // Too small for the lines this time. The popup keeps its upper left corner and grows from
    // there.
    block.setInt("w", 154);
    block.setInt("h", 120);
    popup->restore(block, "ERIC");
    user.settle();
    EXPECT_EQ(popup->getBounds().topLeft(), large.topLeft());
    // The line height is measured in the same window with the given font, and times the number of
    // lines it gives the least height that cuts nothing off.
    VPort port;
    ASSERT_TRUE(port.attach(*popup));
    port.useFont(VFont("Times New Roman", 10));
    EXPECT_GE(popup->getSize().height, std::ssize(popup->lines()) * port.lineHeight());
}

// Only the date and the close carry values. The other prices are undefined, so a test has to fill
// in any further line that it expects.
QXRec close(float value, Time date = Time::date(2024, 6, 14)) {
    QXRec record{};
    record.date = date;
    record.close = value;
    record.open = record.high = record.low = record.volume = undefinedFloat;
    return record;
}

// Lines without a label, such as the title, are skipped. The fields are added in step with the
// pairs, so index for index they belong together, and a caller that uses its list twice must empty
// it in between.
std::vector<Line> shown(const std::vector<ObjectInfoLine>& lines,
                        std::vector<ChangeField>* fields = nullptr) {
    std::vector<Line> pairs;
    for (const ObjectInfoLine& line : lines) {
        if (line.label.empty())
            continue;
        pairs.emplace_back(line.label, line.value);
        if (fields)
            fields->push_back(line.field);
    }
    return pairs;
}

TEST(ObjectInfoLines, ChangesCarryTheirSignAndColourOnlyWhenTheSettingsAskForIt) {
    ObjectInfoFigures figures;
    figures.name = "Ericsson";
    // From 100 to 110 the period gives +10.00 %. The latest price is 50 after a fall of 2, so it
    // was 52 before, and -2 / 52 gives -3.85 %.
    figures.period = close(100);
    figures.current = close(110);
    figures.last = close(50);
    figures.difference = close(-2);
    ObjectInfoOptions options{.fromStartOfYear = true,
                              .untilToday = true,
                              .colour = true,
                              .showPeriod = true,
                              .latestPercent = true,
                              .latestValue = true};
    std::vector<ChangeField> fields;
    EXPECT_THAT(shown(objectInfoLines(figures, &options), &fields),
                ElementsAre(Line{"+/- period", "+10.00 %"}, Line{"+/- senast", "-3.85 %"},
                            Line{"+/- senast", "-2.00"}));
    EXPECT_THAT(fields, ElementsAre(ChangeField::Rising, ChangeField::Falling, ChangeField::Falling));

    // Without colour the plus sign becomes a blank, which keeps the width of the text, and the
    // line carries no rising or falling mark.
    options.colour = false;
    options.latestPercent = options.latestValue = false;
    fields.clear();
    EXPECT_THAT(shown(objectInfoLines(figures, &options), &fields),
                ElementsAre(Line{"+/- period", " 10.00 %"}));
    EXPECT_THAT(fields, ElementsAre(ChangeField::None));
}

TEST(ObjectInfoLines, AnUndefinedOrUnknownValueLeavesItsLineOut) {
    ObjectInfoFigures figures;
    figures.name = "OKÄND"_1252;
    figures.period = figures.current = figures.last = figures.difference = close(undefinedFloat);
    const std::vector<ObjectInfoLine> lines = objectInfoLines(figures, nullptr);
    EXPECT_TRUE(shown(lines).empty());
    ASSERT_FALSE(lines.empty());
    // The title is there even with nothing known, and an unknown code falls back to the code
    // itself as the name.
    EXPECT_TRUE(lines.front().isTitle);
    EXPECT_EQ(lines.front().value, "OKÄND"_1252);
    // Attributes that were never read show no "Typ:" of all types either.
    EXPECT_TRUE(
        std::all_of(lines.begin() + 1, lines.end(), [](const auto& line) { return line.value.empty(); }));

    test::App app;
    FakeReports reports;
    const ObjectInfoFigures unknown = readObjectInfo("OKÄND"_1252, nullptr, reports);
    EXPECT_EQ(unknown.name, "OKÄND"_1252);
    // An unknown object read from the database gives as many lines as the figures left undefined
    // by hand, so both ways lead to the same layout.
    EXPECT_EQ(objectInfoLines(unknown, nullptr).size(), lines.size());

    app.addInstrument("ERIC", "Ericsson");
    const std::vector<ObjectInfoLine> known =
        objectInfoLines(readObjectInfo("ERIC", nullptr, reports), nullptr);
    // The type stands in the value of a line, so the lines are searched directly and not by label.
    EXPECT_TRUE(std::any_of(known.begin(), known.end(),
                            [](const auto& line) { return line.value.starts_with("Typ: "); }));
}

TEST(ObjectInfoLines, PricesShowUnderTheDateOfTheLastRecord) {
    ObjectInfoFigures figures;
    figures.last = close(50);
    figures.last.high = 52;
    figures.difference = close(undefinedFloat);
    figures.period = figures.current = close(undefinedFloat);
    figures.priceEarnings = 12;
    // The low price is asked for but undefined in the record, so its line is missing below. The
    // undefined difference and period keep the change lines out as well.
    ObjectInfoOptions options{.last = true, .high = true, .low = true, .pe = true};
    EXPECT_THAT(shown(objectInfoLines(figures, &options)),
                ElementsAre(Line{"Kurs", "(2024-06-14)"}, Line{"Sista:", "50.00"},
                            Line{"Högsta:"_1252, "52.00"}, Line{"P/E tal:", "12.00"}));
}

TEST(ObjectInfoLines, AReferenceDateInThePastEndsThePeriodButTheLatestPricesStay) {
    test::App app;
    // The given date is that of the last close, so the five prices lie on June 10 to 14: 100 on
    // the 10th, 120 on the 12th and 140 on the 14th.
    app.addCloses("ERIC", {100, 110, 120, 130, 140}, Time::date(2024, 6, 14));
    // The period runs from 100 to 120, which is +20.00 %. The latest change ignores the end date
    // and goes from 130 to 140, so it shows +10.00 and 10 / 130 = +7.69 %.
    const ObjectInfoOptions options{.startDate = Time::date(2024, 6, 10),
                                    .endDate = Time::date(2024, 6, 12),
                                    .colour = true,
                                    .showPeriod = true,
                                    .latestPercent = true,
                                    .latestValue = true,
                                    .last = true};
    FakeReports reports;
    EXPECT_THAT(
        shown(objectInfoLines(readObjectInfo("ERIC", &options, reports), &options)),
        ElementsAre(Line{"+/- period", "+20.00 %"}, Line{"+/- senast", "+7.69 %"},
                    Line{"+/- senast", "+10.00"}, Line{"Kurs", "(2024-06-14)"}, Line{"Sista:", "140.00"}));
}

TEST(ObjectInfoLines, ThePriceEarningsRatioComesFromTheReportOfTheYearOfTheLastPrice) {
    test::App app;
    FakeReports reports;
    reports.instruments["A"] = {1, 22, {{2024, -1, {{11, 50}, {39, 5e6f}}, 2}}};  // 5.0 a share
    // A price of 60 over earnings of 5 a share gives 12.
    EXPECT_FLOAT_EQ(popupPriceEarnings(reports, "A", close(60)), 12);
    ObjectInfoFigures figures;
    figures.period = figures.current = figures.last = figures.difference = close(undefinedFloat);
    // Here 600 / 5 gives 120, which is shown as "> 99". The line appears although no options are
    // given.
    figures.priceEarnings = popupPriceEarnings(reports, "A", close(600));
    EXPECT_THAT(shown(objectInfoLines(figures, nullptr)), ElementsAre(Line{"P/E tal:", "> 99"}));
    // The price is from 2023 and the only report from 2024, so there is no ratio, and the report
    // of another year is not used instead.
    EXPECT_TRUE(isUndefined(popupPriceEarnings(reports, "A", close(60, Time::date(2023, 6, 1)))));
}

}  // namespace
}  // namespace morvalen
