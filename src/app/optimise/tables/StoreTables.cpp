/*
 * Common ground for tables computed from the optimisation store. The free functions convert
 * between scale masks and lists, ask for masks, and read or write the object list of a saved
 * table. StoreTable holds the models, the mask and the window that a derived table works with. A
 * derived constructor lists the models before it fills a matrix, and setScales() later goes
 * through the derived rebuild(). Deletions run under the store's lock, and the table clears its
 * rows only after the unlock has succeeded.
 */
#include "app/optimise/tables/StoreTables.h"

#include <cmath>

#include "app/dialogs/XGetValueDialog.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/matrices/store/Cells.h"
#include "app/matrices/view/MatrixTableView.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/optimise/tables/ChoiceMenus.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "app/optimise/tables/TableRebuild.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

// A mask of 11 (binary 1011) gives 0, 1 and 3. A mask of 0 gives an empty list, and bits from 8 up
// are ignored.
std::vector<int> listedEntries(int mask) {
    std::vector<int> listed;
    for (int bit = 0; bit < 8; ++bit) {
        if ((mask & (1 << bit)) != 0)
            listed.push_back(bit);
    }
    return listed;
}

// Masks and cells count intraday as 3, so a scale must pass through here before it goes to a store
// call. Other values pass unchanged, 4 included, so a second conversion does no harm.
int storeTimeScale(int scale) {
    return scale == 3 ? optIntradayScale : scale;
}

std::string storedModelTitle(const StoredModel& model) {
    return formatText("%s - %s", model.name, model.category);
}

std::unique_ptr<XPresentation> loadStoredModel(const StoredModel& model) {
    return XPresentationFile::instance().loadPresentation(model.category, model.name);
}

namespace {

// The flags are passed through without shifting, so the order of `entries` must match the bit
// numbers that listedEntries() reads. Ticking nothing is an answer of 0, distinct from the empty
// result of a cancel.
std::optional<int> askMask(const TextId& title, std::initializer_list<TextId> entries, int mask) {
    std::vector<std::string> texts;
    for (const TextId& entry : entries)
        texts.push_back(text(entry));
    const auto flags =
        XGetValueDialog::askFlags(nullptr, text(title), texts, static_cast<std::uint32_t>(mask));
    return flags ? std::optional(static_cast<int>(*flags)) : std::nullopt;
}

}  // namespace

std::optional<int> askScales(int mask) {
    return askMask(Text::EnterScales,
                   {Text::ScaleDay, Text::ScaleWeek, Text::ScaleMonth, Text::ScaleIntraday}, mask);
}

std::optional<int> askTypes(int mask) {
    return askMask(Text::EnterTypes, {Text::TypeNone, Text::TypeOwn, Text::TypeShort, Text::TypeLong}, mask);
}

ParameterBlock& tableDefaults(std::string_view name) {
    ParameterBlock& defaults = appContext().defaultsBlock();
    if (ParameterBlock* block = defaults.block(name))
        return *block;
    return defaults.addBlock(name);
}

// A real 2.9 is read as 2 and -2.9 as -2. The fallback also covers a node that yields neither an
// integer nor a real.
int readMask(const ParameterBlock& block, std::string_view key, int fallback) {
    const auto* node = block.findNode(key);
    if (!node)
        return fallback;
    if (const auto whole = node->asInt())
        return *whole;
    if (const auto real = node->asFloat())
        return static_cast<int>(std::trunc(*real));
    return fallback;
}

std::optional<Portfolio> savedObjectList(const ParameterBlock& saved) {
    const auto* node = saved.findNode(text(Text::PortfolioKeyName));
    const std::optional<std::string_view> stored = node ? node->asText() : std::nullopt;
    if (!stored)
        return std::nullopt;
    // A copy, because applyDefaultDirectory() changes the path in place.
    std::string path(*stored);
    applyDefaultDirectory(path, appContext().folders().sets);
    Portfolio list;
    if (!list.load(path))
        return std::nullopt;
    return list;
}

