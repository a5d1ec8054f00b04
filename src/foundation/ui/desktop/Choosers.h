// The desktop's dialogs for choosing a file, a font and a colour.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/ui/draw/Colour.h"
#include "foundation/ui/draw/VFont.h"
#include "foundation/ui/window/Label.h"

namespace morvalen {

class VWindow;

/// `Extend` names a file to write that is added to when it exists, so nothing asks about replacing it.
enum class FileSelectKind { Open = 1, Save = 2, Extend = 3, Folder = 100 };

struct FileRequest {
    FileSelectKind kind = FileSelectKind::Open;
    std::string title;
    std::string path;     ///< the file or folder to start at; afterwards the one chosen
    std::string filter;   ///< descriptions and patterns in pairs: "Text (*.txt)|*.txt|Alla filer|*.*"
    int filterIndex = 0;  ///< the pair in use, counted from 1; 0 is the first too
};

/// The dialogs behind the functions below; a test puts its own in their place. Each returns false, and
/// changes nothing, when the user cancels.
class Choosers {
public:
    virtual ~Choosers() = default;

    virtual bool file(FileRequest& request, VWindow* owner) = 0;
    /// With a colour, the dialog offers it beside the other effects and writes the choice back.
    virtual bool font(VFont& font, VWindow* owner, Colour* colour) = 0;
    virtual bool colour(Colour& colour, VWindow* owner) = 0;
};

/// Null brings back the desktop's. Returns those that were set before.
Choosers* setChoosers(Choosers* choosers);

class VFileSelect {
public:
    /// The chosen path, or nothing. Saving asks before it overwrites, and gives a bare name the filter's
    /// extension; extending gives the extension but does not ask.
    [[nodiscard]] static std::optional<std::string> run(FileSelectKind kind, const Label& title,
                                                        std::string_view startPath, std::string_view filter,
                                                        VWindow* owner, int* filterIndex = nullptr);
};

bool chooseFont(VFont& font, VWindow* owner, Colour* colour = nullptr);
bool chooseColour(Colour& colour, VWindow* owner);

/// The places in the colour chooser that the user can fill.
using CustomColours = std::array<Colour, 16>;
[[nodiscard]] CustomColours customColours();
void setCustomColours(const CustomColours& colours);

}  // namespace morvalen
