/*
 * Manages the frame's real-time tables, price history and latest update window, and connects them
 * to commands and the saved layout. The frame makes its QuoteTableDesk on first use, and commands
 * reach the desk through the frame. The desk keeps one real-time interface and a pointer to at
 * most one latest update window; saveLayout writes a block for what is open, and the two restore
 * methods read those blocks back.
 */
#include "app/shell/documents/QuoteTables.h"

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/lists/ListTables.h"
#include "app/matrices/lists/ListTexts.h"
#include "app/matrices/options/OptionTables.h"
#include "app/matrices/quotes/QuoteTables.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/matrices/window/RealTimeInterface.h"
#include "app/shell/commands/CommandId.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/menus/MainMenu.h"
#include "app/workspace/PresBag.h"
#include "foundation/core/VPathString.h"

namespace morvalen {

namespace {

constexpr const char* realTimeBlock = "RealTimeMatrix";
constexpr const char* latestUpdateBlock = "StockList";

}  // namespace

QuoteTableDesk::QuoteTableDesk(KelmarView& frame)
    : frame_(frame), realTime_(std::make_unique<RealTimeInterface>(frame.objectList(), [] {
          // The last window that closes takes the workspace's name from the status line.
          if (PresBag* bag = PresBag::running())
              bag->windowClosed();
      })) {}

// Defined here because the header only declares RealTimeInterface, and unique_ptr needs the
// complete type to delete it.
QuoteTableDesk::~QuoteTableDesk() = default;

QuoteTableDesk& KelmarView::quoteTables() {
    if (!quoteTables_)
        quoteTables_ = std::make_unique<QuoteTableDesk>(*this);
    return *quoteTables_;
}

void QuoteTableDesk::openRealTimeTable() {
    realTime_->openMatrix(nullptr);
}

void QuoteTableDesk::openStockList() {
    // The copy keeps this table's list apart from later changes to the frame's list.
    const Portfolio list = frame_.objectList();
    const std::string title = text(Text::StockListTitle) + text(Text::ObjectListPrefix) +
                              std::string(relativePath(list.getName(), frame_.context().folders().sets));
    openPriceHistory(list, nullptr, title);
}

void QuoteTableDesk::toggleLatestUpdate() {
    if (MatrixMdiView* open = latestUpdate_) {
        // Forgotten before it is closed, so that latestUpdate() already answers null while the
        // window goes away.
        latestUpdate_ = nullptr;
        VView::closeView(open);
        return;
    }
    latestUpdate_ = morvalen::openLatestUpdate();
}

void QuoteTableDesk::saveLayout(ParameterBlock& layout) const {
    // A block is written just for what is open, so a missing block tells the restoring side that
    // there is nothing to bring back.
    if (latestUpdate_)
        latestUpdate_->save(layout.ensureBlock(latestUpdateBlock));
    if (realTime_->windows().count() > 0)
        realTime_->save(layout.ensureBlock(realTimeBlock));
}

void QuoteTableDesk::restoreLatestUpdate(const ParameterBlock& layout) {
    if (const ParameterBlock* saved = layout.block(latestUpdateBlock)) {
        // An open window is reused, so restoring a layout does not add a second one. Opening may
        // give null, hence the second test.
        if (!latestUpdate_)
            latestUpdate_ = morvalen::openLatestUpdate();
        if (latestUpdate_)
            latestUpdate_->load(*saved);
    }
}

void QuoteTableDesk::restoreRealTimeTables(const ParameterBlock& layout) {
    if (const ParameterBlock* tables = layout.block(realTimeBlock))
        realTime_->load(*tables);
}

void addQuoteTableServices(KelmarView& frame) {
    registerQuoteTableKinds();
    registerOptionTableKind();
    registerListTableKinds();
    CommandTable& commands = frame.commands();
    commands.handle(CommandId::IntradayTable, [&frame] { frame.quoteTables().openRealTimeTable(); });
    commands.handle(CommandId::StockListTable, [&frame] { frame.quoteTables().openStockList(); });
    commands.handle(CommandId::LastUpdateTable, [&frame] { frame.quoteTables().toggleLatestUpdate(); });
    // The check mark follows the window pointer, so it also goes out when the window is closed by
    // other means than this command.
    commands.checkWhen(CommandId::LastUpdateTable,
                       [&frame] { return frame.quoteTables().latestUpdate() != nullptr; });
    frame.mainMenu().optionTables().openTable = [&frame](const ParameterBlock& table) {
        frame.windowBag().openWindowFromBlock(table);
    };
}

}  // namespace morvalen
