// Exporting functions into packages and importing them elsewhere.
#include "LoggedIn.h"
#include "modellang/package/PackageFormat.h"
#include "platform/File.h"

namespace morvalen::test {
namespace {

using namespace std::string_literals;
using modellang::PackageRecord;
using modellang::XScrambler;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* package = "func.pak";

// The folder and file names match no function. An import goes by the library and function names
// instead, as f.fns under Lib shows further down, while an export writes its own values in both
// fields.
PackageRecord recordOf(const std::string& function, const std::string& source) {
    return {{"Lib", function}, "folder", "file", false, false, source, "new help"};
}

// Records follow one another with nothing between them, so one result is a whole package and two
// joined make a package of two.
std::string bytesOf(const PackageRecord& record) {
    return encodeRecord(record, XScrambler::forPackages());
}

class Packages : public LoggedIn {
protected:
    // Takes the names by value because the null pointer that ends the list for FXExport is
    // appended to them.
    int exporting(std::vector<const char*> names, int mode = FX_EXPORT_LISTED, const char* library = "Lib") {
        names.push_back(nullptr);
        const bool succeeded = FXExport(library, names.data(), package, mode, &error);
        EXPECT_EQ(succeeded, id() == 0);
        return id();
    }

    std::vector<std::string> importing() {
        char** list = nullptr;
        const bool succeeded = FXImport(package, &list, "ignored", &error);
        EXPECT_EQ(succeeded, list != nullptr);
        std::vector<std::string> texts;
        for (; list && *list; ++list)
            texts.emplace_back(*list);
        // The texts are copied out before this call and the list is not read after it. The call is
        // made after a failed import as well.
        FXCleanUpAfterImport();
        return texts;
    }

