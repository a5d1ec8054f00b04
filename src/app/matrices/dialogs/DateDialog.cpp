// The dialog in which a table asks for a day.
#include "app/dialogs/controls/SpinButton.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

namespace {

enum Id : int { DateField = 20200, Steps };

DialogTemplate dateTemplate() {
    using namespace dlg;
    return {Text::DateCaption,
            Column{label(Text::ChooseDate), Row{editLine(DateField).chars(12), spinButton(Steps)}.tight(),
                   okCancelButtons()}};
}

bool isStepKey(KeyCode key) {
    const KeyCode plain = plainKey(key);
    return plain == Key::Up || plain == Key::Down || plain == Key::PadPlus || plain == Key::PadMinus;
}

// Stepping works on `date_`, while typed text is read only when the dialog ends. A step therefore
// starts from `date_` and replaces what was typed.
class DateDialog : public VDialog {
public:
    DateDialog(VWindow* owner, Time date) : VDialog(dateTemplate(), owner), date_(date) {
        showDate();
        setFocusChild(field_);
    }

    /// Up and the keypad's plus go a day forward, Down and minus a day back.
    bool keyDown(KeyCode key, char character) override {
        // Stepping keys are dealt with here and not handed back to the field, so the field can
        // forward them without the two calling each other in a circle.
        if (!isStepKey(key))
            return VDialog::keyDown(key, character);
        const KeyCode plain = plainKey(key);
        step(plain == Key::Up || plain == Key::PadPlus ? 1 : -1);
        return true;
    }

    // The text is read before the base class ends the dialog. A valid date is kept as it was
    // typed, not reformatted; with any other text `result_` is left alone and the field shows
    // `date_` again.
    void endModal() override {
        const std::string typed = field_.getText();
        if (Time::parse(typed).isValid())
            result_ = typed;
        else
            showDate();
        VDialog::endModal();
    }

    [[nodiscard]] const std::optional<std::string>& result() const { return result_; }

private:
    /// Passes the stepping keys to the dialog; the others edit.
    class Field : public VEditLine {
    public:
        Field(ControlId id, DateDialog& dialog) : VEditLine(id, &dialog), dialog_(dialog) {}
        bool keyDown(KeyCode key, char character) override {
            // The focus is in this field, so without forwarding the stepping keys would be handled
            // as editing.
            return isStepKey(key) ? dialog_.keyDown(key, character) : VEditLine::keyDown(key, character);
        }

    private:
        DateDialog& dialog_;
    };

    void step(int days) {
        // subtract() is given a positive count, so a step of -1 takes away 1 day.
        date_ = days > 0 ? date_.add(TimeUnit::Days, days) : date_.subtract(TimeUnit::Days, -days);
        showDate();
        // Typing can go on in the field after a step made with the spin button.
        field_.takeFocus();
    }
    void showDate() { field_.setText(date_.formatDate()); }

    Time date_;
    std::optional<std::string> result_;
    Field field_{DateField, *this};
    SpinButton steps_{
        Steps, this, [this](SpinButton::Direction direction) { step(direction == SpinButton::Up ? 1 : -1); }};
};

}  // namespace

// The outcome rests on `result_` alone, not on what runModal() returns: it is empty unless
// endModal() found a valid date.
std::optional<std::string> runDateDialog(VWindow* owner, Time date) {
    DateDialog dialog(owner, date);
    dialog.runModal();
    return dialog.result();
}

}  // namespace morvalen
