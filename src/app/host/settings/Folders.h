// The folders of the main application.
#pragma once

#include <string>

#include "platform/IniFile.h"

namespace morvalen {

/// Every folder ends with a separator.
struct Folders {
    std::string data;
    std::string qxdata;
    std::string bin;
    std::string workspace;
    std::string sets;
    std::string models;
    std::string autopilots;
    std::string charts;
    std::string notes;
    std::string temporary;
    std::string help;
    std::string matrix;
    std::string table;
    std::string optimiser;

    /// Creates the QXDATA and matrix folders, and notes the latter in the settings file if it names none.
    [[nodiscard]] static Folders read(const IniFile& ini);
};

}  // namespace morvalen
