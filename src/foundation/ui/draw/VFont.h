// A font by its stored description. It is a value: a port or a control keeps a copy.
#pragma once

#include <string>
#include <string_view>

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

/// A font's measures on some device, in that device's pixels.
struct TextMetrics {
    int height = 0;  ///< ascent and descent
    int ascent = 0;
    int descent = 0;
    int leading = 0;  ///< the room between two lines
    int averageWidth = 0;
    int maximumWidth = 0;
};

class VFont {
public:
    /// The font of menus and dialogs.
    VFont();
    VFont(std::string_view faceName, int pointSize, bool bold = false, bool italic = false,
          bool underline = false, bool strikeOut = false);

    /// The name as it was given. The face that is drawn is the nearest one that is installed.
    [[nodiscard]] const std::string& faceName() const { return faceName_; }
    [[nodiscard]] int getPointSize() const { return pointSize_; }
    [[nodiscard]] bool isBold() const { return bold_; }
    [[nodiscard]] bool isItalic() const { return italic_; }
    [[nodiscard]] bool isUnderline() const { return underline_; }
    [[nodiscard]] bool isStrikeOut() const { return strikeOut_; }

    /// Keeps 31 characters; an empty name changes nothing.
    void setFaceName(std::string_view name);
    /// A size below 1 changes nothing.
    void setPointSize(int points);
    void setBold(bool on) { bold_ = on; }
    void setItalic(bool on) { italic_ = on; }
    void setUnderline(bool on) { underline_ = on; }
    void setStrikeOut(bool on) { strikeOut_ = on; }

    /// The average width and the height of a character on the screen.
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    /// The size of one line of text on the screen.
    [[nodiscard]] VSize textExtent(std::string_view text) const;

    auto operator<=>(const VFont&) const = default;

private:
    int pointSize_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikeOut_ = false;
    std::string faceName_;
};

}  // namespace morvalen
