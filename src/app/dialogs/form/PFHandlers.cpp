/*
 * Supplies the controls and handlers for the rows of a parameter form, chosen by the word in a
 * row's "Type". The table entryKinds pairs each word with two functions: one describes the
 * controls for the dialog template, the other makes the handler that binds to them by the same
 * ids. The form uses the first while the template is built and the second once the dialog is being
 * constructed. Editing changes the handler's value_, and the blocks follow when the form calls
 * write(); the nested form of a sub-block row does its own writing.
 */
#include "app/dialogs/form/PFHandlers.h"

#include <algorithm>
#include <limits>

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/dialogs/form/FormTexts.h"
#include "app/dialogs/form/PBlockForm.h"
#include "app/dialogs/styles/XSpecButton.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "foundation/ui/controls/VListBox.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr int entryCharacters = 24;

/// A text, a number or a date. What is typed becomes the value when the field is left, if it is one.
class PFEditEntryHandler : public ZEntryHandler {
public:
    PFEditEntryHandler(ParameterBlock& row, int index, PBlockForm& form)
        : ZEntryHandler(row, index, form), field_(PBlockForm::entryId(index), form, *this) {}

    static dlg::Item item(int index) {
        return dlg::editLine(PBlockForm::entryId(index)).chars(entryCharacters);
    }

    bool check() override {
        // Typed text is taken even when the entry is switched off. If it is unusable there, the
        // entry still passes, and value_ keeps the last usable text, which is what write() will
        // store.
        if (takeTyped() || !isOn())
            return true;
        showMessageText(row_.textOr("Name") + ": " + requirement());
        field_.takeFocus();
        return false;
    }

    void takeFocus() override { field_.takeFocus(); }

private:
    struct Field : VEditLine {
        Field(ControlId id, VWindow& form, PFEditEntryHandler& owner) : VEditLine(id, &form), entry(owner) {}
        bool lostFocus() override {
            // Leaving the field shows no message. Unusable text just turns red, and the user is
            // told by check() on OK or Save.
            entry.takeTyped();
            return false;
        }
        PFEditEntryHandler& entry;
    };

    void showValue() override {
        // The stored form can differ from what was typed: "1,5" in a FLOAT row is shown again as
        // "1.5". The colour is reset in either case, which clears the red of an earlier refusal.
        if (field_.getText() != value_)
            field_.setText(value_);
        field_.setTextColor(systemColour(SystemColour::WindowText));
    }

    bool takeTyped() {
        const std::string typed = field_.getText();
        // Text equal to value_ is accepted without being examined, so a value that came with the
        // row passes as long as nobody edits it, even outside its limits.
        const std::optional<std::string> value = typed == value_ ? typed : valueOf(typed);
        if (value)
            setValue(*value);
        else
            field_.setTextColor(colours::Red);
        return value.has_value();
    }

    /// The text as it is stored.
    [[nodiscard]] std::optional<std::string> valueOf(const std::string& typed) const {
        if (type_ == ValueType::String)
            return typed;
        if (type_ == ValueType::Time) {
            // A date is stored in the format that Time::format() gives, however it was typed.
            const Time time = Time::parse(trimmed(typed));
            return time.isValid() ? std::optional(time.format()) : std::nullopt;
        }
        // Both comma and point work as the decimal sign: " 2,5 " becomes "2.5", and that text is
        // what gets stored.
        const std::string digits = replaceAll(trimmed(typed), ",", ".");
        const std::optional<double> number = parseDouble(digits);
        // The model takes these numbers as float, so a row without limits is still bounded by what
        // a float can hold: 1e39 is refused.
        constexpr double largest = std::numeric_limits<float>::max();
        const bool fits = number && (type_ == ValueType::Float || parseInt(digits)) &&
                          *number >= limit("LowLimit").value_or(-largest) &&
                          *number <= limit("HiLimit").value_or(largest);
        return fits ? std::optional(digits) : std::nullopt;
    }

    /// Rows spell their limits as texts or as numbers.
    [[nodiscard]] std::optional<double> limit(std::string_view name) const {
        const ParameterBlock::Node* node = row_.findNode(name);
        if (!node)
            return std::nullopt;
        // A limit text that is not a number yields nothing, and the row then counts as having no
        // such limit.
        if (const auto text = node->asText())
            return parseDouble(*text);
        const std::optional<float> number = node->asFloat();
        // Going through the shortest text avoids the error of widening a float. A limit of 0.1
        // would widen to about 0.1000000015, and a typed 0.1 would fall below it; by way of "0.1"
        // the two are equal.
        return number ? parseDouble(formatShortest(*number)) : std::nullopt;
    }

