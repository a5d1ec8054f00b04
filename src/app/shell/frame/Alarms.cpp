// The main window's part in the price alarms.
#include "app/charts/alarms/GuardWindow.h"
#include "app/shell/frame/KelmarView.h"

namespace morvalen {

void KelmarView::startAlarms() {
    alarms_ = std::make_unique<GuardWindow>(*this);
    commands_.handle(CommandId::NewAlarmLevel, [this] {
        // Without a current item there is nothing to attach a level to, so the command does
        // nothing.
        if (!currentItem_.empty())
            alarms_->addChartLevel(getCurrentItem());
    });
    commands_.handle(CommandId::AlarmTable, [this] { alarms_->toggleTable(); });
    commands_.checkWhen(CommandId::AlarmTable, [this] { return alarms_->table() != nullptr; });
}

// Needs startAlarms to have run, since alarms_ is null until then.
void KelmarView::announceAlarms() {
    alarms_->setListener([this](const GuardLevel& level) { showStatusText(level.terms().comment); });
}

}  // namespace morvalen
