// A presentation's simulation of trading on its signals: the settings, and the operator "VTST" they make.
#pragma once

#include "app/models/presentation/XLegendLine.h"

namespace morvalen {

/// In the order of the file and the form.
enum class ProfitSetting {
    StartOffset,
    BuyCourtage,
    SellCourtage,
    Interest,
    InterestSpread,
    BuyPrice,
    SellPrice,
    StocksOrBonds,
    ShortSum,
    UseStopLoss,
    StopLevel,
    LossLevel,
    OldSignalLength,
};

class XProfitTest : public XElement {
public:
    explicit XProfitTest(XPresentation& owner);

    // Variables of the presentation. A signal that is null never fires; no object means the main one.
    XVariable* object = nullptr;
    XVariable* buySignal = nullptr;
    XVariable* sellSignal = nullptr;
    XVariable* shortSignal = nullptr;
    XVariable* coverSignal = nullptr;

    [[nodiscard]] const XVariableList& settings() const { return settings_; }
    [[nodiscard]] XVariable& setting(ProfitSetting which) const;
    /// The form rows of the settings.
    XPropertyLineList& getPropertyLines();

    void addOprSpec(ParameterBlock& block) const;
    [[nodiscard]] std::unique_ptr<XLegendLine> createLegendLine(XGraph* graph) const;
    void forget(const XElement& element);

    void write(PresentationWriter& out) const;
    void read(PresentationReader& in);

private:
    /// Adds the settings that the list lacks, and numbers them all.
    void createVariables();

    XPresentation& owner_;
    XVariableList settings_;
    XPropertyLineList propertyLines_;
};

/// "<Vinsttest>"
[[nodiscard]] std::string profitTestLabel();

void setProfitTestDefaults(XProfitTest& test, float courtage, float interest);

}  // namespace morvalen
