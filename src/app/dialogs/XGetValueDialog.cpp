/*
 * Asks the user for one value in a modal dialog: a text, number, time, list choice, set of flags
 * or file. Most prompts build a template, create the dialog, attach a control under `valueId` and
 * fill it, then run the dialog through `ask`. OK arrives at `endModal`, which can refuse it by the
 * test that `ask` stored. The answer is read from the control while it and the dialog still exist.
 * The file prompts use the system-style chooser instead and create no dialog of this class.
 */
#include "app/dialogs/XGetValueDialog.h"

#include <algorithm>
#include <deque>

#include "app/dialogs/DialogTexts.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "app/host/AppContext.h"
#include "base/DirectoryPath.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/IniFile.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr int FieldCharacters = 36;
constexpr int WidestList = 80;
constexpr int FewestListLines = 4;
constexpr int MostListLines = 12;
constexpr std::size_t FlagCount = 32;

dlg::Item fieldUnder(const Label& prompt) {
    using namespace dlg;
    Column column;
    if (!prompt.str().empty())
        column.add(label(prompt).literal());
    return column.add(editLine(XGetValueDialog::valueId).chars(FieldCharacters));
}

// Fits the list to its contents within limits. Twenty choices, the longest of 50 characters, give
// 54 characters and 12 lines; two short ones give 36 and 4.
dlg::Item sizedFor(const dlg::Item& list, XGetValueDialog::Texts choices) {
    int characters = FieldCharacters;
    for (const std::string& choice : choices)
        characters = std::max(characters, static_cast<int>(choice.size()) + 4);
    const int lines = std::clamp(static_cast<int>(choices.size()), FewestListLines, MostListLines);
    return list.chars(std::min(characters, WidestList)).lines(lines);
}

Label orElse(const Label& title, const Label& usual) {
    return title.str().empty() ? usual : title;
}

struct ExportFile {
    const char* key;  ///< of the last file chosen, or null where each export starts from the usual name
    const char* usualName;
    const char* filter;
    FileSelectKind use;  ///< packs of functions and presentations are added to, alarm levels replaced
};

constexpr std::string_view ExportSection = "ModLang";
constexpr const char* UpdateFilter = "Exportfiler (*.upd)|*.upd|Alla Filer (*.*)|*.*";
// Indexed by the number of an ExportKind, so the rows must stay in the order of that enum.
constexpr ExportFile ExportFiles[] = {
    {"ExportFunc", "func.upd", UpdateFilter, FileSelectKind::Extend},
    {"ExportPres", "pres.upd", UpdateFilter, FileSelectKind::Extend},
    {nullptr, "grdlvls.upd", UpdateFilter, FileSelectKind::Save},
};

}  // namespace

XGetValueDialog::XGetValueDialog(VWindow* owner, const Label& title, dlg::Item content,
                                 DialogTemplate::Sizing sizing)
    : VDialog(
          {orElse(title, Text::EnterValue), dlg::Column{std::move(content), dlg::okCancelButtons()}, sizing},
          owner) {}

// Field and test may refer to the caller's locals, since `endModal` uses them while the modal run
// lasts and the caller is still waiting here.
bool XGetValueDialog::ask(VControl& field, std::function<bool()> isValid) {
    field_ = &field;
    isValid_ = std::move(isValid);
    setFocusChild(field);
    return runModal();
}

// A refused OK beeps, returns the focus to the field and leaves the dialog open. Without a test
// the call goes straight to the base class.
void XGetValueDialog::endModal() {
    if (isValid_ && !isValid_()) {
        beep();
        field_->takeFocus();
        return;
    }
    VDialog::endModal();
}

// An emptied line still counts as an answer: the caller gets an empty string, and nothing only on
// cancel.
std::optional<std::string> XGetValueDialog::askText(VWindow* owner, const Label& prompt,
                                                    std::string_view value) {
    XGetValueDialog dialog(owner, {}, fieldUnder(prompt));
    VEditLine line(valueId, &dialog);
    line.setText(value);
    return dialog.ask(line) ? std::optional(line.getText()) : std::nullopt;
}

// The common body of `askLong` and `askFloat`; the number type selects the line class and its
// range through NumberLineOf. No test is passed to `ask`, so checking the input is left to the
// line.
template <class Number>
std::optional<Number> XGetValueDialog::askNumber(VWindow* owner, const Label& prompt, std::string_view format,
                                                 Number value, typename NumberLineOf<Number>::Range range) {
    // A range is told under the field, and again by the line when a number outside it is refused.
    const std::string note = NumberLineOf<Number>::noteFor(range);
    dlg::Item content = fieldUnder(prompt);
    if (!note.empty())
        content = dlg::Column{std::move(content), dlg::label(note).literal()};
    XGetValueDialog dialog(owner, {}, std::move(content));
    NumberLineOf<Number> line(valueId, &dialog, format, range, value);
    return dialog.ask(line) ? std::optional(line.value()) : std::nullopt;
}

std::optional<std::int32_t> XGetValueDialog::askLong(VWindow* owner, const Label& prompt, std::int32_t value,
                                                     IntLine::Range range) {
    return askNumber(owner, prompt, "%ld", value, range);
}

