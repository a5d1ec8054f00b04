// What the converter's command line asks for.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace morvalen::converter {

struct Job {
    enum class Kind {
        Idle,
        Files,       ///< `argument` is a file or a pattern
        List,        ///< `argument` is a file of such, one a line
        Disks,       ///< `argument` is the folder where one disk after the other appears
        ChosenFile,  ///< the user picks the file
    };

    Kind kind = Kind::Idle;
    std::string argument;
    bool noPrices = false;

    /// Whether the job names files of which none exists.
    [[nodiscard]] bool matchesNothing() const;
};

/// `arguments` are narrow text, without the program's name.
[[nodiscard]] Job parseCommandLine(std::span<const std::string> arguments);

/// The absolute paths, in sorted order, of the files that a name with '*' and '?' matches.
[[nodiscard]] std::vector<std::string> matchingFiles(std::string_view pattern);

}  // namespace morvalen::converter
