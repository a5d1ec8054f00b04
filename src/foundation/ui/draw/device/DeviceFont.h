// A font as it comes out on a device of some resolution. Private to the window library.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <string_view>

#include "foundation/ui/draw/VFont.h"

namespace morvalen::ui {

class DeviceFont {
public:
    /// Each font is made once for a resolution, and kept.
    [[nodiscard]] static const DeviceFont& of(const VFont& font, int dotsPerInch);

    [[nodiscard]] const QFont& qtFont() const { return font_; }
    [[nodiscard]] const TextMetrics& metrics() const { return metrics_; }
    [[nodiscard]] VSize extent(std::string_view text) const;

private:
    explicit DeviceFont(const QFont& font);

    QFont font_;
    QFontMetrics measure_;
    TextMetrics metrics_;
};

}  // namespace morvalen::ui
