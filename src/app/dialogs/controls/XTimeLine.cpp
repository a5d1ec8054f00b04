/*
 * Holds a date as text, with remembered_ as the fallback for a text that is no date. setTime
 * writes both, while typing changes only the text, which getTime and validate parse anew at each
 * call.
 */
#include "app/dialogs/controls/XTimeLine.h"

#include <algorithm>

#include "platform/Strings.h"

namespace morvalen {

XTimeLine::XTimeLine(ControlId id, VWindow* parent, Time minimum, Time maximum)
    : VEditLine(id, parent), minimum_(minimum), maximum_(std::max(minimum, maximum)) {}

void XTimeLine::setTime(Time time) {
    // An undefined time is not clamped, as that could turn it into a date.
    if (!time.isUndefined())
        time = std::clamp(time, minimum_, maximum_);
    remembered_ = keepsTime_ ? time : time.dateOnly();
    setText(remembered_.isValid() ? remembered_.format() : std::string());
}

Time XTimeLine::typedTime() const {
    const Time typed = Time::parse(trimmed(getText()));
    return keepsTime_ ? typed : typed.dateOnly();
}

Time XTimeLine::getTime() const {
    const Time typed = typedTime();
    return typed.isValid() ? typed : remembered_;
}

bool XTimeLine::validate() const {
    const Time typed = typedTime();
    return typed.isValid() && typed >= minimum_ && typed <= maximum_;
}

bool XTimeLine::keyDown(KeyCode key, char character) {
    if (isReadOnly() || (key != Key::Up && key != Key::Down))
        return VEditLine::keyDown(key, character);
    // Going through setTime stops the steps at the range: Up on the latest date leaves it there.
    if (const Time time = getTime(); time.isValid())
        setTime(time.add(TimeUnit::Days, key == Key::Up ? 1 : -1));
    return true;
}

}  // namespace morvalen
