// An edit line that holds a date. The Up and Down keys step it by a day.
#pragma once

#include "foundation/core/Time.h"
#include "foundation/ui/controls/VEditBox.h"

namespace morvalen {

class XTimeLine : public VEditLine {
public:
    V_CLASS(XTimeLine, VEditLine);

    static constexpr Time EarliestDate = Time::date(1950, 1, 1);
    static constexpr Time LatestDate = Time::date(2099, 12, 31);

    /// The field is empty at first.
    XTimeLine(ControlId id, VWindow* parent, Time minimum = EarliestDate, Time maximum = LatestDate);

    /// Whether a time of day is kept; otherwise values are cut to their dates.
    void setKeepTime(bool keep) { keepsTime_ = keep; }

    /// Brings the value into the range, shows it and remembers it. An invalid one empties the field.
    void setTime(Time time);
    /// What is typed, also outside the range; the remembered value when that is no date.
    [[nodiscard]] Time getTime() const;
    /// Whether the text is a date within the range.
    [[nodiscard]] bool validate() const;

    bool keyDown(KeyCode key, char character) override;

private:
    [[nodiscard]] Time typedTime() const;

    Time minimum_;
    Time maximum_;
    Time remembered_;
    bool keepsTime_ = false;
};

}  // namespace morvalen
