#include "foundation/ui/plainqt/FileDetails.h"

#include <gmock/gmock.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace morvalen {
namespace {

TEST(FileDetails, SizesAreWrittenAsAUserHereWritesThem) {
    const struct {
        std::int64_t bytes;
        const char16_t* shown;
    } cases[] = {
        {0, u"0 byte"},
        {52, u"52 byte"},
        {1'023, u"1\u00a0023 byte"},  // thousands apart with a hard space
        {1'234, u"1,2 kB"},
        {1'250'000, u"1,2 MB"},
        {3'000'000'000, u"2,8 GB"},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(ui::swedishFileSize(bytes), QString::fromUtf16(shown)) << bytes;
    EXPECT_EQ(ui::swedishFileTime(QDateTime(QDate(2026, 1, 5), QTime(9, 7, 30))), "2026-01-05 09:07");
}

TEST(FileDetails, KindsAreNamedInSwedishWithoutReadingTheFile) {
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("Kurser.txt"));
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {
        {"lista.txt", "Textdokument"},
        {"Rapport.PDF", "PDF-dokument"},
        {"kurs.prn", "PRN-fil"},  // a type that the desktop may not know
        {"README", "Fil"},
        {"Kurser.txt", "Mapp"},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(ui::swedishFileKind(QFileInfo(folder.filePath(name))), kind) << name;
    EXPECT_EQ(ui::swedishFileKind(QFileInfo("/")), "Enhet");
}

}  // namespace
}  // namespace morvalen
