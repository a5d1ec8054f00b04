// The entries of a server page: the lines between a line "<TEXT>" and a line "</TEXT>", each followed by a
// line that carries no entry.
#pragma once

#include <string>
#include <string_view>

namespace morvalen::historydl {

/// The entry lines, each ended by CR LF. An entry on the page's last line, with no "</TEXT>" after it, is not
/// one; a page without "<TEXT>" has none.
[[nodiscard]] std::string textSection(std::string_view page);

/// Turns the page of that name in the temporary folder into the file of that name in the OtherData folder,
/// whose former content moves to the name + ".old", and deletes the page. A missing page changes nothing.
/// False after a read or write error, which puts the former file back.
[[nodiscard]] bool ExtractTextSection(std::string_view fileName);

}  // namespace morvalen::historydl
