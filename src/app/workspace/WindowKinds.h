// The kinds of window that a workspace holds, and how each is saved and restored.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class DocumentWindow;

enum class WindowKind {
    Chart,
    ModelEditor,
    ModelLanguageEditor,
    OptimalParameters,
    BestModels,
    BestCollection,
    KeyValueList,
    KeyValues,
    InfoViewer,
    OptionTable,
    PriceList,
    SignalTable,
    ModelTable,
};

/// The "TYPE" that marks an option table's block, whatever its name.
inline constexpr int optionTableType = 10;

struct WindowKindName {
    WindowKind kind;
    std::string_view stem;  ///< the blocks of a workspace are named by this and a number from 1
};

/// In the order in which a workspace is written and restored.
[[nodiscard]] std::span<const WindowKindName> windowKindNames();

struct WindowStorage {
    /// Is asked about every open window. Nothing for one of another kind, or one that is not to be kept.
    std::function<std::optional<ParameterBlock>(DocumentWindow&)> save;
    /// Opens the window, and reports a failure itself.
    std::function<void(const ParameterBlock&)> restore;
};

using WindowKinds = std::map<WindowKind, WindowStorage>;

}  // namespace morvalen
