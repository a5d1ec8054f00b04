/*
 * Moves models, functions, alarm levels and binary data between installations, through the export
 * and import commands and through update files read at the start. The fixture builds a model whose
 * function lies in a library of its own; a test exports it, deletes the originals and imports the
 * package, so whatever works afterwards must have come from the package. Damaged packages are made
 * by altering good ones at known places. The tests then check that a refused import changes
 * nothing, and that an update applied at one start is not applied again at the next.
 */
#include "CommandTest.h"
#include "app/charts/alarms/GuardWindow.h"
#include "app/models/dialogs/SelectPres.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/shell/packages/BlobUpdate.h"
#include "database/session/QXDatabase.h"
#include "modellang/api/Formix.h"
#include "platform/Bytes.h"

namespace morvalen {
namespace {

using enum CommandId;

XPresentationFile& library() {
    return XPresentationFile::instance();
}

class Packages : public CommandTest {
protected:
    /// A presentation "Min" of a function in a library of its own.
    Packages() {
        constexpr Feedback feedback = Feedback::Messages;
        const auto example = library().loadPresentation("Oscillatorer", "RSI");
        // The assignment yields its left side, so name refers to the member function and not to
        // the loaded presentation.
        const std::string& name = function = example->call.functionName;
        source = loadFunctionTextByName(example->call.libraryName, name, FunctionTextKind::Source).text;
        createFunctionLibrary(ownLibrary, feedback);
        createModelFunction(ownLibrary, name, false, feedback);
        // The function must exist before its text can be saved, because the handle is looked up by
        // library and name.
        saveFunctionText(FunctionUse(ownLibrary, name).handle(), source, FunctionTextKind::Source, feedback);
        // Changed only after the source was read through the old library name. Saved as "Min", the
        // presentation then calls the copy.
        example->call.libraryName = ownLibrary;
        EXPECT_TRUE(library().savePresentation(*example, "Trend", "Min"));
    }

    // Undoes the constructor in reverse: the presentation, the function it calls, then the library
    // that held it.
    void forgetOwnModel() {
        EXPECT_TRUE(library().remove("Trend", "Min"));
        deleteModelFunction(ownLibrary, function, Feedback::Messages);
        deleteFunctionLibrary(ownLibrary, Feedback::Messages);
    }

    // Serves both directions: for an export the name picks the model to send, for an import it is
    // the name the model gets.
    void transfer(CommandId id, const std::string& file, std::string name = "Min") {
        user.answerFile(world.path(file));
        user.whenDialog([=, this](VDialog& dialog) {
            user.choose(dialog, SelectPres::Id::Category, "Trend");
            user.enter(dialog, SelectPres::Id::Name, name);
            user.click(dialog, okId);
        });
        run(id);
    }

    // ModelName takes the name before the category, the opposite order to the library's own calls.
    bool opens(const std::string& name) { return frame().windowBag().openModel(ModelName{name, "Trend"}); }

    const std::string ownLibrary = "EgnaFunktioner";
    std::string function;
    std::string source;
};

TEST_F(Packages, AModelMovesToAnInstallationThatLacksItsLibrary) {
    // The package gets the same file name as the installed RSI presentation. Importing it must not
    // replace that one, which the check of its library name below proves.
    const std::string taken = *library().getPresentationFile("Oscillatorer", "RSI");
    transfer(ExportModel, taken);
    forgetOwnModel();
    transfer(ImportModel, taken, "Ny");
    EXPECT_TRUE(opens("Ny"));
    EXPECT_NE(library().loadPresentation("Oscillatorer", "RSI")->call.libraryName, ownLibrary);

    // "NY" differs from "Ny" only in case and must count as the same model, so the overwrite
    // question comes.
    world.answer(Answer::Yes);
    transfer(ImportModel, taken, "NY");
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Skriv över?"_1252)));
    start();
    EXPECT_TRUE(opens("Ny"));
    EXPECT_EQ(loadFunctionTextByName(ownLibrary, function, FunctionTextKind::Source).text, source);
}

TEST_F(Packages, ABadModelPackageLeavesTheOldModel) {
    transfer(ExportModel, "min.qxx");
    const auto refusal = [&] {
        transfer(ImportModel, "min.qxx");
        return world.takeMessages();
    };
    // The export wrote the function to this file beside min.qxx. Spoilt and missing, it gives two
    // different messages.
    world.write("min.fnh", "rubbish");
    EXPECT_THAT(refusal(), ElementsAre(HasSubstr("Kunde inte hitta funktion")));
    files::remove(world.path("min.fnh"));
    EXPECT_THAT(refusal(), ElementsAre(HasSubstr("filer kunde inte hittas")));

    // A library name that climbs out of its folder is refused as an unknown function. The function
    // file is still missing here, yet that is not what gets reported, so the name is judged first.
    const auto escaping = library().loadPresentation("Trend", "Min");
    escaping->call.libraryName = "..\\..";
    world.write("min.qxx", *escaping->serialize(false));
    EXPECT_THAT(refusal(), ElementsAre(HasSubstr("Kunde inte hitta funktion")));

    transfer(ExportModel, "no such folder/min.qxx");
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("no such folder")));
    // The failed imports were aimed at "Min" itself, so it still opens only if none of them
    // touched it.
    EXPECT_TRUE(opens("Min"));
}

