// What the portfolio program's forms share: texts of the chosen language, message boxes of the kinds the
// program asks, and the reading of typed numbers and dates.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Texts.h"
#include "platform/MessageSink.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Language.h"
#include "portfolio/program/core/PortfolioTexts.h"
#include "tools/common/print/PageWriter.h"
#include "tools/common/widgets/FormParts.h"

namespace morvalen::morport {

/// The one text table of a run, in the language that MORPORT.INI named at the start.
void SetLanguage(int id);
[[nodiscard]] const TLanguage& Lang();
/// Has the toolkit's own texts (the buttons of message boxes, the file and print dialogs) speak the table's
/// language, which it can in Swedish; in the other languages they stay in English.
void TranslateToolkit();

/// A text of the table, narrow.
[[nodiscard]] std::string Txt(const TextId& id);
/// The same as Qt shows it.
[[nodiscard]] QString Tr(const TextId& id);
/// A label's caption: the text and a colon.
[[nodiscard]] QString Colon(const TextId& id);
[[nodiscard]] QString Tr(std::string_view narrow);
[[nodiscard]] std::string Narrow(const QString& text);

/// The kinds of box the program shows.
enum class Box { Question, Information, Warning, YesNo, YesNoDefaultNo, YesNoCancel };
Answer MsgBox(std::string_view message, std::string_view caption, Box kind);
/// An information box with a text of the table as message and another as caption.
void Inform(const TextId& message, const TextId& caption);

/// The user's decimal separator, fixed for the run.
[[nodiscard]] char Separator();
/// "%.Nf" with the user's separator.
[[nodiscard]] std::string Fixed(double value, int decimals);
[[nodiscard]] QString QFixed(double value, int decimals);
/// A typed number with either separator, leading blanks allowed; nothing for an empty or bad field, or for
/// one beyond the bound of a field's number.
[[nodiscard]] std::optional<float> TypedNumber(const QLineEdit& edit);

/// Today as "yyyy-mm-dd".
[[nodiscard]] std::string TodayStr();
/// Today as the user's locale writes a short date. Where the user has no locale (the C locale, whose
/// month names are English), as the program writes its dates, "yyyy-mm-dd".
[[nodiscard]] QString ShortDateToday();

/// A label for a control, with its mnemonic leading to it.
[[nodiscard]] QLabel* BuddyLabel(const QString& caption, QWidget* buddy);

/// OK and Cancel captions of the table beside each other at the foot of a dialog.
struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};
[[nodiscard]] OkCancel AddButtons(QDialog& dialog, QLayout& layout, const TextId& okText,
                                  const TextId& cancelText);

/// The rate and currency instrument fields of a currency group, laid out in it; answers its choose button.
QPushButton* AddCurrencyFields(QWidget& group, QLineEdit& factor, QLineEdit& object);

/// The print dialog, then `print` on the chosen printer with the copies chosen.
void PrintOnChosenPrinter(QWidget* parent, const std::string& title,
                          const std::function<void(tools::PageWriter&, int copies)>& print,
                          tools::PageOrientation orientation = tools::PageOrientation::Portrait);

/// The face of the fixed-width lists.
[[nodiscard]] QFont ListFont();

}  // namespace morvalen::morport

namespace morvalen::morport {

/// Asks for a text file, and whether to replace one that exists, then writes the lines with CR LF; says so
/// when it could not. False when nothing was written.
bool SaveTextFile(QWidget* parent, const std::string& caption, const std::vector<std::string>& lines);

/// The print dialog, then the list on the chosen printer.
void PrintLines(QWidget* parent, const std::string& title, const std::string& heading,
                const std::vector<std::string>& lines,
                const std::function<void(tools::PageWriter&, int x, int y)>& after = {});

/// The title of a list's printout: the portfolio, the dialog's caption and today in the short form.
[[nodiscard]] std::string ListTitle(const std::string& portfolio, const QWidget& dialog);

/// A list box of fixed-width lines, in the face that keeps them aligned.
[[nodiscard]] QListWidget* LineList(int characters, int rows);
/// How far in from the list's left edge its lines begin: its frame and the margin of an item's text.
[[nodiscard]] int LineInset(const QListWidget& list);
/// A heading for the columns of such a list, placed above it at its left edge: in the plain face, indented
/// so that its text begins where the lines do.
[[nodiscard]] QLabel* ListHeading(const QListWidget& list);

}  // namespace morvalen::morport
