// A world with the default content and the sample market, and a host without windows for the runs.
#pragma once

#include "app/charts/alarms/Guard.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/optimise/run/OptimiseHost.h"
#include "support/app/TestApp.h"

namespace morvalen::test {

class OptimiseWorld : public OptimiseHost {
public:
    /// Logs on to the model language.
    OptimiseWorld();
    ~OptimiseWorld() override;

    OperatorBag& operatorBag() override { return bag; }
    Guard* guard() override { return nullptr; }
    VWindow* dialogParent() override { return nullptr; }
    [[nodiscard]] bool isScriptRunning() const override { return true; }
    [[nodiscard]] bool showsProgress() const override { return false; }
    void openChart(XPresentation&, std::string_view code, std::optional<int>) override {
        charts.emplace_back(code);
    }
    void showProfitReport(std::string_view path, std::string_view title) override;

    App app{{.defaults = Defaults::All, .sampleMarket = true}};
    OperatorBag bag{app.context};
    std::vector<std::string> charts;
    std::vector<std::string> reports;  ///< title, then the report's text
};

}  // namespace morvalen::test
