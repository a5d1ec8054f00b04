// The analyst settings: what activating a presentation in the analyst panel opens, and for which items.
#pragma once

#include <string>

namespace morvalen {

class IniFile;

struct OMDConf {
    // In the order of the settings dialog's buttons
    enum class Form { Chart, Table, CollectionTable };
    enum class Target { CurrentItem, CurrentList, UserSet };

    Form form = Form::Chart;
    Target target = Target::CurrentItem;
    /// An object-list file, relative to the sets folder if it lies there.
    std::string userSet;
    bool closePanel = false;
    bool maximize = false;
    /// A window keeps the item that it was opened for.
    bool lock = false;
    bool formFirst = false;

    void load(const IniFile& ini);
    [[nodiscard]] bool save(const IniFile& ini) const;

    bool operator==(const OMDConf&) const = default;
};

}  // namespace morvalen