/// Two models of kind 9: "Köp" holds "one" and "B" holds "two".
std::string blobUpdate() {
    ByteWriter out;
    // Takes a copy so that it can pad the text with zero units to a fixed width; each text is
    // shorter than its field and so stays terminated.
    const auto writeWide = [&](std::u16string text, std::size_t units) {
        text.resize(units);
        for (const char16_t unit : text)
            out.write<char16_t>(unit);
    };
    writeWide(u"#vbindatablobupd", 17);
    writeWide(u"#swe", 5);
    // The two texts take 17 * 2 + 5 * 2 = 44 bytes, and these five words bring the header to 64,
    // where the data starts. The 6 bytes of "onetwo" put the table at 70, with 2 entries.
    for (const int word : {70, 64, 2, 0, 0})
        out.write<std::int32_t>(word);
    out.bytes("onetwo");
    // The offsets count from the start of the data: "one" at 0 and "two" at 3, both 3 bytes long.
    // An entry takes 4 + 2 + 60 + 4 + 4 = 74 bytes.
    for (const auto& [name, offset] : {std::pair{u"Köp", 0}, {u"B", 3}}) {
        out.zeros(4);
        out.write<std::int16_t>(9);
        writeWide(name, 30);
        out.write<std::int32_t>(offset);
        out.write<std::int32_t>(3);
    }
    return out.take();
}

TEST_F(Packages, ADamagedBlobUpdateStoresNothing) {
    // Start of the second entry: the table's offset plus one entry, 144.
    constexpr std::size_t second = 70 + 74;
    // Each case overwrites bytes without changing the length. Offset 32 is the terminator of the
    // first text, 36 the "s" of "#swe", 44, 48 and 52 the table offset, data offset and count. In
    // the second entry, 6 is the name, 66 the data offset and 70 the length.
    const struct {
        std::size_t offset;
        std::string bytes;
        BlobResult result;
    } cases[] = {
        {32, "x", BlobResult::NoMagic},
        {36, "f", BlobResult::UnknownLanguage},
        {44, "\xFF\xFF\xFF\xFF", BlobResult::BadTable},
        {52, "\xFF\xFF\xFF\xFF", BlobResult::BadTable},
        {second + 6, "\n", BlobResult::BadTable},
        {48, "\xFF\xFF\xFF\xFF", BlobResult::BadData},
        {second + 66, "\xFF\xFF\xFF\x7F", BlobResult::BadData},
        {second + 70, "\xFF\xFF\xFF\xFF", BlobResult::BadData},
    };
    QXDatabase& database = frame().context().database();
    for (const auto& [offset, bytes, result] : cases) {
        const std::string file = world.write("blob.upd", blobUpdate().replace(offset, bytes.size(), bytes));
        EXPECT_EQ(importBlobUpdate(file, database), result) << offset;
    }
    EXPECT_EQ(importBlobUpdate("missing.upd", database), BlobResult::CannotOpen);

    // SQLite's abs() raises an overflow error for the smallest 64-bit integer, so storing "B"
    // fails. The value is written as a subtraction because its digits alone do not fit an integer
    // literal.
    ASSERT_TRUE(
        database.database().run("CREATE TEMP TRIGGER full BEFORE INSERT ON BIN_DATA WHEN new.name = 'B' "
                                "BEGIN SELECT abs(-9223372036854775807 - 1); END"));
    EXPECT_EQ(importBlobUpdate(world.write("blob.upd", blobUpdate()), database), BlobResult::NotStored);
    // "Köp" comes before the failing "B", so it must have been taken back with it.
    EXPECT_FALSE(database.searchModel(9, "Köp"_1252));
}