    [[nodiscard]] std::string requirement() const {
        if (type_ == ValueType::Time)
            return std::string("Ange ett datum (åååå-mm-dd)."_1252);
        // An INT row with the limits 1 and 250 gives "Ange ett heltal, lägst 1, högst 250." A
        // STRING row accepts any text and never gets here.
        std::string wanted = type_ == ValueType::Int ? "Ange ett heltal" : "Ange ett tal";
        if (const auto low = limit("LowLimit"))
            wanted += formatText(", lägst %.10g"_1252, *low);
        if (const auto high = limit("HiLimit"))
            wanted += formatText(", högst %.10g"_1252, *high);
        return wanted + '.';
    }

    Field field_;
};

/// An instrument or an object list, which a double click or the button beside it exchanges.
class PFListEntryHandler : public ZEntryHandler {
public:
    PFListEntryHandler(ParameterBlock& row, int index, PBlockForm& form, bool isSet)
        : ZEntryHandler(row, index, form),
          isSet_(isSet),
          field_(PBlockForm::entryId(index), form, *this),
          browse_(PBlockForm::browseId(index), &form, [this] { choose(); }) {}

    static dlg::Item item(int index) {
        // The field is read-only because its text is not the value, so typing could not be turned
        // back into one. New values come from choose().
        return dlg::Row{PFEditEntryHandler::item(index).readOnly(),
                        dlg::pushButton(PBlockForm::browseId(index), "...").chars(2).fixedWidth()};
    }

private:
    struct Field : VEditLine {
        Field(ControlId id, VWindow& form, PFListEntryHandler& owner) : VEditLine(id, &form), entry(owner) {}
        bool leftDoubleClick(int /*x*/, int /*y*/) override {
            entry.choose();
            return true;
        }
        PFListEntryHandler& entry;
    };

    void showValue() override {
        // A list is stored as a path but shown by its file name, and an instrument by what
        // getObjectNameOrCode() gives for its code. value_ must therefore never be read back from
        // the field.
        field_.setText(isSet_ ? std::string(path::fileName(value_)) : getObjectNameOrCode(value_));
    }

    void choose() {
        const auto chosen = isSet_ ? chooseSet() : GetVpr::chooseObject(&form_, {.initial = value_});
        // A cancelled or empty choice leaves the value as it was.
        if (chosen && !chosen->empty())
            setValue(*chosen);
    }

    /// A list that the model writes need not exist yet.
    [[nodiscard]] std::optional<std::string> chooseSet() const {
        return XGetValueDialog::askObjectListFile(&form_, {}, value_, row_.intOr("OutSet") != 0);
    }

    const bool isSet_;
    Field field_;
    VPushButton browse_;
};

class PFDropDownListEntryHandler : public ZEntryHandler {
public:
    PFDropDownListEntryHandler(ParameterBlock& row, int index, PBlockForm& form)
        : ZEntryHandler(row, index, form), list_(PBlockForm::entryId(index), &form) {
        // The list is filled in the constructor because showValue() looks the value up among these
        // texts as soon as the handler has been made. Nodes that are not texts are skipped, and
        // without "Alternatives" the list stays empty.
        if (const ParameterBlock* alternatives = row.block("Alternatives"))
            for (const ParameterBlock::Node& node : *alternatives)
                if (const auto text = node.asText())
                    list_.addText(*text);
        list_.setCallbacks([this] { value_ = list_.selectedText(); });
    }

    static dlg::Item item(int index) {
        return dlg::dropDownList(PBlockForm::entryId(index)).chars(entryCharacters);
    }

private:
    void showValue() override { list_.selectIndex(list_.findExact(value_)); }

    VComboBox list_;
};

