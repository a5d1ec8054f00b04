#include "app/shell/documents/QuoteTables.h"

#include "app/matrices/options/OptionTables.h"
#include "app/matrices/quotes/QuoteTables.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/matrices/window/RealTimeInterface.h"
#include "app/shell/commands/CommandId.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/menus/MainMenu.h"
#include "app/workspace/PresBag.h"

namespace morvalen {

namespace {

constexpr const char* realTimeBlock = "RealTimeMatrix";

}  // namespace

QuoteTableDesk::QuoteTableDesk(KelmarView& frame)
    : frame_(frame), realTime_(std::make_unique<RealTimeInterface>(frame.objectList())) {}

QuoteTableDesk::~QuoteTableDesk() = default;

QuoteTableDesk& KelmarView::quoteTables() {
    if (!quoteTables_)
        quoteTables_ = std::make_unique<QuoteTableDesk>(*this);
    return *quoteTables_;
}

void QuoteTableDesk::openRealTimeTable() {
    realTime_->openMatrix(nullptr);
}

void QuoteTableDesk::saveLayout(ParameterBlock& layout) const {
    if (realTime_->windows().count() > 0)
        realTime_->save(layout.ensureBlock(realTimeBlock));
}

void QuoteTableDesk::restoreLayout(const ParameterBlock& layout) {
    if (const ParameterBlock* tables = layout.block(realTimeBlock))
        realTime_->load(*tables);
}

void addQuoteTableServices(KelmarView& frame) {
    registerQuoteTableKinds();
    registerOptionTableKind();
    frame.commands().handle(CommandId::IntradayTable, [&frame] { frame.quoteTables().openRealTimeTable(); });
    frame.mainMenu().optionTables().openTable = [](const ParameterBlock& table) { openOptionTable(&table); };
}

}  // namespace morvalen
