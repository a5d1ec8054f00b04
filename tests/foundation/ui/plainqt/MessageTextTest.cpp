/*
 * Checks that blanks before a closing mark become hard spaces (U+00A0), so that no line break can
 * part the mark from its word. One test wraps whole messages at many widths and looks at the last
 * line; the other settles which blanks are changed and which stay.
 */
#include "foundation/ui/plainqt/MessageText.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTextLayout>

#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

/// The lines of the text wrapped at word boundaries to the width, as a message box's label wraps it.
QStringList linesAt(const QString& text, int width) {
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line breaks, so it must be set before the line's start and
        // length are read.
        line.setLineWidth(width);
        // Trimming takes hard spaces too, so a mark left alone counts as one character even with a
        // blank before it.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

TEST(MessageText, NeverLeavesAClosingMarkAloneOnTheLastLine) {
    test::widgetsApplication();
    for (const QString& text : {QStringLiteral("Vill du ta bort objektlistan ''Banker och finansbolag'' ?"),
                                QStringLiteral("Namnet på objektlistan innehåller ett felaktigt tecken !")}) {
        const QString shown = ui::messageText(text);
        // Turning the hard spaces back must give the original, so nothing but blanks has changed.
        EXPECT_EQ(QString(shown).replace(QChar(0x00A0), u' '), text);
        const int whole = QFontMetrics(QApplication::font()).horizontalAdvance(text);
        // Going down one pixel at a time from the full width passes the widths where just the mark
        // no longer fits, which is where an ordinary blank would let it drop alone.
        for (int width = whole; width > whole / 2; --width) {
            const QStringList lines = linesAt(shown, width);
            ASSERT_GT(lines.back().size(), 1) << text.toStdString() << " at " << width;
        }
    }
}

TEST(MessageText, LeavesOtherBlanksAndMarksAsTheyAre) {
    // A mark at the very start has no word to be held to, and the blank after it stays ordinary.
    EXPECT_EQ(ui::messageText("? Ja eller nej"), "? Ja eller nej");
    EXPECT_EQ(ui::messageText("Klart.  Stäng"), "Klart.  Stäng");
    // Every blank in the run before the mark turns hard; one left ordinary would still allow a
    // break.
    EXPECT_EQ(ui::messageText("a  ?b"), QString("a\u00A0\u00A0?b"));
}

}  // namespace
}  // namespace morvalen
