/*
 * Runs whole conversions, from command line to stored prices, against a made-up market and file
 * system. The fixture is also the view that the run and the unpacker report to, so it records what
 * they announce and can cancel them at a chosen name. Tests write files or archives, start a run
 * or call the unpacker directly, then compare the announced order, the messages, the stored closes
 * and what is left on disk. Damaged archives are built by altering bytes of good ones.
 */
#include "converter/run/ConversionRun.h"

#include <gmock/gmock.h>

#include "converter/run/TCompress.h"
#include "platform/File.h"
#include "support/market/MarketWorld.h"

namespace morvalen::converter {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each text holds the same date and the same share, so a later file replaces the close of an
// earlier one. The number left in the store therefore tells which file was converted last.
std::string closeOf(int close) {
    return "#20240105\nA,0,0," + std::to_string(close);
}

// Passes itself to the run as its view. Names arrive through the callbacks below, and a cancel is
// given by setting cancelAt before the run starts.
class Run : public testing::Test, protected RunView {
protected:
    // The expected messages are in English, so the language has to be set before any run.
    void SetUp() override { JSetLanguage(QXEnglish); }

    Outcome run(std::vector<std::string> arguments) {
        return ConversionRun(world.session(), *this).run(parseCommandLine(arguments));
    }
    std::vector<float> closes() { return world.load("A").close; }

    void beginUnpacking(std::string_view archive, std::string_view) override {
        unpacked.emplace_back(archive);
    }
    // The flag is only ever raised here, never lowered, so a test that goes on after a cancel must
    // reset it itself.
    void showEntry(std::string_view name, int) override { cancelled |= name == cancelAt; }
    void endUnpacking() override {}
    void beginConverting(std::string_view status) override {
        converted.emplace_back(status);
        cancelled |= status == cancelAt;
    }
    void showProgress(int) override {}
    void endConverting() override {}
    // Says yes up to number 2. Without a no at some point, a run over disks would have no end.
    bool askForDisk(int number) override { return number <= 2; }
    bool isCancelled() const override { return cancelled; }

