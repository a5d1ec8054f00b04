#include "dbmanager/core/History.h"

#include <algorithm>

#include "dbmanager/core/Global.h"
#include "platform/TextCase.h"

namespace morvalen::kasdb {

bool History::isSetFile(std::string_view entry) {
    return entry.starts_with('/') && (entry.ends_with(".qxs") || entry.ends_with(".QXS"));
}

bool History::sameEntry(std::string_view a, std::string_view b) {
    // Paths keep their spelling, and the same file may be typed in other letters.
    return isSetFile(a) && isSetFile(b) ? equalNoCase(a, b) : a == b;
}

void History::add(std::string_view entry) {
    const auto known =
        std::ranges::find_if(entries_, [&](const std::string& item) { return sameEntry(item, entry); });
    if (known != entries_.end()) {
        std::rotate(entries_.begin(), known, known + 1);
        return;
    }
    entries_.insert(entries_.begin(), std::string(entry));
    if (entries_.size() > MaxEntries)
        entries_.pop_back();
}

void History::read(const IniFile& ini) {
    entries_.clear();
    const auto stored = [&](std::size_t number) {
        return ini.getString("LastFiles", "History" + std::to_string(number), "");
    };
    // The entries are added from the last stored one up, so that History1 ends on top and an entry stored
    // twice is shown once.
    std::size_t number = MaxEntries;
    while (number > 0 && stored(number).empty())
        --number;
    for (; number > 0; --number) {
        std::string entry = stored(number);
        if (entry.empty())
            break;
        // The file keeps a name as its menu item shows it.
        if (!isSetFile(entry))
            UndoubleAmp(entry);
        add(entry);
    }
}

bool History::write(const IniFile& ini) const {
    return ini.update([&](IniDocument& document) {
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            const std::string& entry = entries_[index];
            document.set("LastFiles", "History" + std::to_string(index + 1),
                         isSetFile(entry) ? entry : doubledAmp(entry));
        }
        return true;
    });
}

std::string History::caption(std::size_t index, std::string_view entry) {
    return "&" + std::to_string(index + 1) + " " + doubledAmp(entry);
}

}  // namespace morvalen::kasdb
