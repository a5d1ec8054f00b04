/*
 * Translates keys between Qt's codes and the library's, both ways from one table of runs. Each
 * direction takes the first run that holds the key, so the order of the rows decides wherever two
 * of them overlap. Modifiers go through a table of their own. On the way from Qt, a key that no
 * run holds is tried by its scan code, and 0 means that it is unknown.
 */
#include "foundation/ui/native/KeyEvents.h"

#include "platform/CodePage.h"

namespace morvalen::ui {
namespace {

/// `count` keys that are consecutive on both sides.
struct KeyRun {
    int qt;
    KeyCode ours;
    int count = 1;
    bool onKeypad = false;
};

// The keypad's rows come first: a 5 struck there also fits the plain digits, which would otherwise
// take it. Keypad keys without such a row, like Enter, fall through to the plain ones. On the way
// back PadDecimal gives the comma, whose row precedes the period's.
constexpr KeyRun keyRuns[] = {
    {Qt::Key_0, Key::Pad0, 10, true},
    {Qt::Key_Asterisk, Key::PadMultiply, 1, true},
    {Qt::Key_Plus, Key::PadPlus, 1, true},
    {Qt::Key_Minus, Key::PadMinus, 1, true},
    {Qt::Key_Slash, Key::PadDivide, 1, true},
    {Qt::Key_Comma, Key::PadDecimal, 1, true},
    {Qt::Key_Period, Key::PadDecimal, 1, true},
    {Qt::Key_A, 'A', 26},
    {Qt::Key_0, '0', 10},
    {Qt::Key_F1, Key::F1, 12},
    {Qt::Key_Left, Key::Left, 4},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Clear, Key::Clear},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Shift, Key::ShiftKey},
    {Qt::Key_Control, Key::CtrlKey},
    {Qt::Key_Alt, Key::AltKey},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_CapsLock, Key::CapsLockKey},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp, 2},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Menu, Key::ContextMenu},
    {Qt::Key_Plus, Key::Plus},
    {Qt::Key_Comma, Key::Comma},
    {Qt::Key_Minus, Key::Minus},
    {Qt::Key_Period, Key::Period},
};

constexpr std::pair<Qt::KeyboardModifier, KeyCode> modifierPairs[] = {
    {Qt::ShiftModifier, Key::Shift}, {Qt::ControlModifier, Key::Ctrl}, {Qt::AltModifier, Key::Alt}};

/// Qt names a shifted digit by the sign that it types; the key's place in the top row tells the digit.
KeyCode digitAt(quint32 scanCode) {
    constexpr quint32 firstPlace = 10;
    constexpr std::string_view row = "1234567890";
    // The subtraction is unsigned, so a code below 10 wraps to a huge number and fails the same
    // test as one above 19. Code 11 gives '2', 19 gives '0'.
    return scanCode - firstPlace < row.size() ? row[scanCode - firstPlace] : 0;
}

}  // namespace

KeyCode keyOf(const QKeyEvent& event) {
    const bool onKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // A key keeps its distance from the start of its run: F3 lies 2 past Key_F1 and gives Key::F1
    // + 2.
    for (const KeyRun& run : keyRuns)
        if (event.key() >= run.qt && event.key() < run.qt + run.count && (onKeypad || !run.onKeypad))
            return run.ours + event.key() - run.qt;
    return digitAt(event.nativeScanCode());
}

char characterOf(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backtab)
        return '\t';
    // Delete can come with a control character as its text, which must not count as typed.
    if (event.text().isEmpty() || event.key() == Qt::Key_Delete)
        return 0;
    return codepage::fromUnicode(event.text().front().unicode()).value_or(0);
}

KeyCode modifierBits(Qt::KeyboardModifiers modifiers) {
    KeyCode bits = 0;
    for (const auto& [qt, ours] : modifierPairs)
        if (modifiers.testFlag(qt))
            bits |= ours;
    return bits;
}

QKeyCombination toQtKey(KeyCode code) {
    Qt::KeyboardModifiers modifiers;
    for (const auto& [qt, ours] : modifierPairs)
        modifiers.setFlag(qt, (code & ours) != 0);
    const KeyCode key = plainKey(code);
    // The table would find Key_Tab first, but Qt reports Tab with Shift as Backtab.
    if (key == Key::Tab && (code & Key::Shift))
        return QKeyCombination(modifiers, Qt::Key_Backtab);
    for (const KeyRun& run : keyRuns)
        if (key >= run.ours && key < run.ours + run.count)
            return QKeyCombination(modifiers.setFlag(Qt::KeypadModifier, run.onKeypad),
                                   Qt::Key(run.qt + key - run.ours));
    return QKeyCombination(modifiers, Qt::Key_unknown);
}

}  // namespace morvalen::ui