TEST_F(Packages, UpdatesAreImportedAtTheStartAndThoseThatFailStay) {
    const std::string data = folders().data;
    // The null pointer ends the list of names.
    const char* functions[] = {function.c_str(), nullptr};
    FXError error{};
    ASSERT_TRUE(
        FXExport(ownLibrary.c_str(), functions, (data + "FUNC1.UPD").c_str(), FX_EXPORT_LISTED, &error));
    ASSERT_TRUE(library().exportPack("Trend", std::vector<std::string>{"Min"}, data + "pres.upd"));
    Guard& guard = frame().alarms().guard();
    guard.addLevel(SignalLevel{"ALFA", "", 159, 200, Time::now(), Time::now(), Time::date(2025, 1, 1)});
    const GuardLevel* levels[] = {guard.levelAt(0)};
    ASSERT_TRUE(Guard::writeLevels(data + "grdlvls.upd", levels));
    // Removed only after it was written through the pointer above; after the restart it can come
    // from nowhere but the file.
    guard.removeLevel(0);
    world.write(data + "blob1.upd", blobUpdate());
    world.write(data + "blob2.upd", "rubbish");
    world.write(data + "myfunc.upd", "rubbish");
    forgetOwnModel();
    world.takeMessages();

    start();
    EXPECT_THAT(world.takeMessages(), ElementsAre("Fel under import till databasen"));
    // Files that were imported are gone. blob2.upd failed and stays; myfunc.upd stays without a
    // message, since "func" inside a name does not make it an update.
    EXPECT_THAT(files::list(data, "*.upd"), ElementsAre("blob2.upd", "myfunc.upd"));
    EXPECT_TRUE(opens("Min"));
    EXPECT_TRUE(frame().alarms().guard().levelAt(0));
    // Taken from the frame as it is after the restart, like the guard above, not through a
    // reference from before it.
    QXDatabase& database = frame().context().database();
    ASSERT_TRUE(database.openModel(9, "Köp"_1252));
    EXPECT_EQ(database.getModel(), "one");
}

TEST_F(Packages, ADamagedUpdateIsAppliedOnceAndSetAside) {
    const std::string data = folders().data;
    const char* functions[] = {function.c_str(), nullptr};
    FXError error{};
    ASSERT_TRUE(
        FXExport(ownLibrary.c_str(), functions, (data + "func1.upd").c_str(), FX_EXPORT_LISTED, &error));
    const std::string package = world.read(data + "func1.upd");
    // A whole package followed by the first 30 bytes of another: the good part can be applied, the
    // rest cannot.
    world.write(data + "func1.upd", package + package.substr(0, 30));
    // The second export adds to the same file, so the pack holds two equal records.
    for (int copy = 0; copy < 2; ++copy)
        ASSERT_TRUE(library().exportPack("Trend", std::vector<std::string>{"Min"}, data + "pres1.upd"));
    const std::string pack = world.read(data + "pres1.upd");
    world.write(data + "pres1.upd", pack.substr(0, pack.size() - 10));
    // Whole records, but the second holds no presentation.
    const std::size_t secondRecord = 9 + (pack.size() - 9) / 2;
    world.write(data + "pres2.upd",
                pack.substr(0, secondRecord + 8) + std::string(pack.size() - secondRecord - 8, 'x'));
    forgetOwnModel();

    start();
    EXPECT_EQ(world.takeMessages().size(), 3U);
    // A partly applied update is renamed, so that the next start no longer finds it as an update.
    EXPECT_THAT(files::list(data, "*.bad"), ElementsAre("func1.upd.bad", "pres1.upd.bad", "pres2.upd.bad"));
    // Changes made after the import: applying func1 again would undo this edit, and applying a
    // pres file again would bring "Min" back.
    const std::string edited = source + "\r\n{ mine }";
    ASSERT_TRUE(saveFunctionText(FunctionUse(ownLibrary, function).handle(), edited, FunctionTextKind::Source,
                                 Feedback::Messages));
    EXPECT_TRUE(library().remove("Trend", "Min"));
    for (int restart = 0; restart < 3; ++restart) {
        start();
        EXPECT_EQ(loadFunctionTextByName(ownLibrary, function, FunctionTextKind::Source).text, edited);
        EXPECT_FALSE(library().loadPresentation("Trend", "Min"));
    }
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

}  // namespace
}  // namespace morvalen
