// Edit lines that hold a number within a range. The Up and Down keys step it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "foundation/ui/controls/VEditBox.h"

namespace morvalen {

/// What is typed becomes the value only while it is a number within the range; `validate` tells whether it
/// is. The change callback runs after every change of the text. A decimal comma counts as a point.
class NumberLine : public VEditLine {
public:
    V_CLASS(NumberLine, VEditLine);

    /// A printf format for the value.
    void setFormat(std::string_view format);
    /// When off, any number is taken.
    void setRangeCheck(bool on) { checksRange_ = on; }

    virtual void showValue() = 0;
    /// False, with nothing changed, when the step is 0 or would leave the range.
    virtual bool stepDown() = 0;
    virtual bool stepUp() = 0;
    [[nodiscard]] virtual bool validate() const = 0;
    /// "Ange ett tal från 1 till 50.", or nothing when any number may be typed.
    [[nodiscard]] virtual std::string rangeNote() const = 0;

    /// A text that is not a number within the range is refused with the range, so that OK never takes a
    /// value other than the one shown.
    [[nodiscard]] bool acceptEntry() override;
    bool keyDown(KeyCode key, char character) override;

protected:
    explicit NumberLine(std::string_view format) : format_(format) {}

    std::string format_;
    bool checksRange_ = true;
};

template <class Number>
class NumberLineOf : public NumberLine {
public:
    /// A maximum below the minimum is raised to it.
    struct Range {
        Number minimum = std::numeric_limits<Number>::lowest();
        Number maximum = std::numeric_limits<Number>::max();
    };

    NumberLineOf(ControlId id, VWindow* parent, std::string_view format, Range range = {}, Number value = 0,
                 Number step = 1);
    NumberLineOf(const VFrame& frame, VWindow* parent, std::string_view format, Range range = {},
                 Number value = 0, Number step = 1);

    [[nodiscard]] Number value() const { return value_; }
    [[nodiscard]] Range range() const { return range_; }
    /// Both bring the value into the range and show it.
    void setValue(Number value);
    void setRange(Number minimum, Number maximum);
    void setStep(Number step) { step_ = step; }

    void showValue() override;
    bool stepDown() override { return stepBy(-1); }
    bool stepUp() override { return stepBy(1); }
    [[nodiscard]] bool validate() const override { return typedValue().has_value(); }
    [[nodiscard]] std::string rangeNote() const override { return checksRange_ ? noteFor(range_) : ""; }
    /// The note of a line with that range.
    [[nodiscard]] static std::string noteFor(Range range);

protected:
    void textChanged() override;

private:
    [[nodiscard]] bool allows(double number) const;
    [[nodiscard]] std::optional<Number> typedValue() const;
    bool stepBy(int direction);

    Range range_;
    Number value_ = 0;
    Number step_ = 1;
};

extern template class NumberLineOf<std::int32_t>;
extern template class NumberLineOf<float>;

using IntLine = NumberLineOf<std::int32_t>;
using LongLine = IntLine;
using FloatLine = NumberLineOf<float>;

}  // namespace morvalen