    int importing(const std::string& bytes) {
        world.write(package, bytes);
        importing();
        return id();
    }
};

TEST_F(Packages, HaveTheDocumentedBytes) {
    store("LongFunction", "Bull", "Hi");
    ASSERT_EQ(exporting({"longfunction"}), 0);
    // The s suffix keeps the zero bytes; compared as a C string, the literal would end at its
    // first one. The name was asked for in lower case but is written as it was stored.
    EXPECT_EQ(world.read(package),
              "\244FXFun&jag\244\0"
              "\3\0\0\0Lib\3\0\0\0Lib\14\0\0\0LongFunction\10\0\0\0LongFunc"
              "\4\0\0\0\144\0\0\0\0\0\0\0"
              "\4\0\0\0\0\1\2\2"
              "\2\0\0\0Hi"s);
}

TEST_F(Packages, CarryFunctionsToAnotherRootWhereTheyRun) {
    // The expected result adds up as follows: b gives 41 and Rounds(1.0) adds 1, so a gives 42,
    // and c passes that on.
    store("a", returning("b() + Rounds(1.0)"), "help of a");
    store("b", returning("41"));
    store("c", returning("Lib.a()"), nullptr, "Övrigt"_1252);
    ASSERT_EQ(exporting({"a"}, FX_EXPORT_WITH_CALLEES), 0);
    // Adds to the package made by the line before. The listed mode takes c alone, and its callee a
    // is already there.
    ASSERT_EQ(exporting({"c"}, FX_EXPORT_LISTED, "Övrigt"_1252), 0);

    login("elsewhere");
    EXPECT_THAT(importing(), ElementsAre("Lib - a", "Lib - b", "Övrigt - c"_1252));
    login("elsewhere");
    EXPECT_EQ(resultOf(compiled("c", "Övrigt"_1252)), 42);
    EXPECT_EQ(helpOf("a"), "help of a");
    EXPECT_EQ(helpOf("b"), " ");

    // This call removes the package after a complete import; one that is cut short stays on disk,
    // as the test of cuts shows.
    FXImportWrapper(package, "");
    EXPECT_FALSE(files::exists(package));
}

TEST_F(Packages, ComeBackUnchangedThroughAnImportAndAnExport) {
    store("Plain", returning("1"), "Hjälp"_1252);
    store("Hidden", returning("2"), "hidden help");
    store("Bare", returning("3"));
    char path[FX_PATH_BUFFER_LENGTH];
    FXGetFileName(path, "Lib", "Hidden");
    FXSetSourceCodeIsSecret(path);
    FXGetFileName(path, "Lib", "Bare");
    ASSERT_TRUE(files::setReadOnly(std::string(path) + ".fns", true));
    login();
    ASSERT_EQ(exporting({"Plain", "Hidden", "Bare"}), 0);
    const std::string exported = world.read(package);

    for (const char* root : {"second", "third"}) {  // twice, so that nothing grows from one pass to the next
        SCOPED_TRACE(root);
        login(root);
        ASSERT_THAT(importing(), ElementsAre("Lib - Plain", "Lib - Hidden", "Lib - Bare"));
        // An export adds to a package that exists, so without this the comparison would see each
        // record twice.
        files::remove(package);
        ASSERT_EQ(exporting({"Plain", "Hidden", "Bare"}), 0);
        EXPECT_EQ(world.read(package), exported);
    }
}

TEST_F(Packages, OneCutInsideARecordLeavesThatFunctionAndIsNotDeleted) {
    store("second", "old", "old help");
    const std::string first = bytesOf(recordOf("first", doNothing));
    const std::string second = bytesOf(recordOf("second", doNothing));
    // Length 0 would leave a complete package of one record and the full size one of two, so only
    // the cuts between them are tried.
    for (std::size_t length = 1; length < second.size(); ++length) {
        ASSERT_EQ(importing(first + second.substr(0, length)), 534) << length;
        ASSERT_EQ(sourceOf("second") + helpOf("second"), "oldold help") << length;
    }
    FXImportWrapper(package, "");
    EXPECT_TRUE(files::exists(package));
    EXPECT_EQ(sourceOf("first"), doNothing);
}

TEST_F(Packages, HostileOnesAreRefused) {
    const std::string good = bytesOf(recordOf("f", doNothing));
    const auto into = [](const char* library) {
        PackageRecord record = recordOf("f", doNothing);
        record.name.library = library;
        return bytesOf(record);
    };
    // Twelve bytes open a record: 11 of them alone are no package, 523, and all 12 with nothing
    // after them are a broken one, 534. The two replacements overwrite the four bytes that come
    // next.
    const std::pair<std::string, int> cases[] = {
        {"", 523},
        {"not a package", 523},
        {good.substr(0, 11), 523},
        {good.substr(0, 12), 534},
        {std::string(good).replace(12, 4, "\377\377\377\377"), 534},
        {std::string(good).replace(12, 4, "\377\377\377\177"), 534},
        {bytesOf(recordOf(std::string(60, 'f'), doNothing)), 534},
        {bytesOf(recordOf("f", "")), 534},
        {bytesOf(recordOf("f", std::string(50'000, ' '))), 534},
        {into("../up"), 511},
        {into("Std"), 509},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_EQ(importing(bytes), message);
        // A refused package must not even create the library that it names.
        EXPECT_THAT(libraries(), ElementsAre("Std"));
    }
    EXPECT_EQ(importing(bytesOf(recordOf("../f", doNothing))), 512);
    EXPECT_EQ(importing(good + "bytes that begin no record"), 0);

    files::remove(package);
    importing();
    EXPECT_EQ(id(), 532);
}

TEST_F(Packages, ReplaceSecretAndReadOnlyFunctions) {
    PackageRecord record = recordOf("f", returning("1"));
    record.secret = record.readOnly = true;
    ASSERT_EQ(importing(bytesOf(record)), 0);
    // The handle is held over the second import: it must keep its one use while a new compilation
    // gets the new source.
    const int handle = compiled("f");
    record.source = returning("2");
    ASSERT_EQ(importing(bytesOf(record)), 0);

    EXPECT_THAT(world.read("models/Lib/f.fns"), Not(HasSubstr("return")));
    for (const char* file : {"models/Lib/f.fnh", "models/Lib/f.fns", "models/Lib/f.txt"})
        EXPECT_TRUE(files::isReadOnly(file)) << file;
    EXPECT_TRUE(FXIsFunReadOnly("Lib", "f", &error));
    EXPECT_EQ(FXGetUsageOfFun(handle, &error), 1);
    EXPECT_EQ(resultOf(compiled("f")), 2);

    files::remove(package);
    ASSERT_EQ(exporting({"f"}), 0);
    record.folder = "Lib";
    record.fileName = "f";
    EXPECT_EQ(world.read(package), bytesOf(record));

    // The new record is neither secret nor read-only, and both marks must go with the old one.
    ASSERT_EQ(importing(bytesOf(recordOf("f", doNothing))), 0);
    EXPECT_EQ(world.read("models/Lib/f.fns"), doNothing);
    EXPECT_FALSE(FXIsFunReadOnly("Lib", "f", &error));
}

TEST_F(Packages, AFailedExportKeepsWholeRecordsAndNoUses) {
    const std::string longName(60, 'n');
    store("good", doNothing);
    store("empty", "");
    store("huge", std::string(50'000, ' '));
    store("wordy", doNothing, std::string(50'000, ' ').c_str());
    store(longName, doNothing);
    store("faulty", "par(");
    store("far", returning("1"), nullptr, "Other");
    store("far", returning("Other.far()"));
    // The good function comes first and counts as one record. Both faulty and far fail with their
    // own record already written, which makes 2.
    const struct {
        const char* function;
        int message;
        std::size_t records;
    } cases[] = {{"empty", 535, 1},   {"huge", 535, 1},   {"wordy", 535, 1}, {longName.c_str(), 535, 1},
                 {"missing", 503, 1}, {"faulty", 523, 2}, {"far", 523, 2}};
    for (const auto& [function, message, records] : cases) {
        files::remove(package);
        EXPECT_EQ(exporting({"good", function}, FX_EXPORT_WITH_CALLEES), message) << function;
        const auto written = parsePackage(world.read(package), XScrambler::forPackages());
        EXPECT_EQ(written.records.size(), records) << function;
        EXPECT_FALSE(written.broken);
    }
    // Renaming the library serves as the probe for a use that a failed export left behind.
    FXSetLibName("Lib", "Unused", &error);
    EXPECT_EQ(id(), 0) << error._szText;
}

TEST_F(Packages, TheWriterAddsNothingThatTheReaderWouldNotReach) {
    store("f", doNothing);
    world.write(package, "a letter");
    EXPECT_EQ(exporting({"f"}), 535);
    EXPECT_EQ(world.read(package), "a letter");

    files::remove(package);
    // A hundred records are the most: naming f a hundred times fills the package, duplicates
    // included, and one more is refused.
    EXPECT_EQ(exporting(std::vector<const char*>(100, "f")), 0);
    EXPECT_EQ(exporting({"f"}), 535);
    const std::string full = world.read(package);
    EXPECT_FALSE(parsePackage(full, XScrambler("")).broken);
    EXPECT_TRUE(parsePackage(full + full, XScrambler("")).broken);

    const char* names[] = {"f", nullptr};
    EXPECT_FALSE(FXExport("Lib", names, "no/such/folder", FX_EXPORT_LISTED, &error));
    EXPECT_EQ(id(), 532);
}

}  // namespace
}  // namespace morvalen::test
