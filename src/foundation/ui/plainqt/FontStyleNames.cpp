#include "foundation/ui/plainqt/FontStyleNames.h"

#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QStyledItemDelegate>

#include <algorithm>
#include <string_view>

namespace morvalen::ui {
namespace {

struct StyleWord {
    std::u16string_view english;
    std::u16string_view swedish;
};

/// The words of the style names that fonts use, in any case, with and without a space inside.
constexpr StyleWord styleWords[] = {
    {u"regular", u"Normal"},
    {u"roman", u"Normal"},
    {u"book", u"Normal"},
    {u"normal", u"Normal"},
    {u"plain", u"Normal"},
    {u"bold", u"Fet"},
    {u"italic", u"Kursiv"},
    {u"oblique", u"Lutande"},
    {u"light", u"Tunn"},
    {u"extralight", u"Extra tunn"},
    {u"ultralight", u"Extra tunn"},
    {u"thin", u"Hårfin"},
    {u"medium", u"Medel"},
    {u"semibold", u"Halvfet"},
    {u"demibold", u"Halvfet"},
    {u"demi", u"Halvfet"},
    {u"extrabold", u"Extra fet"},
    {u"ultrabold", u"Extra fet"},
    {u"heavy", u"Extra fet"},
    {u"black", u"Svart"},
    {u"condensed", u"Smal"},
    {u"narrow", u"Smal"},
    {u"semicondensed", u"Halvsmal"},
    {u"expanded", u"Bred"},
    {u"extended", u"Bred"},
};

/// Words that may stand apart in a name and mean one word together ("Extra Light", "Semi Bold").
constexpr std::u16string_view prefixes[] = {u"extra", u"ultra", u"semi", u"demi"};

std::u16string_view swedishWord(const QString& word) {
    const QString folded = word.toLower();
    for (const auto& [english, swedish] : styleWords)
        if (QStringView(english) == folded)
            return swedish;
    return {};
}

class SwedishStyleNames : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& /*locale*/) const override {
        return swedishFontStyle(value.toString());
    }
};

}  // namespace

QString swedishFontStyle(const QString& style) {
    const QStringList words = style.split(' ', Qt::SkipEmptyParts);
    QStringList shown;
    for (qsizetype at = 0; at < words.size(); ++at) {
        QString word = words[at];
        const bool joins = at + 1 < words.size() &&
                           std::ranges::any_of(prefixes,
                                               [&](std::u16string_view prefix) {
                                                   return QStringView(prefix) == word.toLower();
                                               }) &&
                           !swedishWord(word + words[at + 1]).empty();
        if (joins)
            word += words[++at];
        const std::u16string_view swedish = swedishWord(word);
        shown << (swedish.empty() ? word : QString::fromUtf16(swedish.data(), swedish.size()));
    }
    // "Normal" only stands alone: "Book Oblique" is just oblique.
    if (std::ranges::any_of(shown, [](const QString& word) { return word != u"Normal"; }))
        shown.removeAll(QStringLiteral("Normal"));
    // After the first word, a Swedish word is written in small letters; a name such as "SC" keeps its own.
    for (qsizetype at = 1; at < shown.size(); ++at)
        if (shown[at].size() > 1 && shown[at][1].isLower())
            shown[at][0] = shown[at][0].toLower();
    return shown.join(' ');
}

void showFontStylesInSwedish(QFontDialog& dialog) {
    // The dialog's lists and lines are, in this order: family, style, size (and the sample's line).
    const QList<QListView*> lists = dialog.findChildren<QListView*>();
    const QList<QLineEdit*> lines = dialog.findChildren<QLineEdit*>();
    if (lists.size() < 2 || lines.size() < 2)
        return;
    lists[1]->setItemDelegate(new SwedishStyleNames(lists[1]));
    QLineEdit* styleLine = lines[1];
    const auto rename = [styleLine](const QString& style) {
        if (const QString swedish = swedishFontStyle(style); swedish != style)
            styleLine->setText(swedish);
    };
    QObject::connect(styleLine, &QLineEdit::textChanged, styleLine, rename);
    rename(styleLine->text());
}

}  // namespace morvalen::ui