    test::MarketWorld world;
    // Has to be the folder the run itself unpacks into, or the checks that it is emptied and
    // removed would prove nothing.
    std::string unpackFolder = directoryPath(DirectoryKind::Temporary) + "winztcnv/";
    std::vector<std::string> converted;
    std::vector<std::string> unpacked;  ///< as the window names them
    std::string cancelAt;
    bool cancelled = false;
};

TEST(CommandLine, NamesTheJob) {
    using enum Job::Kind;
    // Switches are matched in lower case only, so -NOPRICE changes nothing. A lone -noprice leaves
    // the job idle with its flag unset, and -loaddata wins over -loadfile.
    const std::tuple<std::vector<std::string>, Job::Kind, bool> cases[] = {
        {{}, Idle, false},
        {{"-noprice"}, Idle, false},
        {{"a", "-NOPRICE"}, Files, false},
        {{"a", "-noprice"}, Files, true},
        {{"a", "-loadspec"}, List, false},
        {{"-loadfile", "-loaddata"}, Disks, false},
        {{"-loadfile"}, ChosenFile, false}};
    for (const auto& [arguments, kind, noPrices] : cases) {
        const Job job = parseCommandLine(arguments);
        EXPECT_EQ(std::pair(job.kind, job.noPrices), std::pair(kind, noPrices))
            << testing::PrintToString(arguments);
    }
}

TEST(UnpackWindow, SpeaksSwedishFinnishOrEnglishAndMarksTheKindOfArchive) {
    // The kind of archive comes from the extension, whatever its case. A language without texts of
    // its own, such as Norwegian here, falls back to English.
    const std::tuple<int, const char*, const char*, const char*, const char*> cases[] = {
        {QXSwedish, "a.zip", "Dekomprimerar...", "Fil: (ZIP)", "Avbryt"},
        {QXSwedish, "A.LZH", "Dekomprimerar...", "Fil: (LZH)", "Avbryt"},
        {QXFinnish, "a.zip", "Purkaa...", "Tiedostossa: (ZIP)", "Peruuta"},
        {QXEnglish, "a.lzh", "Decompressing...", "File: (LZH)", "Cancel"},
        {QXNorwegian, "a.zip", "Decompressing...", "File: (ZIP)", "Cancel"},  // never a blank button
    };
    for (const auto& [language, archive, title, file, cancel] : cases) {
        const UnpackCaptions captions = unpackCaptions(language, archive);
        EXPECT_EQ(std::tuple(captions.title, captions.file, captions.cancel), std::tuple(title, file, cancel))
            << language;
    }
}

TEST_F(Run, TakesFilesAndArchivesInSortedOrder) {
    // A folder whose name ends in .zip must still be read as a folder.
    world.write("in.zip/c.txt", closeOf(4));
    world.write("in.zip/A.TXT", closeOf(1));
    world.writeZip("in.zip/b.Zip",
                   {{"2.txt", closeOf(3)}, {"1.TXT", closeOf(2)}, {"x.dat", ""}, {"sub/3.txt", ""}});
    // Left as if by an earlier run. It must not be converted, so the folder has to be cleared
    // before anything is unpacked into it.
    world.write(unpackFolder + "leftover.txt", closeOf(9));

    EXPECT_EQ(run({"in.zip\\*"}), Outcome::Done);
    // Order ignores case, and an archive's files take the archive's place in it. The status adds
    // number and count, here 2, since x.dat and the file in a subfolder are passed over.
    EXPECT_THAT(converted, ElementsAre("A.TXT", "1.TXT 1 (2)", "2.txt 2 (2)", "c.txt"));
    EXPECT_THAT(closes(), ElementsAre(4));
    EXPECT_FALSE(files::exists(unpackFolder));
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(Run, EntryNamesKeepTheirLettersInEitherEncoding) {
    world.writeZip("in/1.zip", {{"\x94.txt", closeOf(1)}});     // code page 850, as older archivers write
    world.writeZip("in/2.zip", {{"å.txt", closeOf(2)}}, true);  // UTF-8, and marked so
    EXPECT_EQ(run({"in/*.zip"}), Outcome::Done);
    EXPECT_THAT(converted, ElementsAre("ö.txt 1 (1)"_1252, "å.txt 1 (1)"_1252));
}

TEST_F(Run, ABadArchiveIsNamedAndTheRestGoesOn) {
    world.write("in/1.zip", "not an archive");
    world.write("in/2.lzh", "not an archive either");
    int number = 3;
    // Three ways out of the target folder: climbing at once, climbing after going down, and a
    // whole path. Each archive also holds a good a.txt, which must not be converted either.
    for (const std::string& name :
         {std::string("../x.txt"), std::string("a\\..\\..\\x.txt"), world.path("x.txt")})
        world.writeZip("in/" + std::to_string(number++) + ".zip",
                       {{"a.txt", closeOf(9)}, {name, closeOf(9)}});
    world.write("in/good.txt", closeOf(1));

    EXPECT_EQ(run({"in/*"}), Outcome::Failed);
    const std::string text = "Unable to decompress file ";
    // The number in the message is the reason: 1 for a file that is no archive, 3 for an unsafe
    // path. The two come from different archives, yet the run reaches good.txt and still ends as
    // Failed.
    EXPECT_THAT(world.takeMessages(),
                ElementsAre(text + "1", text + "1", text + "3", text + "3", text + "3"));
    EXPECT_THAT(converted, ElementsAre("good.txt"));
    EXPECT_FALSE(files::exists(unpackFolder + "../x.txt") || files::exists(world.path("x.txt")));
}

TEST_F(Run, TheWindowNamesEachArchiveOfAPatternInCapitals) {
    world.writeZip("in/växt.zip"_1252, {{"a.txt", closeOf(1)}});
    world.writeZip("in/Övrigt.zip"_1252, {{"a.txt", closeOf(2)}});
    world.writeZip("in/zürich_café.zip"_1252, {{"a.txt", closeOf(3)}});
    // Called directly, because what is checked is the name given to the window for each archive. Ö
    // sorts after Z, as in the Swedish alphabet.
    TCompress unpacker(*this);
    ASSERT_EQ(unpacker.Unpack(world.path("in/*.zip"), world.path("out")), UnpackResult::Done);
    // Only the Swedish letters and é have capitals here, as on the update disks' own tool.
    EXPECT_THAT(unpacked, ElementsAre(world.path("in/VÄXT.ZIP"_1252), world.path("in/ZüRICH_CAFÉ.ZIP"_1252),
                                      world.path("in/ÖVRIGT.ZIP"_1252)));
}

TEST_F(Run, LhaArchivesAreUnpackedAndConvertedLikeZipOnes) {
    world.write("in/a.lzh",
                test::lhaArchive({{"2.txt", closeOf(3)},
                                  {"sub/", ""},
                                  {"sub\\x.txt", closeOf(7)},  // folders as older archivers write them
                                  {"\x94.txt", closeOf(2)}}));
    EXPECT_EQ(run({"in/a.lzh"}), Outcome::Done);
    // The count is 2 because the file in sub is unpacked but not converted. The close of 2 shows
    // that ö.txt came last.
    EXPECT_THAT(converted, ElementsAre("2.txt 1 (2)", "ö.txt 2 (2)"_1252));
    EXPECT_THAT(closes(), ElementsAre(2));
    EXPECT_FALSE(files::exists(unpackFolder));

    TCompress unpacker(*this);
    // The name is found although its case differs, and the backslash in the entry becomes a real
    // folder.
    ASSERT_EQ(unpacker.Unpack(world.path("in/A.LZH"), world.path("out")), UnpackResult::Done);
    EXPECT_EQ(world.read("out/sub/x.txt"), closeOf(7));
    // Headers of level 2 keep their folders apart.
    world.write("in/b.lzh", test::lhaArchive({{"sub/deeper/y.txt", closeOf(8)}}, 2));
    ASSERT_EQ(unpacker.Unpack(world.path("in/b.lzh"), world.path("out")), UnpackResult::Done);
    EXPECT_EQ(world.read("out/sub/deeper/y.txt"), closeOf(8));
    // Set last, since the cancel stays in force. 2.txt is the first entry, so the folder sub,
    // which follows it, must never appear.
    cancelAt = "2.txt";
    EXPECT_EQ(unpacker.Unpack(world.path("in/a.lzh"), world.path("cancelled")), UnpackResult::Cancelled);
    EXPECT_FALSE(files::exists(world.path("cancelled/sub")));
}

TEST_F(Run, DamagedOrHostileLhaArchivesAreRefused) {
    const std::string good = test::lhaArchive({{"a.txt", closeOf(1)}, {"b.txt", closeOf(2)}});
    std::string badSum = good;
    // Changes a letter of the first file's contents and leaves its header alone, so only the check
    // sum of the data fails. This relies on the contents being stored uncompressed.
    badSum[badSum.find("A,0")] = 'B';
    // Entries of nearly 4 GiB each, more than any disk of a test has free: the sizes and header sums change.
    std::string huge = test::lhaArchive(std::vector(1000, std::pair<std::string, std::string>("h.txt", "x")));
    // The first byte of a header is its length without the first two bytes, and one byte of data
    // follows, so the next header lies 2 + length + 1 further on.
    for (std::size_t at = 0; at + 1 < huge.size(); at += 2 + static_cast<std::uint8_t>(huge[at]) + 1) {
        // Offset 11 holds the unpacked size, lowest byte first: 0xFFFFFFF0 is 16 bytes short of 4
        // GiB, and a thousand of them make about 4.3 TB.
        huge.replace(at + 11, 4, "\xF0\xFF\xFF\xFF");
        std::uint8_t sum = 0;
        // The header sum covers the bytes after the first two, modulo 256. It has to be redone
        // after the size is changed, or the archive would be refused as damaged and not for want
        // of room.
        for (std::size_t byte = at + 2; byte < at + 2 + static_cast<std::uint8_t>(huge[at]); ++byte)
            sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(huge[byte]));
        huge[at + 1] = static_cast<char>(sum);
    }
    const struct {
        const char* what;
        std::string bytes;
        UnpackResult result;
    } cases[] = {
        {"no archive", "#20240105\nA,0,0,1", UnpackResult::BadArchive},
        {"an empty file", "", UnpackResult::BadArchive},
        {"a wrong check sum", badSum, UnpackResult::BadEntry},
        {"data cut short", good.substr(0, good.size() - 8), UnpackResult::BadEntry},
        {"a name that climbs", test::lhaArchive({{"a.txt", "a"}, {"../x.txt", "x"}}),
         UnpackResult::UnsafePath},
        {"folders that climb", test::lhaArchive({{"a\\..\\..\\x.txt", "x"}}), UnpackResult::UnsafePath},
        {"a whole path", test::lhaArchive({{world.path("x.txt"), "x"}}), UnpackResult::UnsafePath},
        {"a drive", test::lhaArchive({{"C:x.txt", "x"}}), UnpackResult::UnsafePath},
        {"a folder that climbs", test::lhaArchive({{"a/../../x.txt", "x"}}, 2), UnpackResult::UnsafePath},
        {"a folder from the root", test::lhaArchive({{"/tmp/x.txt", "x"}}, 2), UnpackResult::UnsafePath},
        {"more than the disk holds", huge, UnpackResult::NoRoom},
    };
    for (const auto& [what, bytes, result] : cases) {
        world.write("in.lzh", bytes);
        EXPECT_EQ(TCompress(*this).Unpack("in.lzh", world.path("out/")), result) << what;
        // A bad entry shows only while it is being unpacked, when the folder may already exist.
        // The other results must come before anything is written.
        if (result != UnpackResult::BadEntry) {
            EXPECT_FALSE(files::exists(world.path("out"))) << what;
        }
        // Clears the folder so that the next case does not find what this one left.
        files::removeTree(world.path("out"));
    }
    EXPECT_FALSE(files::exists(world.path("x.txt")));
}

TEST_F(Run, DataThatCannotBeStoredIsNamedByTheArchiveItCameIn) {
    const std::string archive = world.writeZip("in.zip", {{"a.txt", closeOf(1)}});
    // A price file that cannot be written makes the storing fail after the unpacking has gone
    // well. The message must end with the archive's path, since the unpacked copy is unknown to
    // the user.
    files::setReadOnly(world.write(world.priceFile("A"), ""), true);
    EXPECT_EQ(run({archive}), Outcome::Failed);
    const std::vector<std::string> messages = world.takeMessages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].ends_with(": " + archive)) << messages[0];
}

