// The dialog "Diagraminställningar": a chart's legends, its title and its signals.
#pragma once

#include "app/charts/dialogs/FontDialog.h"
#include "app/charts/panes/CLegendList.h"
#include "app/charts/window/MultiChartGeneral.h"
#include "foundation/ui/controls/VEditBox.h"

namespace morvalen {

class MultiChart;

class CLegendDlg : public FontDialog {
public:
    V_CLASS(CLegendDlg, FontDialog);

    // clang-format off
    enum class Id {
        Legend = 101,
        Coloured = 201, Font, Boxes, Period = 205,
        TitleModel = 301, TitleObject,
        Signals = 400, Shadow, BuySign, SellSign, BuyLabel, SellLabel, Lines, ShowSignals = 410,
    };
    // clang-format on

    /// Runs the dialog. When it is confirmed, the legends and the chart have their new settings, and those of
    /// title and signals are the defaults of new charts. The caller repaints.
    static bool edit(MultiChartGeneral& chart, CLegendList& legends);

private:
    CLegendDlg(MultiChartGeneral& chart, const LegendSettings& legends);

    [[nodiscard]] static DialogTemplate layout();
    void enableFields();
    void boxesClicked();
    void showBoxesCaption();
    [[nodiscard]] LegendSettings legendSettings() const;
    void applyToChart();

    MultiChartGeneral& chart_;
    MultiChart* signalChart_;  ///< null unless the chart has signals
    LegendSettings legends_;

    VCheckBox legend_{Id::Legend, this, [this] { enableFields(); }};
    VCheckBox coloured_{Id::Coloured, this};
    VCheckBox boxes_{Id::Boxes, this, [this] { boxesClicked(); }};
    VCheckBox period_{Id::Period, this};
    VCheckBox titleObject_{Id::TitleObject, this};
    VCheckBox titleModel_{Id::TitleModel, this};
    VCheckBox showSignals_{Id::ShowSignals, this, [this] { enableFields(); }};
    VCheckBox shadow_{Id::Shadow, this};
    VCheckBox lines_{Id::Lines, this};
    VEditLine buySign_{Id::BuySign, this};
    VEditLine sellSign_{Id::SellSign, this};
};

}  // namespace morvalen
