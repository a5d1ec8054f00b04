// The one table of commands, which menus, keys, the speed bar and scripts share.
#pragma once

#include <functional>
#include <map>

#include "app/shell/commands/CommandId.h"
#include "base/Texts.h"
#include "foundation/ui/menu/VAccelerator.h"

namespace morvalen {

struct CommandText {
    CommandId id{};
    TextId label{};
    TextId prompt{};  ///< for the status line
    KeyCode key = Key::None;
};

/// A command is greyed while it has no handler or its condition fails.
class CommandTable {
public:
    using Handler = std::function<void()>;
    using Condition = std::function<bool()>;

    CommandTable();

    void handle(CommandId id, Handler handler) { rows_[id].handler = std::move(handler); }
    void enableWhen(CommandId id, Condition condition) { rows_[id].enabled = std::move(condition); }
    void checkWhen(CommandId id, Condition condition) { rows_[id].checked = std::move(condition); }

    [[nodiscard]] bool contains(CommandId id) const { return rows_.contains(id); }
    /// Empty for a command that is in no menu.
    [[nodiscard]] const CommandText& texts(CommandId id) const { return row(id).texts; }
    [[nodiscard]] bool hasHandler(CommandId id) const { return static_cast<bool>(row(id).handler); }
    [[nodiscard]] bool isEnabled(CommandId id) const;
    [[nodiscard]] bool isChecked(CommandId id) const;

    /// False, with nothing done, when the command is greyed.
    bool run(CommandId id) const;

    /// A dialog keeps the keys of cut, copy and paste for its own fields.
    void addAccelerators(AcceleratorSet& accelerators, bool withEditKeys) const;
    static void removeAccelerators(AcceleratorSet& accelerators);

private:
    struct Row {
        CommandText texts;
        Handler handler;
        Condition enabled;
        Condition checked;
    };

    [[nodiscard]] const Row& row(CommandId id) const;

    std::map<CommandId, Row> rows_;
};

}  // namespace morvalen
