// A table window in a block: its place, its state, what it follows, its name and its model's settings;
// and the table list TABLES.PB of the tables that the user saved.
#include <algorithm>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/FileNames.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {

namespace {

/// A label or prompt that is the text of its id stays an id.
void writeNamed(ParameterBlock& block, std::string_view key, const std::string& value) {
    // An empty value writes nothing and removes nothing: a label or id that the block already
    // holds stays.
    if (value.empty())
        return;
    // For the key LABEL the id is looked for under LABELID. An id whose text equals the value,
    // whatever the case, is kept and no text is written.
    const std::string idKey = std::string(key) + "ID";
    if (const auto* node = block.findNode(idKey); node && node->asInt()) {
        const char* named = findText(*node->asInt());
        if (named && equalNoCase(named, value))
            return;
        // The value no longer matches the id's text, so the id goes and only the text remains to
        // be read back.
        block.remove(idKey);
    }
    block.setText(key, value);
}

// Plain text comes first, then the text of an id other than zero, and last the present value, so a
// block without either key changes nothing.
std::string readNamed(const ParameterBlock& block, std::string_view key, const std::string& present) {
    if (std::string value; block.getText(key, value) == 0)
        return value;
    if (const auto* node = block.findNode(std::string(key) + "ID"); node && node->asInt())
        if (const char* named = findText(*node->asInt()))
            return named;
    return present;
}

/// Sets or clears the flag from the lowest bit of the key's value; a missing key keeps it.
void readFlag(const ParameterBlock& block, std::string_view key, int flag, int& flags) {
    // Only the lowest bit counts: 3 sets the flag and 2 clears it.
    if (const auto* node = block.findNode(key); node && node->asInt())
        flags = (*node->asInt() & 1) != 0 ? flags | flag : flags & ~flag;
}

constexpr std::string_view tableFileExtension = "QXT";
constexpr std::string_view tableFileFallback = "OPTION";

}  // namespace

void MatrixMdiView::save(ParameterBlock& block) {
    const BusyScope busy;
    // The normal bounds and the state are kept apart, so a maximised or minimised window still
    // stores the size it goes back to.
    const WindowPlacement where = placement();
    block.setInt("x0", where.normal.left);
    block.setInt("y0", where.normal.top);
    block.setInt("width", where.normal.width());
    block.setInt("height", where.normal.height());
    block.setInt(text(Text::WindowStateKey), static_cast<int>(where.state));
    block.setInt(text(Text::DecorationsKey), hasCaption() ? 1 : 0);
    block.setInt("fLCS", startWithCurrentList_);
    block.setInt("fLocked", isLocked() ? 1 : 0);
    block.setInt("fShowConf", (flags_ & ShowConfig) != 0 ? 1 : 0);
    block.setInt("fUseSet", (flags_ & UsesList) != 0 ? 1 : 0);
    // A list in the sets folder is kept by its name there, so that a home moved elsewhere still finds it.
    if (isLocked() && !itemSet_.empty())
        block.setText("sItemSet", std::string(relativePath(itemSet_, appContext().folders().sets)));
    // The block may be a copy of the model's block that already holds LABELID or PROMPTID, which
    // is why both texts go through `writeNamed`.
    writeNamed(block, "LABEL", label_);
    writeNamed(block, "PROMPT", prompt_);
    block.setInt("TYPE", kind_);
    // Only the tables that a model makes keep it: an option table's model block is its own saved block,
    // which would nest one level deeper at every save.
    if (modelBlock_ && (kind_ == ModelSheetTable || kind_ == ChartModelTable))
        block.setBlock("MODELBLOCK", *modelBlock_);
    if (!portfolioFile_.empty())
        block.setText(text(Text::PortfolioKey), portfolioFile_);
    if (model_)
        model_->saveSettings(block);
    if (!label_.empty())
        updateTitle();
}

void MatrixMdiView::load(const ParameterBlock& block) {
    const BusyScope busy;
    const auto* x = block.findNode("x0");
    const auto* y = block.findNode("y0");
    const auto* width = block.findNode("width");
    const auto* height = block.findNode("height");
    // The bounds are taken only when all four numbers are there; with one missing, the window
    // keeps its present place and size.
    if (x && y && width && height && x->asInt() && y->asInt() && width->asInt() && height->asInt())
        setStoredBounds({*x->asInt(), *y->asInt()}, {*width->asInt(), *height->asInt()});
    // Without the key the caption is shown, and any stored number other than 1 hides it.
    showCaption(block.intOr(text(Text::DecorationsKey), 1) == 1);
    const auto state = static_cast<WindowState>(block.intOr(text(Text::WindowStateKey), 0));
    // Maximising goes through the document frame, so it is skipped when none is running. The
    // stored bounds are set before either state is applied.
    if (state == WindowState::Minimized)
        showMinimized();
    else if (state == WindowState::Maximized && DocumentFrame::running())
        documentFrame().setWindowToMaximize(this);

    // The lock is read first, because the default of fLCS and the reading of sItemSet below both
    // ask `isLocked()`.
    readFlag(block, "fLocked", Locked, flags_);
    // Limited to -1, 0 or 1, so a stored 7 becomes 1. A missing key gives 1 for a locked table and
    // -1 for another.
    startWithCurrentList_ = std::clamp(block.intOr("fLCS", isLocked() ? 1 : -1), -1, 1);
    readFlag(block, "fShowConf", ShowConfig, flags_);
    readFlag(block, "fUseSet", UsesList, flags_);
    if (isLocked() && block.getText("sItemSet", itemSet_) == 0)
        applyDefaultDirectory(itemSet_, appContext().folders().sets);
    label_ = readNamed(block, "LABEL", label_);
    prompt_ = readNamed(block, "PROMPT", prompt_);
    block.getText("FILE", fileName_);
    // The model takes its settings before the view over it is created.
    if (model_) {
        model_->loadSettings(block);
        createTableView();
    }
    if (!label_.empty())
        updateTitle();
}