TEST_F(Run, UnpackingAPatternKeepsTheFirstError) {
    world.writeZip("1.zip", {{"a", "old"}});
    world.write("2.zip", "");
    world.writeZip("3.zip", {{"a", "new"}});
    TCompress unpacker(*this);
    // The empty 2.zip gives the result, but 3.zip is still unpacked and its file replaces the one
    // from 1.zip.
    EXPECT_EQ(unpacker.Unpack("*.zip", "out"), UnpackResult::BadArchive);
    EXPECT_EQ(world.read("out/a"), "new");
    EXPECT_EQ(unpacker.Unpack("4.zip", "out"), UnpackResult::NoMatch);
    // The extension is judged before the search: *.ini matches nothing either, yet the answer is
    // NoArchive and not NoMatch.
    EXPECT_EQ(unpacker.Unpack("*.ini", "out"), UnpackResult::NoArchive);
}

TEST_F(Run, AnArchiveThatDeclaresMoreThanTheDiskHoldsIsRefusedBeforeAnythingIsWritten) {
    // A thousand entries of nearly 4 GiB each: more than any disk of a test has free.
    std::vector<std::pair<std::string, std::string>> entries;
    for (int entry = 0; entry < 1000; ++entry)
        entries.emplace_back(std::to_string(entry) + ".txt", closeOf(1));
    std::string archive = world.read(world.writeZip("big.zip", entries));
    constexpr std::size_t sizeInDirectory = 24;
    // PK\1\2 opens each entry of the zip's central directory, where the unpacked size stands at
    // offset 24. Only the declared sizes grow; the archive itself stays small.
    for (auto at = archive.find("PK\1\2"); at != archive.npos; at = archive.find("PK\1\2", at + 1))
        archive.replace(at + sizeInDirectory, 4, "\xF0\xFF\xFF\xFF");
    world.write("big.zip", archive);

    EXPECT_EQ(TCompress(*this).Unpack("big.zip", world.path("out/")), UnpackResult::NoRoom);
    EXPECT_THAT(files::list(world.path("out")), IsEmpty());
    EXPECT_EQ(run({"big.zip"}), Outcome::Failed);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Unable to decompress file 5"));
    EXPECT_THAT(closes(), IsEmpty());
}

