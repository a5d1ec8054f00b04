// The application's optimisation and signal settings, which scripts keep between their statements, and
// what the optimisation reaches of the application.
#pragma once

#include <memory>

#include "app/optimise/run/OptimiseHost.h"

namespace morvalen {

class Kelmar;
class XMSig;
class XParOpt;

class ShellOptimisation : public OptimiseHost {
public:
    explicit ShellOptimisation(Kelmar& application);
    ShellOptimisation(const ShellOptimisation&) = delete;
    ShellOptimisation& operator=(const ShellOptimisation&) = delete;
    ~ShellOptimisation() override;

    /// Made on first use, so that they read the settings then.
    [[nodiscard]] XParOpt& parOpt();
    [[nodiscard]] XMSig& mSig();
    void forgetParOpt();
    /// The settings go to a result table, and the next statement reads them anew.
    [[nodiscard]] std::unique_ptr<XParOpt> takeParOpt();
    void forgetMSig();
    [[nodiscard]] std::unique_ptr<XMSig> takeMSig();

    OperatorBag& operatorBag() override;
    Guard* guard() override;
    VWindow* dialogParent() override;
    [[nodiscard]] bool isScriptRunning() const override;
    void suspendFeedTimer() override;
    void resumeFeedTimer() override;
    void openChart(XPresentation& presentation, std::string_view code, std::optional<int> parameterType,
                   bool bestModel = false) override;
    void showProfitReport(std::string_view path, std::string_view title, std::span<const Time> axis) override;

private:
    Kelmar& application_;
    std::unique_ptr<XParOpt> parOpt_;
    std::unique_ptr<XMSig> mSig_;
};

}  // namespace morvalen