void MatrixMdiView::savePlacement(ParameterBlock& block) const {
    const WindowPlacement where = placement();
    block.setInt("CX", where.normal.left);
    block.setInt("CY", where.normal.top);
    block.setInt("CW", where.normal.width());
    block.setInt("CH", where.normal.height());
    // These numbers are fixed here and matched by hand in `restorePlacement`, whereas `save`
    // stores the numeric value of the enumerator itself.
    block.setInt("CS", where.state == WindowState::Minimized   ? 2
                       : where.state == WindowState::Maximized ? 1
                                                               : 0);
}

void MatrixMdiView::restorePlacement(const ParameterBlock& block) {
    // Each missing number is filled from the present placement on its own, so a block with only CW
    // changes just the width.
    const VRectangle now = placement().normal;
    setStoredBounds({block.intOr("CX", now.left), block.intOr("CY", now.top)},
                    {block.intOr("CW", now.width()), block.intOr("CH", now.height())});
    const int state = block.intOr("CS", 0);
    if (state == 2)
        showMinimized();
    else if (state == 1 && DocumentFrame::running())
        documentFrame().setWindowToMaximize(this);
}

void MatrixMdiView::saveToMenu() {
    if ((flags_ & SaveItem) == 0)
        return;
    if (!isLocked())
        startWithCurrentList_ = -1;
    // The window may be destroyed while the dialog runs, so `alive` is tested before any member is
    // touched again.
    const WindowPointer<> alive(this);
    const auto named = runMenuSaveDialog(this, {label_, prompt_, startWithCurrentList_});
    if (!alive || !named)
        return;
    // A new title gives up the old file name, so that the renamed table does not overwrite the
    // file of the earlier one.
    if (named->title != label_)
        fileName_.clear();
    label_ = named->title;
    prompt_ = named->comment;
    startWithCurrentList_ = named->startWithCurrentList;
    ParameterBlock block;
    // The table's own model block is the base, copied so that `modelBlock_` stays as it was while
    // `save` writes over the copy.
    if (modelBlock_)
        block = *modelBlock_;
    else
        block.setInt("TYPE", kind_);
    // Comes after the label, prompt and start choice are set, since `save` writes these members
    // into the block.
    save(block);
    saveUnderLabel(block);
}

// Finds the list entry with this exact label and reuses its file, so saving twice under one label
// replaces the table instead of adding a second.
bool MatrixMdiView::saveUnderLabel(ParameterBlock& block) {
    AppContext& context = appContext();
    const std::string& folder = context.folders().matrix;
    ParameterBlock& tables = context.tablesBlock();
    ParameterBlock* entry = nullptr;
    for (auto& node : tables)
        if (ParameterBlock* table = node.asBlock(); table && table->textOr("LABEL") == label_) {
            entry = table;
            if (std::string file; table->getText("FILE", file) == 0 && !file.empty())
                fileName_ = file;
            break;
        }
    // Empty when there is no file name yet or when it leads out of the matrix folder; a name is
    // then made from the label.
    std::string path = tableFilePath(fileName_);
    if (path.empty())
        path = makeFileNameFromTitle(label_, folder, tableFileExtension, tableFileFallback);
    // The file is written before the list is touched, so a failed write adds no entry and changes
    // none.
    if (!block.writeFile(path))
        return false;
    fileName_ = std::string(relativePath(path, folder));
    if (!entry)
        entry = &tables.addBlock(label_);
    entry->setText("LABEL", label_);
    entry->setText("PROMPT", prompt_);
    entry->setText("FILE", fileName_);
    entry->setInt("TYPE", kind_);
    // The outcome of storing the list is dropped on purpose: true means that the table's own file
    // was written.
    static_cast<void>(context.saveParameterBlocks());
    return true;
}

std::string tableFilePath(std::string_view file) {
    // The name is made absolute before the test, so one such as "../x.QXT" is judged by where it
    // really leads and gives an empty path.
    const std::string& folder = appContext().folders().matrix;
    std::string path = file.empty() ? std::string() : path::absolute(path::join(folder, file));
    return !path.empty() && path::isInside(path, folder) ? path : std::string();
}

}  // namespace morvalen