TEST_F(Run, AListNamesTheOrderAndWhatIsMissing) {
    world.write("a.txt", closeOf(1));
    world.write("b.txt", closeOf(2));
    // Lines are taken in the order of the list, blank ones are skipped and a pattern is allowed.
    // The missing file makes the run Failed but does not stop a.txt after it.
    EXPECT_EQ(run({world.write("list", "b.txt\r\n\r\nnone.txt\r\na.*\r\n"), "-loadspec"}), Outcome::Failed);
    EXPECT_THAT(converted, ElementsAre("b.txt", "a.txt"));
    EXPECT_THAT(world.takeMessages(), ElementsAre("Unable to open file: none.txt"));
}

TEST_F(Run, DisksAreReadUntilTheUserHasNoMore) {
    world.writeZip("disk/a.zip", {{"a.txt", closeOf(1)}});
    EXPECT_EQ(run({"disk", "-loaddata"}), Outcome::Done);
    // The same folder stands for both disks the user agrees to, so its one file is converted
    // twice.
    EXPECT_EQ(converted.size(), 2);
}

TEST_F(Run, CancelKeepsWhatIsConvertedAndStopsTheRest) {
    for (const int number : {1, 2, 3})
        world.write("in/" + std::to_string(number) + ".txt", closeOf(number));
    cancelAt = "2.txt";
    EXPECT_EQ(run({"in/*.txt"}), Outcome::Cancelled);
    // The cancel comes as 2.txt begins. That file is still finished, which gives the close of 2,
    // and 3.txt is not started.
    EXPECT_THAT(closes(), ElementsAre(2));

    cancelled = false;
    // This time the name is met while unpacking, before any conversion, so neither 8 nor 9 reaches
    // the store.
    EXPECT_EQ(run({world.writeZip("a.zip", {{"1.txt", closeOf(8)}, {"2.txt", closeOf(9)}})}),
              Outcome::Cancelled);
    EXPECT_THAT(closes(), ElementsAre(2));
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

}  // namespace
}  // namespace morvalen::converter
