// The source from which a record that spans several lines reads its further lines.
#pragma once

#include <cstddef>
#include <string>

namespace morvalen {

class IReadTextFile {
public:
    virtual ~IReadTextFile() = default;

    /// Reads the next line, without its line end. What a line holds beyond `maxLength` characters comes as
    /// the following line. False at the end of the text.
    virtual bool readLine(std::string& line, std::size_t maxLength) = 0;
};

/// Drops the backslash that says "continued on the next line"; true when there was one.
inline bool dropContinuationMark(std::string& line) {
    if (!line.ends_with('\\'))
        return false;
    line.pop_back();
    return true;
}

}  // namespace morvalen