std::optional<float> XGetValueDialog::askFloat(VWindow* owner, const Label& prompt, float value,
                                               FloatLine::Range range) {
    return askNumber(owner, prompt, "%.6f", value, range);
}

std::optional<Time> XGetValueDialog::askTime(VWindow* owner, const Label& prompt, Time value) {
    XGetValueDialog dialog(owner, {}, fieldUnder(prompt));
    XTimeLine line(valueId, &dialog, Time::date(1, 1, 1), Time::date(9999, 12, 31));
    line.setKeepTime(true);
    line.setTime(value);
    if (!dialog.ask(line))
        return std::nullopt;
    // What cannot be read as a date is answered as no time, for the caller to say so and offer a retry.
    return line.validate() ? line.getTime() : Time();
}

std::optional<int> XGetValueDialog::askChoice(VWindow* owner, const Label& title, Texts choices,
                                              int preselected) {
    XGetValueDialog dialog(owner, title, sizedFor(dlg::listBox(valueId), choices), DialogTemplate::Resizable);
    VListBox list(valueId, &dialog);
    list.setItems(choices);
    // A preselection outside the list falls back to the first row.
    list.selectIndex(preselected >= 0 && preselected < list.count() ? preselected : 0);
    // Goes through `endModal`, so this way of answering meets the same test as OK.
    list.setCallbacks({}, [&] { dialog.endModal(); });
    // OK needs a selected row, which keeps a negative index from being returned as a choice.
    const bool chosen = dialog.ask(list, [&] { return list.selectedIndex() >= 0; });
    return chosen ? std::optional(list.selectedIndex()) : std::nullopt;
}

std::optional<std::vector<int>> XGetValueDialog::askFromList(VWindow* owner, const Label& title,
                                                             Texts choices, int preselected) {
    XGetValueDialog dialog(owner, title, sizedFor(dlg::multiListBox(valueId), choices),
                           DialogTemplate::Resizable);
    VMultiListBox list(valueId, &dialog);
    list.setItems(choices);
    // The default of -1 selects no row and only puts the caret on the first, so the user does not
    // start with an unintended choice.
    if (preselected >= 0 && preselected < list.count())
        list.selectIndex(preselected);
    else
        list.setCaretIndex(0);
    list.setCallbacks({}, [&] { dialog.endModal(); });
    // There is no test here: OK with no row selected answers an empty vector, which callers must
    // tell from the nothing of a cancel.
    return dialog.ask(list) ? std::optional(list.selectedIndexes()) : std::nullopt;
}

std::optional<std::uint32_t> XGetValueDialog::askFlags(VWindow* owner, const Label& title, Texts texts,
                                                       std::uint32_t flags) {
    // The cap also keeps the shifts below valid, as shifting a 32-bit value by 32 or more is
    // undefined.
    const auto count = static_cast<int>(std::min(texts.size(), FlagCount));
    dlg::Column column;
    for (int bit = 0; bit < count; ++bit)
        column.add(dlg::checkBox(valueId + bit, texts[bit]).chars(FieldCharacters));
    XGetValueDialog dialog(owner, title, column);

    // A deque never moves its elements when it grows at the end, so each check box keeps the
    // address it was built at.
    std::deque<VCheckBox> boxes;
    for (int bit = 0; bit < count; ++bit)
        boxes.emplace_back(valueId + bit, &dialog).setChecked((flags >> bit & 1) != 0);
    // Run directly and not through `ask`, as any combination of boxes is a valid answer and no
    // single field needs the focus.
    if (!dialog.runModal())
        return std::nullopt;
    // Only the shown bits change. With two texts and flags 0x105, clearing the first box and
    // checking the second gives 0x106; bits 2 and 8 are kept.
    for (int bit = 0; bit < count; ++bit)
        flags = boxes[bit].isChecked() ? flags | 1U << bit : flags & ~(1U << bit);
    return flags;
}

std::optional<std::string> XGetValueDialog::askObjectListFile(VWindow* owner, const Label& title,
                                                              std::string_view start, bool mayBeNew) {
    return VFileSelect::run(
        mayBeNew ? FileSelectKind::Save : FileSelectKind::Open, orElse(title, Text::EnterObjectList),
        path::join(directoryPath(DirectoryKind::Sets), start), text(Text::ObjectListFilter), owner);
}

std::optional<std::string> XGetValueDialog::askExportFile(VWindow* owner, ExportKind kind) {
    const ExportFile& file = ExportFiles[static_cast<int>(kind)];
    const IniFile& ini = appContext().ini();
    // A kind without a key never reads the settings and starts from its usual name each time.
    const std::string last =
        file.key ? ini.getString(ExportSection, file.key, file.usualName) : file.usualName;
    auto chosen =
        VFileSelect::run(file.use, "Ange exportfil",
                         path::join(directoryPath(DirectoryKind::Documents), last), file.filter, owner);
    // Only a confirmed choice is remembered, so cancelling keeps the earlier file as the next
    // starting point.
    if (chosen && file.key)
        ini.setString(ExportSection, file.key, *chosen);
    return chosen;
}

}  // namespace morvalen