/// A colour or a line type, as a decimal number.
class PFSpecBtnEntryHandler : public ZEntryHandler {
public:
    // valueTypeOf() counts the type words of these rows as text, so the model receives the number
    // as decimal text and not as an integer.
    PFSpecBtnEntryHandler(ParameterBlock& row, int index, PBlockForm& form, XSpecButton::Kind kind)
        : ZEntryHandler(row, index, form), button_(PBlockForm::entryId(index), &form, kind) {
        button_.setCallback([this] {
            // When choose() answers false, value_ keeps the earlier number.
            if (button_.choose())
                value_ = std::to_string(button_.value());
        });
    }

    static dlg::Item item(int index) { return dlg::specButton(PBlockForm::entryId(index)); }

private:
    void showValue() override { button_.setValue(leadingInt(value_)); }

    XSpecButton button_;
};

/// A button that opens a form of its own.
class PFSubBlockHandler : public ZEntryHandler {
public:
    PFSubBlockHandler(ParameterBlock& row, int index, PBlockForm& form)
        : ZEntryHandler(row, index, form), button_(PBlockForm::entryId(index), &form, [this] { open(); }) {}

    static dlg::Item item(int index) {
        return dlg::pushButton(PBlockForm::entryId(index), Text::FormSettings);
    }

private:
    void open() {
        // A row without a "Sub Block" has a button that does nothing. The nested form writes its
        // own rows, so this row's value_ is not touched.
        if (ParameterBlock* nested = row_.block("Sub Block"))
            form_.runNested(*nested, row_.textOr("Name"));
    }

    VPushButton button_;
};

// `item` runs before the dialog exists and can use nothing but the index. `make` runs when the
// controls can be bound, and must use the same ids.
struct EntryKind {
    std::string_view word;
    dlg::Item (*item)(int index);
    std::unique_ptr<ZEntryHandler> (*make)(ParameterBlock& row, int index, PBlockForm& form);
};

// The variant values become the last constructor arguments: entryKind<PFListEntryHandler, true>
// makes a PFListEntryHandler with isSet true. As template arguments they need no capture, so the
// lambda still converts to a plain function pointer.
template <class Handler, auto... variant>
constexpr EntryKind entryKind(std::string_view word) {
    return {word, &Handler::item,
            [](ParameterBlock& row, int index, PBlockForm& form) -> std::unique_ptr<ZEntryHandler> {
                return std::make_unique<Handler>(row, index, form, variant...);
            }};
}

// The first four words share one handler and differ by what valueTypeOf() makes of them, so a new
// kind of number needs an entry there as well. Without one it would be accepted and written as
// text.
constexpr EntryKind entryKinds[] = {
    entryKind<PFEditEntryHandler>("STRING"),
    entryKind<PFEditEntryHandler>("INT"),
    entryKind<PFEditEntryHandler>("FLOAT"),
    entryKind<PFEditEntryHandler>("TIME"),
    entryKind<PFListEntryHandler, false>("ICODE"),
    entryKind<PFListEntryHandler, true>("SET"),
    entryKind<PFDropDownListEntryHandler>("DDLIST"),
    entryKind<PFSubBlockHandler>("SUBBLOCK"),
    entryKind<PFSpecBtnEntryHandler, XSpecButton::Kind::Colour>("colour"),
    entryKind<PFSpecBtnEntryHandler, XSpecButton::Kind::LineType>("LineType"),
};

const EntryKind* entryKindOf(const ParameterBlock& row) {
    const std::string type = row.textOr("Type");
    // Case is ignored, so "Colour" and "COLOUR" find the same entry.
    const auto* found =
        std::ranges::find_if(entryKinds, [&](const EntryKind& kind) { return equalNoCase(kind.word, type); });
    return found == std::end(entryKinds) ? nullptr : found;
}

}  // namespace

dlg::Item entryItem(const ParameterBlock& row, int index) {
    const EntryKind* kind = entryKindOf(row);
    return kind ? kind->item(index) : dlg::nothing();
}

std::unique_ptr<ZEntryHandler> makeEntryHandler(ParameterBlock& row, int index, PBlockForm& form) {
    const EntryKind* kind = entryKindOf(row);
    // A row of an unknown type still gets a plain handler. Its check box works, and write() treats
    // its value like that of other rows.
    auto entry = kind ? kind->make(row, index, form) : std::make_unique<ZEntryHandler>(row, index, form);
    // Showing the value waits until here because a base class constructor cannot reach the
    // showValue() of the derived class.
    entry->refresh();
    return entry;
}

}  // namespace morvalen
