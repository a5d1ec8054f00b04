// The suite's nineteen folders. The first lookup creates the missing ones and fills them from the
// defaults beside the program. Paths are absolute and end with a separator.
#pragma once

#include <string>
#include <string_view>

#include "base/DirectoryPathC.h"

namespace morvalen {

/// The numbers cross the C interface.
enum class DirectoryKind {
    Settings,
    Data,
    Log,
    Bin,
    Filter,
    Temporary,
    Sets,
    Workspace,
    Charts,
    Models,
    General,  ///< the data folder itself
    BinUpdates,
    OtherData,
    Help,
    AutoPilots,
    Documents,
    Notes,
    NewModel,
    Presentations,
};

struct DirectoryPath {
    std::string narrow;
    std::u16string wide;
};

[[nodiscard]] const std::string& directoryPath(DirectoryKind kind);

/// The suite's program or library of that file name: in the binary folder, or else beside the running
/// program. Empty when it is in neither.
[[nodiscard]] std::string findProgramFile(std::string_view fileName);

// By number; a kind out of range gives kind 0.
[[nodiscard]] const char* GetDirectoryPathA(int kind);
[[nodiscard]] const char16_t* GetDirectoryPathW(int kind);

bool InitDirectoryPaths();

/// Makes the next lookup start afresh. Only for tests: paths handed out before become invalid.
void resetDirectoryPaths();

void CreatePathIfNotExistW(std::u16string_view path);

/// Copies the files that `target` lacks, creating it and its parents. Answers 0 or an errno value.
int CopyDefaultsTree(std::string_view target, std::string_view source);

}  // namespace morvalen