std::string objectListPath(const Portfolio& list) {
    if (list.getName().empty() || list.isUnnamed())
        return {};
    return std::string(relativePath(list.getName(), appContext().folders().sets));
}

std::string objectListSuffix(const Portfolio& list) {
    return " " + text(Text::ObjectListLabel) + objectListPath(list);
}

StoreTable::StoreTable() = default;

// Nothing is filled here: rebuild() is pure virtual at this stage, so the derived constructor has
// to start it.
StoreTable::StoreTable(OptimiseHost& host, std::string_view defaultsName)
    : MatrixTableModel(&appContext().defaultsBlock()), host_(&host), defaultsName_(defaultsName) {}

StoreTable::~StoreTable() = default;

bool StoreTable::listStoredModels() {
    models_ = optListStoredModels(programOptStore(), XPresentationFile::instance());
    // Called for its side effect: the defaults block is made if it is missing, even when no model
    // is found.
    static_cast<void>(lastChoices());
    if (models_.empty())
        showMessage(Text::NoStoredModels);
    return !models_.empty();
}

ParameterBlock& StoreTable::lastChoices() const {
    return tableDefaults(defaultsName_);
}

// The mask has to be set before rebuild(), which reads scales_ to size the new matrix.
void StoreTable::setScales(int mask) {
    scales_ = mask;
    lastChoices().setInt("Scales", mask);
    rebuild(true);
}

// With `first` the day text, a cell holding that id plus 2 gives 2. The cell must be defined,
// since this is not checked here.
int StoreTable::codeOf(int row, int position, const TextId& first) const {
    return static_cast<int>(cellFloat(matrix_->cellAt(row, position))) - first.id;
}

std::string StoreTable::getCellText(int row, int position) const {
    if (!isTextCell(*this, row, position))
        return MatrixTableModel::getCellText(row, position);
    const Cell cell = matrix_->getValue(row, position);
    if (specialLineFlag(row) != 0 || cell == undefinedCell)
        return {};
    return textOf(static_cast<int>(cellFloat(cell)));
}

// An unknown number gives an empty text, and a long text is cut at 255 bytes.
std::string StoreTable::textOf(int number) const {
    const char* found = findText(number);
    return found ? std::string(found).substr(0, 255) : std::string();
}

void StoreTable::saveListAndScales(ParameterBlock& block) const {
    block.setText(text(Text::PortfolioKeyName), portfolio() ? objectListPath(*portfolio()) : std::string());
    block.setInt("Scales", scales_);
}

void StoreTable::deleteChosenRows(const std::function<bool(const OptStore& store, int row)>& remove,
                                  const std::function<void(int row)>& empty) {
    const BusyScope busy;
    const OptStore store = programOptStore();
    std::vector<int> deleted;
    QXOptLock(store.handle);
    for (const int row : getSelectedRows()) {
        // Only rows from which something was removed are remembered. Their cells wait for the
        // unlock, so a failed write leaves the table showing what it showed before.
        if (remove(store, row))
            deleted.push_back(row);
    }
    // The deletions reach the disk together, or not at all.
    if (QXOptUnlock(store.handle) != 0) {
        for (const int row : deleted)
            empty(row);
    }
    structureChanged(false, false);
    if (window_ && window_->view())
        window_->view()->refreshTable();
}

void StoreTable::addScalesEntry(VPopupMenu& menu) {
    // The entry captures the table, so the menu must not outlive it. Cancel changes nothing, while
    // confirming the same mask still rebuilds.
    menu.addItem(text(Text::ScalesItem) + "...", [this] {
        if (const auto mask = askScales(scales_))
            setScales(*mask);
    });
}

void StoreTable::addDeleteEntry(VPopupMenu& menu, std::function<void()> remove) {
    menu.addItem(Text::DeleteItem, std::move(remove)).enable(hasChosenRow(*this));
}

}  // namespace morvalen
