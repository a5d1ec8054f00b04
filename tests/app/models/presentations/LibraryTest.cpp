// The presentation library with its index, help texts and packs, against the real engine and store.
#include <gmock/gmock.h>

#include "app/models/store/StoredModels.h"
#include "database/session/Configuration.h"
#include "modellang/api/Formix.h"
#include "platform/Bytes.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "support/app/TestApp.h"
#include "support/presentations/SamplePresentation.h"

namespace morvalen {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Each case feeds raw index text through parse and format, so the expected string shows what
// survived. A name line waits for the next file line: blank lines and "~note" in between are
// skipped, a second name replaces the first, and a new category drops it. That is why A is lost in
// the second and third cases, and C, which has no file line after it, is lost too. A file line
// with no waiting name is ignored, as is an entry before the first category. Paths that climb with
// ".." or start at the root go, while "sub\d" stays. Output lines end in CRLF even when the input
// had LF.
TEST(PresentationIndex, KeepsOnlyWholeEntriesInsideTheFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"*A\na.qxx\n**Lib\n", "**Lib\r\n"},
        {"**Lib\r\n*A\r\n*B\r\n~note\r\n\r\nb.qxx\r\nstray.qxx\r\n*C", "**Lib\r\n*B\r\nb.qxx\r\n"},
        {"**Lib\n*A\n**Other\na.qxx\n", "**Lib\r\n**Other\r\n"},
        {"**L\n*A\n..\\a\n*B\n/etc/b\n*C\nx/../../c\n*D\nsub\\d\n", "**L\r\n*D\r\nsub\\d\r\n"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(formatPresentationIndex(parsePresentationIndex(text)), expected);
}

// The length limit lies between 38 and 39 characters. Several of the refused signs have a job
// elsewhere: " - " joins name and category in a title, "*" joins them in an optimisation name and
// starts a line in the index, and a line break would split one index entry into two.
TEST(PresentationIndex, HasARuleForNames) {
    EXPECT_TRUE(isValidPresentationName(std::string(38, 'a')));
    for (const std::string& name :
         {""s, std::string(39, 'a'), " A"s, "A - B"s, "A,B"s, "A*"s, "[A]"s, "A\r\nb"s})
        EXPECT_FALSE(isValidPresentationName(name)) << name;
}

// The fixture is itself the presentation host, so host questions raised in a test end up in
// askText. The member order matters: app is built first because folder and library are set up from
// the environment that it provides.
class Library : public testing::Test, private PresentationHost {
protected:
    // The body runs after all members are built. The function library folder must exist and the
    // login be done before "Test" and "Band" can be created there.
    Library() {
        setPresentationHost(this);
        files::createFolders("functions");
        FXLogin("test", "functions", "", FX_LANGUAGE_ENGLISH, nullptr, nullptr);
        FXNewLib("Test", nullptr);
        const int handle = FXNewFun("Test", "Band", nullptr);
        // The declared parameters are one input and two outputs. Together with the return value
        // they make the four arguments that the first test counts.
        FXSaveFun(handle, "PAR(Period : INTEGER; OUT Kop, Salj : BOOLEANVECTOR) : REAL; BEGIN RETURN 1; END;",
                  nullptr);
        FXReleaseFun(handle, nullptr);
    }
    // A destructor body runs before the members are destroyed, so the logout and the removal of
    // the host happen while app is still alive. Leaving the host set would keep a pointer to a
    // dead fixture for the next test.
    ~Library() override {
        FXLogout();
        setPresentationHost(nullptr);
    }

    std::optional<std::string> askText(std::string_view, std::string_view) override { return answer; }

    // ASSERT_TRUE returns from this helper alone. After a failed save the calling test goes on, so
    // later failures in it may only be consequences of this one.
    void save(std::string_view category, std::string_view name) {
        ASSERT_TRUE(library.savePresentation(*test::samplePresentation(), category, name));
    }
    // Gives the store a model under this name with one parameter of default values, enough for
    // hasModel to find it.
    static void addModel(std::string_view name) {
        const StdParameter parameter[1]{};
        ASSERT_TRUE(optSetStdParams(programOptStore(), name, parameter));
    }
    static bool hasModel(std::string_view name) {
        return optModelNumber(programOptStore(), name).has_value();
    }
    // Takes the messages out, so each call gives those shown since the call before. A test that
    // expects silence must therefore have emptied the list first.
    std::vector<std::string> messages() { return app.world.takeMessages(); }

