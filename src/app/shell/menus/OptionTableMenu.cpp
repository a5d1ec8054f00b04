#include "app/shell/menus/OptionTableMenu.h"

#include <algorithm>

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/shell/menus/MenuTexts.h"
#include "app/workspace/WindowKinds.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// The text under `key`, or else the numbered text that `key` followed by "ID" names.
std::string textOf(const ParameterBlock& table, const std::string& key) {
    return table.textOr(key, viewOf(findText(table.intOr(key + "ID"))));
}

/// By name.
std::vector<const ParameterBlock::Node*> optionTablesOf(const ParameterBlock& tables) {
    std::vector<const ParameterBlock::Node*> found;
    for (const auto& node : tables) {
        if (node.asBlock() && node.asBlock()->intOr("TYPE") == optionTableType)
            found.push_back(&node);
    }
    std::ranges::stable_sort(found, CollatesBefore(), &ParameterBlock::Node::name);
    return found;
}

ParameterBlock& addDefaultTable(ParameterBlock& tables) {
    constexpr int name = Text::DefaultOptionTable.id;
    constexpr std::pair<const char*, int> values[] = {
        {"type", optionTableType}, {"LABELID", name},        {"PROMPTID", name}, {"NameId", name},
        {"fTemplate", 1},          {"fShowConfigDialog", 1}, {"fLocked", 1},     {"fUseObjectlist", 0},
        {"fEditable", 0},          {"fUserdate", 0},         {"DataId1", 0},     {"Column1", 1},
        {"nVisible", 1},
    };
    ParameterBlock& table = tables.addBlock(text(Text::DefaultOptionTable));
    for (const auto& [key, value] : values)
        table.setInt(key, value);
    return table;
}

void deleteTableFile(const ParameterBlock& table) {
    if (const std::string file = tableFilePath(table.textOr("FILE")); !file.empty() && files::isFile(file))
        files::remove(file);
}

}  // namespace

void OptionTableMenu::fill(VPopupMenu& menu) {
    ParameterBlock& tables = context_.tablesBlock();
    const bool hadEntries = !tables.isEmpty();
    menu.clear();
    for (const auto* node : optionTablesOf(tables))
        addTableEntry(menu, *node->asBlock());
    if (!tables.block(text(Text::DefaultOptionTable))) {
        addTableEntry(menu, addDefaultTable(tables));
        context_.saveParameterBlocks();
    }
    if (hadEntries) {
        menu.addEntries({menuSeparator, {Text::DeleteTablesEntry, Text::DeleteTablesPrompt, [this] {
                                             deleteOptionTables();
                                         }}});
    }
}

void OptionTableMenu::addTableEntry(VMenu& menu, const ParameterBlock& table) const {
    const std::string label = textOf(table, "LABEL");
    menu.addEntry({.label = label.empty() ? " " : label,  // no label at all would make a separator
                   .help = textOf(table, "PROMPT"),
                   .action = [this, table] { openTable(table); },
                   .enabled = static_cast<bool>(openTable)});
}

void OptionTableMenu::deleteOptionTables() {
    ParameterBlock& tables = context_.tablesBlock();
    std::vector<std::string> labels;
    for (const auto* node : optionTablesOf(tables))
        labels.push_back(textOf(*node->asBlock(), "LABEL"));
    std::ranges::sort(labels, CollatesBefore());

    const auto chosen = XGetValueDialog::askFromList(&documentFrame(), Text::DeleteTablesTitle, labels);
    for (const int index : chosen.value_or(std::vector<int>())) {
        std::vector<std::string> names;
        for (const auto* node : optionTablesOf(tables)) {
            if (textOf(*node->asBlock(), "LABEL") == labels[index]) {
                deleteTableFile(*node->asBlock());
                names.push_back(node->name);
            }
        }
        for (const std::string& name : names)
            tables.remove(name);
    }
}

}  // namespace morvalen
