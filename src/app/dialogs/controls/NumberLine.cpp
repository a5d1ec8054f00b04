/*
 * Keeps a number and its text in step, in both directions. Typing arrives in textChanged, which
 * takes over the number only when typedValue accepts it. setValue, setRange and the steps go the
 * other way through showValue, which clamps the number and writes the text. So value_ can differ
 * from a text that is being typed, and acceptEntry refuses such a text.
 */
#include "app/dialogs/controls/NumberLine.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/host/Messages.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {

void NumberLine::setFormat(std::string_view format) {
    format_ = format;
    showValue();
}

bool NumberLine::acceptEntry() {
    if (validate())
        return true;
    // Without a range the refusal needs no words.
    if (const std::string note = rangeNote(); note.empty())
        beep();
    else
        showMessageText(note);
    takeFocus();
    return false;
}

bool NumberLine::keyDown(KeyCode key, char character) {
    if (isReadOnly() || (key != Key::Up && key != Key::Down))
        return VEditLine::keyDown(key, character);
    // The key counts as handled even when the step is refused at the end of the range.
    key == Key::Up ? stepUp() : stepDown();
    return true;
}

template <class Number>
NumberLineOf<Number>::NumberLineOf(ControlId id, VWindow* parent, std::string_view format, Range range,
                                   Number value, Number step)
    : NumberLine(format), value_(value), step_(step) {
    bindDialogItem(id, parent);
    // Comes last, since it clamps and shows the value: a range from 1 to 50 with the default value
    // 0 starts at 1.
    setRange(range.minimum, range.maximum);
}

template <class Number>
NumberLineOf<Number>::NumberLineOf(const VFrame& frame, VWindow* parent, std::string_view format, Range range,
                                   Number value, Number step)
    : NumberLine(format), value_(value), step_(step) {
    create(frame, parent, Style::Border);
    setRange(range.minimum, range.maximum);
}

template <class Number>
void NumberLineOf<Number>::setValue(Number value) {
    value_ = value;
    showValue();
}

template <class Number>
void NumberLineOf<Number>::setRange(Number minimum, Number maximum) {
    // std::clamp in showValue needs a minimum that is not above the maximum, so 10 to 5 becomes 10
    // to 10.
    range_ = {minimum, std::max(minimum, maximum)};
    showValue();
}

// The text is not read back, so the value keeps the digits that the format leaves out.
template <class Number>
void NumberLineOf<Number>::showValue() {
    // A NaN would pass through the clamp unchanged, as its comparisons are all false.
    if (std::isnan(value_))
        value_ = 0;
    if (checksRange_)
        value_ = std::clamp(value_, range_.minimum, range_.maximum);
    setTextQuietly(formatText(format_, value_));
    // The base class's version is named, because the override would parse the text: 2.34 shown
    // with "%.1f" would become 2.3.
    NumberLine::textChanged();
}

template <class Number>
void NumberLineOf<Number>::textChanged() {
    // In a range from 1 to 50, typing 60 sets 6 at the first digit and keeps 6 at the second,
    // while validate answers false.
    value_ = typedValue().value_or(value_);
    NumberLine::textChanged();
}

template <class Number>
std::string NumberLineOf<Number>::noteFor(Range range) {
    // The default range spans the whole type, so a bound that reaches it counts as open and is not
    // mentioned.
    constexpr Range all;
    if (range.minimum <= all.minimum && range.maximum >= all.maximum)
        return {};
    const auto shown = [](Number bound) {
        return std::is_integral_v<Number> ? formatText("%d", static_cast<int>(bound))
                                          : formatText("%g", static_cast<double>(bound));
    };
    if (range.maximum >= all.maximum)
        return formatText("Ange ett tal från %s och uppåt."_1252, shown(range.minimum));
    if (range.minimum <= all.minimum)
        return formatText("Ange ett tal till och med %s."_1252, shown(range.maximum));
    return formatText("Ange ett tal från %s till %s."_1252, shown(range.minimum), shown(range.maximum));
}

template <class Number>
bool NumberLineOf<Number>::allows(double number) const {
    // Holds without the range check too, since converting a number that Number cannot represent is
    // undefined.
    if (constexpr Range all; number < all.minimum || number > all.maximum)
        return false;
    // Compared as it will be kept: a typed 0.01 is within a range that begins at 0.01f.
    const auto kept = static_cast<Number>(number);
    return !checksRange_ || (kept >= range_.minimum && kept <= range_.maximum);
}

template <class Number>
std::optional<Number> NumberLineOf<Number>::typedValue() const {
    const std::string typed = replaceAll(getText(), ",", ".");
    std::optional<double> number = 0;  // an empty field counts as zero
    if (!trimmed(typed).empty())
        number = std::is_integral_v<Number> ? std::optional<double>(parseInt(typed)) : parseDouble(typed);
    // The zero of an empty field must be allowed as well, so an empty field is refused in a range
    // from 1 to 50.
    if (!number || !allows(*number))
        return std::nullopt;
    return static_cast<Number>(*number);
}

template <class Number>
bool NumberLineOf<Number>::stepBy(int direction) {
    // In double, a step past the largest 32-bit integer does not overflow and is refused below.
    double next = static_cast<double>(value_) + direction * static_cast<double>(step_);
    // Steps of a tenth must arrive at the end of the range, and at zero, in spite of their rounding.
    for (const double mark : {0.0, 1.0 * range_.minimum, 1.0 * range_.maximum}) {
        // With a step of 0.1 the tolerance is 0.00001, so 0.000002 becomes exactly 0.
        if (std::is_floating_point_v<Number> && std::abs(next - mark) < std::abs(step_) * 1e-4)
            next = mark;
    }
    if (step_ == 0 || !allows(next))
        return false;
    setValue(static_cast<Number>(next));
    return true;
}

// The member templates are defined in this file, so another number type needs its own line here
// and in the header.
template class NumberLineOf<std::int32_t>;
template class NumberLineOf<float>;

}  // namespace morvalen