    test::App app;
    const std::string folder = directoryPath(DirectoryKind::Presentations);
    XPresentationFile library;
    std::optional<std::string> answer;
};

TEST_F(Library, BindsANewPresentationToAFunctionThatItCompiles) {
    XPresentation p;
    // The streamed part is evaluated only when the assertion fails. On success messages() is not
    // called, so at(0) cannot throw on an empty list.
    ASSERT_EQ(p.setFunction("Band", "Test", Feedback::Messages), BindResult::Ok) << messages().at(0);
    EXPECT_EQ(p.call.arguments().size(), 4u);
    EXPECT_EQ(p.profitTest()->buySignal->name(), "Kop");

    const int handle = FXGetFun("Test", "Band", nullptr);
    // The count of 1 is the handle taken on the line above, so binding the presentation has left
    // no handle of its own open.
    EXPECT_EQ(FXGetUsageOfFun(handle, nullptr), 1);
    ASSERT_TRUE(presentationHost().compileFunction(handle));
    EXPECT_TRUE(p.matchesFunction(handle, false));
    // The sample also calls a function named Band in the library Test, but with further parameters
    // such as Bredd and Visa. Equal names are not enough for a match.
    EXPECT_FALSE(test::samplePresentation()->matchesFunction(handle, false));
    EXPECT_EQ(XPresentation().setFunction("Saknas", "Test", Feedback::Messages), BindResult::NoFunction);
    // Nothing has emptied the list until now, so the single message belongs to the missing
    // function and the successful bind was silent.
    EXPECT_EQ(messages().size(), 1u);
}

// File names come from the presentation name: other signs than letters and digits are dropped and
// six characters are kept, so "My Model #2" gives "MyMode". A name with nothing left, such as
// "#!", becomes "PRES". A taken name gets a number, as in "MyMode1".
TEST_F(Library, NamesFilesAndListsThem) {
    save("Lib", "My Model #2");
    EXPECT_EQ(app.world.read(folder + "PRES.INF"), "**Lib\r\n*My Model #2\r\nMyMode.qxx\r\n");
    EXPECT_TRUE(files::isFile(folder + "MyMode.qxx"));

    // Removes the file behind the library's back. The next name must still avoid "MyMode.qxx",
    // because the index entry for it remains and two entries would otherwise end up on one file.
    files::remove(folder + "MyMode.qxx");
    save("Other", "My Model");
    // The category is found without regard to case, so this adds to "Other" instead of starting a
    // second one. The title checked below keeps the first spelling.
    save("other", "#!");
    ASSERT_TRUE(library.addCategory("Empty"));
    EXPECT_EQ(library.getPresentationFile("OTHER", "my model"), "MyMode1.qxx")
        << "the index still has the first";
    EXPECT_EQ(library.getPresentationFile("Other", "#!"), "PRES.qxx");
    // Asks a newly built object, so the answer rests on the index on disk and not on what library
    // holds in memory.
    EXPECT_EQ(XPresentationFile().hasPresentations(), 3);
    // An empty category searches by name alone, and the title tells where the presentation was
    // found.
    EXPECT_EQ(library.loadPresentation("", "#!")->title(), "#! - Other");
    EXPECT_FALSE(library.addEntry("../x.qxx", "X", "Lib"));
    // The index is stored line by line. Written out, this name would put "../x" on a line of its
    // own, where a file name is expected.
    EXPECT_FALSE(library.savePresentation(*test::samplePresentation(), "Lib", "A\r\n../x"));
}

TEST_F(Library, FindsEntriesByNameAndFile) {
    // The setting has to be in place before own is built. The fixture's library was built earlier
    // and stays on PRES.INF, which is why that file is still empty further down.
    IniFile(db::getAllowSys()).setString("Quexal", "PresentationFile", "EGNA.INF");
    XPresentationFile own;
    EXPECT_TRUE(files::isFile(folder + "EGNA.INF")) << "a missing index is created empty";
    ASSERT_TRUE(own.addCategory("Lib"));
    ASSERT_TRUE(own.addCategory("Tom"));
    EXPECT_EQ(own.hasPresentations(), 0);
    ASSERT_TRUE(own.savePresentation(*test::samplePresentation(), "Lib", "Beta"));
    ASSERT_TRUE(own.savePresentation(*test::samplePresentation(), "Lib", "alpha"));
    EXPECT_EQ(own.hasPresentations(), 2) << "only the first category holds any";
    EXPECT_EQ(app.world.read(folder + "PRES.INF"), "");

    // Adding an entry needs the exact spelling of the category, whereas getPresentationNames below
    // accepts "LIB" for "Lib".
    EXPECT_FALSE(own.addEntry("Beta.qxx", "Kopia", "lib")) << "the category is named exactly";
    ASSERT_TRUE(own.addEntry("Beta.qxx", "Kopia", "Tom"));
    EXPECT_EQ(own.findCategoryOf("KOPIA"), "Tom");
    // The folder in the argument is ignored and just the file name counts. Beta and Kopia both
    // point to Beta.qxx, so the order in the index decides which one is returned.
    EXPECT_EQ(own.findByFile("C:\\Any\\Beta.qxx")->category, "Lib") << "the first entry of that file";
    EXPECT_FALSE(own.findByFile("beta.qxx")) << "file names are compared exactly";
    // Names come in index order, the order in which they were saved. loadAll below sorts instead,
    // and without regard to case, since "alpha" comes before "Beta" there.
    EXPECT_THAT(own.getPresentationNames("LIB"), ElementsAre("Beta", "alpha"));
    EXPECT_THAT(own.getCategoryNames(), ElementsAre("Lib", "Tom"));

    std::vector<std::string> titles;
    for (const auto& p : own.loadAll(false))
        titles.push_back(p->title());
    EXPECT_THAT(titles, ElementsAre("alpha - Lib", "Beta - Lib", "Kopia - Tom"));

    // A presentation without a help file gives an empty text and no failure.
    EXPECT_EQ(own.loadHelpText("Lib", "Beta").text, "");
    ASSERT_TRUE(own.saveHelpText("Lib", "Beta", "Rad 1\r\nRad 2"));
    files::setReadOnly(folder + "Beta.qxh", true);
    // The help file is named after the presentation file, not after the presentation. Kopia uses
    // Beta.qxx and so reads Beta.qxh. The loaded text has gained a closing line break that the
    // saved one lacked.
    const PresentationHelp help = own.loadHelpText("Tom", "Kopia");
    EXPECT_EQ(help.text, "Rad 1\r\nRad 2\r\n") << "it shares the file";
    EXPECT_TRUE(help.readOnly);
    files::setReadOnly(folder + "Beta.qxh", false);
    EXPECT_TRUE(own.deleteHelpFile("Lib", "Beta"));
    // The second call finds no file to delete and reports that with false.
    EXPECT_FALSE(own.deleteHelpFile("Lib", "Beta"));
}

TEST_F(Library, LoadsByKindAndOptimisationName) {
    save("Lib", "Beta");
    save("Lib", "Alpha");
    XPresentation orphan;
    // A presentation without a function can be saved but not loaded. It is put in the folder so
    // that the loads below have an entry they must pass over.
    ASSERT_TRUE(library.savePresentation(orphan, "Lib", "Orphan"));
    EXPECT_FALSE(library.loadPresentation("Lib", "Orphan", Feedback::Messages));
    EXPECT_EQ(messages().size(), 1u);

    // Three entries are in the index but two come back, without any message for the orphan, and
    // Alpha is first although Beta was saved before it.
    const auto all = library.loadAll(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "Alpha");
    // Without a name of its own a presentation is known to the store as "Name*Category", and the
    // search ignores case.
    EXPECT_EQ(library.findByOptName("beta*lib")->name, "Beta");
    const std::string names[] = {"Gone*Lib", "Beta*Lib"};
    // The result has one place for each name asked for, with null where nothing was found, so a
    // caller can match results to names by position.
    EXPECT_THAT(library.loadBestCollection(names), ElementsAre(testing::IsNull(), testing::NotNull()));
    addModel("Beta*Lib");
    // Alpha can be optimised too but has no model in the store, so it is not listed.
    EXPECT_THAT(optListStoredModels(programOptStore(), library),
                ElementsAre(testing::FieldsAre("Beta", "Lib", "Beta*Lib")));
}

TEST_F(Library, KeepsOptimisationResultsWhileTheyFit) {
    save("Lib", "Alpha");
    addModel("Alpha*Lib");
    // The default optimisation name contains the presentation name. The rename must therefore
    // carry the stored model from "Alpha*Lib" to "Beta*Lib", or its results would be lost.
    ASSERT_TRUE(library.renamePresentation("Lib", "Alpha", "Beta"));
    // Saves the same sample over itself. The optimised parameters are unchanged, so the stored
    // results still fit and must stay.
    save("Lib", "Beta");
    EXPECT_TRUE(hasModel("Beta*Lib"));

    XPresentation other;
    // The rename left the file name as it was, so Beta still lives in Alpha.qxx. Making that file
    // read-only makes the save fail, and a failed save must not cost the results.
    files::setReadOnly(folder + "Alpha.qxx", true);
    EXPECT_FALSE(library.savePresentation(other, "Lib", "Beta"));
    EXPECT_TRUE(hasModel("Beta*Lib"));
    files::setReadOnly(folder + "Alpha.qxx", false);
    // The empty presentation has none of the parameters that the results were made for, so once it
    // is really saved the model has to go.
    EXPECT_TRUE(library.savePresentation(other, "Lib", "Beta"));
    EXPECT_FALSE(hasModel("Beta*Lib"));
}

TEST_F(Library, DropsTheResultsThatAMovedPresentationLeftBehind) {
    save("Old", "A");
    save("Old", "B");
    auto own = library.loadPresentation("Old", "B");
    // B gets an optimisation name of its own, while A keeps the default "A*Old", made from its
    // name and first category.
    own->optName = "Own";
    ASSERT_TRUE(library.savePresentation(*own, "Old", "B"));
    for (const char* model : {"A*Old", "Own"})
        addModel(model);
    for (const char* name : {"A", "B"})
        ASSERT_TRUE(library.movePresentation("Old", name, "New"));
    EXPECT_TRUE(hasModel("A*Old")) << "a move keeps the results";

    // Overwrites the moved A with a new sample, which does not carry the old name "A*Old". Nothing
    // uses that model any longer, so the save drops it. B is loaded and saved again, so "Own"
    // travels with it and its model stays.
    save("New", "A");
    ASSERT_TRUE(library.savePresentation(*library.loadPresentation("New", "B"), "New", "B"));
    EXPECT_FALSE(hasModel("A*Old"));
    EXPECT_TRUE(hasModel("Own")) << "still the model of B";
}

TEST_F(Library, RenamesMovesAndRemoves) {
    constexpr auto told = Feedback::Messages;
    // Leaves A.qxx and B.qxx with a help file each. The A in Two gets A1.qxx, because the two
    // categories share one folder.
    for (const char* name : {"A", "B"}) {
        save("Lib", name);
        ASSERT_TRUE(library.saveHelpText("Lib", name, "Text"));
    }
    save("Two", "A");
    addModel("A*Lib");
    // Each refused call adds one message, in the order listed below. "b" collides with "B" and
    // "TWO" with "Two", since duplicates are judged without regard to case.
    EXPECT_FALSE(library.renamePresentation("Lib", "A", "b", told));
    EXPECT_FALSE(library.renameCategory("Lib", "TWO", told));
    EXPECT_FALSE(library.movePresentation("Lib", "A", "Two", told));
    EXPECT_FALSE(library.addCategory("A - B", told));
    EXPECT_FALSE(library.saveHelpText("Lib", "C", "Text", told));
    EXPECT_THAT(messages(), ElementsAre("Presentationen finns redan.", "Biblioteket finns redan.",
                                        "Two::A finns redan.", "\"A - B\"\nOgiltigt namn.",
                                        "Presentationen måste sparas före hjälpfilen."_1252));

    // A presentation does not collide with itself, so a change of case alone is allowed.
    EXPECT_TRUE(library.renamePresentation("Lib", "B", "b"));
    // The move creates the category Three, which did not exist. "B" still finds the entry now
    // spelt "b".
    EXPECT_TRUE(library.movePresentation("Lib", "B", "Three"));
    EXPECT_TRUE(library.renameCategory("Three", "Four"));
    EXPECT_EQ(library.loadPresentation("Four", "B")->title(), "b - Four");
    EXPECT_TRUE(library.remove("Lib", "A"));
    // Without a name the whole category goes, with its line in the index. Lib, emptied by the
    // removal of its last single entry, keeps its line.
    EXPECT_TRUE(library.remove("Four", std::nullopt));
    EXPECT_FALSE(hasModel("A*Lib"));
    // Removing the single presentation A took A.qxh along, while removing the category Four leaves
    // B.qxh. A1.qxx is untouched since it belongs to the A in Two.
    EXPECT_THAT(files::list(folder), ElementsAre("A1.qxx", "B.qxh", "PRES.INF"));
    EXPECT_EQ(app.world.read(folder + "PRES.INF"), "**Lib\r\n**Two\r\n*A\r\nA1.qxx\r\n");
}

TEST_F(Library, ChangesNothingWhenTheIndexCannotBeSaved) {
    save("Lib", "A");
    // A copy, to compare with after the failures. Both the index in memory and the files on disk
    // must be as before, with no new category and no file for B.
    const PresentationIndex before = library.categories();
    files::setReadOnly(folder + "PRES.INF", true);
    EXPECT_FALSE(library.savePresentation(*test::samplePresentation(), "New", "B"));
    EXPECT_FALSE(library.movePresentation("Lib", "A", "New"));
    EXPECT_FALSE(library.remove("Lib", "A", Feedback::Messages));
    // Three calls fail but one message is expected, because just the removal asks for messages.
    EXPECT_THAT(messages(), ElementsAre("Kunde inte spara " + folder + "PRES.INF."));
    EXPECT_EQ(library.categories(), before);
    EXPECT_THAT(files::list(folder), ElementsAre("A.qxx", "PRES.INF"));
}

TEST_F(Library, ChangesAnOptimisationName) {
    save("Lib", "A");
    addModel("A*Lib");
    addModel("Taken");
    const std::string tooLong(80, 'x');
    // The refusals have different grounds. "a*lib" is the present name in another case and is
    // turned down without a message, which is why four answers give three messages. A comma is not
    // allowed, 80 characters are one too many, and "Taken" already has a model.
    for (const std::string& refused : {"a*lib"s, "a,b"s, tooLong, "Taken"s}) {
        answer = refused;
        EXPECT_FALSE(library.setOptName("Lib", "A"));
    }
    EXPECT_THAT(messages(), ElementsAre("\"a,b\"\nOgiltigt namn.", "\"" + tooLong + "\"\nOgiltigt namn.",
                                        "Namnet finns redan."));

    // The longest name that is accepted.
    answer = std::string(79, 'x');
    EXPECT_TRUE(library.setOptName("Lib", "A"));
    answer = "Own";
    EXPECT_TRUE(library.setOptName("Lib", "A"));
    // A name chosen by the user does not follow a rename, unlike the default name built from
    // presentation and category. The model has moved along from "A*Lib" through both name changes
    // to "Own".
    EXPECT_TRUE(library.renamePresentation("Lib", "A", "B"));
    EXPECT_EQ(library.loadPresentation("Lib", "B")->getOptName(), "Own");
    EXPECT_TRUE(hasModel("Own"));
}

TEST_F(Library, CarriesPresentationsAndHelpInAPack) {
    const std::string help = std::string(300, 'h') + "\r\nRad 2";
    save("Lib", "A");
    save("Lib", "B");
    ASSERT_TRUE(library.saveHelpText("Lib", "A", help));
    // The name and the file now differ: Renamed is still stored in A.qxx. The importing side
    // builds its file names from the presentation name, which gives "Rename.qxh" there.
    ASSERT_TRUE(library.renamePresentation("Lib", "A", "Renamed"));
    // Names are matched without regard to case, and an unknown name is passed over without making
    // the export fail.
    ASSERT_TRUE(library.exportPack("Lib", std::vector{"renamed"s, "Unknown"s}, "pack"));
    // Exporting to an existing pack appends to it, so the import below finds the records of both
    // calls.
    ASSERT_TRUE(library.exportPack("Lib", std::vector{"B"s}, "pack"));
    EXPECT_THAT(app.world.read("pack"), StartsWith("!?LGPRES\1"));

    files::createFolders("empty");
    XPresentationFile other("empty");
    std::vector<std::string> imported;
    EXPECT_TRUE(other.importPack("pack", imported));
    EXPECT_THAT(imported, ElementsAre("Renamed - Lib", "B - Lib"));
    EXPECT_EQ(other.loadHelpText("Lib", "Renamed").text, help + "\r\n");
    // Compares the raw files, since loadHelpText adds a closing line break that would hide a
    // difference.
    EXPECT_EQ(app.world.read("empty/Rename.qxh"), app.world.read(folder + "A.qxh"))
        << "a pack carries the help text as it is";
    EXPECT_EQ(app.world.read("empty/B.qxx"), app.world.read(folder + "B.qxx"));

    // Appending needs a file that already is a pack. Any other file is refused and keeps its
    // content.
    EXPECT_FALSE(
        library.exportPack("Lib", std::vector{"B"s}, app.world.write("letter", "Dear Sir, I write")));
    EXPECT_EQ(app.world.read("letter"), "Dear Sir, I write");
    EXPECT_THAT(messages(), ElementsAre(StartsWith("Felaktigt filformat - ")));
}

TEST_F(Library, ReadsAPackMadeElsewhere) {
    const std::string presentation = *test::samplePresentation()->serialize(true);
    // Builds one record of a pack: the size of the presentation, the size of the help text, then
    // both without separators. The name and category are not in the record itself; the import
    // takes them from the presentation.
    const auto record = [](std::string_view file, std::string_view help) {
        ByteWriter out;
        out.write<std::uint32_t>(static_cast<std::uint32_t>(file.size()));
        out.write<std::uint32_t>(static_cast<std::uint32_t>(help.size()));
        out.bytes(file);
        out.bytes(help);
        return std::string(out.data());
    };
    const std::string header = "!?LGPRES\1";
    std::vector<std::string> imported;
    // The second record states its true size of 80 bytes, so the pack is well formed but the
    // presentation inside is cut short. The import fails on it and keeps the first record.
    app.world.write("pack",
                    header + record(presentation, "Hello world!") + record(presentation.substr(0, 80), ""));
    EXPECT_FALSE(library.importPack("pack", imported));
    EXPECT_THAT(messages(), ElementsAre("Felaktigt filformat - pack"));
    EXPECT_THAT(imported, ElementsAre("Alpha - Lib"));
    EXPECT_EQ(library.loadHelpText("Lib", "Alpha").text, "Hello world!\r\n");

    // A record without help text leaves the help of the presentation that it replaces.
    app.world.write("pack", header + record(presentation, ""));
    EXPECT_TRUE(library.importPack("pack", imported));
    EXPECT_EQ(library.loadHelpText("Lib", "Alpha").text, "Hello world!\r\n");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Library, ChecksAPackBeforeItOverwrites) {
    save("Lib", "A");
    ASSERT_TRUE(library.saveHelpText("Lib", "A", "Text"));
    ASSERT_TRUE(library.exportPack("Lib", std::vector{"A"s}, "pack"));
    const std::string pack = app.world.read("pack");
    // Replaces the presentation file with a marker. If a refused pack wrote anything before it was
    // fully checked, the marker would be gone.
    app.world.write(folder + "A.qxx", "mine");

    // Overwrites bytes in a copy of the pack without changing its length. Offset 8 is the version
    // byte after the eight letters of the signature, and offset 9 starts the first size field.
    const auto patched = [&](std::size_t at, const std::string& bytes) {
        return std::string(pack).replace(at, bytes.size(), bytes);
    };
    // The cases are a pack that is one byte short, a size far beyond the end, a size of 100 that
    // does not match the presentation, and another version number. The suffix s is needed in the
    // third, because a plain literal would end at its first zero byte and patch one byte instead
    // of four.
    const std::pair<std::string, const char*> cases[] = {
        {pack.substr(0, pack.size() - 1), "Felaktigt filformat - bad"},
        {patched(9, "\xFF\xFF\xFF\xFF"), "Felaktigt filformat - bad"},
        {patched(9, "\x64\0\0\0"s), "Felaktigt filformat - bad"},
        {patched(8, "\2"), "bad har felaktigt versionsnummer"},
    };
    std::vector<std::string> imported;
    for (const auto& [bytes, message] : cases) {
        app.world.write("bad", bytes);
        EXPECT_FALSE(library.importPack("bad", imported));
        EXPECT_THAT(messages(), ElementsAre(message));
    }
    // Nine bytes are the header alone. A pack without records imports nothing and returns false,
    // but shows no message.
    EXPECT_FALSE(library.importPack(app.world.write("bad", pack.substr(0, 9)), imported));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(app.world.read(folder + "A.qxx"), "mine");

    // Eight zero bytes form a record where both sizes are 0. It is refused as a presentation,
    // after the good record before it has been imported.
    EXPECT_FALSE(library.importPack(app.world.write("bad", pack + std::string(8, '\0')), imported));
    EXPECT_THAT(imported, ElementsAre("A - Lib")) << "the records before a bad one stay";
}

}  // namespace
}  // namespace morvalen
